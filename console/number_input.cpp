// Reading a decimal number character by character from a text input.
#include "number_input.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include <fast_float/fast_float.h>

namespace rovnice {
namespace {

// A correctly rounded double never depends on more significant digits than
// these; past them only whether a non-zero digit follows counts.
constexpr std::size_t KEPT_DIGITS = 768;

// Counts of digits and typed exponents are held within this bound, so that
// none wraps around. A count of digits reaches it only after 10^15
// characters of one number, which are read one at a time without being kept:
// days of input even at a few GB/s. A typed exponent reaches it after 16
// digits and stays there; any exponent past CONVERTED_EXPONENT_BOUND gives
// the same result.
constexpr std::int64_t EXPONENT_BOUND = 1'000'000'000'000'000;

// Beyond this power of ten every number of at most KEPT_DIGITS + 1 digits is
// out of the range of doubles either way; the conversion is given no more.
constexpr std::int64_t CONVERTED_EXPONENT_BOUND = 100'000;

constexpr int END = TextInput::END;

// The blanks that the "C" locale's extraction skips.
bool is_blank(int character)
{
    return character == ' ' || character == '\t' || character == '\n' || character == '\v' || character == '\f' ||
           character == '\r';
}

bool is_digit(int character)
{
    return character >= '0' && character <= '9';
}

std::int64_t bounded(std::int64_t value)
{
    return std::clamp(value, -EXPONENT_BOUND, EXPONENT_BOUND);
}

// The number as it has been read: kept digits · 10^scale, the exponent that
// was typed, and whether the text can be converted as it stands.
struct DecimalNumber {
    bool negative = false;
    std::array<char, KEPT_DIGITS> digits{}; // significant digits, the first non-zero
    std::size_t digit_count = 0;
    bool nonzero_beyond = false; // a non-zero digit past the kept ones
    std::int64_t scale = 0;
    bool has_mantissa = false; // a digit before any exponent, zeros included
    bool has_exponent = false;
    bool has_exponent_digit = false;
    bool exponent_negative = false;
    std::int64_t exponent = 0;
};

void add_mantissa_digit(DecimalNumber& number, char digit, bool after_point)
{
    number.has_mantissa = true;
    if (number.digit_count == 0 && digit == '0') {
        number.scale = bounded(number.scale - (after_point ? 1 : 0));
        return;
    }
    if (number.digit_count < KEPT_DIGITS) {
        number.digits[number.digit_count++] = digit;
        number.scale = bounded(number.scale - (after_point ? 1 : 0));
        return;
    }
    number.nonzero_beyond = number.nonzero_beyond || digit != '0';
    number.scale = bounded(number.scale + (after_point ? 0 : 1));
}

void add_exponent_digit(DecimalNumber& number, char digit)
{
    number.has_exponent_digit = true;
    number.exponent = bounded(number.exponent * 10 + (digit - '0'));
}

// Takes the characters of a number, as far as they go, from `character` on,
// in the order a stream's extraction takes them: a sign, digits with one point, then 'e' or 'E' after
// a digit, with a sign of its own and digits.
void take_number(TextInput& input, int character, DecimalNumber& number)
{
    if (character == '+' || character == '-') {
        number.negative = character == '-';
        input.advance();
        character = input.peek();
    }
    bool after_point = false;
    while (character != END) {
        if (is_digit(character)) {
            const auto digit = static_cast<char>(character);
            if (number.has_exponent) {
                add_exponent_digit(number, digit);
            } else {
                add_mantissa_digit(number, digit, after_point);
            }
        } else if (character == '.' && !after_point && !number.has_exponent) {
            after_point = true;
        } else if ((character == 'e' || character == 'E') && !number.has_exponent && number.has_mantissa) {
            number.has_exponent = true;
            input.advance();
            character = input.peek();
            if (character == '+' || character == '-') {
                number.exponent_negative = character == '-';
            } else {
                continue; // a digit, or the end of the number, without a sign
            }
        } else {
            break;
        }
        input.advance();
        character = input.peek();
    }
}

// The double nearest to the number, or false beyond the largest double.
bool convert(const DecimalNumber& number, double& value)
{
    if (number.digit_count == 0) {
        value = number.negative ? -0.0 : 0.0;
        return true;
    }
    // "-", the kept digits, a 1 standing for every non-zero digit beyond them,
    // then "e" and the exponent of the last digit.
    std::array<char, 1 + KEPT_DIGITS + 1 + 1 + 24> text{};
    std::size_t length = 0;
    if (number.negative) {
        text[length++] = '-';
    }
    std::copy_n(number.digits.data(), number.digit_count, text.data() + length);
    length += number.digit_count;
    const std::int64_t exponent =
        std::clamp(number.scale + (number.exponent_negative ? -number.exponent : number.exponent),
                   -CONVERTED_EXPONENT_BOUND, CONVERTED_EXPONENT_BOUND);
    if (number.nonzero_beyond) {
        text[length++] = '1';
    }
    text[length++] = 'e';
    const char* const end =
        std::to_chars(text.data() + length, text.data() + text.size(), number.nonzero_beyond ? exponent - 1 : exponent)
            .ptr;

#if defined(__wasi__)
    // For the web page: fast_float's table of powers of five is 10 KB that
    // does not compress; the C library's strtod, which rounds exactly too
    // (musl's, in wasi-libc), reads the text up to the array's zeros after
    // `end`. The text has no decimal point, which a locale could change.
    static_cast<void>(end);
    const double converted = std::strtod(text.data(), nullptr);
    if (std::isinf(converted)) {
        return false;
    }
#else
    // The nearest double, ±inf or ±0 beyond the range: newer versions of
    // fast_float report those as out of range, older ones as success.
    double converted = 0.0;
    const fast_float::from_chars_result result = fast_float::from_chars(text.data(), end, converted);
    if ((result.ec != std::errc{} && result.ec != std::errc::result_out_of_range) || std::isinf(converted)) {
        return false;
    }
#endif
    value = converted;
    return true;
}

} // namespace

int skip_blanks(TextInput& input)
{
    int character = input.peek();
    while (is_blank(character)) {
        input.advance();
        character = input.peek();
    }
    return character;
}

bool extract_number(TextInput& input, double& value)
{
    const int character = skip_blanks(input);
    if (character == END) {
        return false;
    }
    DecimalNumber number;
    take_number(input, character, number);
    const bool complete = number.has_mantissa && (!number.has_exponent || number.has_exponent_digit);
    return complete && convert(number, value);
}

} // namespace rovnice
