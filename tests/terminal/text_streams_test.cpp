// The text streams: what the writer writes and when it hands it on, numbers
// as %g writes them, what the reader gives across refills and at the end of
// input, the fixed room, and the standard streams put in place.
#include "string_streams.hpp"
#include "text_streams.hpp"

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace rovnice {
namespace {

// Keeps each piece it is handed, in a buffer of four bytes.
class PieceOutput final : private SmallBuffer<4>, public TextOutput {
  public:
    PieceOutput() : TextOutput(storage) {}
    std::vector<std::string> pieces;

  private:
    void hand_on(std::string_view bytes) override { pieces.emplace_back(bytes); }
};

TEST(TextOutput, HandsOnAFullBufferOrAPieceLargerThanItAndKeepsTheRestUntilFlushed)
{
    PieceOutput out;
    out << "ab" << 'c';
    EXPECT_TRUE(out.pieces.empty());
    out << 'd';
    EXPECT_TRUE(out.pieces.empty()); // the buffer is full, but nothing asks for room yet
    out << 'e';
    out << "fgh";
    EXPECT_EQ((std::vector<std::string>{"abcd"}), out.pieces);
    out << "ijklmn"; // larger than the buffer: what it holds goes first, then the piece itself
    EXPECT_EQ((std::vector<std::string>{"abcd", "efgh", "ijklmn"}), out.pieces);
    out << "op";
    out.flush();
    out.flush(); // nothing left: no empty piece
    EXPECT_EQ((std::vector<std::string>{"abcd", "efgh", "ijklmn", "op"}), out.pieces);
}

TEST(TextOutput, WritesIntegersInPlainDecimal)
{
    StringOutput out;
    out << 0 << ' ' << -1 << ' ' << std::numeric_limits<std::int32_t>::max() << ' '
        << std::numeric_limits<std::int32_t>::min() << ' ' << std::numeric_limits<long long>::min() << ' '
        << std::numeric_limits<std::uint64_t>::max() << ' ' << std::size_t{2};
    EXPECT_EQ("0 -1 2147483647 -2147483648 -9223372036854775808 18446744073709551615 2", out.written());
}

// A number as %g writes it: the C library's %g (at most 6 significant digits,
// the notation a stream uses by default), except a NaN, which is nan or -nan
// by its sign on every library.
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

// to_chars's general notation with 6 digits, which the writer uses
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
        std::ostringstream stream;
        stream << value;
        return stream.str();
    }
#endif
    return std::nullopt;
}

std::string written_by_the_output(double value)
{
    StringOutput out;
    out << value;
    return out.written();
}

void expect_written_by_the_rule(double value)
{
    const std::string text = written_by_the_output(value);
    ASSERT_EQ(by_the_rule(value), text) << std::hexfloat << value;
    ASSERT_LE(text.size(), WRITTEN_NUMBER_LIMIT) << text;
    if (!std::isnan(value)) {
        ASSERT_EQ(by_to_chars(value), text) << std::hexfloat << value;
    }
    if (const std::optional<std::string> streamed = by_the_stream(value)) {
        ASSERT_EQ(*streamed, text) << std::hexfloat << value;
    }
}

// Over doubles of every exponent, subnormals, zeros, infinities and NaNs among them.
TEST(TextOutput, WritesNumbersByTheRule)
{
    for (const double value : {-1.2345678e-308, 1.61803398875, -0.618034, 1e20, 0.5, INFINITE, -INFINITE, 4.9e-324}) {
        expect_written_by_the_rule(value);
    }
    std::mt19937_64 engine{2026};
    for (int i = 0; i < PROPERTY_DRAWS / 10; ++i) {
        expect_written_by_the_rule(std::bit_cast<double>(engine()));
    }
}

// Whole numbers are written by a shorter path, which must give the same text:
// every 997th one of at most 6 digits, the ends of that range with both
// signs, and the first past it.
TEST(TextOutput, WritesWholeNumbersByTheRule)
{
    std::vector<double> values{-0.0, 0.0, 1e6, -1e6, 999999.0, -999999.0, 999999.5, 0.5, -0.5};
    for (int whole = -999'999; whole <= 999'999; whole += 997) {
        values.push_back(whole);
    }
    for (const double value : values) {
        expect_written_by_the_rule(value);
    }
}

