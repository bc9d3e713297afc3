#include "solver.hpp"

#include <cmath>

namespace rovnice {
namespace {

// Where 2·ilogb(b) − ilogb(a) − ilogb(c) exceeds this gap, |ac| < 2^−110·b²:
// the discriminant rounds to b², and the roots are −b/a and −c/b correctly
// rounded: the true roots differ from those quotients by less than 2^−109 of
// their size, less than any quotient of two doubles lies from a rounding
// boundary of the normal range. Below the gap, the scaled equation holds b'²
// and 4a'c' with room to spare.
constexpr int DOMINANT_B_EXPONENT_GAP = 112;

// The exponent of the smallest normal double, and one at which numbers in
// [1, 2) are still normal, for a division whose quotient is subnormal.
constexpr int MIN_NORMAL_EXPONENT = -1022;
constexpr int SAFE_EXPONENT = -1000;

// numerator · 2^exponent / denominator, rounded once to the nearest double:
// to ±inf beyond the range, into the subnormals and to a signed zero below it.
// Dividing first and scaling afterwards would round twice where the result is
// subnormal, so such a result comes from one division of two normal numbers.
double scaled_quotient(double numerator, double denominator, int exponent)
{
    if (numerator == 0.0 || !std::isfinite(numerator) || !std::isfinite(denominator)) {
        return std::ldexp(numerator / denominator, exponent);
    }
    const int numerator_exponent = std::ilogb(numerator);
    const int denominator_exponent = std::ilogb(denominator);
    // Both in [1, 2); the quotient is in (1/2, 2) and the result is
    // quotient · 2^result_exponent.
    const double numerator_mantissa = std::ldexp(numerator, -numerator_exponent);
    const double denominator_mantissa = std::ldexp(denominator, -denominator_exponent);
    const int result_exponent = numerator_exponent - denominator_exponent + exponent;
    if (result_exponent > MIN_NORMAL_EXPONENT) {
        // A normal result or an overflow: scaling the rounded quotient is exact.
        return std::ldexp(numerator_mantissa / denominator_mantissa, result_exponent);
    }
    // A denominator that overflows to inf stands for a result far below the
    // subnormals, and gives the signed zero that is its nearest double.
    return std::ldexp(numerator_mantissa, SAFE_EXPONENT) /
           std::ldexp(denominator_mantissa, SAFE_EXPONENT - result_exponent);
}

// −b / 2a, rounded once; the real part of complex roots and the double root.
double half_quotient(double b, double a)
{
    return scaled_quotient(-b, a, -1);
}

// b² outweighs 4ac beyond the precision of a double (c = 0 included): the
// roots are −b/a and −c/b, each in its own range, in the order that the
// formula (−b ± √D) / 2a gives them.
Solution dominant_b_roots(double a, double b, double c)
{
    const double large_root = scaled_quotient(-b, a, 0);
    const double small_root = scaled_quotient(-c, b, 0);
    if (b < 0.0) {
        return {.x1 = large_root, .x2 = small_root, .kind = SolutionKind::TwoRealRoots};
    }
    return {.x1 = small_root, .x2 = large_root, .kind = SolutionKind::TwoRealRoots};
}

// Substituting x = 2^root_exponent · y and multiplying by 2^equation_exponent
// gives an equation in y with the same solution kind and roots x / 2^root_exponent.
// Powers of two scale exactly, so wherever the unscaled computation stays in
// range the scaled one gives the same bits.
struct Scaling {
    int root_exponent = 0;
    int equation_exponent = 0;
};

// Brings a and c to exponent 0 (a to within one of it): b'² and 4a'c' then
// stay well inside the range whenever b does not dominate.
Scaling balancing_scaling(double a, double c)
{
    const int a_exponent = std::ilogb(a);
    if (c == 0.0) {
        return {.root_exponent = 0, .equation_exponent = -a_exponent};
    }
    const int c_exponent = std::ilogb(c);
    return {.root_exponent = (c_exponent - a_exponent) / 2, .equation_exponent = -c_exponent};
}

// The two real roots for a positive discriminant, from the scaled equation.
// Each root is computed by a form that adds numbers of the same sign:
// (−b ± √D) / 2a for the root where −b and ±√D agree in sign, and the other
// from the product of the roots, c/a, as 2c / (−b ± √D). That keeps the
// smaller root accurate when |b| is large next to a and c, where −b and the
// opposite √D would cancel.
Solution two_real_roots(double b, double c, double two_a, double discriminant, int root_exponent)
{
    const double root_of_discriminant = std::sqrt(discriminant);
    const double two_c = 2.0 * c;
    const double plus_sum = -b + root_of_discriminant;
    const double minus_sum = -b - root_of_discriminant;
    Solution solution{.kind = SolutionKind::TwoRealRoots};
    if (b < 0.0) {
        solution.x1 = scaled_quotient(plus_sum, two_a, root_exponent);
        solution.x2 = scaled_quotient(two_c, plus_sum, root_exponent);
    } else if (b > 0.0) {
        solution.x1 = scaled_quotient(two_c, minus_sum, root_exponent);
        solution.x2 = scaled_quotient(minus_sum, two_a, root_exponent);
    } else {
        solution.x1 = scaled_quotient(plus_sum, two_a, root_exponent);
        solution.x2 = scaled_quotient(minus_sum, two_a, root_exponent);
    }
    return solution;
}

// Classifies by the discriminant of the scaled equation and computes its roots.
Solution solve_scaled(double a, double b, double c, Scaling scaling)
{
    const int m = scaling.root_exponent;
    const int k = scaling.equation_exponent;
    const double scaled_a = std::ldexp(a, 2 * m + k);
    const double scaled_b = std::ldexp(b, m + k);
    const double scaled_c = std::ldexp(c, k);

    // Each step rounds on its own, in this order, so every build gets the same bits.
    const double b_squared = scaled_b * scaled_b;
    const double four_a = 4.0 * scaled_a;
    const double four_a_c = four_a * scaled_c;
    const double discriminant = b_squared - four_a_c;
    const double two_a = 2.0 * scaled_a;

    if (discriminant == 0.0) {
        return {.x1 = half_quotient(b, a), .kind = SolutionKind::DoubleRoot};
    }
    if (discriminant > 0.0) {
        return two_real_roots(scaled_b, scaled_c, two_a, discriminant, m);
    }
    // D < 0, or D is a NaN, which only a coefficient that is inf or NaN brings.
    return {.x1 = half_quotient(b, a),
            .x2 = scaled_quotient(std::sqrt(-discriminant), two_a, m),
            .kind = SolutionKind::ComplexRoots};
}

Solution solve_quadratic(double a, double b, double c)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
        // No typed number is inf or NaN; they take the formula as it stands.
        return solve_scaled(a, b, c, Scaling{});
    }
    if (b != 0.0 && (c == 0.0 || 2 * std::ilogb(b) - std::ilogb(a) - std::ilogb(c) > DOMINANT_B_EXPONENT_GAP)) {
        return dominant_b_roots(a, b, c);
    }
    return solve_scaled(a, b, c, balancing_scaling(a, c));
}

} // namespace

Solution solve_equation(double a, double b, double c)
{
    if (a == 0.0) {
        if (b == 0.0) {
            return {.kind = c == 0.0 ? SolutionKind::AllReals : SolutionKind::NoSolution};
        }
        return {.x1 = -c / b, .kind = SolutionKind::Linear};
    }
    return solve_quadratic(a, b, c);
}

void solve_all(const Equations& equations, Solutions& solutions)
{
    for (std::size_t i = 0; i < EQUATION_COUNT; ++i) {
        const Equation& equation = equations[i];
        solutions[i] = solve_equation(equation.a, equation.b, equation.c);
    }
}

} // namespace rovnice
