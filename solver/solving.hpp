// The solver's way to a solution, as templates over where it notes its
// steps (Notes: took, formed_discriminant, root_forms and tie), so that the
// dialogue's solver, which notes nothing, and the page's, which notes them
// all, are one code.
// The solver's own: solver.cpp and explanation.cpp instantiate it.
//
// How an equation with a ≠ 0 is solved:
// - Coefficients that are inf or NaN take the formula as it stands.
// - Where the exponents say that b² outweighs 4ac by far (c = 0 included:
//   see DOMINANT_B_EXPONENT_GAP, G; b² is then more than 2^(G−3) times 4ac), the
//   roots are −b/a and −c/b, rounded as the true roots round; b² is not formed.
//   Below that, down to about 2^55 times, the scaled formula below takes
//   them: its √D rounds to |b'|, so its quotients are the same, with the
//   formula's own bits, which can be one unit off the true root's rounding.
// - Otherwise x = 2^m·y and a multiplication by 2^k bring a and c near 1, so
//   the scaled equation's 4a'c' is near 4 and b'² far from overflow.
//   Its discriminant, computed in the usual steps, classifies the equation.
//   b' can fall into the subnormals, and lose bits, only where b'² is
//   negligible next to 4a'c' ≈ 4; −b/2a is taken from the unscaled b.
//   Each root is one quotient scaled back by 2^m and rounded once; a real
//   root whose quotient lies exactly halfway between two subnormals rounds to
//   the side where the polynomial, evaluated exactly at that midpoint, says
//   the true root lies.
#pragma once

#include "exact_arithmetic.hpp"
#include "explanation.hpp"
#include "solver.hpp"

#include <cmath>
#include <cstddef>

