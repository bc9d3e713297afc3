// Line editing by libedit: its emacs keys, the lines typed in this run for Up
// and Down, and its signal handlers, which give the terminal its own mode back
// before Ctrl-C or Ctrl-Z takes its usual course; after fg the editing starts
// anew, which draws the prompt and the line again.
#include "line_editor.hpp"

#include "descriptors.hpp"

#include <histedit.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <numeric>
#include <span>
#include <type_traits>

namespace rovnice {
namespace {

constexpr unsigned char ESCAPE = 0x1b;
constexpr unsigned char DELETE = 0x7f;

// ASCII stands for itself to the editor, and so does a UTF-8 character
// where the locale is UTF-8. Every other byte from 0x80 up stands as a
// character beyond the editor's key map, which it inserts as it is (such a
// byte would otherwise be Alt with a key), and which no UTF-8 sequence gives:
// U+DC80 to U+DCFF are surrogates. The editor gives back the same bytes.
constexpr wchar_t OUTSIDE_ASCII = 0xdc00;

wchar_t widened(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x80 ? static_cast<wchar_t>(value) : static_cast<wchar_t>(OUTSIDE_ASCII + value);
}

bool stands_for_a_byte(wchar_t character)
{
    return character >= OUTSIDE_ASCII + 0x80 && character <= OUTSIDE_ASCII + 0xff;
}

// Puts the bytes a character stands for at the start of `free`: their count,
// 0 where they do not fit.
std::size_t narrowed(wchar_t character, std::span<char> free)
{
    const auto code = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<wchar_t>>(character));
    std::array<std::uint32_t, 4> bytes{};
    std::size_t count = 1;
    if (code < 0x80) {
        bytes[0] = code;
    } else if (stands_for_a_byte(character)) {
        bytes[0] = code - static_cast<std::uint32_t>(OUTSIDE_ASCII);
    } else if (code < 0x800) {
        bytes = {0xc0 | (code >> 6), 0x80 | (code & 0x3f)};
        count = 2;
    } else if (code < 0x10000) {
        bytes = {0xe0 | (code >> 12), 0x80 | ((code >> 6) & 0x3f), 0x80 | (code & 0x3f)};
        count = 3;
    } else {
        bytes = {0xf0 | (code >> 18), 0x80 | ((code >> 12) & 0x3f), 0x80 | ((code >> 6) & 0x3f), 0x80 | (code & 0x3f)};
        count = 4;
    }
    if (count > free.size()) {
        return 0;
    }
    std::transform(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count), free.begin(),
                   [](std::uint32_t byte) { return static_cast<char>(static_cast<unsigned char>(byte)); });
    return count;
}

// The bytes a UTF-8 character of this lead byte has after it, and the range
// of the first of them (which rules out overlong forms, surrogates and
// numbers beyond U+10FFFF); none for a byte that leads no character.
struct Utf8Lead {
    std::size_t following = 0;
    unsigned int low = 0x80;
    unsigned int high = 0xbf;
};

Utf8Lead utf8_lead(unsigned char byte)
{
    if (byte >= 0xc2 && byte <= 0xdf) {
        return {.following = 1};
    }
    if (byte >= 0xe0 && byte <= 0xef) {
        return {.following = 2, .low = byte == 0xe0 ? 0xa0U : 0x80U, .high = byte == 0xed ? 0x9fU : 0xbfU};
    }
    if (byte >= 0xf0 && byte <= 0xf4) {
        return {.following = 3, .low = byte == 0xf0 ? 0x90U : 0x80U, .high = byte == 0xf4 ? 0x8fU : 0xbfU};
    }
    return {};
}

// The environment's LC_CTYPE where its characters are UTF-8, made the
// thread's own while it lives; nothing where they are not.
class Utf8Locale {
  public:
    Utf8Locale() : locale_(newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr)))
    {
        if (locale_ == nullptr) {
            return;
        }
        if (std::strcmp(nl_langinfo_l(CODESET, locale_), "UTF-8") != 0) {
            freelocale(locale_);
            locale_ = nullptr;
            return;
        }
        previous_ = uselocale(locale_);
    }
    ~Utf8Locale()
    {
        if (locale_ != nullptr) {
            uselocale(previous_);
            freelocale(locale_);
        }
    }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;
    Utf8Locale(Utf8Locale&&) = delete;
    Utf8Locale& operator=(Utf8Locale&&) = delete;

    [[nodiscard]] bool in_use() const { return locale_ != nullptr; }

  private:
    locale_t locale_;
    locale_t previous_ = nullptr;
};

