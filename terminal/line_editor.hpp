// Line editing at a terminal, by libedit: where standard input and output are
// both terminals, each line is read with the keys of an interactive shell,
// the dialogue's prompt drawn as the editor's own. Where the environment's
// LC_CTYPE is UTF-8, the editor takes UTF-8 characters whole (for itself
// alone: nothing else of the program changes locale).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "line_keys.hpp"

// libedit's editor and history, which only its implementation uses.
struct editline;
struct historyW;

namespace rovnice {

// A line holds at most this many characters, as a terminal without line
// editing allows; further characters typed or pasted are dropped until Enter,
// and what a single key adds beyond it goes before the next key.
inline constexpr std::size_t LINE_LIMIT = 4095;
// The longest prompt drawn by the editor; what comes before it on its line is
// written as it is.
inline constexpr std::size_t PROMPT_LIMIT = 255;
// The lines kept for Up and Down, in memory only.
inline constexpr int HISTORY_SIZE = 100;

class LineEditor {
  public:
    // Whether lines are edited: the program was built with libedit, and
    // standard input and standard output are both terminals.
    [[nodiscard]] static bool available();

    // Only where available().
    LineEditor();
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;
    LineEditor(LineEditor&&) = delete;
    LineEditor& operator=(LineEditor&&) = delete;

    // Draws `prompt` (at most PROMPT_LIMIT characters), lets the person edit
    // a line and puts the line they accepted, with its LF, into `line`: the
    // count, 0 at the end of input, or a negative number on an error, with
    // errno telling which. The terminal is in its own mode again on return.
    [[nodiscard]] long read_line(std::string_view prompt, std::span<char> line);

    // The error number of a write by which the editor drew a prompt or a
    // line and failed, or 0. The editor reads nothing for output that cannot
    // be written: its read_line then ends the input.
    [[nodiscard]] int write_error() const { return write_error_; }

  private:
    [[nodiscard]] static editline* started_editor(void* utf8_locale);
    void bind_keys();
    static wchar_t* prompt_of(editline* editor);
    static int read_character(editline* editor, wchar_t* character);
    // The commands of BOUND_KEYS that are the editor's own.
    static unsigned char backward_character(editline* editor, int key);
    static unsigned char forward_character(editline* editor, int key);
    static unsigned char rub_out_character(editline* editor, int key);
    static unsigned char delete_character(editline* editor, int key);
    static unsigned char end_or_delete(editline* editor, int key);
    static unsigned char rub_out_word(editline* editor, int key);
    static unsigned char rub_out_alphanumeric_word(editline* editor, int key);
    static unsigned char backward_word(editline* editor, int key);
    static unsigned char kill_to_start(editline* editor, int key);
    static unsigned char kill_to_end(editline* editor, int key);
    static unsigned char yank(editline* editor, int key);
    // Rubs out the line from `from` to the cursor (`from` before it) or from
    // the cursor to `from` (after it), into the kill buffer: after the text
    // killed by the key just before, where that was a kill too, else in its place.
    unsigned char kill(std::size_t from);
    static unsigned char forward_word(editline* editor, int key);
    // The next byte typed, or the first of those read ahead: 1, or what
    // read_character returns for the end of input (0) or an error (-1).
    [[nodiscard]] int next_byte(unsigned char& byte);
    void read_ahead(std::span<const unsigned char> bytes);
    // The character that a UTF-8 sequence starting with `lead` stands for,
    // its other bytes read; where they do not make one, the lead byte's
    // stand-in, the others read ahead again. 1, or as next_byte.
    [[nodiscard]] int utf8_character(unsigned char lead, wchar_t& character);
    // After an ESC that is not quoted: whether it starts a key to give, its
    // other bytes read ahead, or one to drop whole (Alt with a digit, which
    // would start a repeat count, or a sequence the editor does not bind).
    // 1, or as next_byte, in `status`.
    [[nodiscard]] bool escape_starts_key(int& status);
    // Reads the rest of a key's sequence after ESC and `next` ('[' or 'O'):
    // where the editor binds it, it is read ahead to be given after the ESC
    // (true); where not, it is dropped whole (false), with a byte that broke
    // it unless that is an ESC. 1, or as next_byte, in `status`.
    [[nodiscard]] bool bound_key_sequence(unsigned char next, int& status);
    // Whether the line takes the key `byte` begins or continues (`typed`, as
    // read): not where a full line would grow. Advances the key state, and
    // notes a Ctrl-V, which quotes the key after it.
    [[nodiscard]] bool takes(unsigned char byte, wchar_t typed, bool quoted);
    void keep_within_limit();
    void start_again_from_the_prompt();
    void keep_interrupted_line();

    // The environment's LC_CTYPE where it is UTF-8, or null: the editor's
    // locale while it starts and while it edits a line. A locale_t, which
    // not every system's headers have, where the editor is built.
    void* utf8_locale_ = nullptr;
    editline* editor_ = nullptr;
    historyW* history_ = nullptr;
    std::array<wchar_t, PROMPT_LIMIT + 1> prompt_{};
    KeyState key_state_ = KeyState::Plain;
    bool quoting_ = false; // the last key given was Ctrl-V: the next is taken as it is
    // What the kills took, for Ctrl-Y; the keys begun so far, and the one that killed last.
    std::array<wchar_t, 2 * LINE_LIMIT + 1> killed_{};
    std::size_t killed_count_ = 0;
    std::size_t keys_begun_ = 0;
    std::size_t last_kill_key_ = 0;
    // Bytes read but not yet given: those after an ESC, or those that did
    // not make a UTF-8 character.
    std::array<unsigned char, 8> ahead_{};
    std::size_t ahead_count_ = 0;
    int read_error_ = 0;       // the error number of the last read that failed, or 0
    int write_error_ = 0;      // the error number of the editor's drawing that failed, or 0
    bool input_ended_ = false; // the last read gave 0 bytes: the end of input, or a hang-up
    // The keys that give back the line being edited, and its cursor, when a
    // signal interrupted the editing: each character, a control character
    // quoted by Ctrl-V, then Ctrl-B for each character after the cursor.
    std::array<wchar_t, 3 * LINE_LIMIT + 1> interrupted_line_{};
    bool interrupted_ = false;
    std::size_t drawn_width_ = 0; // the columns libedit drew the line in last
};

} // namespace rovnice
