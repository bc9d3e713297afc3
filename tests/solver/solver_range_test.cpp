// The solver across the whole range of doubles: where b·b or 4ac would
// overflow or underflow, and, where nothing does, the same bits as the plain
// formula (−b ± √D) / 2a with the small root taken as 2c / (−b ± √D).
#include "solver.hpp"

#include "solver_case.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>

namespace rovnice {
namespace {

using enum SolutionKind;

// The expected roots are the true roots rounded to the nearest double, from
// exact rational arithmetic on the coefficients (the discriminant) and mpmath
// at 600 bits (its square root), or, where 600 bits cannot tell b² − 4ac from
// b², from the bounds derived beside the row. A zero root has the sign of
// −c/b. Rows with ulps above 0 carry the formula's roundings, as (1, −1, −1)
// does.
INSTANTIATE_TEST_SUITE_P(
    RangeEnds, SolveEquation,
    testing::Values(
        // b·b and (4a)·c both overflow: D would be inf − inf.
        SolverCase{"huge_equal_coefficients", {1e200, 1e200, 1e200}, ComplexRoots, -0.5, 0x1.bb67ae8584caap-1, 1},
        SolverCase{"huge_multiple_of_ordinary_equation",
                   {1e154, 3e154, 2e154},
                   TwoRealRoots,
                   -0x1.fffffffffffffp-1,
                   -0x1.0000000000001p+1,
                   0},
        SolverCase{
            "huge_golden_ratio", {1e308, -1e308, -1e308}, TwoRealRoots, 0x1.9e3779b97f4a8p+0, -0x1.3c6ef372fe950p-1, 1},
        // b·b and (4a)·c both underflow: D would be 0.
        SolverCase{"tiny_multiple_of_ordinary_equation",
                   {1e-170, 3e-170, 2e-170},
                   TwoRealRoots,
                   -0x1.ffffffffffffep-1,
                   -0x1.0000000000001p+1,
                   0},
        SolverCase{"subnormal_coefficients", {1e-320, 1e-320, 1e-320}, ComplexRoots, -0.5, 0x1.bb67ae8584caap-1, 0},
        SolverCase{"double_root_beyond_the_squares", {0x1p1000, 0x1p1001, 0x1p1000}, DoubleRoot, -1.0, {}, 0},
        SolverCase{"double_root_of_subnormals", {0x1p-1074, 0x1p-1073, 0x1p-1074}, DoubleRoot, -1.0, {}, 0},
        // Only b·b overflows, or only 4ac: one of them outweighs the other.
        SolverCase{"huge_b", {1, 1e200, 1}, TwoRealRoots, -0x1.87e92154ef7acp-665, -0x1.4e718d7d7625ap+664, 0},
        SolverCase{"huge_negative_b", {3, -1e200, 2}, TwoRealRoots, 0x1.bdecbca748323p+662, 0x1.87e92154ef7acp-664, 0},
        SolverCase{"huge_product_ac", {-1e308, 1e-308, 1e308}, TwoRealRoots, -1.0, 1.0, 0},
        SolverCase{"huge_a_and_c_tiny_b", {1e300, 1e-300, 1e300}, ComplexRoots, -0.0, 1.0, 0},
        SolverCase{
            "tiny_a_huge_c", {1e-300, 1, 1e300}, ComplexRoots, -0x1.7e43c8800759bp+995, 0x1.4b0d0eea55018p+996, 1},
        SolverCase{"subnormal_a_and_c",
                   {5e-324, -1e-300, 5e-324},
                   TwoRealRoots,
                   0x1.56e1fc2f8f359p+77,
                   0x1.7e43c8800759bp-78,
                   0},
        // c = 0: 4a overflows (inf · 0 would be NaN), or b·b underflows.
        SolverCase{"zero_c_huge_a", {1e308, 1, 0}, TwoRealRoots, -0.0, -0x0.730d67819e8d2p-1022, 0},
        SolverCase{"zero_c_tiny_b", {1, 1e-200, 0}, TwoRealRoots, -0.0, -0x1.87e92154ef7acp-665, 0},
        SolverCase{"zero_b_huge_a", {-1e308, 0, -1e-308}, ComplexRoots, 0.0, -0x0.730d67819e8d2p-1022, 0},
        // Roots beyond the range are ±inf, below it signed zeros, in between subnormal.
        SolverCase{"root_beyond_range", {4.9e-324, 1, 1}, TwoRealRoots, -1.0, -INFINITE, 0},
        SolverCase{"roots_beyond_and_below_range", {1e-300, -1e300, 1e-300}, TwoRealRoots, INFINITE, 0.0, 0},
        SolverCase{"both_roots_beyond_range", {-1e-310, -1e-310, 1e308}, TwoRealRoots, -INFINITE, INFINITE, 0},
        SolverCase{
            "subnormal_root", {2e-308, 1, -1e-310}, TwoRealRoots, 0x0.012688b70e62bp-1022, -0x1.1ccf385ebc8a0p+1022, 0},
        SolverCase{"subnormal_roots_rounded_once",
                   {1e308, 5e-324, -5e-324},
                   TwoRealRoots,
                   0x0.0000002ae7ad2p-1022,
                   -0x0.0000002ae7ad2p-1022,
                   0},
        // A subnormal −c/b exactly halfway between two subnormals, with b = 2^1023
        // and c = 5·2^−52 or 7·2^−52: c/b is 2.5 or 3.5 units of 2^−1074. The
        // true small root is 2c / (b + √(b² − 4ac)); √(b² − 4ac) < |b| when
        // ac > 0, so its size is just above |c/b| and rounds to 3 units (to
        // even would give 2), and just below when ac < 0, rounding 3.5 to 3
        // (to even: 4). The large root lies within 2^−2000 of −b/a = ∓2^1023.
        SolverCase{"small_root_tie_same_signs", {1, 0x1p1023, 0x5p-52}, TwoRealRoots, -0x3p-1074, -0x1p1023, 0},
        SolverCase{
            "small_root_tie_same_signs_b_negative", {1, -0x1p1023, 0x5p-52}, TwoRealRoots, 0x1p1023, 0x3p-1074, 0},
        SolverCase{
            "small_root_tie_a_and_c_negative", {-1, -0x1p1023, -0x5p-52}, TwoRealRoots, -0x1p1023, -0x3p-1074, 0},
        SolverCase{"small_root_tie_opposite_signs", {1, 0x1p1023, -0x7p-52}, TwoRealRoots, 0x3p-1074, -0x1p1023, 0},
        SolverCase{
            "small_root_tie_opposite_signs_a_negative", {-1, 0x1p1023, 0x7p-52}, TwoRealRoots, -0x3p-1074, 0x1p1023, 0},
        // The same ties where the formula gives the small root: with a = 2^962
        // and b = ±2 the gap is 112, and 2c / (−b ∓ √D) of the scaled equation,
        // whose √D rounds to |b'|, is −c/b itself, 2.5 or 3.5 units of 2^−1074.
        // The true root lies on the same side as above, which the sign of the
        // polynomial at the midpoint tells: 3 units each time.
        SolverCase{
            "formula_small_root_tie_same_signs", {0x1p962, 2, 0x5p-1074}, TwoRealRoots, -0x3p-1074, -0x1p-961, 0},
        SolverCase{"formula_small_root_tie_same_signs_b_negative",
                   {0x1p962, -2, 0x5p-1074},
                   TwoRealRoots,
                   0x1p-961,
                   0x3p-1074,
                   0},
        SolverCase{"formula_small_root_tie_a_and_c_negative",
                   {-0x1p962, -2, -0x5p-1074},
                   TwoRealRoots,
                   -0x1p-961,
                   -0x3p-1074,
                   0},
        SolverCase{
            "formula_small_root_tie_opposite_signs", {0x1p962, 2, -0x7p-1074}, TwoRealRoots, 0x3p-1074, -0x1p-961, 0},
        SolverCase{"formula_small_root_tie_opposite_signs_a_negative",
                   {-0x1p962, 2, 0x7p-1074},
                   TwoRealRoots,
                   -0x3p-1074,
                   0x1p-961,
                   0},
        // Ties of other sizes, at gaps 80 and 100 (the formula's) and 150
        // (−c/b's), rounded away from the even neighbour (…7a, …7ac) where the
        // true root, from mpmath at 2400 bits, lies.
        SolverCase{"small_root_tie_at_gap_80",
                   {0x1.8p997, -0x1.58p10, -0x0.0000000028d1p-1022},
                   TwoRealRoots,
                   0x1.caaaaaaaaaaabp-988,
                   -0x0.0000000000079p-1022,
                   0},
        SolverCase{"small_root_tie_at_gap_100",
                   {-0x1p979, 0x1.7p16, 0x0.000000b0688p-1022},
                   TwoRealRoots,
                   -0x0.00000000007abp-1022,
                   0x1.7p-963,
                   0},
        SolverCase{"small_root_tie_at_gap_150",
                   {0x1.cp922, 0x1.ap9, 0x0.000000010ca2p-1022},
                   TwoRealRoots,
                   -0x0.000000000052bp-1022,
                   -0x1.db6db6db6db6ep-914,
                   0},
        // Subnormal roots near ties whose midpoints have many bits and whose b
        // is not a power of two, so that the exact polynomial at the midpoint
        // needs every error term of its products; in one the midpoint is the
        // root itself. The truth: mpmath at 4000 bits, each rounding then
        // checked by the exact sign of the polynomial at the two midpoints
        // around it.
        SolverCase{"many_bit_tie_b_small",
                   {-0x1p1009, 0x1.ea7b55e9c1678p-14, 0x0.0000000000061p-1022},
                   TwoRealRoots,
                   -0x0.00000000ca82dp-1022,
                   0x0.f53daaf5ab369p-1022,
                   0},
        SolverCase{"many_bit_tie_b_zero",
                   {-0x1p1010, 0, 0x0.000fee2e2a051p-1022},
                   TwoRealRoots,
                   -0x0.ff714988b14b7p-1022,
                   0x0.ff714988b14b7p-1022,
                   0},
        SolverCase{"many_bit_tie_midpoint_is_a_root",
                   {0x1p1023, 0x1.efc76ae01ddf6p-1, -0x1.081c4a8ff1105p-1022},
                   TwoRealRoots,
                   0x0.840e2547f8882p-1022,
                   -0x1p-1022,
                   0},
        SolverCase{"many_bit_tie_a_not_a_power_of_two",
                   {-0x1.4p1023, -0x1.c38674108b60ep-3, 0x1.6c728dfe58765p-1022},
                   TwoRealRoots,
                   -0x0.ccccccccccccdp-1022,
                   0x0.b63946ff2c3b2p-1022,
                   0},
        SolverCase{"many_bit_tie_b_zero_small_c",
                   {-0x1p981, 0, 0x0.000000000072bp-1022},
                   TwoRealRoots,
                   -0x0.f252752022d11p-1022,
                   0x0.f252752022d11p-1022,
                   0},
        SolverCase{"many_bit_tie_same_signs",
                   {0x1p1005, 0x1.e3d1807d4ac3ap-18, 0x0.000005cbdeb25p-1022},
                   TwoRealRoots,
                   -0x0.0cf66bfe39751p-1022,
                   -0x0.e4f254406beccp-1022,
                   0},
        // Gap 1024: the scaled b'² = 2^1024 would overflow, so −c/b and −b/a
        // must give the roots. It fails where the dominance gap is 1024 or more.
        SolverCase{"b_squared_beyond_the_range_at_gap_1024", {1, 0x1p512, 1}, TwoRealRoots, -0x1p-512, -0x1p512, 0},
        // c = 0 with a huge a: D is exactly 0 and the double root is −0 / 2a.
        SolverCase{"zero_b_and_c_huge_a", {1e308, 0, 0}, DoubleRoot, -0.0, {}, 0},
        // D = 4 − 4·2^1023·2^−1023 = 0, and 2a = 2^1024 overflows: the root is
        // −2 / 2^1024 = −2^−1023, a subnormal.
        SolverCase{"double_root_where_2a_overflows", {0x1p1023, 2, 0x1p-1023}, DoubleRoot, -0x1p-1023, {}, 0},
        // The real part −1 / 2e308 is subnormal; the imaginary part rounds to 1.
        SolverCase{
            "complex_real_part_where_2a_overflows", {1e308, 1, 1e308}, ComplexRoots, -0x0.3986b3c0cf469p-1022, 1.0, 0},
        // A root in the top binade of the subnormals, rounded once: dividing
        // first and then scaling would round twice and change its last bit.
        SolverCase{"subnormal_root_in_top_binade",
                   {-0.7972373838923251, -0.13818166826658673, -2.82607990441673e-309},
                   TwoRealRoots,
                   -0x1.62f88baa018e8p-3,
                   -0x0.eb4ddb15963cdp-1022,
                   0},
        // b' = 2^−1075 of the scaled equation rounds to 0, which the roots
        // ±√1.5 − 2^−1076 do not notice: each is within one ulp of ±√1.5.
        SolverCase{"subnormal_b", {2, 5e-324, -3}, TwoRealRoots, 0x1.3988e1409212ep+0, -0x1.3988e1409212ep+0, 1},
        // Whether b' of the scaled equation rounds to zero decides between the
        // forms of the roots: ±√D / 2a' where it does, the sum and the product
        // form where it does not, which here rounds x2 once more, one ulp from
        // the true root. These bits pin the scaling's exponents: with b = 2^−1074
        // and 2^(m+k) = 2^−1, b' = 2^−1075 rounds to zero, and a larger m or k
        // would keep it; with b = 3·2^−1074 and m + k = 0, b' stays, and a
        // smaller m or k, or m rounded down, would lose it.
        SolverCase{"scaled_b_rounds_to_zero",
                   {0x1.da9c024881c56p+4, -0x1p-1074, -0x1.d322a726bc3e5p-2},
                   TwoRealRoots,
                   0x1.fbf3db95f395p-4,
                   -0x1.fbf3db95f395p-4,
                   0},
        SolverCase{"scaled_b_stays_subnormal",
                   {-0x1.bc01bfd0cfcbcp+3, -0x3p-1074, 0x1.ca2ce6b2fdd56p+2},
                   TwoRealRoots,
                   -0x1.6fc50f1240735p-1,
                   0x1.6fc50f1240734p-1,
                   0},
        // Coefficients that are inf or NaN take the formula as it stands:
        // D = 0 − inf · 5e−324 = −inf, and √inf / inf is NaN.
        SolverCase{"infinite_a", {INFINITE, 5e-324, 5e-324}, ComplexRoots, -0.0, NOT_A_NUMBER, 0},
        // D = 4 + inf; x1 = 2c / (−b − √D) = inf / −inf, x2 = −inf / −2.
        SolverCase{"infinite_c", {-1, 2, INFINITE}, TwoRealRoots, NOT_A_NUMBER, INFINITE, 0},
        SolverCase{"infinite_a_finite_b_and_c", {INFINITE, 0.5, 1}, ComplexRoots, -0.0, NOT_A_NUMBER, 0}),
    testing::PrintToStringParamName());

// The formula unscaled, each step rounded on its own. It is the reference
// wherever every value it computes is a normal double or an exact zero: a
// product or quotient that underflows to zero has lost its value, while a
// difference of doubles is zero only when they are equal.
struct Reference {
    Solution solution;
    bool in_range = true;
};

Reference plain_formula(double a, double b, double c)
{
    Reference reference;
    const auto keep = [&reference](double value, bool exact_zero) {
        const bool normal = std::fpclassify(value) == FP_NORMAL;
        reference.in_range = reference.in_range && (normal || (value == 0.0 && exact_zero));
        return value;
    };
    const auto times = [&keep](double x, double y) { return keep(x * y, x == 0.0 || y == 0.0); };
    const auto over = [&keep](double x, double y) { return keep(x / y, x == 0.0); };
    const auto minus = [&keep](double x, double y) { return keep(x - y, true); };
    const auto plus = [&keep](double x, double y) { return keep(x + y, true); };
    const auto root = [&keep](double x) { return keep(std::sqrt(x), true); };

    const double discriminant = minus(times(b, b), times(times(4.0, a), c));
    const double two_a = times(2.0, a);
    Solution& solution = reference.solution;
    if (discriminant == 0.0) {
        solution = {.x1 = over(-b, two_a), .kind = DoubleRoot};
    } else if (discriminant > 0.0) {
        const double root_of_discriminant = root(discriminant);
        const double two_c = times(2.0, c);
        const double plus_sum = plus(-b, root_of_discriminant);
        const double minus_sum = minus(-b, root_of_discriminant);
        solution.kind = TwoRealRoots;
        if (b < 0.0) {
            solution.x1 = over(plus_sum, two_a);
            solution.x2 = over(two_c, plus_sum);
        } else if (b > 0.0) {
            solution.x1 = over(two_c, minus_sum);
            solution.x2 = over(minus_sum, two_a);
        } else {
            solution.x1 = over(plus_sum, two_a);
            solution.x2 = over(minus_sum, two_a);
        }
    } else {
        solution = {.x1 = over(-b, two_a), .x2 = over(root(-discriminant), two_a), .kind = ComplexRoots};
    }
    return reference;
}

// Coefficients of every sign and of exponents that keep b·b and 4ac in range
// more often than not, with zeros, small integers (exact discriminants, and
// exactly zero ones), b close to 2√(ac) (discriminants that cancel) and tiny or
// subnormal coefficients (products that underflow) mixed in.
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
        case 4:
            return {coefficient(), tiny(), coefficient()};
        case 5:
            return {pick(0, 1) == 0 ? tiny() : coefficient(), coefficient(), pick(0, 1) == 0 ? tiny() : coefficient()};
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
    // Subnormal or barely normal: most products with it underflow.
    double tiny()
    {
        const double mantissa = std::uniform_real_distribution<double>(1.0, 2.0)(engine_);
        return std::ldexp(mantissa, pick(-1074, -1000)) * sign();
    }

    std::mt19937_64 engine_{20261222};
};

bool same_bits(double expected, double actual)
{
    return std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual);
}

TEST(SolveInRange, GivesThePlainFormulasBits)
{
    constexpr int WANTED = PROPERTY_DRAWS;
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
