// Fuzzes the solver in-process (libFuzzer) on three coefficients taken from
// the input's bytes, any doubles at all, against what must hold for every
// equation: a = 0 is solved as the plain formulas say, bit for bit; a ≠ 0
// gives a quadratic kind; of finite coefficients, no root is a NaN and
// complex roots have the imaginary part's sign of a; the kind is the one that
// the sign of D = b·b − (4a)·c gives wherever D's two products are exact
// enough to decide it (finite, and each far above the subnormals, or zero for
// a zero factor); the solver that notes its steps for the page gives the same
// bits.
#include "explanation.hpp"
#include "solver.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using rovnice::SolutionKind;

// Far enough above the subnormals that the products round as doubles do.
constexpr double EXACT_ENOUGH = std::numeric_limits<double>::min() * 0x1p60;

bool same_bits(double x, double y)
{
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

// A product that is finite, and zero only where a factor is: one that fell
// into the subnormals or to zero has lost what decides D's sign.
bool decides(double product, bool factor_zero)
{
    return std::isfinite(product) && (factor_zero || std::fabs(product) >= EXACT_ENOUGH);
}

void check(double a, double b, double c)
{
    const rovnice::Solution solution = rovnice::solve_equation(a, b, c);
    const rovnice::Solution explained = rovnice::explain_equation(a, b, c).solution;
    if (explained.kind != solution.kind || !same_bits(explained.x1, solution.x1) ||
        !same_bits(explained.x2, solution.x2)) {
        std::abort();
    }
    if (a == 0.0) {
        if (b == 0.0) {
            const SolutionKind kind = c == 0.0 ? SolutionKind::AllReals : SolutionKind::NoSolution;
            if (solution.kind != kind) {
                std::abort();
            }
        } else if (solution.kind != SolutionKind::Linear || !same_bits(solution.x1, -c / b)) {
            std::abort();
        }
        return;
    }
    if (solution.kind != SolutionKind::TwoRealRoots && solution.kind != SolutionKind::DoubleRoot &&
        solution.kind != SolutionKind::ComplexRoots) {
        std::abort();
    }
    // Of finite coefficients, whatever D's products (the solver scales the
    // equation so that they stay in range): no root is a NaN, and complex
    // roots' imaginary part, zero included, has the sign of a.
    const bool finite = std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
    if (finite) {
        const bool two_numbers = solution.kind != SolutionKind::DoubleRoot;
        if (std::isnan(solution.x1) || (two_numbers && std::isnan(solution.x2))) {
            std::abort();
        }
        if (solution.kind == SolutionKind::ComplexRoots && std::signbit(solution.x2) != std::signbit(a)) {
            std::abort();
        }
    }
    const double squared = b * b;
    const double product = (4.0 * a) * c;
    if (!finite || !decides(squared, b == 0.0) || !decides(product, c == 0.0)) {
        return;
    }
    const double discriminant = squared - product;
    const SolutionKind kind = discriminant > 0.0    ? SolutionKind::TwoRealRoots
                              : discriminant == 0.0 ? SolutionKind::DoubleRoot
                                                    : SolutionKind::ComplexRoots;
    if (solution.kind != kind) {
        std::abort();
    }
}

} // namespace

// libFuzzer's entry point, named by libFuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) // NOLINT(*-identifier-naming)
{
    std::array<double, 3> coefficients{};
    if (size < sizeof coefficients) {
        return 0;
    }
    std::memcpy(coefficients.data(), data, sizeof coefficients);
    check(coefficients[0], coefficients[1], coefficients[2]);
    return 0;
}
