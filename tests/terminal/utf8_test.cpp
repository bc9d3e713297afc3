// The line editor's UTF-8: each bound of the Unicode rules for a character's
// bytes, and the bytes given back for each character of the line.
#include "utf8.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rovnice {
namespace {

std::vector<unsigned char> bytes_of(std::string_view text)
{
    return {text.begin(), text.end()};
}

struct DecodeCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    // Built from a literal, which ends at its first NUL, so a row written this way can't hold
    // U+0000.
    std::string bytes;
    Utf8Status status;
    char32_t code; // for a complete character
};

// GoogleTest prints a row through this, and PrintToStringParamName takes that print as the test's
// name; anything more written here would end up in the name.
std::ostream& operator<<(std::ostream& out, const DecodeCase& row)
{
    return out << row.name;
}

class DecodeUtf8 : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8, TellsTheCharacterOrWhyThereIsNone)
{
    const DecodeCase& row = GetParam();
    const Utf8Character decoded = decode_utf8(bytes_of(row.bytes));
    EXPECT_EQ(row.status, decoded.status);
    // The code and length are compared for complete characters alone, so the 0 in the other rows
    // is a filler. A complete row must hold exactly one character, as its whole size is the length
    // expected.
    if (row.status == Utf8Status::Complete) {
        EXPECT_EQ(row.code, decoded.code);
        EXPECT_EQ(row.bytes.size(), decoded.length);
    }
}

constexpr Utf8Status COMPLETE = Utf8Status::Complete;
constexpr Utf8Status INCOMPLETE = Utf8Status::Incomplete;
constexpr Utf8Status INVALID = Utf8Status::Invalid;

// Rows sit on both sides of each bound. E0 A0 80 gives 0x800, the first code to need three bytes,
// while E0 9F BF would give 0x7ff, which DF BF already holds in two. Likewise ED A0 80 would be
// the surrogate 0xd800, and F4 90 80 80 would be 0x110000, one past the last code. The cut rows
// are good beginnings, so more bytes may still complete them, unlike the invalid ones.
INSTANTIATE_TEST_SUITE_P(Utf8, DecodeUtf8,
                         testing::Values(DecodeCase{"ascii_digit", "1", COMPLETE, U'1'},
                                         DecodeCase{"ascii_last", "\x7f", COMPLETE, 0x7f},
                                         DecodeCase{"nothing_yet", "", INCOMPLETE, 0},
                                         DecodeCase{"continuation_alone", "\x80", INVALID, 0},
                                         DecodeCase{"overlong_lead_c0", "\xc0\x80", INVALID, 0},
                                         DecodeCase{"overlong_lead_c1", "\xc1\xbf", INVALID, 0},
                                         DecodeCase{"two_bytes_first", "\xc2\x80", COMPLETE, 0x80},
                                         DecodeCase{"a_with_acute", "\xc3\xa1", COMPLETE, U'\u00e1'},
                                         DecodeCase{"section_sign", "\xc2\xa7", COMPLETE, U'\u00a7'},
                                         DecodeCase{"c_with_caron", "\xc4\x8d", COMPLETE, U'\u010d'},
                                         DecodeCase{"two_bytes_last", "\xdf\xbf", COMPLETE, 0x7ff},
                                         DecodeCase{"two_bytes_cut", "\xc3", INCOMPLETE, 0},
                                         DecodeCase{"continuation_below", "\xc3\x7f", INVALID, 0},
                                         DecodeCase{"continuation_above", "\xc3\xc0", INVALID, 0},
                                         DecodeCase{"three_bytes_first", "\xe0\xa0\x80", COMPLETE, 0x800},
                                         DecodeCase{"three_bytes_overlong", "\xe0\x9f\xbf", INVALID, 0},
                                         DecodeCase{"after_e0_highest", "\xe0\xbf\xbf", COMPLETE, 0xfff},
                                         DecodeCase{"after_e1_lowest", "\xe1\x80\x80", COMPLETE, 0x1000},
                                         DecodeCase{"before_surrogates", "\xed\x9f\xbf", COMPLETE, 0xd7ff},
                                         DecodeCase{"surrogate", "\xed\xa0\x80", INVALID, 0},
                                         DecodeCase{"after_surrogates", "\xee\x80\x80", COMPLETE, 0xe000},
                                         DecodeCase{"three_bytes_last", "\xef\xbf\xbf", COMPLETE, 0xffff},
                                         DecodeCase{"cjk", "\xe5\xb0\xb5", COMPLETE, U'\u5c35'},
                                         DecodeCase{"three_bytes_cut", "\xe5\xb0", INCOMPLETE, 0},
                                         DecodeCase{"third_byte_below", "\xe5\xb0\x7f", INVALID, 0},
                                         DecodeCase{"third_byte_above", "\xe5\xb0\xc0", INVALID, 0},
                                         DecodeCase{"four_bytes_first", "\xf0\x90\x80\x80", COMPLETE, 0x10000},
                                         DecodeCase{"four_bytes_overlong", "\xf0\x8f\xbf\xbf", INVALID, 0},
                                         DecodeCase{"emoji", "\xf0\x9f\x98\x80", COMPLETE, U'\U0001f600'},
                                         DecodeCase{"four_bytes_last", "\xf4\x8f\xbf\xbf", COMPLETE, 0x10ffff},
                                         DecodeCase{"beyond_unicode", "\xf4\x90\x80\x80", INVALID, 0},
                                         DecodeCase{"lead_beyond_unicode", "\xf5\x80\x80\x80", INVALID, 0},
                                         DecodeCase{"four_bytes_cut", "\xf0\x9f\x98", INCOMPLETE, 0},
                                         DecodeCase{"fourth_byte_below", "\xf0\x9f\x98\x7f", INVALID, 0},
                                         DecodeCase{"fourth_byte_above", "\xf0\x9f\x98\xc0", INVALID, 0}),
                         testing::PrintToStringParamName());

