// Line editing by libedit: its emacs keys, with the keys of BOUND_KEYS over
// them; the lines typed in this run for Up and Down; and its signal handlers,
// which give the terminal its own mode back before Ctrl-C or Ctrl-Z takes its
// usual course. After fg or a resize the editing starts anew from the
// prompt's first row, which draws the prompt and the line again, once.
#include "line_editor.hpp"

#include "descriptors.hpp"
#include "line_layout.hpp"
#include "utf8.hpp"

#include <histedit.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <utility>

namespace rovnice {
namespace {

constexpr unsigned char ESCAPE = 0x1b;
constexpr unsigned char DELETE = 0x7f;

// The environment's LC_CTYPE where its characters are UTF-8; null where they
// are not.
locale_t utf8_locale()
{
    locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale != nullptr && std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") != 0) {
        freelocale(locale);
        return nullptr;
    }
    return locale;
}

// Makes a locale the thread's own while it lives, where there is one.
class LocaleInUse {
  public:
    explicit LocaleInUse(void* locale)
        : previous_(locale != nullptr ? uselocale(static_cast<locale_t>(locale)) : static_cast<locale_t>(nullptr))
    {
    }
    ~LocaleInUse()
    {
        if (previous_ != nullptr) {
            uselocale(previous_);
        }
    }
    LocaleInUse(const LocaleInUse&) = delete;
    LocaleInUse& operator=(const LocaleInUse&) = delete;
    LocaleInUse(LocaleInUse&&) = delete;
    LocaleInUse& operator=(LocaleInUse&&) = delete;