// The terminal's width in columns, 0 where it cannot tell.
std::size_t terminal_width()
{
    winsize size{};
    return ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0; // NOLINT(cppcoreguidelines-pro-type-vararg)
}

// The columns libedit draws a character in: \U+DCC4 for a byte it stands
// for, ^A for a control character, and as the locale says for the others.
std::size_t drawn_width(wchar_t character)
{
    constexpr std::size_t ESCAPED_BYTE = 7;
    constexpr std::size_t CONTROL = 2;
    if (stands_for_a_byte(character)) {
        return ESCAPED_BYTE;
    }
    if (character < 0x20 || character == 0x7f) {
        return CONTROL;
    }
    const int width = wcwidth(character);
    return width < 0 ? 1 : static_cast<std::size_t>(width);
}

std::size_t length_of(const LineInfoW& line)
{
    return static_cast<std::size_t>(line.lastchar - line.buffer);
}

} // namespace

editline* LineEditor::started_editor()
{
    // libedit takes UTF-8 where the locale has it when it starts, and draws
    // characters by the locale whenever it edits.
    const Utf8Locale locale;
    return el_init("rovnice", stdin, stdout, stderr);
}

bool LineEditor::available()
{
    return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
}

// libedit's interface is variadic.
// NOLINTBEGIN(cppcoreguidelines-pro-type-vararg)
LineEditor::LineEditor() : utf8_(Utf8Locale().in_use()), editor_(started_editor()), history_(history_winit())
{
    if (editor_ == nullptr || history_ == nullptr) {
        return;
    }
    HistEventW event{};
    history_w(history_, &event, H_SETSIZE, HISTORY_SIZE);
    history_w(history_, &event, H_SETUNIQUE, 1);
    el_wset(editor_, EL_CLIENTDATA, this);
    el_wset(editor_, EL_EDITOR, L"emacs");
    el_wset(editor_, EL_SIGNAL, 1);
    el_wset(editor_, EL_PROMPT, &LineEditor::prompt_of);
    el_wset(editor_, EL_GETCFN, &LineEditor::read_character);
    el_wset(editor_, EL_HIST, history_w, history_);
    // Ctrl-D on an empty line ends the input without a mark on the screen,
    // as at a terminal without line editing; elsewhere it deletes.
    el_wset(editor_, EL_ADDFN, L"rovnice-end-or-delete", L"End the input, or delete the next character",
            &LineEditor::end_or_delete);
    el_wset(editor_, EL_BIND, L"^D", L"rovnice-end-or-delete", nullptr);
}

LineEditor::~LineEditor()
{
    if (editor_ != nullptr) {
        el_end(editor_);
    }
    if (history_ != nullptr) {
        history_wend(history_);
    }
}

long LineEditor::read_line(std::string_view prompt, std::span<char> line)
{
    if (editor_ == nullptr || history_ == nullptr) {
        errno = ENOMEM; // libedit could not start
        return -1;
    }
    width_ = terminal_width();
    const std::string_view drawn = prompt.substr(0, PROMPT_LIMIT);
    std::transform(drawn.begin(), drawn.end(), prompt_.begin(), widened);
    prompt_[drawn.size()] = L'\0';
    key_state_ = KeyState::Plain;

    int count = 0;
    const Utf8Locale locale;
    const wchar_t* typed = el_wgets(editor_, &count);
    // A signal ended the editing (Ctrl-Z, then fg, or a resize): it starts
    // again with the line as it was, which draws the prompt and the line
    // anew and gives libedit's handlers back for the next Ctrl-Z.
    while (typed == nullptr && interrupted_) {
        interrupted_ = false;
        el_wpush(editor_, interrupted_line_.data());
        typed = el_wgets(editor_, &count);
    }
    if (typed == nullptr || count <= 0) {
        // libedit restores the terminal's mode after the failed read: the
        // error is the read's. It fails on a read of 0 bytes too (a hang-up),
        // which ends the input as Ctrl-D on an empty line does.
        if (count < 0 && read_error_ != 0) {
            errno = read_error_;
        }
        return count < 0 && !input_ended_ ? -1 : 0;
    }
    const std::span<const wchar_t> accepted(typed, static_cast<std::size_t>(count));
    std::size_t written = 0;
    for (const wchar_t character : accepted) {
        written += narrowed(character, line.subspan(written));
    }

    // The line without its LF, for Up and Down.
    const std::span<const wchar_t> kept = accepted.first(accepted.size() - (accepted.back() == L'\n' ? 1 : 0));
    if (!kept.empty() && kept.size() <= LINE_LIMIT) {
        std::array<wchar_t, LINE_LIMIT + 1> remembered{};
        std::copy(kept.begin(), kept.end(), remembered.begin());
        HistEventW event{};
        history_w(history_, &event, H_ENTER, remembered.data());
    }
    return static_cast<long>(written);
}
// NOLINTEND(cppcoreguidelines-pro-type-vararg)

