// Where the line editor draws the line, where a rewrapping terminal then has
// the cursor, and the way back to the prompt's first row.
#include "line_layout.hpp"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <optional>

namespace rovnice {
namespace {

// Cells placed one after another in rows `width` columns wide, as a terminal
// with automatic margins places them; `next.column` equals `width` where a
// row is full and the next cell goes to the next row.
struct Rows {
    std::size_t width = 1;
    ScreenPosition next;
};

// Places a cell `columns` wide: on the next row where it does not fit this
// one (a combining character, no columns wide, stays with the cell before).
// Where it starts.
ScreenPosition place(Rows& rows, std::size_t columns)
{
    if (rows.next.column + columns > rows.width && rows.next.column > 0) {
        rows.next = {.row = rows.next.row + 1, .column = 0};
    }
    const ScreenPosition start = rows.next;
    rows.next.column += columns;
    return start;
}

// The columns wcwidth gives a character it can draw, none for the others.
std::size_t columns_of(wchar_t character)
{
    const int columns = wcwidth(character);
    return columns < 0 ? 0 : static_cast<std::size_t>(columns);
}

// The editor's drawing at its width, and the terminal's rows at its own, fed
// the same cells; the cursor's place once a cell of the cursor's character
// has been put there.
struct Drawing {
    std::size_t editor_width = 1;
    std::size_t editor_column = 0;
    bool editor_wrapped = false; // the last cell filled the editor's row
    Rows terminal;
    bool cursor_next = false;
    std::optional<ScreenPosition> cursor;
};

// A cell `columns` wide on both, the editor going to its next row at once
// where the cell fills its row. Where the terminal puts it.
ScreenPosition put_cell(Drawing& drawing, std::size_t columns)
{
    drawing.editor_column += columns;
    drawing.editor_wrapped = drawing.editor_column >= drawing.editor_width;
    if (drawing.editor_wrapped) {
        drawing.editor_column = 0;
    }
    return place(drawing.terminal, columns);
}

// A character's cell as libedit's re_putc draws it: one too wide for the rest
// of the editor's row comes after blanks to the row's end.
void draw_cell(Drawing& drawing, wchar_t character)
{
    const std::size_t columns = columns_of(character);
    while (columns <= drawing.editor_width && drawing.editor_column + columns > drawing.editor_width) {
        put_cell(drawing, 1);
    }
    const ScreenPosition start = put_cell(drawing, columns);
    if (drawing.cursor_next && columns > 0) {
        drawing.cursor = start;
        drawing.cursor_next = false;
    }
}

// A character of the line, as libedit's re_addc draws it.
void draw_character(Drawing& drawing, wchar_t character)
{
    if (character == L'\t') {
        do {
            draw_cell(drawing, L' ');
        } while (drawing.editor_column % 8 != 0);
        return;
    }
    if (character == L'\n') {
        // The next row on both, with no cell.
        drawing.editor_column = 0;
        drawing.editor_wrapped = false;
        drawing.terminal.next = {.row = drawing.terminal.next.row + 1, .column = 0};
        return;
    }
    if (character < 0x100 && std::iswcntrl(static_cast<wint_t>(character)) != 0) {
        draw_cell(drawing, L'^');
        draw_cell(drawing, character == 0x7f ? L'?' : static_cast<wchar_t>(character | 0x40));
        return;
    }
    if (std::iswprint(static_cast<wint_t>(character)) != 0) {
        draw_cell(drawing, character);
        return;
    }
    // \U+ and four hexadecimal digits, five beyond U+FFFF.
    const std::size_t digits = static_cast<unsigned long>(character) > 0xffff ? 5 : 4;
    for (std::size_t index = 0; index < 3 + digits; ++index) {
        draw_cell(drawing, L'0');
    }
}

} // namespace

ScreenPosition cursor_after_rewrap(std::span<const wchar_t> prompt, std::span<const wchar_t> line, std::size_t cursor,
                                   std::size_t drawn_width, std::size_t new_width)
{
    Drawing drawing;
    drawing.editor_width = std::max<std::size_t>(drawn_width, 1);
    drawing.terminal.width = std::max<std::size_t>(new_width, 1);
    // The prompt's characters go to re_putc as they are.
    for (const wchar_t character : prompt) {
        draw_cell(drawing, character);
    }
    for (std::size_t index = 0; index < line.size(); ++index) {
        drawing.cursor_next = drawing.cursor_next || index == cursor;
        draw_character(drawing, line[index]);
    }
    drawing.cursor_next = drawing.cursor_next || cursor >= line.size();
    // A text that ends at the editor's row's end: libedit moves on to the
    // next row by writing a blank there.
    if (drawing.editor_wrapped) {
        draw_cell(drawing, L' ');
    }
    // After the last cell, on the row that holds it where that row is full.
    return drawing.cursor.value_or(drawing.terminal.next);
}

std::size_t redraw_start(std::size_t cursor_row, const CursorMotion& motion, std::span<char, REDRAW_START_LIMIT> out)
{
    out[0] = '\r';
    const bool aside = !motion.clear_line.empty() && !motion.right.empty();
    // The clearing: the row, then from its second column down, and back to its start.
    const std::size_t clearing =
        motion.clear_down.size() + (aside ? motion.clear_line.size() + motion.right.size() + 1 : 0);
    const std::size_t room = REDRAW_START_LIMIT - 1 - std::min(REDRAW_START_LIMIT - 1, clearing);
    if (motion.up.empty() || motion.clear_down.empty() || motion.up.size() > room) {
        out[1] = '\n';
        return cursor_row > 0 ? 2 : 1;
    }
    auto end = out.begin() + 1;
    for (std::size_t row = 0; row < std::min(cursor_row, room / motion.up.size()); ++row) {
        end = std::copy(motion.up.begin(), motion.up.end(), end);
    }
    if (aside) {
        end = std::copy(motion.clear_line.begin(), motion.clear_line.end(), end);
        end = std::copy(motion.right.begin(), motion.right.end(), end);
    }
    end = std::copy(motion.clear_down.begin(), motion.clear_down.end(), end);
    if (aside) {
        *end++ = '\r';
    }
    return static_cast<std::size_t>(end - out.begin());
}

} // namespace rovnice
