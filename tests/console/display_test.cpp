// The written form of equations and solutions, and of the numbers in them.
#include "console.hpp"
#include "redirected_streams.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace rovnice {
namespace {

struct DisplayCase {
    const char* name;
    Equation equation;
    Solution solution; // what the solver gives for the equation; the display only writes it
    std::string equation_line;
    std::string solution_sentence;
};

std::ostream& operator<<(std::ostream& out, const DisplayCase& display_case)
{
    return out << display_case.name;
}

class Display : public testing::TestWithParam<DisplayCase> {};

TEST_P(Display, WritesEquationLineAndSolutionSentence)
{
    const DisplayCase& expected = GetParam();
    const RedirectedStreams streams("");

    print_equation(1, expected.equation);
    print_solution(expected.solution);

    EXPECT_EQ("\nRovnice c. 1: " + expected.equation_line + "\n\n" + expected.solution_sentence + "\n",
              streams.written());
}

using enum SolutionKind;

constexpr double INFINITE = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, Display,
    testing::Values(
        DisplayCase{"two_real_roots",
                    {1, -3, 2},
                    {2.0, 1.0, TwoRealRoots},
                    "1x^2-3x+2=0",
                    "Jedna se o kvadratickou rovnici. Ma dva realne koreny 2 a 1"},
        DisplayCase{"six_significant_digits",
                    {1, -1, -1},
                    {0x1.9e3779b97f4a8p+0, -0x1.3c6ef372fe94fp-1, TwoRealRoots},
                    "1x^2-1x-1=0",
                    "Jedna se o kvadratickou rovnici. Ma dva realne koreny 1.61803 a -0.618034"},
        DisplayCase{"complex_negative_zero_real_part",
                    {1, 0, 1},
                    {-0.0, 1.0, ComplexRoots},
                    "1x^2+0x+1=0",
                    "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny -0+1i a -0-1i"},
        DisplayCase{"complex_with_a_negative",
                    {-1, 0, -1},
                    {0.0, -1.0, ComplexRoots},
                    "-1x^2+0x-1=0",
                    "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny 0+1i a 0-1i"},
        DisplayCase{"complex",
                    {1, 2, 5},
                    {-1.0, 2.0, ComplexRoots},
                    "1x^2+2x+5=0",
                    "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny -1+2i a -1-2i"},
        DisplayCase{"complex_a_negative_imaginary_written_positive",
                    {-1, -2, -5},
                    {-1.0, -2.0, ComplexRoots},
                    "-1x^2-2x-5=0",
                    "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny -1+2i a -1-2i"},
        DisplayCase{"double_root",
                    {1, 2, 1},
                    {-1.0, 0.0, DoubleRoot},
                    "1x^2+2x+1=0",
                    "Jedna se o kvadratickou rovnici. Ma jeden dvojnasobny realny koren -1"},
        DisplayCase{"linear_negative_zero_root",
                    {0, 5, 0},
                    {-0.0, 0.0, Linear},
                    "0x^2+5x+0=0",
                    "Jedna se o linerni rovnici. Ma reseni: -0"},
        DisplayCase{
            "all_reals", {0, 0, 0}, {0.0, 0.0, AllReals}, "0x^2+0x+0=0", "Resenim rovnice jsou vsechna realna cisla."},
        DisplayCase{"no_solution", {0, 0, 5}, {0.0, 0.0, NoSolution}, "0x^2+0x+5=0", "Rovnice nema reseni."},
        DisplayCase{"negative_zero_coefficient_and_exponent",
                    {0.5, -0.0, 1e20},
                    {0.0, 0x1.a577eea3dd8fdp+33, ComplexRoots},
                    "0.5x^2+-0x+1e+20=0",
                    "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny 0+1.41421e+10i a 0-1.41421e+10i"},
        DisplayCase{"negative_zero_leading_coefficient",
                    {-0.0, -0.0, -1},
                    {0.0, 0.0, NoSolution},
                    "-0x^2+-0x-1=0",
                    "Rovnice nema reseni."},
        DisplayCase{"huge_coefficients",
                    {1e200, 1e200, 1e200},
                    {-0.5, 0x1.bb67ae8584caap-1, ComplexRoots},
                    "1e+200x^2+1e+200x+1e+200=0",
                    "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny -0.5+0.866025i a -0.5-0.866025i"},
        DisplayCase{"root_beyond_range",
                    {4.9e-324, 1, 1},
                    {-1.0, -INFINITE, TwoRealRoots},
                    "4.94066e-324x^2+1x+1=0",
                    "Jedna se o kvadratickou rovnici. Ma dva realne koreny -1 a -inf"}),
    CaseName{});

TEST(PrintEquation, WritesTheNumberItIsGiven)
{
    const RedirectedStreams streams("");
    print_equation(2, {3, 4, 5});
    EXPECT_EQ("\nRovnice c. 2: 3x^2+4x+5=0\n\n", streams.written());
}

TEST(PrintSolution, UnknownKindIsWrittenAsComplexPair)
{
    const RedirectedStreams streams("");
    print_solution({.x1 = 1, .x2 = -3, .kind = static_cast<SolutionKind>(6)});
    EXPECT_EQ("Jedna se o kvadratickou rovnici. Ma dva komplexni koreny 1+3i a 1-3i\n", streams.written());
}

// Numbers are written as a stream writes a double by default (%g), over doubles
// of every exponent, subnormals, zeros and infinities among them.
TEST(PrintSolution, WritesNumbersInTheStreamsDefaultNotation)
{
    std::mt19937_64 engine{2026};
    for (int i = 0; i < 100'000; ++i) {
        const auto value = std::bit_cast<double>(engine());
        std::ostringstream expected;
        expected << "Jedna se o linerni rovnici. Ma reseni: " << value << '\n';
        const RedirectedStreams streams("");
        print_solution({.x1 = value, .kind = SolutionKind::Linear});
        ASSERT_EQ(expected.str(), streams.written()) << std::hexfloat << value;
    }
}

// Whole numbers are written by a shorter path, which must give the same text:
// every one with at most 6 digits, its sign and the first past that range.
TEST(PrintSolution, WritesWholeNumbersInTheStreamsDefaultNotation)
{
    std::vector<double> values{-0.0, 0.0, 1e6, -1e6, 999999.0, -999999.0, 999999.5, 0.5, -0.5};
    for (int whole = -999'999; whole <= 999'999; whole += 997) {
        values.push_back(whole);
    }
    for (const double value : values) {
        std::ostringstream expected;
        expected << "Jedna se o linerni rovnici. Ma reseni: " << value << '\n';
        const RedirectedStreams streams("");
        print_solution({.x1 = value, .kind = SolutionKind::Linear});
        ASSERT_EQ(expected.str(), streams.written()) << value;
    }
}

} // namespace
} // namespace rovnice
