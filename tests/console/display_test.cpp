// The written form of equations and solutions, and of the numbers in them.
#include "console.hpp"
#include "redirected_streams.hpp"

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace rovnice {
namespace {

struct DisplayCase {
    const char* name;
    Equation equation;
    std::string equation_line;
    std::string solution_sentence;
    std::int32_t number = 1; // the equation's number, as the person knows it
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

    // The solution is the solver's own for the equation: the display writes it as it is.
    const Equation& equation = expected.equation;
    print_equation(expected.number, equation);
    print_solution(solve_equation(equation.a, equation.b, equation.c));

    EXPECT_EQ("\nRovnice c. " + std::to_string(expected.number) + ": " + expected.equation_line + "\n\n" +
                  expected.solution_sentence + "\n",
              streams.written());
}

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
    const RedirectedStreams streams("");
    print_solution({.x1 = 1, .x2 = -3, .kind = static_cast<SolutionKind>(6)});
    EXPECT_EQ("Jedna se o kvadratickou rovnici. Ma dva komplexni koreny 1+3i a 1-3i\n", streams.written());
}

// A number as the display's rule writes it: as the C library's %g does (at
// most 6 significant digits, the notation a stream uses by default), except a
// NaN, which is nan or -nan by its sign on every library.
std::string by_the_rule(double value)
{
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    std::array<char, 32> text{};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the C library's own %g is the reference
    const int length = std::snprintf(text.data(), text.size(), "%g", value);
    return {text.data(), static_cast<std::size_t>(length)};
}

// to_chars's general notation with 6 digits, which the program uses
// everywhere but in WebAssembly, where it uses the C library's printf.
std::string by_to_chars(double value)
{
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 6).ptr;
    return {text.data(), static_cast<std::size_t>(end - text.data())};
}

// GNU's stream writes every number but a NaN by the same rule; other
// libraries' streams give nothing here.
std::optional<std::string> by_the_stream([[maybe_unused]] double value)
{
#ifdef __GLIBCXX__
    if (!std::isnan(value)) {
        std::ostringstream written;
        written << value;
        return written.str();
    }
#endif
    return std::nullopt;
}

std::string linear_root_written(double value)
{
    const RedirectedStreams streams("");
    print_solution({.x1 = value, .kind = SolutionKind::Linear});
    return streams.written();
}

void expect_written_by_the_rule(double value)
{
    const std::string prefix = "Jedna se o linerni rovnici. Ma reseni: ";
    const std::string written = linear_root_written(value);
    ASSERT_EQ(prefix + by_the_rule(value) + '\n', written) << std::hexfloat << value;
    if (!std::isnan(value)) {
        ASSERT_EQ(prefix + by_to_chars(value) + '\n', written) << std::hexfloat << value;
    }
    if (const std::optional<std::string> streamed = by_the_stream(value)) {
        ASSERT_EQ(prefix + *streamed + '\n', written) << std::hexfloat << value;
    }
}

// Over doubles of every exponent, subnormals, zeros, infinities and NaNs among them.
TEST(PrintSolution, WritesNumbersByTheRule)
{
    std::mt19937_64 engine{2026};
    for (int i = 0; i < PROPERTY_DRAWS / 10; ++i) {
        expect_written_by_the_rule(std::bit_cast<double>(engine()));
    }
}

// Whole numbers are written by a shorter path, which must give the same text:
// every 997th one of at most 6 digits, the ends of that range with both
// signs, and the first past it.
TEST(PrintSolution, WritesWholeNumbersByTheRule)
{
    std::vector<double> values{-0.0, 0.0, 1e6, -1e6, 999999.0, -999999.0, 999999.5, 0.5, -0.5};
    for (int whole = -999'999; whole <= 999'999; whole += 997) {
        values.push_back(whole);
    }
    for (const double value : values) {
        expect_written_by_the_rule(value);
    }
}

TEST(PrintSolution, WritesNotANumberByItsSign)
{
    EXPECT_EQ("Jedna se o linerni rovnici. Ma reseni: nan\n", linear_root_written(NOT_A_NUMBER));
    EXPECT_EQ("Jedna se o linerni rovnici. Ma reseni: -nan\n", linear_root_written(-NOT_A_NUMBER));
    EXPECT_EQ("Jedna se o linerni rovnici. Ma reseni: -nan\n",
              linear_root_written(std::bit_cast<double>(std::uint64_t{0xfff0000000000001})));
}

} // namespace
} // namespace rovnice
