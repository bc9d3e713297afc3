// The number prompt: its messages, retries and what it leaves unread, and the answers to questions.
#include "console.hpp"
#include "string_streams.hpp"

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace rovnice {
namespace {

const std::string RETRY_MESSAGE = "Nespravny vstup (neni to cislo). Zkus to znovu. \n";

struct PromptCase {
    const char* name;
    std::string typed;
    double value; // what is read, unless the input ends first
    std::string written;
    std::string left;
    bool ended = false; // the input ended before a number came
};

std::ostream& operator<<(std::ostream& out, const PromptCase& prompt_case)
{
    return out << prompt_case.name;
}

class ReadNumber : public testing::TestWithParam<PromptCase> {};

TEST_P(ReadNumber, ReturnsValueWritesPromptsAndLeavesTheRest)
{
    const PromptCase& expected = GetParam();
    DialogueOnStrings streams(expected.typed);

    const double value = read_number("a");

    EXPECT_EQ(expected.ended, input_ended());
    if (!expected.ended) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(expected.value), std::bit_cast<std::uint64_t>(value)) << value;
    }
    EXPECT_EQ(expected.written, streams.written());
    EXPECT_EQ(expected.left, streams.left_unread());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumber,
    testing::Values(
        PromptCase{"plain_number", "2\n", 2.0, "a= ", "\n"},
        PromptCase{"text_is_rejected_until_a_number_comes", "abc\n2\n", 2.0, "a= " + RETRY_MESSAGE + "a=", "\n"},
        PromptCase{"trailing_text_stays_for_the_next_read", "12abc\n", 12.0, "a= ", "abc\n"},
        PromptCase{"comma_is_not_a_decimal_point", "1,5\n", 1.0, "a= ", ",5\n"},
        PromptCase{"several_numbers_on_one_line", "1 2 3\n", 1.0, "a= ", " 2 3\n"},
        PromptCase{"blank_lines_and_leading_blanks_are_skipped", "\n\n \t 7\n", 7.0, "a= ", "\n"},
        PromptCase{"negative_with_fraction", "-2.5\n", -2.5, "a= ", "\n"},
        PromptCase{"explicit_plus", "+4\n", 4.0, "a= ", "\n"}, PromptCase{"exponent", "1e2\n", 100.0, "a= ", "\n"},
        PromptCase{"negative_exponent", "25e-1\n", 2.5, "a= ", "\n"},
        PromptCase{"negative_zero", "-0\n", -0.0, "a= ", "\n"},
        PromptCase{"too_large_for_a_double_is_rejected", "1e400\n5\n", 5.0, "a= " + RETRY_MESSAGE + "a=", "\n"},
        PromptCase{"sign_alone_is_rejected", "- 3\n4\n", 4.0, "a= " + RETRY_MESSAGE + "a=", "\n"},
        // The first attempt discards 256 characters, the second the rest of the line.
        PromptCase{"long_bad_line_gives_two_messages", std::string(300, 'x') + "\n9\n", 9.0,
                   "a= " + RETRY_MESSAGE + "a=" + RETRY_MESSAGE + "a=", "\n"},
        // An attempt discards 256 characters, and the line end after them is a
        // blank; one character more takes a second attempt.
        PromptCase{"bad_line_of_255_characters_gives_one_message", std::string(255, 'x') + "\n9\n", 9.0,
                   "a= " + RETRY_MESSAGE + "a=", "\n"},
        PromptCase{"bad_line_of_256_characters_gives_one_message", std::string(256, 'x') + "\n9\n", 9.0,
                   "a= " + RETRY_MESSAGE + "a=", "\n"},
        PromptCase{"bad_line_of_257_characters_gives_two_messages", std::string(257, 'x') + "\n9\n", 9.0,
                   "a= " + RETRY_MESSAGE + "a=" + RETRY_MESSAGE + "a=", "\n"},
        // What follows the discarded 256 characters is read as any input is:
        // a number there is taken, without waiting for the next line.
        PromptCase{"number_after_256_bad_characters_is_read", std::string(256, 'x') + "5\n", 5.0,
                   "a= " + RETRY_MESSAGE + "a=", "\n"},
        PromptCase{"number_at_the_end_of_input", "5", 5.0, "a= ", ""},
        PromptCase{"end_of_input", "", 0.0, "a= ", "", true},
        PromptCase{"end_of_input_after_blank_lines", " \n\n", 0.0, "a= ", "", true},
        PromptCase{"end_of_input_after_a_sign", "-", 0.0, "a= ", "", true},
        PromptCase{"end_of_input_inside_an_exponent", "1e", 0.0, "a= ", "", true},
        PromptCase{"end_of_input_after_a_bad_token", "x", 0.0, "a= " + RETRY_MESSAGE + "a=", "", true}),
    testing::PrintToStringParamName());

TEST(ReadAnswer, TakesOneNonBlankCharacterAndLeavesTheRest)
{
    struct Row {
        const char* typed;
        char answer;
        bool ended;
        const char* left;
    };
    for (const Row& row : {Row{"\n  ano\n", 'a', false, "no\n"}, Row{" \n", '\0', true, ""}}) {
        DialogueOnStrings streams(row.typed);
        EXPECT_EQ(row.answer, read_answer()) << row.typed;
        EXPECT_EQ(row.ended, input_ended()) << row.typed;
        EXPECT_EQ(row.left, streams.left_unread()) << row.typed;
    }
}

TEST(IsYes, OnlyLowerAndUpperA)
{
    EXPECT_TRUE(is_yes('a'));
    EXPECT_TRUE(is_yes('A'));
    for (const char other : {'n', 'N', 'y', 'j', '1', ' ', '\0', '\xe1'}) {
        EXPECT_FALSE(is_yes(other)) << static_cast<int>(other);
    }
}

} // namespace
} // namespace rovnice
