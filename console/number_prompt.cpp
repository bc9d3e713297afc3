// The number prompt, and the answers to yes/no questions.
#include "console.hpp"
#include "number_input.hpp"
#include "text_streams.hpp"

#include <cstddef>

namespace rovnice {
namespace {

// At most this much of a bad line is discarded per attempt, and the next
// attempt reads on from there: a longer line that never starts a number gives
// one message for each 256 characters or part of them, before the next line
// is read, and a number that starts right after the discarded part is taken
// (256 times x, then 5, reads 5 after one message).
constexpr std::size_t DISCARD_LIMIT = 256;

} // namespace

double read_number(std::string_view label)
{
    TextInput& input = standard_input();
    TextOutput& output = standard_output();
    output << label << "= ";
    while (true) {
        double value = 0.0;
        if (extract_number(input, value)) {
            return value;
        }
        if (input.at_end()) {
            input.fall_short(); // which input_ended() reports
            return value;
        }
        input.discard(DISCARD_LIMIT, '\n');
        output << "Nespravny vstup (neni to cislo). Zkus to znovu. \n" << label << '=';
    }
}

char read_answer()
{
    TextInput& input = standard_input();
    const int character = skip_blanks(input);
    if (character == TextInput::END) {
        input.fall_short();
        return '\0';
    }
    input.advance();
    return static_cast<char>(character);
}

bool is_yes(char answer)
{
    return answer == 'a' || answer == 'A';
}

bool input_ended()
{
    // Every read that finds the end of input falls short; one that succeeds,
    // even with the last characters of the input, leaves more to try.
    return standard_input().fell_short();
}

} // namespace rovnice
