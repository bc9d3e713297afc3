// Where the line editor's line is on the screen: the cursor's row and column
// after a terminal has rewrapped the line at a new width (or kept it, at the
// same), with the columns each kind of character takes, and what is written
// to go back to the prompt's first row before the line is drawn again.
#include "line_layout.hpp"
#include "utf8.hpp"
#include "utf8_locale.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace rovnice {
namespace {

struct RewrapCase {
    std::string name;
    std::wstring line; // after the prompt "a= "
    std::size_t cursor;
    std::size_t drawn_width;
    std::size_t new_width;
    ScreenPosition expected;
};

std::ostream& operator<<(std::ostream& out, const RewrapCase& row)
{
    return out << row.name;
}

class CursorAfterRewrap : public testing::TestWithParam<RewrapCase> {};

TEST_P(CursorAfterRewrap, IsOnTheCursorsCharacter)
{
    const InUtf8Locale locale;
    ASSERT_TRUE(locale.there());
    const RewrapCase& row = GetParam();
    const std::wstring_view prompt = L"a= ";
    const ScreenPosition cursor = cursor_after_rewrap(prompt, row.line, row.cursor, row.drawn_width, row.new_width);
    EXPECT_EQ(row.expected.row, cursor.row);
    EXPECT_EQ(row.expected.column, cursor.column);
}

const std::wstring ONES_97(97, L'1');
const std::wstring ONES_77(77, L'1');
const std::wstring ONES_17(17, L'1');

INSTANTIATE_TEST_SUITE_P(
    LineLayout, CursorAfterRewrap,
    testing::Values(
        RewrapCase{"one_row", L"12345", 3, 80, 80, {0, 6}}, RewrapCase{"at_the_end", L"12345", 5, 80, 80, {0, 8}},
        RewrapCase{"nothing_typed", L"", 0, 80, 20, {0, 3}},
        // The text ends at a row's end: the editor writes a blank on the next
        // row and stands on it.
        RewrapCase{"ends_at_the_rows_end", ONES_17, 17, 20, 20, {1, 0}},
        RewrapCase{"ends_at_the_rows_end_cursor_before", ONES_17, 16, 20, 20, {0, 19}},
        RewrapCase{"second_row", ONES_97, 97, 80, 80, {1, 20}},
        // 100 columns drawn at 80, rewrapped where 100 is a multiple of the
        // width: the cursor after the last cell stays on the full row.
        RewrapCase{"narrower_100_at_20", ONES_97, 97, 80, 20, {4, 20}},
        RewrapCase{"narrower_100_at_25", ONES_97, 97, 80, 25, {3, 25}},
        RewrapCase{"narrower_100_at_50", ONES_97, 97, 80, 50, {1, 50}},
        RewrapCase{"narrower_cursor_inside", ONES_97, 95, 80, 20, {4, 18}},
        RewrapCase{"narrower_cursor_at_a_row_start", ONES_97, 57, 80, 20, {3, 0}},
        RewrapCase{"wider", ONES_97, 97, 20, 80, {1, 20}},
        // 80 columns drawn at 80 take the blank on the next row with them.
        RewrapCase{"blank_after_a_full_row_at_20", ONES_77, 77, 80, 20, {4, 0}},
        RewrapCase{"blank_after_a_full_row_at_40", ONES_77, 77, 80, 40, {2, 0}},
        RewrapCase{"blank_after_a_full_row_wider", ONES_77, 77, 80, 100, {0, 80}},
        // 数 takes two columns; one that does not fit the row's end goes to
        // the next, after a blank that stays where the terminal rewraps.
        RewrapCase{"wide", L"1\u6570\u65702", 3, 80, 80, {0, 8}},
        RewrapCase{"wide_before_it", L"1\u6570\u65702", 1, 80, 80, {0, 4}},
        RewrapCase{"wide_on_the_next_row", ONES_17.substr(1) + L"\u6570", 16, 20, 20, {1, 0}},
        RewrapCase{"wide_its_blank_rewrapped", ONES_17.substr(1) + L"\u6570", 16, 20, 10, {2, 0}},
        RewrapCase{"wide_rewrapped_where_it_does_not_fit", ONES_17.substr(1) + L"\u6570", 16, 20, 21, {1, 0}},
        RewrapCase{"wide_rewrapped_where_it_fits", ONES_17.substr(1) + L"\u6570", 16, 20, 22, {0, 20}},
        // A combining acute joins the e before it.
        RewrapCase{"combining_after_it", L"e\u03015", 2, 80, 80, {0, 4}},
        RewrapCase{"combining_on_it", L"e\u03015", 1, 80, 80, {0, 4}},
        // A mark after a character that fills the row: the cursor on it is
        // on the next character, on the next row.
        RewrapCase{"combining_at_a_rows_end", ONES_17.substr(1) + L"e\u03015", 17, 20, 20, {1, 0}},
        RewrapCase{"composed", L"\u00e95", 1, 80, 80, {0, 4}},
        RewrapCase{"czech_letters", L"\u010d\u00e15", 2, 80, 80, {0, 5}},
        RewrapCase{"emoji", L"\U0001f6001", 1, 80, 80, {0, 5}},
        // 40 quoted controls, two columns each, over three rows of 40.
        RewrapCase{"controls_over_rows", L"1" + std::wstring(40, L'\x01'), 41, 40, 40, {2, 4}},
        RewrapCase{"control_as_caret",
                   L"1\x01"
                   L"2",
                   2,
                   80,
                   80,
                   {0, 6}},
        RewrapCase{"delete_as_caret",
                   L"\x7f"
                   L"2",
                   1,
                   80,
                   80,
                   {0, 5}},
        RewrapCase{"tab_to_its_stop", L"\t5", 1, 80, 80, {0, 8}},
        RewrapCase{"tab_at_a_stop", L"12345\t5", 6, 80, 80, {0, 16}},
        RewrapCase{"byte_stand_in_escaped", std::wstring{standing_for(0xc4), L'5'}, 1, 80, 80, {0, 10}},
        RewrapCase{"not_printable_beyond_ffff",
                   L"\U0010ffff"
                   L"5",
                   1,
                   80,
                   80,
                   {0, 11}},
        RewrapCase{"not_printable_at_ffff",
                   L"\uffff"
                   L"5",
                   1,
                   80,
                   80,
                   {0, 10}},
        RewrapCase{"escape_rewrapped", std::wstring{L'1', standing_for(0xc4), L'5'}, 2, 80, 5, {2, 1}},
        RewrapCase{"one_column", L"12", 2, 80, 1, {4, 1}},
        // At 2 columns 数 fills a row: a blank before it where it does not
        // start one.
        RewrapCase{"wide_at_two_columns", L"\u6570", 0, 2, 5, {1, 0}},
        // A quoted line end starts a row with no blank before it.
        RewrapCase{"line_end", L"1\n2", 3, 80, 80, {1, 1}}, RewrapCase{"line_end_last", L"1\n", 2, 80, 80, {1, 0}}),
    testing::PrintToStringParamName());

struct RedrawCase {
    std::string name;
    std::size_t cursor_row;
    CursorMotion motion;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const RedrawCase& row)
{
    return out << row.name;
}

class RedrawStart : public testing::TestWithParam<RedrawCase> {};

TEST_P(RedrawStart, GoesBackToThePromptsFirstRow)
{
    const RedrawCase& row = GetParam();
    std::array<char, REDRAW_START_LIMIT> written{};
    const std::size_t count = redraw_start(row.cursor_row, row.motion, written);
    EXPECT_EQ(row.expected, std::string_view(written.data(), count));
}

const CursorMotion ANSI{.up = "\x1b[A", .clear_down = "\x1b[J", .clear_line = "\x1b[K", .right = "\x1b[C"};
const CursorMotion DUMB{};

INSTANTIATE_TEST_SUITE_P(
    LineLayout, RedrawStart,
    testing::Values(RedrawCase{"on_the_prompts_row", 0, ANSI, "\r\x1b[K\x1b[C\x1b[J\r"},
                    RedrawCase{"two_rows_below", 2, ANSI, "\r\x1b[A\x1b[A\x1b[K\x1b[C\x1b[J\r"},
                    RedrawCase{"terminfo_strings",
                               1,
                               {.up = "\x1bM", .clear_down = "\x1b[0J", .clear_line = "", .right = ""},
                               "\r\x1bM\x1b[0J"},
                    RedrawCase{"no_right",
                               1,
                               {.up = "\x1b[A", .clear_down = "\x1b[J", .clear_line = "\x1b[K", .right = ""},
                               "\r\x1b[A\x1b[J"},
                    RedrawCase{"dumb_on_the_prompts_row", 0, DUMB, "\r"}, RedrawCase{"dumb_below", 3, DUMB, "\r\n"},
                    RedrawCase{
                        "no_clear", 1, {.up = "\x1b[A", .clear_down = "", .clear_line = "", .right = ""}, "\r\n"},
                    RedrawCase{"no_up", 1, {.up = "", .clear_down = "\x1b[J", .clear_line = "", .right = ""}, "\r\n"}),
    testing::PrintToStringParamName());

TEST(LineLayout, PutsAWideCharacterFirstOnTheFirstRow)
{
    const InUtf8Locale locale;
    ASSERT_TRUE(locale.there());
    const ScreenPosition cursor = cursor_after_rewrap({}, std::wstring_view(L"\u6570"), 0, 80, 1);
    EXPECT_EQ(0U, cursor.row);
    EXPECT_EQ(0U, cursor.column);
}

TEST(LineLayout, RedrawStartFillsItsLimitAndNoMore)
{
    std::array<char, REDRAW_START_LIMIT> written{};
    // One-byte strings: 1 + 1,022 ups + 1 fill it exactly.
    EXPECT_EQ(REDRAW_START_LIMIT,
              redraw_start(100000, {.up = "U", .clear_down = "C", .clear_line = "", .right = ""}, written));
    // An up that just fits once, beside the carriage return and the clear.
    const std::string up(REDRAW_START_LIMIT - 4, 'U');
    EXPECT_EQ(REDRAW_START_LIMIT,
              redraw_start(5, {.up = up, .clear_down = "\x1b[J", .clear_line = "", .right = ""}, written));
    // Strings that do not fit are as good as none.
    const std::string clear(REDRAW_START_LIMIT, 'C');
    EXPECT_EQ(2U, redraw_start(5, {.up = "\x1b[A", .clear_down = clear, .clear_line = "", .right = ""}, written));
    EXPECT_EQ(2U, redraw_start(5, {.up = up + "U", .clear_down = "\x1b[J", .clear_line = "", .right = ""}, written));
}

TEST(LineLayout, RedrawStartKeepsWithinItsLimit)
{
    std::array<char, REDRAW_START_LIMIT> written{};
    const std::size_t count = redraw_start(100000, ANSI, written);
    ASSERT_LE(count, REDRAW_START_LIMIT);
    const std::string_view start(written.data(), count);
    EXPECT_EQ('\r', start.front());
    EXPECT_TRUE(start.ends_with("\x1b[K\x1b[C\x1b[J\r"));
    // As many rows up as fit, which is more than a screen has.
    EXPECT_EQ((REDRAW_START_LIMIT - 11) / 3, (count - 11) / 3);
}

} // namespace
} // namespace rovnice
