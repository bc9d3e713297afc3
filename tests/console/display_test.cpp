// The written form of equations and solutions.
#include "console.hpp"
#include "string_streams.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace rovnice {
namespace {

// Checks the exact text written for equations and their solutions. Each case gives an equation,
// and the test prints it, solves it with the real solver and prints the result, so a change in the
// solver's rounding or signs of zero shows up here too. The cases at the end feed the
// parameterised test, and each one's name becomes part of its test's name. A last test hands the
// display a solution made by hand, with a kind the cases do not reach through the solver.
struct DisplayCase {
    const char* name;
    Equation equation;
    std::string equation_line;
    std::string solution_sentence;
    std::int32_t number = 1; // the equation's number, as the person knows it
};

// GoogleTest prints a parameter through this operator, and PrintToStringParamName makes the test's
// name from the result. The names must therefore be unique and hold only letters, digits and
// underscores.
std::ostream& operator<<(std::ostream& out, const DisplayCase& display_case)
{
    return out << display_case.name;
}

class Display : public testing::TestWithParam<DisplayCase> {};

TEST_P(Display, WritesEquationLineAndSolutionSentence)
{
    const DisplayCase& expected = GetParam();
    DialogueOnStrings streams("");

    // The solution is the solver's own for the equation: the display writes it as it is.
    const Equation& equation = expected.equation;
    // The equation goes first, since both calls write to the same output and the text is compared
    // as a whole.
    print_equation(expected.number, equation);
    print_solution(solve_equation(equation.a, equation.b, equation.c));

    EXPECT_EQ("\nRovnice c. " + std::to_string(expected.number) + ": " + expected.equation_line + "\n\n" +
                  expected.solution_sentence + "\n",
              streams.written());
}

// A term that is not negative gets a plus before it, and a negative zero counts as one, yet it
// still writes its own minus: hence +-0x. The real part's zero takes its sign from the division:
// -0 by 2 stays -0, while -0 by -2 is 0. With 1e200 the square of b would overflow, but the roots
// are still finite. With 4.9e-324 as a, the second root would be about -2e323, beyond a double's
// range, so -inf is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, Display,
    testing::Values(
        DisplayCase{"the_number_it_is_given",
                    {3, 4, 5},
                    "3x^2+4x+5=0",
                    "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny -0.666667+1.10554i a -0.666667-1.10554i",
                    2},
        DisplayCase{
            "two_real_roots", {1, -3, 2}, "1x^2-3x+2=0", "Jedna se o kvadratickou rovnici. Ma dva realne koreny 2 a 1"},
        DisplayCase{"six_significant_digits",
                    {1, -1, -1},
                    "1x^2-1x-1=0",
                    "Jedna se o kvadratickou rovnici. Ma dva realne koreny 1.61803 a -0.618034"},
        DisplayCase{"complex_negative_zero_real_part",
                    {1, 0, 1},
                    "1x^2+0x+1=0",
                    "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny -0+1i a -0-1i"},
        DisplayCase{"complex_with_a_negative",
                    {-1, 0, -1},
                    "-1x^2+0x-1=0",
                    "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny 0+1i a 0-1i"},
        DisplayCase{"complex",
                    {1, 2, 5},
                    "1x^2+2x+5=0",
                    "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny -1+2i a -1-2i"},
        DisplayCase{"complex_a_negative_imaginary_written_positive",
                    {-1, -2, -5},
                    "-1x^2-2x-5=0",
                    "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny -1+2i a -1-2i"},
        DisplayCase{"double_root",
                    {1, 2, 1},
                    "1x^2+2x+1=0",
                    "Jedna se o kvadratickou rovnici. Ma jeden dvojnasobny realny koren -1"},
        DisplayCase{"linear_negative_zero_root", {0, 5, 0}, "0x^2+5x+0=0", "Jedna se o linerni rovnici. Ma reseni: -0"},
        DisplayCase{"all_reals", {0, 0, 0}, "0x^2+0x+0=0", "Resenim rovnice jsou vsechna realna cisla."},
        DisplayCase{"no_solution", {0, 0, 5}, "0x^2+0x+5=0", "Rovnice nema reseni."},
        DisplayCase{"negative_zero_coefficient_and_exponent",
                    {0.5, -0.0, 1e20},
                    "0.5x^2+-0x+1e+20=0",
                    "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny 0+1.41421e+10i a 0-1.41421e+10i"},
        DisplayCase{"negative_zero_leading_coefficient", {-0.0, -0.0, -1}, "-0x^2+-0x-1=0", "Rovnice nema reseni."},
        DisplayCase{"huge_coefficients",
                    {1e200, 1e200, 1e200},
                    "1e+200x^2+1e+200x+1e+200=0",
                    "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny -0.5+0.866025i a -0.5-0.866025i"},
        DisplayCase{"root_beyond_range",
                    {4.9e-324, 1, 1},
                    "4.94066e-324x^2+1x+1=0",
                    "Jedna se o kvadratickou rovnici. Ma dva realne koreny -1 a -inf"}),
    testing::PrintToStringParamName());

TEST(PrintSolution, UnknownKindIsWrittenAsComplexPair)
{
    DialogueOnStrings streams("");
    // The cast gives the enum a value on purpose outside the kinds the display tells apart, and
    // the sentence for complex roots is what remains. x1 is written as the real part and x2 as the
    // imaginary one without its sign, so -3 gives 1+3i first and then 1-3i.
    print_solution({.x1 = 1, .x2 = -3, .kind = static_cast<SolutionKind>(6)});
    EXPECT_EQ("Jedna se o kvadratickou rovnici. Ma dva komplexni koreny 1+3i a 1-3i\n", streams.written());
}

} // namespace
} // namespace rovnice
