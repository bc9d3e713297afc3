// The line editor's keys: where a key's bytes stand, the keys bound whatever
// TERM's terminfo says, and the parts of the line that the keys for a
// character and for a word take.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace rovnice {

// Where a key's bytes stand: a key other than a character arrives as ESC,
// then '[' or 'O', then parameters and a final byte from '@' to '~'; ESC and
// one other byte is a key with Alt.
enum class KeyState { Plain, Escape, Sequence };

[[nodiscard]] KeyState next_key_state(KeyState state, unsigned char byte);

// A key's bytes as a terminal sends them and the editor's command for it,
// both as libedit's bind takes them.
struct KeyBinding {
    const wchar_t* keys;    // cppcheck-suppress unusedStructMember
    const wchar_t* command; // cppcheck-suppress unusedStructMember
};

// The editor's own commands, which take whole characters and words as a
// shell does.
inline constexpr const wchar_t* BACKWARD_CHARACTER = L"rovnice-backward-character";
inline constexpr const wchar_t* FORWARD_CHARACTER = L"rovnice-forward-character";
inline constexpr const wchar_t* RUB_OUT_CHARACTER = L"rovnice-rub-out-character";
inline constexpr const wchar_t* DELETE_CHARACTER = L"rovnice-delete-character";
inline constexpr const wchar_t* END_OR_DELETE = L"rovnice-end-or-delete";
inline constexpr const wchar_t* RUB_OUT_WORD = L"rovnice-rub-out-word";
inline constexpr const wchar_t* RUB_OUT_ALPHANUMERIC_WORD = L"rovnice-rub-out-alphanumeric-word";
inline constexpr const wchar_t* BACKWARD_WORD = L"rovnice-backward-word";
inline constexpr const wchar_t* KILL_TO_START = L"rovnice-kill-to-start";
inline constexpr const wchar_t* KILL_TO_END = L"rovnice-kill-to-end";
inline constexpr const wchar_t* YANK = L"rovnice-yank";
inline constexpr const wchar_t* FORWARD_WORD = L"rovnice-forward-word";

// The keys bound over libedit's emacs keys: Home, End, Delete and Insert as
// the xterm (ESC [ H, ESC O H), VT220 and Linux console (ESC [ 1 ~) and rxvt
// (ESC [ 7 ~) families send them; the keys that move or rub out a character
// by whole characters; Ctrl-W back to the blank before the word, Ctrl-U back
// to the line's start and Alt-Backspace back over letters and digits, and
// Ctrl-Left and Ctrl-Right over them (xterm's ESC [ 1 ; 5 D, rxvt's ESC O d,
// and ESC [ 5 D), as in bash; what those keys and Ctrl-K kill goes to the
// editor's own kill buffer, kills one right after another joined, and Ctrl-Y
// yanks it.
inline constexpr std::array<KeyBinding, 31> BOUND_KEYS{{
    {L"\033[H", L"ed-move-to-beg"},
    {L"\033OH", L"ed-move-to-beg"},
    {L"\033[1~", L"ed-move-to-beg"},
    {L"\033[7~", L"ed-move-to-beg"},
    {L"\033[F", L"ed-move-to-end"},
    {L"\033OF", L"ed-move-to-end"},
    {L"\033[4~", L"ed-move-to-end"},
    {L"\033[8~", L"ed-move-to-end"},
    {L"\033[3~", DELETE_CHARACTER},
    {L"\033[2~", L"em-toggle-overwrite"},
    {L"\033[D", BACKWARD_CHARACTER},
    {L"\033OD", BACKWARD_CHARACTER},
    {L"^B", BACKWARD_CHARACTER},
    {L"\033[C", FORWARD_CHARACTER},
    {L"\033OC", FORWARD_CHARACTER},
    {L"^F", FORWARD_CHARACTER},
    {L"^?", RUB_OUT_CHARACTER},
    {L"^H", RUB_OUT_CHARACTER},
    {L"^D", END_OR_DELETE},
    {L"^W", RUB_OUT_WORD},
    {L"^U", KILL_TO_START},
    {L"^K", KILL_TO_END},
    {L"^Y", YANK},
    {L"\033^?", RUB_OUT_ALPHANUMERIC_WORD},
    {L"\033^H", RUB_OUT_ALPHANUMERIC_WORD},
    {L"\033[1;5D", BACKWARD_WORD},
    {L"\033Od", BACKWARD_WORD},
    {L"\033[5D", BACKWARD_WORD},
    {L"\033[1;5C", FORWARD_WORD},
    {L"\033Oc", FORWARD_WORD},
    {L"\033[5C", FORWARD_WORD},
}};

// Where a key's sequence (ESC, then '[' and parameters or 'O', then a final
// byte) stands once `byte` follows the bytes before it: still going, whole,
// or broken by a byte that no sequence has.
enum class SequenceState { Going, Whole, Broken };

[[nodiscard]] SequenceState next_sequence_state(std::span<const unsigned char> before, unsigned char byte);

// Whether the editor has a command for a whole key sequence: one of
// BOUND_KEYS, or an arrow (ESC [ A to D, ESC O A to D), which libedit binds
// itself. Others, such as PgUp (ESC [ 5 ~) or Shift-Home (ESC [ 1 ; 2 H), are
// read whole and dropped, as readline does, rather than typed into the line.
[[nodiscard]] bool bound_sequence(std::span<const unsigned char> sequence);

// Where the character that ends at `cursor` starts: its base, with the
// combining marks after it (which take no columns), is one character.
[[nodiscard]] std::size_t character_start(std::span<const wchar_t> line, std::size_t cursor);

// Where the character that starts at `cursor` ends.
[[nodiscard]] std::size_t character_end(std::span<const wchar_t> line, std::size_t cursor);

// Where Ctrl-W rubs out back to: the blanks before the cursor, then the
// word before them, up to the blank before it.
[[nodiscard]] std::size_t word_start(std::span<const wchar_t> line, std::size_t cursor);

// Where Alt-Backspace rubs out back to, and Ctrl-Left moves: what is neither
// a letter nor a digit before the cursor, then the letters and digits before that.
[[nodiscard]] std::size_t alphanumeric_word_start(std::span<const wchar_t> line, std::size_t cursor);

// Where Ctrl-Right moves: past what is neither a letter nor a digit after the
// cursor, then past the letters and digits after that.
[[nodiscard]] std::size_t alphanumeric_word_end(std::span<const wchar_t> line, std::size_t cursor);

} // namespace rovnice