  private:
    locale_t previous_;
};

// The terminal's width in columns, 0 where it cannot tell.
std::size_t terminal_width()
{
    winsize size{};
    return ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0; // NOLINT(cppcoreguidelines-pro-type-vararg)
}

// libedit's interface is variadic.
// NOLINTBEGIN(cppcoreguidelines-pro-type-vararg)

// The columns libedit draws in: the terminal's, or its terminfo entry's where
// the terminal tells none, and 80 where that is less than 2.
std::size_t editor_width(editline* editor)
{
    int columns = 0;
    el_wget(editor, EL_GETTC, "co", &columns);
    return columns > 0 ? static_cast<std::size_t>(columns) : 1;
}

// A string of the terminal's terminfo entry, empty where it has none.
std::string_view terminal_string(editline* editor, const char* name)
{
    const char* value = nullptr;
    el_wget(editor, EL_GETTC, name, &value);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// NOLINTEND(cppcoreguidelines-pro-type-vararg)

std::span<const wchar_t> text_of(const LineInfoW& line)
{
    return {line.buffer, line.lastchar};
}

std::size_t cursor_of(const LineInfoW& line)
{
    return static_cast<std::size_t>(line.cursor - line.buffer);
}

// The characters from the cursor to the edge of the whole character after it
// (forward) or before it (back, as a negative count): 0 at the line's end.
int character_step(editline* editor, bool forward)
{
    const LineInfoW& line = *el_wline(editor);
    const std::size_t cursor = cursor_of(line);
    return forward ? static_cast<int>(character_end(text_of(line), cursor) - cursor)
                   : -static_cast<int>(cursor - character_start(text_of(line), cursor));
}

LineEditor& editor_of(editline* editor)
{
    void* data = nullptr;
    el_wget(editor, EL_CLIENTDATA, &data); // NOLINT(cppcoreguidelines-pro-type-vararg)
    return *static_cast<LineEditor*>(data);
}

// Moves the cursor to where `place` says.
unsigned char move_to(editline* editor, std::size_t (*place)(std::span<const wchar_t>, std::size_t))
{
    const LineInfoW& line = *el_wline(editor);
    const std::size_t cursor = cursor_of(line);
    const std::size_t to = place(text_of(line), cursor);
    if (to == cursor) {
        return CC_ERROR;
    }
    el_cursor(editor, static_cast<int>(to) - static_cast<int>(cursor));
    return CC_REFRESH;
}

} // namespace

editline* LineEditor::started_editor(void* utf8_locale)
{
    // libedit takes UTF-8 where the locale has it when it starts, and draws
    // characters by the locale whenever it edits.
    const LocaleInUse locale(utf8_locale);
    return el_init("rovnice", stdin, stdout, stderr);
}

bool LineEditor::available()
{
    return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
}

// libedit's interface is variadic.
// NOLINTBEGIN(cppcoreguidelines-pro-type-vararg)
LineEditor::LineEditor() : utf8_locale_(utf8_locale()), editor_(started_editor(utf8_locale_)), history_(history_winit())
{
    if (editor_ == nullptr || history_ == nullptr) {
        return;
    }
    HistEventW event{};
    history_w(history_, &event, H_SETSIZE, HISTORY_SIZE);
    history_w(history_, &event, H_SETUNIQUE, 1);
    el_wset(editor_, EL_CLIENTDATA, this);
    el_wset(editor_, EL_EDITOR, L"emacs");
    // libedit's redraw by inserting and deleting characters in place leaves
    // the cursor a column off where wide characters follow it; without the
    // terminal's insert and delete capabilities it rewrites the rest of the
    // line instead, as at a terminal that has none.
    for (const wchar_t* capability : {L"im", L"ei", L"ic", L"IC", L"dc", L"DC", L"dm", L"ed"}) {
        el_wset(editor_, EL_SETTC, capability, L"", nullptr);
    }
    el_wset(editor_, EL_SIGNAL, 1);
    el_wset(editor_, EL_PROMPT, &LineEditor::prompt_of);
    el_wset(editor_, EL_GETCFN, &LineEditor::read_character);
    el_wset(editor_, EL_HIST, history_w, history_);
    bind_keys();
}

void LineEditor::bind_keys()
{
    // U+0080 to U+00FF (á, é, §, a no-break space) insert themselves:
    // libedit's key map would take them for keys with Meta, which arrive here
    // as ESC and the key instead.
    for (wchar_t character = 0x80; character <= 0xff; ++character) {
        const std::array<wchar_t, 2> key{character, L'\0'};
        el_wset(editor_, EL_BIND, key.data(), L"ed-insert", nullptr);
    }
    struct Command {
        const wchar_t* name;
        const wchar_t* help;
        unsigned char (*function)(editline*, int);
    };
    const std::array<Command, 12> commands{{
        {BACKWARD_CHARACTER, L"Move back a whole character", &LineEditor::backward_character},
        {FORWARD_CHARACTER, L"Move forward a whole character", &LineEditor::forward_character},
        {RUB_OUT_CHARACTER, L"Rub out the whole character before the cursor", &LineEditor::rub_out_character},
        {DELETE_CHARACTER, L"Delete the whole character at the cursor", &LineEditor::delete_character},
        // Ctrl-D on an empty line ends the input without a mark on the
        // screen, as at a terminal without line editing.
        {END_OR_DELETE, L"End the input, or delete the character at the cursor", &LineEditor::end_or_delete},
        {RUB_OUT_WORD, L"Rub out back to the blank before the word", &LineEditor::rub_out_word},
        {RUB_OUT_ALPHANUMERIC_WORD, L"Rub out the letters and digits before the cursor",
         &LineEditor::rub_out_alphanumeric_word},
        {BACKWARD_WORD, L"Move back to the start of the letters and digits before the cursor",
         &LineEditor::backward_word},
        {FORWARD_WORD, L"Move forward past the letters and digits after the cursor", &LineEditor::forward_word},
        {KILL_TO_START, L"Kill the line before the cursor", &LineEditor::kill_to_start},
        {KILL_TO_END, L"Kill the line from the cursor on", &LineEditor::kill_to_end},
        {YANK, L"Put back what the last kills took", &LineEditor::yank},
    }};
    for (const Command& command : commands) {
        el_wset(editor_, EL_ADDFN, command.name, command.help, command.function);
    }
    for (const KeyBinding& binding : BOUND_KEYS) {
        el_wset(editor_, EL_BIND, binding.keys, binding.command, nullptr);
    }
}

LineEditor::~LineEditor()
{
    if (editor_ != nullptr) {
        el_end(editor_);
    }
    if (history_ != nullptr) {
        history_wend(history_);
    }
    if (utf8_locale_ != nullptr) {
        freelocale(static_cast<locale_t>(utf8_locale_));
    }
}

long LineEditor::read_line(std::string_view prompt, std::span<char> line)
{
    if (editor_ == nullptr || history_ == nullptr) {
        errno = ENOMEM; // libedit could not start
        return -1;
    }
    const std::string_view drawn = prompt.substr(0, PROMPT_LIMIT);
    std::transform(drawn.begin(), drawn.end(), prompt_.begin(), widened);
    prompt_[drawn.size()] = L'\0';
    key_state_ = KeyState::Plain;
    quoting_ = false;

    int count = 0;
    const LocaleInUse locale(utf8_locale_);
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
        // error is the read's, or the drawing's that came before it. It
        // fails on a read of 0 bytes too (a hang-up), which ends the input as
        // Ctrl-D on an empty line does.
        if (write_error_ != 0) {
            return 0;
        }
        if (count < 0 && read_error_ != 0) {
            errno = read_error_;
        }
        return count < 0 && !input_ended_ ? -1 : 0;
    }
    const std::span<const wchar_t> accepted(typed, static_cast<std::size_t>(count));
    std::size_t written = 0;
    for (const wchar_t character : accepted) {
        written += encode_utf8(character, line.subspan(written));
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

unsigned char LineEditor::backward_character(editline* editor, int /*key*/)
{
    const int step = character_step(editor, false);
    if (step == 0) {
        return CC_ERROR;
    }
    el_cursor(editor, step);
    return CC_REFRESH;
}

unsigned char LineEditor::forward_character(editline* editor, int /*key*/)
{
    const int step = character_step(editor, true);
    if (step == 0) {
        return CC_ERROR;
    }
    el_cursor(editor, step);
    return CC_REFRESH;
}

unsigned char LineEditor::rub_out_character(editline* editor, int /*key*/)
{
    const int step = character_step(editor, false);
    if (step == 0) {
        return CC_ERROR;
    }
    el_wdeletestr(editor, -step);
    return CC_REFRESH;
}

unsigned char LineEditor::delete_character(editline* editor, int /*key*/)
{
    const int step = character_step(editor, true);
    if (step == 0) {
        return CC_ERROR;
    }
    el_cursor(editor, step);
    el_wdeletestr(editor, step);
    return CC_REFRESH;
}

unsigned char LineEditor::end_or_delete(editline* editor, int key)
{
    const LineInfoW& line = *el_wline(editor);
    if (line.buffer == line.lastchar) {
        return CC_EOF;
    }
    return delete_character(editor, key);
}

unsigned char LineEditor::rub_out_word(editline* editor, int /*key*/)
{
    const LineInfoW& line = *el_wline(editor);
    return editor_of(editor).kill(word_start(text_of(line), cursor_of(line)));
}

unsigned char LineEditor::rub_out_alphanumeric_word(editline* editor, int /*key*/)
{
    const LineInfoW& line = *el_wline(editor);
    return editor_of(editor).kill(alphanumeric_word_start(text_of(line), cursor_of(line)));
}

unsigned char LineEditor::kill_to_start(editline* editor, int /*key*/)
{
    return editor_of(editor).kill(0);
}

unsigned char LineEditor::kill_to_end(editline* editor, int /*key*/)
{
    return editor_of(editor).kill(text_of(*el_wline(editor)).size());
}

unsigned char LineEditor::yank(editline* editor, int /*key*/)
{
    LineEditor& self = editor_of(editor);
    if (self.killed_count_ == 0) {
        return CC_ERROR;
    }
    self.killed_[self.killed_count_] = L'\0';
    el_winsertstr(editor, self.killed_.data());
    return CC_REFRESH;
}

unsigned char LineEditor::kill(std::size_t from)
{
    const LineInfoW& line = *el_wline(editor_);
    const std::span<const wchar_t> text = text_of(line);
    const std::size_t cursor = cursor_of(line);
    if (from == cursor) {
        return CC_ERROR;
    }
    const std::size_t start = std::min(from, cursor);
    const std::size_t end = std::max(from, cursor);
    const std::span<const wchar_t> taken = text.subspan(start, end - start);
    // Joined to what the key just before killed; the buffer keeps as much as
    // it has room for, the nearest to the cursor.
    const bool joined = killed_count_ > 0 && last_kill_key_ + 1 == keys_begun_;
    const std::size_t room = killed_.size() - 1;
    const std::size_t kept = joined ? std::min(killed_count_, room - std::min(room, taken.size())) : 0;
    const std::span<const wchar_t> added = taken.first(std::min(taken.size(), room));
    if (from < cursor) {
        // Killed backward: before what was killed.
        std::copy_backward(killed_.begin(), killed_.begin() + static_cast<std::ptrdiff_t>(kept),
                           killed_.begin() + static_cast<std::ptrdiff_t>(kept + added.size()));
        std::copy(added.begin(), added.end(), killed_.begin());
    } else {
        std::copy(added.begin(), added.end(), killed_.begin() + static_cast<std::ptrdiff_t>(kept));
    }
    killed_count_ = kept + added.size();
    last_kill_key_ = keys_begun_;
    if (from > cursor) {
        el_cursor(editor_, static_cast<int>(end - cursor));
    }
    el_wdeletestr(editor_, static_cast<int>(end - start));
    return CC_REFRESH;
}

unsigned char LineEditor::backward_word(editline* editor, int /*key*/)
{
    return move_to(editor, alphanumeric_word_start);
}

unsigned char LineEditor::forward_word(editline* editor, int /*key*/)
{
    return move_to(editor, alphanumeric_word_end);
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
    // libedit has drawn the prompt, or what the last key changed, and
    // flushed it: where that failed, nothing more is read.
    if (std::ferror(stdout) != 0) {
        self.write_error_ = errno != 0 ? errno : EIO;
        return -1;
    }
    self.keep_within_limit();
    // What libedit has drawn so far it drew at this width; a resize while
    // the next key is awaited changes it.
    self.drawn_width_ = editor_width(editor);
    while (true) {
        unsigned char byte = 0;
        if (const int status = self.next_byte(byte); status != 1) {
            return status;
        }
        // A key after Ctrl-V goes into the line as it is, ESC included.
        const bool quoted = std::exchange(self.quoting_, false);
        if (byte == ESCAPE && self.key_state_ == KeyState::Plain && !quoted) {
            int status = 1;
            const bool key = self.escape_starts_key(status);
            if (status != 1) {
                return status;
            }
            if (!key) {
                continue;
            }
        }
        wchar_t typed = widened(static_cast<char>(byte));
        if (self.utf8_locale_ != nullptr && byte >= 0x80) {
            if (const int status = self.utf8_character(byte, typed); status != 1) {
                return status;
            }
        }
        if (self.takes(byte, typed, quoted)) {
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
        start_again_from_the_prompt();
        errno = EINTR;
        return -1;
    }
    if (count <= 0) {
        return count < 0 ? -1 : 0;
    }
    byte = static_cast<unsigned char>(typed);
    return 1;
}

bool LineEditor::escape_starts_key(int& status)
{
    unsigned char next = 0;
    status = next_byte(next);
    if (status != 1) {
        return false;
    }
    // Alt with a digit (ESC, then the digit) starts a repeat count, which
    // the digits after it extend to up to a million: the key goes whole.
    if (next >= '0' && next <= '9') {
        return false;
    }
    if (next == '[' || next == 'O') {
        return bound_key_sequence(next, status);
    }
    read_ahead(std::span(&next, 1));
    return true;
}

bool LineEditor::bound_key_sequence(unsigned char next, int& status)
{
    // Longer than any bound sequence: the rest is read, not kept.
    constexpr std::size_t KEPT = 8;
    std::array<unsigned char, KEPT> sequence{ESCAPE, next};
    std::size_t length = 2;
    while (true) {
        unsigned char byte = 0;
        status = next_byte(byte);
        if (status != 1) {
            return false;
        }
        const SequenceState state = next_sequence_state(std::span(sequence).first(std::min(length, KEPT)), byte);
        if (state == SequenceState::Broken) {
            // The byte that broke it goes with it (ESC [ then Enter is no
            // key, as in readline), but for an ESC, which starts the next key.
            if (byte == ESCAPE) {
                read_ahead(std::span(&byte, 1));
            }
            return false;
        }
        if (length < KEPT) {
            sequence[length] = byte;
        }
        ++length;
        if (state == SequenceState::Whole) {
            break;
        }
    }
    if (length > KEPT || !bound_sequence(std::span(sequence).first(length))) {
        return false;
    }
    read_ahead(std::span(sequence).subspan(1, length - 1));
    return true;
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
    std::array<unsigned char, 4> bytes{lead};
    std::size_t count = 1;
    while (true) {
        const Utf8Character decoded = decode_utf8(std::span(bytes).first(count));
        if (decoded.status == Utf8Status::Complete) {
            character = static_cast<wchar_t>(decoded.code);
            return 1;
        }
        if (decoded.status == Utf8Status::Invalid || count == bytes.size()) {
            read_ahead(std::span(bytes).subspan(1, count - 1));
            return 1;
        }
        if (const int status = next_byte(bytes[count]); status != 1) {
            return status;
        }
        ++count;
    }
}

void LineEditor::keep_within_limit()
{
    // What one key adds beyond the limit (a yank, a quoted character) goes
    // before the next key is read, so that the line, and what is killed from
    // it and yanked again, stays within twice the limit.
    const LineInfoW& line = *el_wline(editor_);
    const std::size_t length = text_of(line).size();
    if (length <= LINE_LIMIT) {
        return;
    }
    const std::size_t cursor = cursor_of(line);
    el_cursor(editor_, static_cast<int>(length - cursor));
    el_wdeletestr(editor_, static_cast<int>(length - LINE_LIMIT));
    el_cursor(editor_, -static_cast<int>(LINE_LIMIT - std::min(cursor, LINE_LIMIT)));
}

void LineEditor::start_again_from_the_prompt()
{
    // The terminal may have rewrapped what it shows at a new width, the
    // cursor kept on its character: back to the start of the prompt's first
    // row, and everything below cleared, so that the editing, started again,
    // draws the prompt and the line once.
    const LineInfoW& line = *el_wline(editor_);
    const std::size_t width = terminal_width();
    const ScreenPosition cursor =
        cursor_after_rewrap(std::span(prompt_.data(), std::wcslen(prompt_.data())), text_of(line), cursor_of(line),
                            drawn_width_, width > 0 ? width : drawn_width_);
    const CursorMotion motion{.up = terminal_string(editor_, "up"),
                              .clear_down = terminal_string(editor_, "cd"),
                              .clear_line = terminal_string(editor_, "ce"),
                              .right = terminal_string(editor_, "nd")};
    std::array<char, REDRAW_START_LIMIT> start{};
    static_cast<void>(write_output(start.data(), redraw_start(cursor.row, motion, start)));
    keep_interrupted_line();
}

void LineEditor::keep_interrupted_line()
{
    constexpr wchar_t BACK = 0x02;
    constexpr wchar_t QUOTE = 0x16;
    const LineInfoW& line = *el_wline(editor_);
    const std::span<const wchar_t> text = text_of(line).first(std::min(text_of(line).size(), LINE_LIMIT));
    const std::size_t cursor = std::min(cursor_of(line), text.size());
    std::size_t keys = 0;
    for (const wchar_t character : text) {
        if (character < 0x20 || character == DELETE) {
            interrupted_line_[keys++] = QUOTE;
        }
        interrupted_line_[keys++] = character;
    }
    for (std::size_t at = text.size(); at > cursor; at = character_start(text, at)) {
        interrupted_line_[keys++] = BACK;
    }
    interrupted_line_[keys] = L'\0';
    interrupted_ = true;
}

bool LineEditor::takes(unsigned char byte, wchar_t typed, bool quoted)
{
    // A full line takes no more printable characters; the bytes of an
    // escape sequence (an arrow key) it takes. A quoted key is one
    // character, whatever its byte.
    constexpr wchar_t QUOTE = 0x16;
    const KeyState state = key_state_;
    key_state_ = quoted ? KeyState::Plain : next_key_state(state, byte);
    if (state == KeyState::Plain) {
        ++keys_begun_;
    }
    const bool printable = byte >= ' ' && byte != DELETE;
    if (state == KeyState::Plain && printable && text_of(*el_wline(editor_)).size() >= LINE_LIMIT) {
        return false;
    }
    quoting_ = typed == QUOTE && !quoted && key_state_ == KeyState::Plain;
    return true;
}

} // namespace rovnice
