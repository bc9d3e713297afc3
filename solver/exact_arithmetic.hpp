// Exact sums and products of doubles, as a rounded result and its error, and
// the exact sign of a quadratic polynomial at a point, for deciding which way
// a root that lies exactly between two doubles rounds, and its value, for
// checking a root. No fused multiply-add
// is used: the code calls no std::fma, and the build (-ffp-contract=off)
// lets the compiler contract none, so each operation is rounded on its own.
#pragma once

#include <array>
#include <cstddef>

namespace rovnice {

// A value that is exactly value + error, error being at most half a unit in
// the last place of value.
// cppcheck reads the members' uses in the designated initialisers as none.
struct ExactSum {
    double value; // cppcheck-suppress unusedStructMember
    double error; // cppcheck-suppress unusedStructMember
};

// x + y, exactly wherever the sum does not overflow.
[[nodiscard]] ExactSum two_sum(double x, double y);

// x · y, exactly wherever neither the product nor its error leaves the normal
// range, the product is below 2^1023 in size (above it the product of the
// factors' high halves can overflow) and the split of each factor into halves
// does not overflow (|x| and |y| below about 2^996: two_product(2^1000,
// 2^−1000) gives a NaN error).
[[nodiscard]] ExactSum two_product(double x, double y);

// a·t² + b·t + c as seven exact parts summed into an expansion of
// non-overlapping parts, from the smallest up: its largest non-zero part has
// the sign of the whole, and the parts summed from the smallest round it.
// Exact wherever the products a·t², b·t and their errors are exact (see
// two_product) and the sums of the parts do not overflow.
struct Expansion {
    static constexpr std::size_t PARTS = 7;
    std::array<double, PARTS> parts{};
    std::size_t count = 0;
};

[[nodiscard]] Expansion polynomial_expansion(double a, double b, double c, double t);

// The sign (−1, 0 or 1) of a·t² + b·t + c, exactly where its expansion is.
[[nodiscard]] inline int polynomial_sign(double a, double b, double c, double t)
{
    const Expansion expansion = polynomial_expansion(a, b, c, t);
    for (std::size_t i = expansion.count; i-- > 0;) {
        if (expansion.parts[i] != 0.0) {
            return expansion.parts[i] > 0.0 ? 1 : -1;
        }
    }
    return 0;
}

} // namespace rovnice
