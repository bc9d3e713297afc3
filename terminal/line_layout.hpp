// The line on the screen: where the line editor draws the prompt and the
// line's characters, where a terminal that rewraps its lines at a new width
// then has the cursor, and what takes the cursor back to the prompt's first
// row so that the prompt and the line are drawn again once.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace rovnice {

// A row and a column of the screen, counted from 0 from the prompt's start.
struct ScreenPosition {
    std::size_t row = 0;
    std::size_t column = 0;
};

// The cursor's place, from the prompt's start, on a terminal `new_width`
// columns wide that shows what the editor drew at `drawn_width` (both at
// least 1), rewrapped there (the terminal keeps the cursor on its
// character). The editor draws as libedit does: a character in the columns
// wcwidth gives it (a combining one in none, as Debian 12's libedit has it;
// later ones give it a column of their own), a wide one that does not fit
// the row's end on the next, the rest of the row filled with blanks; a
// control character as ^A, any other it cannot draw as \U+DCC4; a tab up to
// the next multiple of 8; and where the text ends at a row's end, one blank
// on the next row, on which the cursor stands (libedit writes it where the
// terminal's terminfo says it wraps late, as xterm's, tmux's and the Linux
// console's do). `cursor` counts the line's
// characters before the cursor.
[[nodiscard]] ScreenPosition cursor_after_rewrap(std::span<const wchar_t> prompt, std::span<const wchar_t> line,
                                                 std::size_t cursor, std::size_t drawn_width, std::size_t new_width);

// The terminal's own strings, from its terminfo entry, for a cursor one row
// up, for clearing from the cursor to the end of the screen, for clearing to
// the end of the line and for a cursor one column right; any empty where it
// has none (TERM=dumb).
struct CursorMotion {
    std::string_view up;         // cppcheck-suppress unusedStructMember
    std::string_view clear_down; // cppcheck-suppress unusedStructMember
    std::string_view clear_line; // cppcheck-suppress unusedStructMember
    std::string_view right;      // cppcheck-suppress unusedStructMember
};

// The longest text redraw_start writes.
inline constexpr std::size_t REDRAW_START_LIMIT = 1024;

// What to write before the editor draws the prompt and the line again, the
// cursor `cursor_row` rows below the prompt's first: back to that row's
// start, and everything below it cleared. The clearing starts a column to
// the right, that row cleared first, so that a prompt on the screen's top row
// is not taken for a clear of the whole screen (which tmux, with its
// scroll-on-clear, keeps a copy of in its history); where the terminal cannot
// clear a line or move right, it starts at the row's start. Where the terminal cannot move up,
// only a carriage return where the cursor is on the prompt's row, and there
// the drawing covers what it drew before; a new line where it is not. Its
// count of bytes, put at the start of `out`. The rows up are as many as fit
// there: 340 of ANSI's three-byte up, more than a screen usually has.
[[nodiscard]] std::size_t redraw_start(std::size_t cursor_row, const CursorMotion& motion,
                                       std::span<char, REDRAW_START_LIMIT> out);

} // namespace rovnice
