// Reading a number from a text input: the success or failure, bits, end of
// input and unread input that the reader's rules give, checked against a
// plain model of those rules and, with GNU's library, against its stream's own
// extraction of a double, which follows the same rules.
#include "number_input.hpp"
#include "number_rules.hpp"
#include "string_streams.hpp"

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace rovnice {
namespace {

// GNU's stream extracts a double by the same rules; other libraries' streams
// have rules of their own (libc++'s reads 0x1p3 as 8 and takes all of 1e+x)
// and give nothing here. TEXT is read from STREAM, which a test may reuse:
// making a stream costs more than reading a short text from it.
std::optional<Outcome> by_the_stream([[maybe_unused]] std::istringstream& stream,
                                     [[maybe_unused]] const std::string& text)
{
#ifdef __GLIBCXX__
    stream.clear();
    stream.str(text);
    double value = 0.0;
    stream >> value;
    return Outcome{stream.fail() ? std::nullopt : std::optional<double>(value), stream.eof(), unread(stream)};
#else
    return std::nullopt;
#endif
}

Outcome by_the_reader(const std::string& text)
{
    StringInput input(text);
    double value = 0.0;
    const bool read = extract_number(input, value);
    const bool at_end = input.at_end();
    return {read ? std::optional<double>(value) : std::nullopt, at_end, input.left_unread()};
}

std::string shown(const Outcome& outcome)
{
    std::ostringstream out;
    out << (outcome.value ? "read " : "failed");
    if (outcome.value) {
        out << std::hexfloat << *outcome.value;
    }
    out << (outcome.at_end ? ", at the end" : "") << ", left \"" << outcome.left.substr(0, 40) << '"';
    return out.str();
}

// The exact decimal expansion of a double below 1, all 1075 places of it.
std::string exact_decimal(double value)
{
    std::array<char, 1100> expansion{};
    const char* const end =
        std::to_chars(expansion.data(), expansion.data() + expansion.size(), value, std::chars_format::fixed, 1075).ptr;
    return {expansion.data(), static_cast<std::size_t>(end - expansion.data())};
}

// The exact decimal expansion of the number halfway between a positive double
// below 1 and the next double up: the two expansions added, digit by digit
// from the last, then halved from the first. Every one of them ends in 5.
std::string halfway_above(double value)
{
    const std::string low = exact_decimal(value);
    const std::string high = exact_decimal(std::nextafter(value, 1.0));
    std::string sum(low.size(), '0');
    int carry = 0;
    for (std::size_t i = low.size(); i-- > 0;) {
        if (low[i] == '.') {
            sum[i] = '.';
            continue;
        }
        const int digits = (low[i] - '0') + (high[i] - '0') + carry;
        sum[i] = static_cast<char>('0' + digits % 10);
        carry = digits / 10;
    }
    std::string half;
    int remainder = 0;
    for (const char character : sum) {
        if (character == '.') {
            half += '.';
            continue;
        }
        const int current = remainder * 10 + (character - '0');
        half += static_cast<char>('0' + current / 2);
        remainder = current % 2;
    }
    return half.substr(0, half.find_last_not_of('0') + 1);
}

struct BoundaryCase {
    const char* name;
    std::string typed;
    std::optional<double> value;
    std::string left;
    bool c_library_reads_it = true; // the model's strtod, and the stream's, read the number right
};

// Windows's C library misreads a number of a million characters.
#ifdef _WIN32
constexpr bool C_LIBRARY_READS_LONG_NUMBERS = false;
#else
constexpr bool C_LIBRARY_READS_LONG_NUMBERS = true;
#endif

std::ostream& operator<<(std::ostream& out, const BoundaryCase& boundary_case)
{
    return out << boundary_case.name;
}

class ReadAtBoundary : public testing::TestWithParam<BoundaryCase> {};

TEST_P(ReadAtBoundary, GivesTheNearestDoubleOrFailsByTheRules)
{
    const BoundaryCase& expected = GetParam();
    std::istringstream stream;
    const Outcome actual = by_the_reader(expected.typed);
    const Outcome wanted{expected.value, expected.left.empty(), expected.left};
    EXPECT_TRUE(same(wanted, actual)) << shown(actual);
    if (!expected.c_library_reads_it) {
        return;
    }
    const Outcome modelled = by_the_rules(expected.typed);
    EXPECT_TRUE(same(modelled, actual)) << "the rules: " << shown(modelled);
    if (const std::optional<Outcome> streamed = by_the_stream(stream, expected.typed)) {
        EXPECT_TRUE(same(*streamed, actual)) << "the stream: " << shown(*streamed);
    }
}

constexpr double LARGEST = std::numeric_limits<double>::max();
constexpr double SMALLEST = std::numeric_limits<double>::denorm_min();
constexpr double SMALLEST_NORMAL = std::numeric_limits<double>::min();
constexpr double LARGEST_SUBNORMAL = SMALLEST_NORMAL - SMALLEST;

// 1 + 2^−53, exactly halfway between 1 and the next double.
const std::string ONE_AND_HALF_AN_ULP = "1.00000000000000011102230246251565404236316680908203125";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadAtBoundary,
    testing::Values(
        BoundaryCase{"largest_double", "1.7976931348623157e308\n", LARGEST, "\n"},
        // Blanks, then the end of input: no number, nothing left.
        BoundaryCase{"end_of_input_after_blanks", " \n\t", {}, ""},
        BoundaryCase{"next_decimal_past_the_largest", "1.7976931348623159e308\n", {}, "\n"},
        // 2^1024 − 2^970 is halfway to 2^1024 and rounds beyond; one less does not.
        BoundaryCase{"halfway_past_the_largest",
                     "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587"
                     "207096330286416692887910946555547851940402630657488671505820681908902000708383676273854845817711"
                     "531764475730270069855571366959622842914819860834936475292719074168444365510704342711559699508093"
                     "042880177904174497792"
                     " ",
                     {},
                     " "},
        BoundaryCase{"just_below_halfway_past_the_largest",
                     "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587"
                     "207096330286416692887910946555547851940402630657488671505820681908902000708383676273854845817711"
                     "531764475730270069855571366959622842914819860834936475292719074168444365510704342711559699508093"
                     "042880177904174497791"
                     " ",
                     LARGEST, " "},
        BoundaryCase{"smallest_subnormal", "4.9406564584124654e-324\n", SMALLEST, "\n"},
        BoundaryCase{"half_the_smallest_subnormal_rounds_to_even", halfway_above(0.0) + "\n", 0.0, "\n"},
        BoundaryCase{"just_above_half_the_smallest_subnormal", halfway_above(0.0) + "1\n", SMALLEST, "\n"},
        BoundaryCase{"subnormal_typed_with_20_digits", "1.0000000000000000000e-310\n", 1e-310, "\n"},
        BoundaryCase{"largest_subnormal", "2.2250738585072009e-308\n", LARGEST_SUBNORMAL, "\n"},
        BoundaryCase{"smallest_normal", "2.2250738585072014e-308\n", SMALLEST_NORMAL, "\n"},
        // Halfway between the largest subnormal and 2^−1022: 768 significant
        // digits, every one of which decides, rounding to the even 2^−1022.
        BoundaryCase{"halfway_past_the_largest_subnormal_rounds_to_even", halfway_above(LARGEST_SUBNORMAL) + "\n",
                     SMALLEST_NORMAL, "\n"},
        BoundaryCase{"just_above_halfway_past_the_largest_subnormal", halfway_above(LARGEST_SUBNORMAL) + "1\n",
                     SMALLEST_NORMAL, "\n"},
        // Halfway below the largest subnormal, which is odd: to even is down,
        // and a non-zero digit anywhere past the 768th takes it up.
        BoundaryCase{"halfway_below_the_largest_subnormal_rounds_to_even",
                     halfway_above(std::nextafter(LARGEST_SUBNORMAL, 0.0)) + "\n",
                     std::nextafter(LARGEST_SUBNORMAL, 0.0), "\n"},
        BoundaryCase{"digit_past_halfway_then_zeros_rounds_up",
                     halfway_above(std::nextafter(LARGEST_SUBNORMAL, 0.0)) + "1000\n", LARGEST_SUBNORMAL, "\n"},
        BoundaryCase{"below_the_subnormals_keeps_its_sign", "-1e-400\n", -0.0, "\n"},
        // 800 significant digits: halfway between 1 and the next double up to
        // the 799th, then a 1 that alone decides the rounding.
        BoundaryCase{"digit_past_the_768th_rounds_up", ONE_AND_HALF_AN_ULP + std::string(800 - 55, '0') + "1\n",
                     0x1.0000000000001p+0, "\n"},
        BoundaryCase{"halfway_with_800_digits_rounds_to_even", ONE_AND_HALF_AN_ULP + std::string(800 - 54, '0') + "\n",
                     1.0, "\n"},
        BoundaryCase{"exponent_of_100_digits", "1e" + std::string(97, '0') + "123\n", 1e123, "\n"},
        BoundaryCase{"exponent_too_long_for_any_integer", "1e" + std::string(100, '9') + "\n", {}, "\n"},
        BoundaryCase{"negative_exponent_too_long_for_any_integer", "1e-" + std::string(100, '9') + "\n", 0.0, "\n"},
        BoundaryCase{"zero_with_a_long_exponent", "-0e" + std::string(100, '9') + "\n", -0.0, "\n"},
        BoundaryCase{"long_run_of_zeros_after_the_point", "0." + std::string(5000, '0') + "1e5010\n", 1e9, "\n"},
        // More zeros than any million-sized bound on the counts would hold.
        BoundaryCase{"over_a_million_zeros_after_the_point", "0." + std::string(1'000'005, '0') + "1e999999\n", 1e-7,
                     "\n", C_LIBRARY_READS_LONG_NUMBERS},
        BoundaryCase{"exponent_without_digits", "1e\n", {}, "\n"},
        BoundaryCase{"exponent_sign_without_digits", "1e+x", {}, "x"}, BoundaryCase{"sign_alone", "- 3", {}, " 3"},
        BoundaryCase{"point_alone", ".\n", {}, "\n"}, BoundaryCase{"sign_and_point", "+.e5", {}, "e5"},
        BoundaryCase{"second_point_ends_the_number", "1.5.3\n", 1.5, ".3\n"},
        BoundaryCase{"hexadecimal_is_a_zero_and_text", "0x1p3\n", 0.0, "x1p3\n"},
        BoundaryCase{"infinity_is_not_a_number", "inf\n", {}, "inf\n"},
        BoundaryCase{"nan_is_not_a_number", "nan\n", {}, "nan\n"},
        BoundaryCase{"number_at_the_end_of_input", " \v\f\r\t12.5e1", 125.0, ""}),
    testing::PrintToStringParamName());

// Random texts made of the pieces that numbers are made of, and of others.
class NumberTextSource {
  public:
    std::string next()
    {
        std::string text;
        const int pieces = pick(1, 8);
        for (int i = 0; i < pieces; ++i) {
            add_piece(text);
        }
        return text;
    }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

    void add_digits(std::string& text, int count, char first = '0', char last = '9')
    {
        for (int i = 0; i < count; ++i) {
            text += static_cast<char>(pick(first, last));
        }
    }

    // A double's digits, often those of a random bit pattern near a rounding
    // boundary, with the last ones changed.
    void add_near_double(std::string& text)
    {
        std::array<char, 64> written{};
        const auto value = std::fabs(std::bit_cast<double>(engine_()));
        if (!std::isfinite(value)) {
            return;
        }
        char* const end = std::to_chars(written.data(), written.data() + written.size(), value,
                                        std::chars_format::scientific, pick(15, 20))
                              .ptr;
        std::string digits(written.data(), end);
        const std::size_t exponent_at = digits.find('e');
        digits[exponent_at - 1] = static_cast<char>(pick('0', '9'));
        text += digits;
    }

    void add_piece(std::string& text)
    {
        static constexpr std::array<std::string_view, 14> OTHERS = {
            "x", ",", "i", "n", "a", "f", "inf", "nan", "0x", "p", std::string_view("\0", 1), "\xff", "\x80", "E"};
        switch (pick(0, 14)) {
        case 0:
        case 1:
        case 2:
            add_digits(text, pick(1, 5));
            break;
        case 3:
            // Zeros only, or any digits: hundreds of them.
            add_digits(text, pick(100, 900), '0', pick(0, 1) == 0 ? '0' : '9');
            break;
        case 4:
            text += pick(0, 1) == 0 ? '+' : '-';
            break;
        case 5:
        case 6:
            text += '.';
            break;
        case 7:
            text += pick(0, 1) == 0 ? 'e' : 'E';
            break;
        case 8:
            text += pick(0, 1) == 0 ? "e-" : "e+";
            add_digits(text, pick(0, 4) == 0 ? pick(10, 120) : pick(0, 4));
            break;
        case 9:
            text += " \t\n\r\v\f"[pick(0, 5)];
            break;
        case 10:
            text += OTHERS[static_cast<std::size_t>(pick(0, static_cast<int>(OTHERS.size()) - 1))];
            break;
        case 11:
            text += std::string(static_cast<std::size_t>(pick(1, 4)), '0');
            break;
        default:
            add_near_double(text);
            break;
        }
    }

    std::mt19937_64 engine_{20261222};
};

// The reader against the model of its rules, and against GNU's stream where
// that is the library; the first ten differences are shown.
TEST(ReadNumberText, FollowsTheRulesOnRandomTexts)
{
    NumberTextSource source;
    std::istringstream streamed;
    int differing = 0;
    const auto compare = [&differing](const char* reference, const std::string& text, const Outcome& expected,
                                      const Outcome& actual) {
        if (!same(expected, actual) && ++differing <= 10) {
            ADD_FAILURE() << "\"" << text.substr(0, 200) << "\": " << reference << " " << shown(expected)
                          << ", the reader " << shown(actual);
        }
    };
    for (int i = 0; i < PROPERTY_DRAWS; ++i) {
        const std::string text = source.next();
        const Outcome actual = by_the_reader(text);
        compare("the rules", text, by_the_rules(text), actual);
        if (const std::optional<Outcome> by_stream = by_the_stream(streamed, text)) {
            compare("the stream", text, *by_stream, actual);
        }
    }
    EXPECT_EQ(0, differing) << "of " << PROPERTY_DRAWS << " texts";
}

} // namespace
} // namespace rovnice