unsigned char LineEditor::end_or_delete(editline* editor, int /*key*/)
{
    const LineInfoW& line = *el_wline(editor);
    if (line.buffer == line.lastchar) {
        return CC_EOF;
    }
    if (line.cursor == line.lastchar) {
        return CC_ERROR;
    }
    el_cursor(editor, 1);
    el_deletestr(editor, 1);
    return CC_REFRESH;
}

wchar_t* LineEditor::prompt_of(editline* editor)
{
    void* data = nullptr;
    el_wget(editor, EL_CLIENTDATA, &data); // NOLINT(cppcoreguidelines-pro-type-vararg)
    return static_cast<LineEditor*>(data)->prompt_.data();
}

int LineEditor::read_character(editline* editor, wchar_t* character)
{
    void* data = nullptr;
    el_wget(editor, EL_CLIENTDATA, &data); // NOLINT(cppcoreguidelines-pro-type-vararg)
    LineEditor& self = *static_cast<LineEditor*>(data);
    self.keep_within_limit();
    while (true) {
        unsigned char byte = 0;
        if (const int status = self.next_byte(byte); status != 1) {
            return status;
        }
        if (byte == ESCAPE && self.key_state_ == KeyState::Plain) {
            // Alt with a digit (ESC, then the digit) starts a repeat count, which
            // the digits after it extend to up to a million: the key goes whole.
            unsigned char next = 0;
            if (const int status = self.next_byte(next); status != 1) {
                return status;
            }
            if (next >= '0' && next <= '9') {
                continue;
            }
            self.read_ahead(std::span(&next, 1));
        }
        wchar_t typed = widened(static_cast<char>(byte));
        if (self.utf8_ && byte >= 0x80) {
            if (const int status = self.utf8_character(byte, typed); status != 1) {
                return status;
            }
        }
        if (!self.dropped(byte)) {
            *character = typed;
            return 1;
        }
    }
}

int LineEditor::next_byte(unsigned char& byte)
{
    if (ahead_count_ > 0) {
        byte = ahead_[0];
        std::copy(ahead_.begin() + 1, ahead_.end(), ahead_.begin());
        --ahead_count_;
        return 1;
    }
    char typed = 0;
    const long count = read_input_until_interrupted(&typed, 1);
    // What the last read gave, which read_line tells once libedit has failed.
    read_error_ = count < 0 ? errno : 0;
    input_ended_ = count == 0;
    // Only a failed read is interrupted: one of 0 bytes leaves errno as it
    // was, perhaps EINTR from a stop before it.
    if (count < 0 && errno == EINTR) {
        keep_interrupted_line();
        if (const std::size_t width = terminal_width(); width != width_ && width > 0) {
            clear_drawn_line(width);
            width_ = width;
        }
        errno = EINTR;
        return -1;
    }
    if (count <= 0) {
        return count < 0 ? -1 : 0;
    }
    byte = static_cast<unsigned char>(typed);
    return 1;
}

void LineEditor::read_ahead(std::span<const unsigned char> bytes)
{
    // Bytes read ahead go before those still to be given.
    std::copy_backward(ahead_.begin(), ahead_.begin() + static_cast<std::ptrdiff_t>(ahead_count_),
                       ahead_.begin() + static_cast<std::ptrdiff_t>(ahead_count_ + bytes.size()));
    std::copy(bytes.begin(), bytes.end(), ahead_.begin());
    ahead_count_ += bytes.size();
}

