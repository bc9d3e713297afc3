// The solver across the whole range of doubles: where b·b or 4ac would
// overflow or underflow, and, where nothing does, the same bits as the plain
// formula (−b ± √D) / 2a with the small root taken as 2c / (−b ± √D).
#include "solver.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <ostream>
#include <random>

namespace rovnice {
namespace {

using enum SolutionKind;

constexpr double INFINITE = std::numeric_limits<double>::infinity();

// Doubles ordered as integers, so that neighbours differ by one.
std::int64_t ordered(double value)
{
    const auto bits = std::bit_cast<std::int64_t>(value);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

// Exact bits (+0 and −0 differ) where no difference is allowed, otherwise at
// most `ulps` representable doubles apart.
void expect_root(const char* field, std::optional<double> expected, double actual, int ulps)
{
    if (!expected) {
        return;
    }
    if (ulps == 0) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*expected), std::bit_cast<std::uint64_t>(actual))
            << field << ": expected " << std::hexfloat << *expected << ", got " << actual;
        return;
    }
    EXPECT_LE(std::llabs(ordered(*expected) - ordered(actual)), ulps)
        << field << ": expected " << std::hexfloat << *expected << ", got " << actual;
}

struct RangeCase {
    const char* name;
    Equation equation;
    SolutionKind kind;
    std::optional<double> x1;
    std::optional<double> x2;
    int ulps; // how far the formula's own roundings may take a root
};

std::ostream& operator<<(std::ostream& out, const RangeCase& range_case)
{
    return out << range_case.name;
}

class SolveAtRangeEnds : public testing::TestWithParam<RangeCase> {};

TEST_P(SolveAtRangeEnds, GivesTrueKindAndNearestRoots)
{
    const RangeCase& expected = GetParam();
    const Solution solution = solve_equation(expected.equation.a, expected.equation.b, expected.equation.c);
    EXPECT_EQ(expected.kind, solution.kind);
    expect_root("x1", expected.x1, solution.x1, expected.ulps);
    expect_root("x2", expected.x2, solution.x2, expected.ulps);
}

// The expected roots are the true roots rounded to the nearest double, from
// exact rational arithmetic on the coefficients (the discriminant) and mpmath
// at 600 bits (its square root). Where ulps is 0 every root is one correctly
// rounded quotient (−b/a, −c/b, −b/2a) or a zero; a zero root has the sign of
// −c/b. The others carry the formula's roundings, as (1, −1, −1) does.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveAtRangeEnds,
    testing::Values(
        // b·b and (4a)·c both overflow: D would be inf − inf.
        RangeCase{"huge_equal_coefficients", {1e200, 1e200, 1e200}, ComplexRoots, -0.5, 0x1.bb67ae8584caap-1, 1},
        RangeCase{"huge_multiple_of_ordinary_equation",
                  {1e154, 3e154, 2e154},
                  TwoRealRoots,
                  -0x1.fffffffffffffp-1,
                  -0x1.0000000000001p+1,
                  0},
        RangeCase{
            "huge_golden_ratio", {1e308, -1e308, -1e308}, TwoRealRoots, 0x1.9e3779b97f4a8p+0, -0x1.3c6ef372fe950p-1, 1},
        // b·b and (4a)·c both underflow: D would be 0.
        RangeCase{"tiny_multiple_of_ordinary_equation",
                  {1e-170, 3e-170, 2e-170},
                  TwoRealRoots,
                  -0x1.ffffffffffffep-1,
                  -0x1.0000000000001p+1,
                  0},
        RangeCase{"subnormal_coefficients", {1e-320, 1e-320, 1e-320}, ComplexRoots, -0.5, 0x1.bb67ae8584caap-1, 0},
        RangeCase{"double_root_beyond_the_squares", {0x1p1000, 0x1p1001, 0x1p1000}, DoubleRoot, -1.0, {}, 0},
        RangeCase{"double_root_of_subnormals", {0x1p-1074, 0x1p-1073, 0x1p-1074}, DoubleRoot, -1.0, {}, 0},
        // Only b·b overflows, or only 4ac: one of them outweighs the other.
        RangeCase{"huge_b", {1, 1e200, 1}, TwoRealRoots, -0x1.87e92154ef7acp-665, -0x1.4e718d7d7625ap+664, 0},
        RangeCase{"huge_negative_b", {3, -1e200, 2}, TwoRealRoots, 0x1.bdecbca748323p+662, 0x1.87e92154ef7acp-664, 0},
        RangeCase{"huge_product_ac", {-1e308, 1e-308, 1e308}, TwoRealRoots, -1.0, 1.0, 0},
        RangeCase{"huge_a_and_c_tiny_b", {1e300, 1e-300, 1e300}, ComplexRoots, -0.0, 1.0, 0},
        RangeCase{
            "tiny_a_huge_c", {1e-300, 1, 1e300}, ComplexRoots, -0x1.7e43c8800759bp+995, 0x1.4b0d0eea55018p+996, 1},
        RangeCase{"subnormal_a_and_c",
                  {5e-324, -1e-300, 5e-324},
                  TwoRealRoots,
                  0x1.56e1fc2f8f359p+77,
                  0x1.7e43c8800759bp-78,
                  0},
        // c = 0: 4a overflows (inf · 0 would be NaN), or b·b underflows.
        RangeCase{"zero_c_huge_a", {1e308, 1, 0}, TwoRealRoots, -0.0, -0x0.730d67819e8d2p-1022, 0},
        RangeCase{"zero_c_tiny_b", {1, 1e-200, 0}, TwoRealRoots, -0.0, -0x1.87e92154ef7acp-665, 0},
        RangeCase{"zero_b_huge_a", {-1e308, 0, -1e-308}, ComplexRoots, 0.0, -0x0.730d67819e8d2p-1022, 0},
        // Roots beyond the range are ±inf, below it signed zeros, in between subnormal.
        RangeCase{"root_beyond_range", {4.9e-324, 1, 1}, TwoRealRoots, -1.0, -INFINITE, 0},
        RangeCase{"roots_beyond_and_below_range", {1e-300, -1e300, 1e-300}, TwoRealRoots, INFINITE, 0.0, 0},
        RangeCase{"both_roots_beyond_range", {-1e-310, -1e-310, 1e308}, TwoRealRoots, -INFINITE, INFINITE, 0},
        RangeCase{
            "subnormal_root", {2e-308, 1, -1e-310}, TwoRealRoots, 0x0.012688b70e62bp-1022, -0x1.1ccf385ebc8a0p+1022, 0},
        RangeCase{"subnormal_roots_rounded_once",
                  {1e308, 5e-324, -5e-324},
                  TwoRealRoots,
                  0x0.0000002ae7ad2p-1022,
                  -0x0.0000002ae7ad2p-1022,
                  0}),
    CaseName{});

