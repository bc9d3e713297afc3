// The number prompt, and the answers to yes/no questions.
#include "console.hpp"
#include "number_input.hpp"

#include <cstdlib>
#include <iostream>

namespace rovnice {
namespace {

// At most this much of a bad line is discarded per attempt; the rest of a
// longer line makes the next attempt fail again.
constexpr std::streamsize DISCARD_LIMIT = 256;

} // namespace

double read_number(std::string_view label)
{
    std::cout << label << "= ";
    while (true) {
        double value = 0.0;
        if (extract_number(std::cin, value)) {
            return value;
        }
        if (std::cin.eof() || std::cin.bad()) {
            end_at_end_of_input();
        }
        std::cin.clear();
        std::cin.ignore(DISCARD_LIMIT, '\n');
        std::cout << "Nespravny vstup (neni to cislo). Zkus to znovu. \n" << label << '=';
    }
}

char read_answer()
{
    char answer = 0;
    // Extracting one character after blanks fails only at the end of input.
    if (!(std::cin >> answer)) {
        end_at_end_of_input();
    }
    return answer;
}

bool is_yes(char answer)
{
    return answer == 'a' || answer == 'A';
}

void end_at_end_of_input()
{
    // The last prompt has no line end; give the shell's next prompt a fresh line.
    std::cout << '\n';
    std::cout.flush();
    std::exit(std::cout.fail() ? EXIT_FAILURE : EXIT_SUCCESS);
}

} // namespace rovnice
