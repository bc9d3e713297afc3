// The browse loop driven through string streams: numbers, answers and what is shown.
#include "console.hpp"
#include "string_streams.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rovnice {
namespace {

// Drives the choice of an equation by its number, and the loop around it, with typed text and
// compares the results exactly. The dialogue tests solve two fixed equations first, then create a
// DialogueOnStrings before they call browse_equations, and read from it what was written. Together
// they cover refused numbers, both answers, the observer and input that ends at each of the
// questions. The observer's numbers are kept in a static list, which its test must empty before
// use.
TEST(EquationNumber, TruncatesTowardZeroAndRejectsOutOfRange)
{
    struct Case {
        double typed = 0.0;
        std::optional<std::int32_t> number;
    };
    // A fraction is cut off, so 2.99 chooses 2, while 0.5 and -0.7 become 0 and are refused. The
    // last four values lie on both sides of the ends of int32_t: converting 2147483648.0 or
    // -2147483649.0 to it would be undefined, so the range has to be tested on the double.
    const auto cases = std::to_array<Case>({
        {1, 1},
        {2, 2},
        {1.9, 1},
        {2.99, 2},
        {0, {}},
        {-0.0, {}},
        {3, {}},
        {-1, {}},
        {0.5, {}},
        {-0.7, {}},
        {1e10, {}},
        {-1e10, {}},
        {2147483647, {}},
        {2147483648.0, {}},
        {-2147483648.0, {}},
        {-2147483649.0, {}},
    });
    for (const Case& c : cases) {
        EXPECT_EQ(c.number, equation_number(c.typed)) << c.typed;
    }
}

TEST(BrowseEquations, ShowsChosenEquationAndSolutionUntilNo)
{
    const Equations equations{{{1, -3, 2}, {1, 0, 1}}};
    Solutions solutions{};
    solve_all(equations, solutions);
    // 3 is refused, 2 is shown, a gives its solution, and A asks for another equation just as a
    // would. Then 1 is shown, n skips its solution, and x, though it is not n, ends the loop.
    DialogueOnStrings streams("3\n2\na\nA\n1\nn\nx\n");

    browse_equations(equations, solutions);

    EXPECT_EQ("Zadej cislo rovnice, kterou chces vypsat:\ni= "
              "Nezadal jsi cislo mezi 1 a 2. Zkus to znovu.\n"
              "Zadej cislo rovnice, kterou chces vypsat:\ni= "
              "\nRovnice c. 2: 1x^2+0x+1=0\n\n"
              "Chces vypsat reseni rovnice? (a/n): "
              "\nJedna se o kvadratickou rovnici. Ma dva komplexni koreny -0+1i a -0-1i\n\n"
              "Chces vypsat dalsi rovnici? (a/n): "
              "Zadej cislo rovnice, kterou chces vypsat:\ni= "
              "\nRovnice c. 1: 1x^2-3x+2=0\n\n"
              "Chces vypsat reseni rovnice? (a/n): "
              "Chces vypsat dalsi rovnici? (a/n): ",
              streams.written());
    // The last answer takes only its character, so the line end after x is still there.
    EXPECT_EQ("\n", streams.left_unread());
}

// The numbers an observer is told: a function pointer has no context to keep them in.
std::vector<std::int32_t>& told_numbers()
{
    static std::vector<std::int32_t> numbers;
    return numbers;
}

TEST(BrowseEquations, TellsItsObserverEachEquationShownAndNoOther)
{
    const Equations equations{{{1, -3, 2}, {1, 0, 1}}};
    Solutions solutions{};
    solve_all(equations, solutions);
    // The list outlives the test, so a repeated run in the same process would otherwise start with
    // the earlier numbers.
    told_numbers().clear();
    DialogueOnStrings streams("3\n2\nn\na\n0\n1\na\nn\n");

    // The lambda captures nothing, which is what lets it convert to a plain function pointer.
    browse_equations(equations, solutions, [](std::int32_t number) { told_numbers().push_back(number); });

    // The refused 3 and 0 are missing, and the order is that of showing, not of the equations.
    EXPECT_EQ((std::vector<std::int32_t>{2, 1}), told_numbers());
}

// Where the input ends, the loop returns at once, with no further prompt.
TEST(BrowseEquations, StopsAtTheEndOfInput)
{
    const Equations equations{{{1, -3, 2}, {1, 0, 1}}};
    Solutions solutions{};
    solve_all(equations, solutions);
    const std::string choose = "Zadej cislo rovnice, kterou chces vypsat:\ni= ";
    const std::string shown = "\nRovnice c. 1: 1x^2-3x+2=0\n\nChces vypsat reseni rovnice? (a/n): ";
    const std::string solution = "\nJedna se o kvadratickou rovnici. Ma dva realne koreny 2 a 1\n\n";
    const std::string next = "Chces vypsat dalsi rovnici? (a/n): ";
    struct Case {
        std::string typed;
        std::string written;
    };
    // The rows end the input at the first number, after a refused one, at the solution question,
    // at the question about another equation, and at the number asked for after a yes.
    const auto cases = std::to_array<Case>({
        {"", choose},
        {"3\n", choose + "Nezadal jsi cislo mezi 1 a 2. Zkus to znovu.\n" + choose},
        {"1\n", choose + shown},
        {"1\nn\n", choose + shown + next},
        {"1\na\na\n", choose + shown + solution + next + choose},
    });
    for (const Case& c : cases) {
        // Made anew for each row, so that the text compared is that row's alone.
        DialogueOnStrings streams(c.typed);
        browse_equations(equations, solutions);
        EXPECT_TRUE(input_ended()) << c.typed;
        EXPECT_EQ(c.written, streams.written()) << c.typed;
    }
}

} // namespace
} // namespace rovnice
