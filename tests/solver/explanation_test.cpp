// The solver's notes of what it did (path, scaling, discriminant, the form
// and tie of each root), and the textbook formula beside it.
#include "explanation.hpp"

#include "solver_case.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <ostream>

namespace rovnice {
namespace {

using enum SolutionKind;
using enum SolverPath;
using enum RootForm;
using enum TieRounding;

// One equation with the notes expected for it. In the two arrays the first element belongs to x1
// and the second to x2.
struct StepsCase {
    const char* name;
    Equation equation;
    SolverPath path;
    // With r here and e in the next field, x = 2^r·y and the equation is multiplied by 2^e, so the
    // scaled coefficients are a·2^(2r+e), b·2^(r+e) and c·2^e.
    int root_exponent;
    int equation_exponent;
    std::optional<double> discriminant; // empty where D is not formed
    // The sum is −b and the square root of D added with the same sign, so nothing cancels, and the
    // sign of b decides which root it gives. For x² − 3x + 2, scaled to 0.5, −1.5 and 1, it is 1.5
    // + 0.5 = 2: x1 = 2/1 and x2 = 2·1/2 = 1.
    std::array<RootForm, 2> forms;
    // Cases that omit this expect zero-valued elements. In dominant_tie_away_from_zero −c/b is
    // −2.5 units, but x = −(c + ax²)/b with a and c positive puts the true root slightly further
    // from zero; a negative c, as in the next case, puts it slightly nearer.
    std::array<TieRounding, 2> ties{};
};

// PrintToStringParamName builds the test's name from this output, so each name must be unique and
// hold only letters, digits and underscores.
std::ostream& operator<<(std::ostream& out, const StepsCase& steps_case)
{
    return out << steps_case.name;
}

class ExplainEquation : public testing::TestWithParam<StepsCase> {};

TEST_P(ExplainEquation, NotesThePathScalingDiscriminantFormsAndTies)
{
    const StepsCase& expected = GetParam();
    const SolutionSteps steps = explain_equation(expected.equation.a, expected.equation.b, expected.equation.c).steps;
    EXPECT_EQ(expected.path, steps.path);
    EXPECT_EQ(expected.root_exponent, steps.root_exponent);
    EXPECT_EQ(expected.equation_exponent, steps.equation_exponent);
    // Checked apart from the value, because 0.0 is also a genuine discriminant, that of a double
    // root.
    EXPECT_EQ(expected.discriminant.has_value(), steps.discriminant_formed);
    expect_root("D", expected.discriminant.value_or(0.0), steps.discriminant, 0);
    EXPECT_EQ(expected.forms, steps.forms);
    EXPECT_EQ(expected.ties, steps.ties);
}

// The discriminants are those of the scaled equation, after rounding. In
// formula_tie_away_from_zero the exponents −1017 and 1072 turn the coefficients into 1, 2^56 and
// 1.25, and 2^112 − 5 rounds to 2^112.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExplainEquation,
    testing::Values(
        StepsCase{"all_reals", {0, 0, 0}, NotQuadratic, 0, 0, {}, {None, None}},
        StepsCase{"linear", {0, 2, -4}, NotQuadratic, 0, 0, {}, {MinusCOverB, None}},
        // Scaled by 2^−1 to 0.5x² − 1.5x + 1: D' = 2.25 − 2.
        StepsCase{
            "two_roots_b_negative_sum_gives_x1", {1, -3, 2}, ScaledFormula, 0, -1, 0.25, {SumOverTwoA, TwoCOverSum}},
        StepsCase{
            "two_roots_b_positive_sum_gives_x2", {1, 3, 2}, ScaledFormula, 0, -1, 0.25, {TwoCOverSum, SumOverTwoA}},
        // x = 2y and a factor 2^−2: −y² + 1 = 0, D' = 4.
        StepsCase{
            "two_roots_b_zero_both_from_the_sum", {-1, 0, 4}, ScaledFormula, 1, -2, 4.0, {SumOverTwoA, SumOverTwoA}},
        StepsCase{"double_root", {1, 2, 1}, ScaledFormula, 0, 0, 0.0, {MinusBOverTwoA, None}},
        StepsCase{"complex", {1, 2, 5}, ScaledFormula, 1, -2, -4.0, {MinusBOverTwoA, RootOfMinusDOverTwoA}},
        StepsCase{"double_root_scaled_from_beyond_the_squares",
                  {0x1p1000, 0x1p1001, 0x1p1000},
                  ScaledFormula,
                  0,
                  -1000,
                  0.0,
                  {MinusBOverTwoA, None}},
        StepsCase{"dominant_b_positive", {1, 1e200, 1}, DominantB, 0, 0, {}, {MinusCOverB, MinusBOverA}},
        StepsCase{"dominant_b_negative", {1, -1e200, 1}, DominantB, 0, 0, {}, {MinusBOverA, MinusCOverB}},
        StepsCase{"infinite_coefficient_unscaled",
                  {1, 0, -INFINITE},
                  UnscaledFormula,
                  0,
                  0,
                  INFINITE,
                  {SumOverTwoA, SumOverTwoA}},
        // The ties of the solver's tables: −c/b at 2.5 and 3.5 units of 2^−1074.
        StepsCase{"dominant_tie_away_from_zero",
                  {1, 0x1p1023, 0x5p-52},
                  DominantB,
                  0,
                  0,
                  {},
                  {MinusCOverB, MinusBOverA},
                  {AwayFromZero, NoTie}},
        StepsCase{"dominant_tie_toward_zero",
                  {1, 0x1p1023, -0x7p-52},
                  DominantB,
                  0,
                  0,
                  {},
                  {MinusCOverB, MinusBOverA},
                  {TowardZero, NoTie}},
        StepsCase{"formula_tie_away_from_zero",
                  {0x1p962, 2, 0x5p-1074},
                  ScaledFormula,
                  -1017,
                  1072,
                  0x1p112,
                  {TwoCOverSum, SumOverTwoA},
                  {AwayFromZero, NoTie}},
        StepsCase{"formula_tie_toward_zero_in_x2",
                  {-0x1p1009, 0x1.ea7b55e9c1678p-14, 0x0.0000000000061p-1022},
                  ScaledFormula,
                  -1038,
                  1068,
                  0x1.d5de302d51ea9p+33,
                  {TwoCOverSum, SumOverTwoA},
                  {NoTie, TowardZero}},
        StepsCase{"formula_tie_at_the_root",
                  {0x1p1023, 0x1.efc76ae01ddf6p-1, -0x1.081c4a8ff1105p-1022},
                  ScaledFormula,
                  -1022,
                  1022,
                  0x1.261d70e52154ep+3,
                  {TwoCOverSum, SumOverTwoA},
                  {AtTheRoot, NoTie}}),
    testing::PrintToStringParamName());

// Exponents 1 and −2, as in the case "complex", give 1·2^0, 2·2^−1 and 5·2^−2.
TEST(ExplainEquation, NotesTheScaledEquation)
{
    const SolutionSteps steps = explain_equation(1, 2, 5).steps;
    EXPECT_EQ(1.0, steps.scaled.a);
    EXPECT_EQ(1.0, steps.scaled.b);
    EXPECT_EQ(1.25, steps.scaled.c);
}

class TextbookFormula : public testing::TestWithParam<SolverCase> {};

// The textbook formula's own bits, where it cancels, overflows or agrees.
TEST_P(TextbookFormula, GivesItsOwnBits)
{
    const SolverCase& expected = GetParam();
    const Solution solution = textbook_solution(expected.equation.a, expected.equation.b, expected.equation.c);
    EXPECT_EQ(expected.kind, solution.kind);
    // Every case has to give x1, which is read without a check; x2 may stay empty, as for a linear
    // equation, and is then not compared.
    expect_root("x1", *expected.x1, solution.x1, 0);
    if (expected.x2) {
        expect_root("x2", *expected.x2, solution.x2, 0);
    }
}

// With b = −1e9, b² − 4 rounds back to 1e18, so the smaller root becomes 1e9 − 1e9 = 0. With b =
// 1e200, b² is infinite and so are both roots. With 2^1000, 2^1001 and 2^1000, D is ∞ − ∞, a NaN,
// which is expected as complex roots with the real part −b/2a = −1.
INSTANTIATE_TEST_SUITE_P(
    Textbook, TextbookFormula,
    testing::Values(
        SolverCase{"agrees_on_ordinary_roots", {1, -3, 2}, TwoRealRoots, 2.0, 1.0},
        SolverCase{"cancels_the_small_root", {1, -1e9, 1}, TwoRealRoots, 1e9, 0.0},
        SolverCase{"overflows_in_b_squared", {1, 1e200, 1}, TwoRealRoots, INFINITE, -INFINITE},
        SolverCase{
            "gives_nan_where_both_squares_overflow", {0x1p1000, 0x1p1001, 0x1p1000}, ComplexRoots, -1.0, NOT_A_NUMBER},
        SolverCase{"linear", {0, 3, 1}, Linear, -1.0 / 3.0, {}}),
    testing::PrintToStringParamName());

} // namespace
} // namespace rovnice