TEST(TextOutput, WritesNotANumberByItsSign)
{
    EXPECT_EQ("nan", written_by_the_output(NOT_A_NUMBER));
    EXPECT_EQ("-nan", written_by_the_output(-NOT_A_NUMBER));
    EXPECT_EQ("-nan", written_by_the_output(std::bit_cast<double>(std::uint64_t{0xfff0000000000001})));
}

TEST(FixedTextOutput, TakesWhatFitsAndTellsWhetherAllDid)
{
    std::array<char, 6> room{};
    FixedTextOutput out(room);
    out << "abc" << 'd' << 12;
    EXPECT_EQ("abcd12", out.text());
    EXPECT_FALSE(out.overflowed());
    out << 'e';
    EXPECT_EQ("abcd12", out.text());
    EXPECT_TRUE(out.overflowed());

    std::array<char, 4> small{};
    FixedTextOutput cut(small);
    cut << "abcdef";
    EXPECT_EQ("abcd", cut.text());
    EXPECT_TRUE(cut.overflowed());
}

TEST(TextInput, GivesEveryCharacterAcrossRefillsThenTheEnd)
{
    // Three refills of 7, 7 and 2 characters, then one that finds the end.
    const std::string text = "0123456789abcdef";
    StringInput input(text);
    std::string read;
    EXPECT_FALSE(input.at_end());
    for (int character = input.peek(); character != TextInput::END; character = input.peek()) {
        read += static_cast<char>(character);
        input.advance();
    }
    EXPECT_EQ(text, read);
    EXPECT_TRUE(input.at_end());
    EXPECT_EQ(4, input.refills());
    // At its end the input stays there: it asks for nothing more.
    EXPECT_EQ(TextInput::END, input.peek());
    EXPECT_EQ(4, input.refills());
}

TEST(TextInput, GivesBytesAboveTheAsciiRangeAsUnsignedChars)
{
    StringInput input(std::string("\xc3\xa1\0", 3));
    EXPECT_EQ(0xc3, input.peek());
    input.advance();
    EXPECT_EQ(0xa1, input.peek());
    input.advance();
    EXPECT_EQ(0, input.peek());
}

TEST(TextInput, DiscardsUpToTheDelimiterOrTheCountAndLooksNoFurther)
{
    struct Case {
        std::string text;
        std::size_t most;
        std::string left;
        int refills; // a discard that stops at its count reads no piece beyond it
    };
    const auto cases = std::to_array<Case>({
        {"abc\ndef", 256, "def", 1},
        {"abcdef\n", 3, "def\n", 1},
        {"abcdefg", 7, "", 1}, // the count reached at the end of a piece: the next is not read
        {"abcdefgh", 7, "h", 1},
        {"\nabc", 256, "abc", 1},
        {"abc", 256, "", 2}, // the end of input before the delimiter
        {"", 256, "", 1},
    });
    for (const Case& c : cases) {
        StringInput input(c.text);
        input.discard(c.most, '\n');
        EXPECT_EQ(c.refills, input.refills()) << c.text;
        EXPECT_EQ(c.left, input.left_unread()) << c.text;
    }
}

TEST(TextInput, FallsShortForGood)
{
    StringInput input("5");
    EXPECT_FALSE(input.fell_short());
    input.fall_short();
    EXPECT_TRUE(input.fell_short());
    EXPECT_EQ('5', input.peek());
}

TEST(StandardStreams, PutStreamsInPlaceForTheirLifeAndTheOnesBeforeBack)
{
    // With none in place, the input is at its end and the output drops what it is given.
    EXPECT_EQ(TextInput::END, standard_input().peek());
    standard_output() << "dropped";
    {
        StringInput outer_input("outer");
        StringOutput outer_output;
        const StandardStreams outer(outer_input, outer_output);
        {
            StringInput inner_input("inner");
            StringOutput inner_output;
            const StandardStreams inner(inner_input, inner_output);
            EXPECT_EQ(&inner_input, &standard_input());
            standard_output() << "to the inner";
            EXPECT_EQ("to the inner", inner_output.written());
        }
        EXPECT_EQ(&outer_input, &standard_input());
        EXPECT_EQ(&outer_output, &standard_output());
    }
    EXPECT_EQ(TextInput::END, standard_input().peek());
}

} // namespace
} // namespace rovnice
