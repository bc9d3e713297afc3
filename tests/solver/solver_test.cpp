// The solver on ordinary equations: every kind, signed zeros, exact
// comparisons without tolerance, and coefficients that are inf or NaN.
#include "solver.hpp"

#include "solver_case.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace rovnice {

TEST_P(SolveEquation, GivesKindAndRoots)
{
    expect_solution(GetParam());
}

namespace {

using enum SolutionKind;

// Roots given in hexadecimal are the doubles that the sequence of separately
// rounded operations gives; the comment shows how the program writes them.
INSTANTIATE_TEST_SUITE_P(
    Formula, SolveEquation,
    testing::Values(
        SolverCase{"all_zero", {0, 0, 0}, AllReals, {}, {}}, SolverCase{"constant_only", {0, 0, 5}, NoSolution, {}, {}},
        SolverCase{"negative_constant_only", {0, 0, -5}, NoSolution, {}, {}},
        SolverCase{"negative_zero_coefficients", {-0.0, -0.0, -0.0}, AllReals, {}, {}},
        SolverCase{"linear", {0, 2, -4}, Linear, 2.0, {}},
        SolverCase{"linear_negative_zero_root", {0, 5, 0}, Linear, -0.0, {}},
        SolverCase{"linear_positive_zero_root", {0, -4, 0}, Linear, 0.0, {}},
        SolverCase{"two_roots", {1, -3, 2}, TwoRealRoots, 2.0, 1.0},
        SolverCase{"two_roots_plus_root_is_smaller_when_a_negative", {-1, 0, 4}, TwoRealRoots, -2.0, 2.0},
        SolverCase{"two_irrational_roots", {1, -1, -1}, TwoRealRoots, 0x1.9e3779b97f4a8p+0, -0x1.3c6ef372fe94fp-1},
        SolverCase{"double_root", {1, 2, 1}, DoubleRoot, -1.0, {}},
        SolverCase{"double_root_negative_zero", {1, 0, 0}, DoubleRoot, -0.0, {}},
        SolverCase{"double_root_positive_zero", {-1, 0, 0}, DoubleRoot, 0.0, {}},
        SolverCase{"complex", {1, 2, 5}, ComplexRoots, -1.0, 2.0},
        SolverCase{"complex_a_negative_gives_negative_imaginary", {-1, -2, -5}, ComplexRoots, -1.0, -2.0},
        SolverCase{"complex_negative_zero_real_part", {1, 0, 1}, ComplexRoots, -0.0, 1.0},
        SolverCase{"complex_positive_zero_real_part", {-1, 0, -1}, ComplexRoots, 0.0, -1.0},
        // Mathematically a double root −3; D rounds to −2^−54: -3 ± 3.72529e-08i.
        SolverCase{
            "no_tolerance_tiny_negative_discriminant", {0.1, 0.6, 0.9}, ComplexRoots, -0x1.7ffffffffffffp+1, 0x1.4p-25},
        // Mathematically a double root −10; D rounds to a tiny positive number: -10 and -10.
        SolverCase{"no_tolerance_tiny_positive_discriminant",
                   {0.01, 0.2, 1},
                   TwoRealRoots,
                   -0x1.3fffffb94a110p+3,
                   -0x1.40000046b5ef1p+3},
        SolverCase{"discriminant_exactly_zero", {0.1, 0.2, 0.1}, DoubleRoot, -1.0, {}},
        // 1.2·1.2 and (4·3)·0.12 round to the same double, so D is exactly 0;
        // computed in wider registers it would not be.
        SolverCase{"decimal_double_root", {3, 1.2, 0.12}, DoubleRoot, -0x1.9999999999999p-3, {}},
        // No typed number is inf or NaN; such a coefficient takes the formula unscaled.
        SolverCase{"not_a_number_coefficient", {1, NOT_A_NUMBER, 1}, ComplexRoots, NOT_A_NUMBER, NOT_A_NUMBER},
        SolverCase{"infinite_coefficient", {1, 0, -INFINITE}, TwoRealRoots, INFINITE, -INFINITE},
        // At gap 56 the formula takes the roots, one ulp from the true ones
        // (…81d, …a8d), which −b/a and −c/b would give: with a dominance gap
        // below 56, this row would go to those quotients.
        SolverCase{"formula_at_gap_56",
                   {-0x0.fdee1b1fd56c2p-1022, -0x1.17dbc7ce39835p-347, -0x1.959b0f3f65a5ep+273},
                   TwoRealRoots,
                   -0x1.1a23c7fd6881cp+675,
                   -0x1.7306e7eb93a8ep+620},
        // |b| large next to a and c: the smaller root must not cancel to zero.
        SolverCase{"large_positive_b", {1, 1e8, 1}, TwoRealRoots, -1e-8, -1e8},
        SolverCase{"large_negative_b", {1, -1e9, 1}, TwoRealRoots, 1e9, 1e-9}),
    testing::PrintToStringParamName());

// Classic hard cases where b² and 4ac agree in (nearly) every bit, so that
// D in doubles is rounding alone: the kind is the computed D's, as the rules
// want, and can differ from the true one.
INSTANTIATE_TEST_SUITE_P(
    NearlyDoubleRoots, SolveEquation,
    testing::Values(
        // Kahan's 94906265.625x² − 2·94906267x + 94906268.375: the true D is
        // 121/16, the roots 1 and 1.0000000289…; b·b and (4a)·c round to the
        // same double, and the one root given is their midpoint.
        SolverCase{"kahan", {94906265.625, -189812534, 94906268.375}, DoubleRoot, 0x1.0000003e39b3ap+0, {}},
        // Fibonacci numbers: F₇₈x² − 2F₇₇x + F₇₆, the true D = 4 (Cassini's
        // identity), roots one unit either side of the one given; and
        // F₇₇x² − 2F₇₆x + F₇₅, the true D = −4, complex roots 0.618034 ± 1.8e−16i.
        SolverCase{"fibonacci_two_real_roots",
                   {8944394323791464, -11055879401769514, 3416454622906707},
                   DoubleRoot,
                   0x1.3c6ef372fe95p-1,
                   {}},
        SolverCase{"fibonacci_complex_roots",
                   {5527939700884757, -6832909245813414, 2111485077978050},
                   DoubleRoot,
                   0x1.3c6ef372fe95p-1,
                   {}}),
    testing::PrintToStringParamName());

TEST(SolveAll, FillsEachSolutionFromItsOwnEquation)
{
    const Equations equations{{{0, 2, -4}, {1, 2, 5}}};
    Solutions solutions{};
    solve_all(equations, solutions);

    EXPECT_EQ(Linear, solutions[0].kind);
    EXPECT_EQ(2.0, solutions[0].x1);
    EXPECT_EQ(ComplexRoots, solutions[1].kind);
    EXPECT_EQ(-1.0, solutions[1].x1);
    EXPECT_EQ(2.0, solutions[1].x2);
}

} // namespace
} // namespace rovnice
