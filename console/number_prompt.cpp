// The number prompt, and the answers to yes/no questions.
#include "console.hpp"
#include "number_input.hpp"

#include <iostream>

namespace rovnice {
namespace {

// At most this much of a bad line is discarded per attempt, and the next
// attempt reads on from there: a longer line that never starts a number gives
// one message for each 256 characters or part of them, before the next line
// is read, and a number that starts right after the discarded part is taken
// (256 times x, then 5, reads 5 after one message).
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
            return value; // the stream stays failed, which input_ended() reports
        }
        std::cin.clear();
        std::cin.ignore(DISCARD_LIMIT, '\n');
        std::cout << "Nespravny vstup (neni to cislo). Zkus to znovu. \n" << label << '=';
    }
}

char read_answer()
{
    char answer = 0;
    // Extracting one character after blanks fails only at the end of input,
    // and leaves the answer alone.
    std::cin >> answer;
    return answer;
}

bool is_yes(char answer)
{
    return answer == 'a' || answer == 'A';
}

bool input_ended()
{
    // Every read that finds the end of input fails; one that succeeds, even
    // with the last characters of the input, leaves the stream good to try.
    return std::cin.fail();
}

} // namespace rovnice