TEST(Utf8, EncodesEachCharacterAsItWasTyped)
{
    for (const std::string_view typed :
         {"1", "\x7f", "\xc2\x80", "\xc3\xa1", "\xdf\xbf", "\xe0\xa0\x80", "\xef\xbf\xbf", "\xe5\xb0\xb5",
          "\xf0\x90\x80\x80", "\xf0\xa0\x80\x80", "\xf4\x8f\xbf\xbf"}) {
        // The last sample, 0x10ffff, needs 21 bits, so this cast counts on a wchar_t wider than
        // 16.
        const auto character = static_cast<wchar_t>(decode_utf8(bytes_of(typed)).code);
        std::array<char, 4> encoded{};
        const std::size_t count = encode_utf8(character, encoded);
        // The count bounds the view because a four-byte character fills the array and leaves no
        // NUL.
        EXPECT_EQ(typed, std::string_view(encoded.data(), count))
            << "U+" << std::hex << static_cast<unsigned long>(character);
    }
}

TEST(Utf8, GivesEveryByteBackThroughItsStandIn)
{
    // The counter is wider than a byte: an unsigned char would wrap from 0xff to 0 and the loop
    // would never end.
    for (unsigned int byte = 0x80; byte <= 0xff; ++byte) {
        const wchar_t stand_in = widened(static_cast<char>(byte));
        std::array<char, 4> encoded{};
        const std::size_t count = encode_utf8(stand_in, encoded);
        EXPECT_TRUE(stands_for_a_byte(stand_in) && count == 1 && static_cast<unsigned char>(encoded[0]) == byte)
            << byte;
    }
}

TEST(Utf8, StandsInForNoOtherCharacter)
{
    EXPECT_EQ(L'a', widened('a'));
    EXPECT_EQ(L'\x7f', widened('\x7f'));
    // libedit shows a stand-in as \U+DCC4, which names the byte, C4.
    EXPECT_EQ(wchar_t{0xdcc4}, widened('\xc4'));
    EXPECT_FALSE(stands_for_a_byte(widened('\x7f')));
    EXPECT_FALSE(stands_for_a_byte(static_cast<wchar_t>(standing_for(0x80) - 1)));
    EXPECT_FALSE(stands_for_a_byte(static_cast<wchar_t>(standing_for(0xff) + 1)));
}

TEST(Utf8, WritesNothingWhereTheCharacterDoesNotFit)
{
    std::array<char, 4> room{};
    // U+5C35 takes three bytes: with room for two the count is 0, not 2, so a character is never
    // reported as partly written.
    EXPECT_EQ(0U, encode_utf8(L'\u5c35', std::span(room).first(2)));
    EXPECT_EQ(3U, encode_utf8(L'\u5c35', std::span(room).first(3)));
    EXPECT_EQ(0U, encode_utf8(L'1', std::span(room).first(0)));
}

} // namespace
} // namespace rovnice
