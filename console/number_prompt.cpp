#include "console.hpp"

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
        if (std::cin >> value) {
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

} // namespace rovnice