int LineEditor::utf8_character(unsigned char lead, wchar_t& character)
{
    const Utf8Lead expected = utf8_lead(lead);
    std::array<unsigned char, 3> following{};
    auto code = static_cast<std::uint32_t>(lead & (0x3f >> expected.following));
    for (std::size_t index = 0; index < expected.following; ++index) {
        if (const int status = next_byte(following[index]); status != 1) {
            return status;
        }
        const unsigned int low = index == 0 ? expected.low : 0x80;
        const unsigned int high = index == 0 ? expected.high : 0xbf;
        if (following[index] < low || following[index] > high) {
            read_ahead(std::span(following).first(index + 1));
            return 1;
        }
        code = (code << 6) | (following[index] & 0x3fU);
    }
    if (expected.following > 0) {
        character = static_cast<wchar_t>(code);
    }
    return 1;
}

void LineEditor::keep_within_limit()
{
    // What one key adds beyond the limit (a yank, a quoted character) goes
    // before the next key is read, so that the line, and what is killed from
    // it and yanked again, stays within twice the limit.
    const LineInfoW& line = *el_wline(editor_);
    const std::size_t length = length_of(line);
    if (length <= LINE_LIMIT) {
        return;
    }
    const auto cursor = static_cast<std::size_t>(line.cursor - line.buffer);
    el_cursor(editor_, static_cast<int>(length - cursor));
    el_deletestr(editor_, static_cast<int>(length - LINE_LIMIT));
    el_cursor(editor_, -static_cast<int>(LINE_LIMIT - std::min(cursor, LINE_LIMIT)));
}

void LineEditor::clear_drawn_line(std::size_t width)
{
    // The terminal has wrapped what it shows anew at its new width, the
    // cursor kept on its character: back to the start of the prompt, and
    // everything after it cleared, so that the editing, started again, draws
    // the prompt and the line once.
    const LineInfoW& line = *el_wline(editor_);
    const std::span<const wchar_t> before_cursor(line.buffer, line.cursor);
    const std::size_t columns =
        std::accumulate(before_cursor.begin(), before_cursor.end(), std::wcslen(prompt_.data()),
                        [](std::size_t sum, wchar_t character) { return sum + drawn_width(character); });
    // Carriage return, up as many rows as the cursor is below the prompt's
    // start (none without a row to go up), and clear to the end of the screen.
    std::array<char, 32> moves{'\r', '\x1b', '['};
    std::span<char> free = std::span(moves).subspan(3);
    const std::size_t rows = columns / width;
    std::size_t length = 1;
    if (rows > 0) {
        const std::size_t digits =
            static_cast<std::size_t>(std::to_chars(free.data(), free.data() + free.size(), rows).ptr - free.data());
        free[digits] = 'A';
        length = 3 + digits + 1;
    }
    const std::string_view clear = "\x1b[J";
    std::copy(clear.begin(), clear.end(), moves.begin() + static_cast<std::ptrdiff_t>(length));
    static_cast<void>(write_output(moves.data(), length + clear.size()));
}

void LineEditor::keep_interrupted_line()
{
    // The line's characters, then as many Ctrl-B (back one character) as put
    // the cursor where it was, typed again when the editing starts anew.
    constexpr wchar_t BACK = 0x02;
    const LineInfoW& line = *el_wline(editor_);
    const std::size_t length = std::min(length_of(line), LINE_LIMIT);
    const auto cursor = std::min(static_cast<std::size_t>(line.cursor - line.buffer), length);
    auto* const end = std::copy_n(line.buffer, length, interrupted_line_.begin());
    *std::fill_n(end, length - cursor, BACK) = L'\0';
    interrupted_ = true;
}

bool LineEditor::dropped(unsigned char byte)
{
    // A key other than a character arrives as ESC, then '[' or 'O', then
    // parameters and a final byte from '@' to '~'; ESC and one other byte is
    // a key with Alt (Meta). A full line takes no more printable characters.
    const KeyState state = key_state_;
    switch (state) {
    case KeyState::Plain:
        key_state_ = byte == ESCAPE ? KeyState::Escape : KeyState::Plain;
        break;
    case KeyState::Escape:
        key_state_ = (byte == '[' || byte == 'O') ? KeyState::Sequence : KeyState::Plain;
        break;
    case KeyState::Sequence:
        key_state_ = (byte >= '@' && byte <= '~') ? KeyState::Plain : KeyState::Sequence;
        break;
    }
    const bool printable = byte >= ' ' && byte != DELETE;
    return state == KeyState::Plain && printable && length_of(*el_wline(editor_)) >= LINE_LIMIT;
}

} // namespace rovnice
