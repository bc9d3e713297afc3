// The line editor's keys: where a key's bytes stand, the bound sequences as
// whole keys, and the parts of the line that the keys for a character and
// for a word take.
#include "line_keys.hpp"
#include "utf8_locale.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

namespace rovnice {
namespace {

// The key state after each byte of `bytes`, from Plain.
std::vector<KeyState> states_after(std::string_view bytes)
{
    std::vector<KeyState> states;
    KeyState state = KeyState::Plain;
    for (const char byte : bytes) {
        state = next_key_state(state, static_cast<unsigned char>(byte));
        states.push_back(state);
    }
    return states;
}

using enum KeyState;

TEST(LineKeys, TellsWhereAKeysBytesStand)
{
    EXPECT_EQ((std::vector{Plain}), states_after("1"));
    EXPECT_EQ((std::vector{Escape, Plain}), states_after("\x1b"
                                                         "b"));
    EXPECT_EQ((std::vector{Escape, Sequence, Plain}), states_after("\x1bOH"));
    EXPECT_EQ((std::vector{Escape, Sequence, Sequence, Plain}), states_after("\x1b[1~"));
    EXPECT_EQ((std::vector{Escape, Sequence, Sequence, Sequence, Sequence, Plain}), states_after("\x1b[1;5C"));
    // The final byte's range, from '@' to '~', at both ends and beyond.
    EXPECT_EQ((std::vector{Escape, Sequence, Plain}), states_after("\x1b[@"));
    EXPECT_EQ((std::vector{Escape, Sequence, Sequence}), states_after("\x1b[?"));
    EXPECT_EQ((std::vector{Escape, Sequence, Sequence}), states_after("\x1b[\x7f"));
    // ESC after ESC is Alt with ESC, a whole key.
    EXPECT_EQ((std::vector{Escape, Plain}), states_after("\x1b\x1b"));
}

// The bytes of a key as libedit's bind writes it, ^? for DEL and ^A for Ctrl-A.
std::string bytes_of(std::wstring_view keys)
{
    std::string bytes;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (keys[index] == L'^' && index + 1 < keys.size()) {
            ++index;
            bytes += keys[index] == L'?' ? '\x7f' : static_cast<char>(keys[index] & 0x1f);
        } else {
            bytes += static_cast<char>(keys[index]);
        }
    }
    return bytes;
}

TEST(LineKeys, EachBoundSequenceIsOneWholeKey)
{
    for (const KeyBinding& binding : BOUND_KEYS) {
        const std::string bytes = bytes_of(binding.keys);
        if (bytes.front() != '\x1b') {
            continue;
        }
        const std::vector<KeyState> states = states_after(bytes);
        EXPECT_EQ(Plain, states.back()) << bytes.substr(1);
        EXPECT_EQ(1, std::count(states.begin(), states.end(), Plain)) << bytes.substr(1);
    }
}

// Where a sequence stands after each of its bytes past the ESC.
std::vector<SequenceState> sequence_states(std::string_view bytes)
{
    std::vector<SequenceState> states;
    std::vector<unsigned char> before{0x1b};
    for (const char byte : bytes) {
        states.push_back(next_sequence_state(before, static_cast<unsigned char>(byte)));
        before.push_back(static_cast<unsigned char>(byte));
    }
    return states;
}

TEST(LineKeys, ReadsAKeysSequenceToItsFinalByteOrWhereItBreaks)
{
    using enum SequenceState;
    EXPECT_EQ((std::vector{Going, Going, Going, Going, Whole}), sequence_states("[1;2H"));
    EXPECT_EQ((std::vector{Going, Going, Going, Whole}), sequence_states("[15~"));
    EXPECT_EQ((std::vector{Going, Whole}), sequence_states("OH"));
    EXPECT_EQ((std::vector{Going, Whole}), sequence_states("Od"));
    // A parameter or intermediate byte ends nothing after ESC O.
    EXPECT_EQ((std::vector{Going, Broken}), sequence_states("O1"));
    EXPECT_EQ((std::vector{Going, Going, Going}), sequence_states("[ ?"));
    EXPECT_EQ((std::vector{Going, Whole}), sequence_states("[@"));
    EXPECT_EQ((std::vector{Going, Broken}), sequence_states("[\r"));
    EXPECT_EQ((std::vector{Going, Broken}), sequence_states("[\x7f"));
    EXPECT_EQ((std::vector{Going, Going, Broken}), sequence_states("[1\x1b"));
    EXPECT_EQ((std::vector{Broken}), sequence_states("x"));
}

TEST(LineKeys, BindsTheArrowsAndItsOwnKeysAndNoOtherSequence)
{
    const auto bound = [](std::string_view bytes) {
        const std::vector<unsigned char> sequence(bytes.begin(), bytes.end());
        return bound_sequence(sequence);
    };
    for (const std::string_view key :
         {"\x1b[A", "\x1b[D", "\x1bOB", "\x1bOC", "\x1b[1;5D", "\x1b[1;5C", "\x1bOd", "\x1b[3~", "\x1b[H", "\x1b[8~"}) {
        EXPECT_TRUE(bound(key)) << key.substr(1);
    }
    for (const std::string_view key : {"\x1b[5~", "\x1b[6~", "\x1b[1;2H", "\x1b[15~", "\x1b[1;2P", "\x1b[E", "\x1bOP",
                                       "\x1b[1;5", "\x1b[1;5DD", "\x1b", "\x1b[", ""}) {
        EXPECT_FALSE(bound(key)) << key.substr(std::min<std::size_t>(1, key.size()));
    }
}

struct CharacterCase {
    std::wstring line;
    std::size_t cursor;
    std::size_t start; // of the character before the cursor
    std::size_t end;   // of the character at the cursor
};

TEST(LineKeys, TakesACharacterWithItsCombiningMarks)
{
    // Combining marks count as marks where a UTF-8 locale says so.
    const InUtf8Locale locale;
    ASSERT_TRUE(locale.there());
    // e, a combining acute and a combining caron, then 5.
    const std::wstring marked = L"e\u0301\u030c5";
    for (const CharacterCase& row :
         {CharacterCase{marked, 0, 0, 3}, CharacterCase{marked, 3, 0, 4}, CharacterCase{marked, 4, 3, 4},
          CharacterCase{marked, 1, 0, 3}, CharacterCase{L"1\u6570\u65702", 2, 1, 3}, CharacterCase{L"\u00e9", 1, 0, 1},
          CharacterCase{L"", 0, 0, 0}, CharacterCase{L"\u0301", 1, 0, 1}}) {
        const std::wstring_view line = row.line;
        EXPECT_EQ(row.start, character_start(line, row.cursor)) << row.cursor;
        EXPECT_EQ(row.end, character_end(line, row.cursor)) << row.cursor;
    }
}

struct WordCase {
    std::wstring line;
    std::size_t cursor;
    std::size_t start;
};

TEST(LineKeys, RubsOutAWordBackToTheBlankBeforeIt)
{
    for (const WordCase& row :
         {WordCase{L"-2.5e+3", 7, 0}, WordCase{L"1 -2.5e+3", 9, 2}, WordCase{L"+4", 2, 0}, WordCase{L"1,5", 3, 0},
          WordCase{L"1 -3  ", 6, 2}, WordCase{L"1 -3", 2, 0}, WordCase{L"1 -3", 3, 2}, WordCase{L"a\tb", 3, 2},
          WordCase{L"  ", 2, 0}, WordCase{L"", 0, 0}, WordCase{L"12 34", 1, 0}}) {
        EXPECT_EQ(row.start, word_start(row.line, row.cursor)) << std::string(row.line.begin(), row.line.end());
    }
}

TEST(LineKeys, RubsOutLettersAndDigitsBeforeTheCursor)
{
    const InUtf8Locale locale;
    ASSERT_TRUE(locale.there());
    for (const WordCase& row : {WordCase{L"34 -2.5", 7, 6}, WordCase{L"34 -2.", 6, 4}, WordCase{L"34 ", 3, 0},
                                WordCase{L"\u010d\u00e1\u0161 1", 5, 4}, WordCase{L"x \u010d\u00e1\u0161", 5, 2},
                                WordCase{L"", 0, 0}, WordCase{L"--", 2, 0}}) {
        EXPECT_EQ(row.start, alphanumeric_word_start(row.line, row.cursor))
            << std::string(row.line.begin(), row.line.end());
    }
}

TEST(LineKeys, MovesForwardPastLettersAndDigitsAfterTheCursor)
{
    const InUtf8Locale locale;
    ASSERT_TRUE(locale.there());
    // WordCase's `start` is here where the move ends.
    for (const WordCase& row : {WordCase{L"1.5 -23", 0, 1}, WordCase{L"1.5 -23", 1, 3}, WordCase{L"1.5 -23", 3, 7},
                                WordCase{L"1.5 -23", 7, 7}, WordCase{L"-- ", 0, 3},
                                WordCase{L"x \u010d\u00e1\u0161", 1, 5}, WordCase{L"", 0, 0}}) {
        EXPECT_EQ(row.start, alphanumeric_word_end(row.line, row.cursor))
            << std::string(row.line.begin(), row.line.end()) << " from " << row.cursor;
    }
}

} // namespace
} // namespace rovnice