// The formula unscaled, each step rounded on its own. It is the reference
// wherever every value it computes is a normal double or an exact zero.
struct Reference {
    Solution solution;
    bool in_range = true;
};

Reference plain_formula(double a, double b, double c)
{
    Reference reference;
    const auto keep = [&reference](double value) {
        const int category = std::fpclassify(value);
        reference.in_range = reference.in_range && (category == FP_NORMAL || category == FP_ZERO);
        return value;
    };
    const double discriminant = keep(keep(b * b) - keep(keep(4.0 * a) * c));
    const double two_a = keep(2.0 * a);
    Solution& solution = reference.solution;
    if (discriminant == 0.0) {
        solution = {.x1 = keep(-b / two_a), .kind = DoubleRoot};
    } else if (discriminant > 0.0) {
        const double root_of_discriminant = keep(std::sqrt(discriminant));
        const double two_c = keep(2.0 * c);
        const double plus_sum = keep(-b + root_of_discriminant);
        const double minus_sum = keep(-b - root_of_discriminant);
        solution.kind = TwoRealRoots;
        if (b < 0.0) {
            solution.x1 = keep(plus_sum / two_a);
            solution.x2 = keep(two_c / plus_sum);
        } else if (b > 0.0) {
            solution.x1 = keep(two_c / minus_sum);
            solution.x2 = keep(minus_sum / two_a);
        } else {
            solution.x1 = keep(plus_sum / two_a);
            solution.x2 = keep(minus_sum / two_a);
        }
    } else {
        solution = {.x1 = keep(-b / two_a), .x2 = keep(keep(std::sqrt(-discriminant)) / two_a), .kind = ComplexRoots};
    }
    return reference;
}

// Coefficients of every sign and of exponents that keep b·b and 4ac in range
// more often than not, with zeros, small integers (exact discriminants, and
// exactly zero ones) and b close to 2√(ac) (discriminants that cancel) mixed in.
class CoefficientSource {
  public:
    Equation next()
    {
        switch (pick(0, 9)) {
        case 0:
            return {small_integer(), small_integer(), small_integer()};
        case 1: {
            const double a = coefficient();
            const double c = std::copysign(coefficient(), a);
            const double nudge = std::ldexp(static_cast<double>(pick(-64, 64)), -pick(20, 52));
            return {a, 2.0 * std::sqrt(a * c) * (1.0 + nudge) * sign(), c};
        }
        case 2:
            return {coefficient(), 0.0 * sign(), coefficient()};
        case 3:
            return {coefficient(), coefficient(), 0.0 * sign()};
        default:
            return {coefficient(), coefficient(), coefficient()};
        }
    }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    double sign() { return pick(0, 1) == 0 ? 1.0 : -1.0; }
    double small_integer() { return static_cast<double>(pick(-9, 9)); }
    double coefficient()
    {
        const double mantissa = std::uniform_real_distribution<double>(1.0, 2.0)(engine_);
        return std::ldexp(mantissa, pick(-520, 520)) * sign();
    }

    std::mt19937_64 engine_{20261222};
};

bool same_bits(double expected, double actual)
{
    return std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual);
}

TEST(SolveInRange, GivesThePlainFormulasBits)
{
    constexpr int WANTED = 1'000'000;
    CoefficientSource source;
    int compared = 0;
    int differing = 0;
    while (compared < WANTED) {
        const Equation e = source.next();
        if (e.a == 0.0) {
            continue;
        }
        const Reference reference = plain_formula(e.a, e.b, e.c);
        if (!reference.in_range) {
            continue;
        }
        ++compared;
        const Solution expected = reference.solution;
        const Solution actual = solve_equation(e.a, e.b, e.c);
        const bool two = expected.kind == TwoRealRoots || expected.kind == ComplexRoots;
        if (actual.kind != expected.kind || !same_bits(expected.x1, actual.x1) ||
            (two && !same_bits(expected.x2, actual.x2))) {
            if (++differing <= 10) {
                ADD_FAILURE() << std::hexfloat << "(" << e.a << ", " << e.b << ", " << e.c << "): kind "
                              << static_cast<int>(actual.kind) << " " << actual.x1 << " " << actual.x2
                              << ", the formula gives kind " << static_cast<int>(expected.kind) << " " << expected.x1
                              << " " << expected.x2;
            }
        }
    }
    EXPECT_EQ(0, differing) << "of " << compared << " equations";
}

} // namespace
} // namespace rovnice