namespace rovnice::solving {

// Where 2·ilogb(b) − ilogb(a) − ilogb(c) exceeds this gap G, |ac| < 2^(1−G)·b²,
// so b² > 2^(G−3)·|4ac| (which the page says in its words): the discriminant
// rounds to b², and the true roots differ from −b/a and −c/b by less than
// 2^(3−G) of their size. That is closer to a rounding boundary
// than any normal quotient of two doubles lies, so such a quotient rounds as
// the true root does. A subnormal quotient can lie exactly on a boundary,
// where the term that it leaves out decides (see `Tie`).
//
// Any value from 56 to about 1020 gives the same bits, on random triples and
// on the tests' rows. Above a gap of 56, √D of the scaled equation rounds to
// |b'|, so the formula's quotients are those of −b/a and −c/b, and its exact
// subnormal ties are decided toward the true root as theirs are; above about
// 1020 the scaled b'² overflows. Rows fail outside that window:
// formula_at_gap_56 for 55 or less, b_squared_beyond_the_range_at_gap_1024
// for 1024 or more (and the property test of the plain formula's bits for
// both).
inline constexpr int DOMINANT_B_EXPONENT_GAP = 112;

// The exponent of the smallest normal double, and that of half the smallest
// subnormal: the unit of an exact tie between two subnormals.
inline constexpr int MIN_NORMAL_EXPONENT = -1022;
inline constexpr int HALF_SUBNORMAL_EXPONENT = -1075;

// How a quotient exactly halfway between two doubles rounds: to even, as
// division does, or to the side where the true root lies when the quotient
// only stands for it.
enum class Tie { ToEven, AwayFromZero, TowardZero };

// A quotient whose exact value is subnormal: rounded to even, and where that
// value lies exactly between two subnormals, the midpoint in halves of the
// smallest subnormal (an odd whole number, with the quotient's sign), else 0.
struct SubnormalQuotient {
    double rounded;
    double signed_halves;
};

// The quotient numerator / denominator · 2^exponent of two numbers whose
// magnitudes are in [1, 2) (the numerator carries the sign)
// whose exact value is subnormal.
inline SubnormalQuotient subnormal_quotient(double numerator, double denominator, int exponent)
{
    const double rounded =
        std::ldexp(numerator, MIN_NORMAL_EXPONENT) / std::ldexp(denominator, MIN_NORMAL_EXPONENT - exponent);
    // In halves of the smallest subnormal the exact value is
    // numerator / half_unit; a tie is an odd whole number of them. The
    // remainders are exact, and an overflowing half_unit leaves no tie.
    const double half_unit = std::ldexp(std::fabs(denominator), HALF_SUBNORMAL_EXPONENT - exponent);
    const double magnitude = std::fabs(numerator);
    if (std::fmod(magnitude, half_unit) != 0.0 || std::fmod(magnitude, 2.0 * half_unit) == 0.0) {
        return {.rounded = rounded, .signed_halves = 0.0};
    }
    const double halves = magnitude / half_unit; // exact: odd, at most 2^53
    return {.rounded = rounded, .signed_halves = std::copysign(halves, rounded)};
}

// A subnormal quotient that is a tie, rounded to the side that `tie` names.
inline double rounded_tie(SubnormalQuotient quotient, Tie tie)
{
    if (tie == Tie::ToEven) {
        return quotient.rounded;
    }
    const double halves = std::fabs(quotient.signed_halves);
    const double units = tie == Tie::AwayFromZero ? (halves + 1.0) / 2.0 : (halves - 1.0) / 2.0;
    return std::copysign(std::ldexp(units, HALF_SUBNORMAL_EXPONENT + 1), quotient.rounded);
}

inline constexpr auto TIES_TO_EVEN = [](double /*signed_halves*/) { return Tie::ToEven; };

// numerator · 2^exponent / denominator, rounded once to the nearest double:
// to ±inf beyond the range, into the subnormals and to a signed zero below it.
// Dividing first and scaling afterwards would round twice where the result is
// subnormal, so such a result comes from one division of two normal numbers.
// An exact subnormal tie rounds as tie_side(signed halves of the midpoint) says.
template <typename TieSide>
double scaled_quotient(double numerator, double denominator, int exponent, TieSide tie_side)
{
    if (numerator == 0.0 || !std::isfinite(numerator) || !std::isfinite(denominator)) {
        return std::ldexp(numerator / denominator, exponent);
    }
    const int numerator_exponent = std::ilogb(numerator);
    const int denominator_exponent = std::ilogb(denominator);
    // Both in [1, 2) in size; the quotient is in (1/2, 2) in size and the result is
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
    const SubnormalQuotient quotient = subnormal_quotient(numerator_mantissa, denominator_mantissa, result_exponent);
    if (quotient.signed_halves == 0.0) {
        return quotient.rounded;
    }
    return rounded_tie(quotient, tie_side(quotient.signed_halves));
}

inline double scaled_quotient(double numerator, double denominator, int exponent)
{
    return scaled_quotient(numerator, denominator, exponent, TIES_TO_EVEN);
}

// Substituting x = 2^root_exponent · y and multiplying by 2^equation_exponent
// gives an equation in y with the same solution kind and roots x / 2^root_exponent.
// Powers of two scale exactly, so wherever the unscaled computation stays in
// range the scaled one gives the same bits.
struct Scaling {
    int root_exponent = 0;
    int equation_exponent = 0;
};

// A tie side that also notes, for root 0 (x1) or 1 (x2), how it decided.
template <typename Notes, typename TieSide>
auto noted_tie_side(Notes& notes, int root, TieSide tie_side)
{
    return [&notes, root, tie_side](double signed_halves) {
        const Tie tie = tie_side(signed_halves);
        notes.tie(root, tie);
        return tie;
    };
}

// −b / 2a, rounded once; the real part of complex roots and the double root.
inline double minus_b_over_two_a(double b, double a)
{
    return scaled_quotient(-b, a, -1);
}

// Two real roots in the order of the formula: x1 is the one taken with +√D.
// The root from the sum, (−b ± √D) / 2a, is the one where −b and ±√D agree in
// sign, so it is x1 when b < 0; the other comes from the product of the roots.
constexpr int sum_root_index(double b)
{
    return b < 0.0 ? 0 : 1;
}

template <typename Notes>
Solution ordered_roots(Notes& notes, double b, double sum_root, double product_root, RootForm sum_form,
                       RootForm product_form)
{
    if (sum_root_index(b) == 0) {
        notes.root_forms(sum_form, product_form);
        return {.x1 = sum_root, .x2 = product_root, .kind = SolutionKind::TwoRealRoots};
    }
    notes.root_forms(product_form, sum_form);
    return {.x1 = product_root, .x2 = sum_root, .kind = SolutionKind::TwoRealRoots};
}

// The exponents say that b² outweighs 4ac more than 2^(G−3) times (c = 0
// included): the roots are −b/a and −c/b. Where ac > 0, √D < |b|, so the true small root is
// larger in size than c/b and the large one smaller than b/a; where ac < 0
// the other way round; where c = 0 both quotients are exact.
template <typename Notes>
Solution dominant_b_roots(Notes& notes, double a, double b, double c)
{
    notes.took(SolverPath::DominantB, Scaling{}, {.a = a, .b = b, .c = c});
    Tie small_tie = Tie::ToEven;
    Tie large_tie = Tie::ToEven;
    if (c != 0.0) {
        const bool same_signs = (a > 0.0) == (c > 0.0);
        small_tie = same_signs ? Tie::AwayFromZero : Tie::TowardZero;
        large_tie = same_signs ? Tie::TowardZero : Tie::AwayFromZero;
    }
    const int large_index = sum_root_index(b);
    const auto large_side = [large_tie](double) { return large_tie; };
    const auto small_side = [small_tie](double) { return small_tie; };
    return ordered_roots(notes, b, scaled_quotient(-b, a, 0, noted_tie_side(notes, large_index, large_side)),
                         scaled_quotient(-c, b, 0, noted_tie_side(notes, 1 - large_index, small_side)),
                         RootForm::MinusBOverA, RootForm::MinusCOverB);
}

// Brings a and c to exponent 0 (a to within one of it): b'² and 4a'c' then
// stay well inside the range whenever b does not dominate.
inline Scaling balancing_scaling(double a, double c)
{
    const int a_exponent = std::ilogb(a);
    if (c == 0.0) {
        return {.root_exponent = 0, .equation_exponent = -a_exponent};
    }
    const int c_exponent = std::ilogb(c);
    return {.root_exponent = (c_exponent - a_exponent) / 2, .equation_exponent = -c_exponent};
}

// The equation a·y² + b·y + c = 0 once scaled, and the root exponent that
// takes its roots back to x.
struct ScaledEquation {
    double a;
    double b;
    double c;
    int root_exponent;
};

// A root of the scaled equation whose x lies exactly halfway between two
// subnormals, at t, is rounded by the quotient of rounded operands; the true
// root r is found from the sign of p(t) = a·t² + b·t + c, which near a simple
// root is sign(a)·sign(t − r)·sign(t − r'), r' being the other root. That
// other root is taken to lie beyond t from zero (`other_beyond`) where it is
// the larger root of the same sign, and on t's side of zero or past zero
// otherwise; it lies between t and r only where the two roots are closer
// together than t is to r. In a well-conditioned equation t carries the
// roundings of the quotient's operands, a few parts in 2^53 of x: a small
// fraction of a subnormal for the smallest subnormals, and a unit or two for
// the largest, whose unit is a normal double's at 2^−1022 (root_sweep.py
// allows a root two units). So only roots within about two units of each
// other, a nearly double root, can be taken for one another.
//
// p(t) is exact where its products and their errors are (polynomial_sign).
// Below the dominance gap a and c lie near 1 (a within a factor of 4, c in
// [1, 2)), and so does t near a real root, except where b is subnormal (row
// scaled_b_stays_subnormal): the roots are then near ±√(−c/a), within a factor
// of 2 of 1, but b·t may round, by at most 2^−1075. There a·t² + c is exact
// and a whole multiple of 2^−162 (each of a, c and t has at most 53 bits from
// 2^−54 up), while |b·t| < 2^−1021: where a·t² + c is not 0 it alone decides
// the sign, and where it is 0 the sign is b·t's, which its rounding keeps
// unless |b·t| is 2^−1075 or less.
inline Tie tie_by_polynomial(const ScaledEquation& equation, double signed_halves, bool other_beyond)
{
    const double midpoint = std::ldexp(signed_halves, HALF_SUBNORMAL_EXPONENT - equation.root_exponent);
    const int value_sign = polynomial_sign(equation.a, equation.b, equation.c, midpoint);
    if (value_sign == 0) {
        return Tie::ToEven; // the midpoint is the root itself
    }
    const int a_sign = equation.a > 0.0 ? 1 : -1;
    const bool away = value_sign * a_sign * (other_beyond ? 1 : -1) > 0;
    return away ? Tie::AwayFromZero : Tie::TowardZero;
}

// The two real roots for a positive discriminant, from the scaled equation.
// Each root is computed by a form that adds numbers of the same sign: the one
// from the sum, and the other from the product of the roots, c/a, as
// 2c / (−b ± √D). That keeps the smaller root accurate when |b| is large next
// to a and c, where −b and the opposite √D would cancel. A root that is an
// exact subnormal tie rounds toward the true root.
template <typename Notes>
Solution two_real_roots(Notes& notes, const ScaledEquation& equation, double discriminant)
{
    const double b = equation.b;
    const int m = equation.root_exponent;
    const double two_a = 2.0 * equation.a;
    const auto tie_side = [&equation, &notes](int root, bool other_beyond) {
        return noted_tie_side(notes, root, [&equation, other_beyond](double signed_halves) {
            return tie_by_polynomial(equation, signed_halves, other_beyond);
        });
    };
    const double root_of_discriminant = std::sqrt(discriminant);
    const double plus_sum = -b + root_of_discriminant;
    const double minus_sum = -b - root_of_discriminant;
    if (b == 0.0) {
        // ±√(−c/a): the other root is on the far side of zero.
        notes.root_forms(RootForm::SumOverTwoA, RootForm::SumOverTwoA);
        return {.x1 = scaled_quotient(plus_sum, two_a, m, tie_side(0, false)),
                .x2 = scaled_quotient(minus_sum, two_a, m, tie_side(1, false)),
                .kind = SolutionKind::TwoRealRoots};
    }
    const double sum = b < 0.0 ? plus_sum : minus_sum;
    const bool same_signs = (equation.a > 0.0) == (equation.c > 0.0);
    const int sum_index = sum_root_index(b);
    return ordered_roots(notes, b, scaled_quotient(sum, two_a, m, tie_side(sum_index, false)),
                         scaled_quotient(2.0 * equation.c, sum, m, tie_side(1 - sum_index, same_signs)),
                         RootForm::SumOverTwoA, RootForm::TwoCOverSum);
}

// Classifies by the discriminant of the scaled equation and computes its roots.
template <typename Notes>
Solution solve_scaled(Notes& notes, SolverPath path, double a, double b, double c, Scaling scaling)
{
    const int m = scaling.root_exponent;
    const int k = scaling.equation_exponent;
    const double scaled_a = std::ldexp(a, 2 * m + k);
    const double scaled_b = std::ldexp(b, m + k);
    const double scaled_c = std::ldexp(c, k);
    notes.took(path, scaling, {.a = scaled_a, .b = scaled_b, .c = scaled_c});

    // Each step rounds on its own, in this order, so every build gets the same
    // bits: -ffp-contract=off, which every build sets, keeps the compiler from
    // fusing them.
    const double b_squared = scaled_b * scaled_b;
    const double four_a = 4.0 * scaled_a;
    const double four_a_c = four_a * scaled_c;
    const double discriminant = b_squared - four_a_c;
    const double two_a = 2.0 * scaled_a;
    notes.formed_discriminant(discriminant);

    if (discriminant == 0.0) {
        notes.root_forms(RootForm::MinusBOverTwoA, RootForm::None);
        return {.x1 = minus_b_over_two_a(b, a), .kind = SolutionKind::DoubleRoot};
    }
    if (discriminant > 0.0) {
        return two_real_roots(notes, {.a = scaled_a, .b = scaled_b, .c = scaled_c, .root_exponent = m}, discriminant);
    }
    // D < 0, or D is a NaN, which only a coefficient that is inf or NaN brings.
    notes.root_forms(RootForm::MinusBOverTwoA, RootForm::RootOfMinusDOverTwoA);
    return {.x1 = minus_b_over_two_a(b, a),
            .x2 = scaled_quotient(std::sqrt(-discriminant), two_a, m),
            .kind = SolutionKind::ComplexRoots};
}

template <typename Notes>
Solution solve_quadratic(Notes& notes, double a, double b, double c)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
        // No typed number is inf or NaN; such coefficients take the formula as
        // it stands. The exponents below would be meaningless for them: ilogb
        // of inf or NaN is INT_MAX or INT_MIN, and their sum would overflow.
        return solve_scaled(notes, SolverPath::UnscaledFormula, a, b, c, Scaling{});
    }
    if (b != 0.0 && (c == 0.0 || 2 * std::ilogb(b) - std::ilogb(a) - std::ilogb(c) > DOMINANT_B_EXPONENT_GAP)) {
        return dominant_b_roots(notes, a, b, c);
    }
    return solve_scaled(notes, SolverPath::ScaledFormula, a, b, c, balancing_scaling(a, c));
}

template <typename Notes>
Solution solve_noting(Notes& notes, double a, double b, double c)
{
    if (a == 0.0) {
        notes.took(SolverPath::NotQuadratic, Scaling{}, {.a = a, .b = b, .c = c});
        if (b == 0.0) {
            return {.kind = c == 0.0 ? SolutionKind::AllReals : SolutionKind::NoSolution};
        }
        notes.root_forms(RootForm::MinusCOverB, RootForm::None);
        return {.x1 = -c / b, .kind = SolutionKind::Linear};
    }
    return solve_quadratic(notes, a, b, c);
}

} // namespace rovnice::solving
