// Where a key's bytes stand, and the parts of the line its keys take.
#include "line_keys.hpp"

#include <algorithm>
#include <cwchar>
#include <cwctype>

namespace rovnice {
namespace {

constexpr unsigned char ESCAPE = 0x1b;

// A mark drawn over the character before it, in no columns of its own.
bool combining(wchar_t character)
{
    // The iswprint test keeps out the null character, for which wcwidth also gives 0. Both calls
    // go by the current LC_CTYPE.
    return std::iswprint(static_cast<wint_t>(character)) != 0 && wcwidth(character) == 0;
}

bool blank(wchar_t character)
{
    return character == L' ' || character == L'\t';
}

bool alphanumeric(wchar_t character)
{
    return std::iswalnum(static_cast<wint_t>(character)) != 0;
}

} // namespace

// ESC [ 3 ~ goes through Escape, Sequence and Sequence again, then back to Plain at the '~'.
KeyState next_key_state(KeyState state, unsigned char byte)
{
    switch (state) {
    case KeyState::Plain:
        return byte == ESCAPE ? KeyState::Escape : KeyState::Plain;
    case KeyState::Escape:
        return (byte == '[' || byte == 'O') ? KeyState::Sequence : KeyState::Plain;
    case KeyState::Sequence:
        // '[' is itself in this range, so the Escape state has to take it first, or ESC [ would
        // end there. An ESC here does not begin a new key.
        return (byte >= '@' && byte <= '~') ? KeyState::Plain : KeyState::Sequence;
    }
    return KeyState::Plain;
}

// `before` holds at least the ESC, as its second byte is read below without a check.
SequenceState next_sequence_state(std::span<const unsigned char> before, unsigned char byte)
{
    // ESC O takes one final byte; ESC [ parameters and intermediates (from
    // blank to '?') before its final byte.
    if (before.size() == 1) {
        return byte == '[' || byte == 'O' ? SequenceState::Going : SequenceState::Broken;
    }
    if (byte >= '@' && byte <= '~') {
        return SequenceState::Whole;
    }
    // Only '[' allows parameters: after ESC O, a '5' breaks the sequence, while a 'd' has already
    // made it whole above.
    const bool parameter = before[1] == '[' && byte >= ' ' && byte <= '?';
    return parameter ? SequenceState::Going : SequenceState::Broken;
}

bool bound_sequence(std::span<const unsigned char> sequence)
{
    const auto same = [sequence](const wchar_t* keys) {
        // Sizes are compared first, so that std::equal stays within `keys` and a mere beginning of
        // a key does not match. Caret notation is not decoded: L"^W" counts as two characters.
        return std::wcslen(keys) == sequence.size() &&
               std::equal(sequence.begin(), sequence.end(), keys,
                          [](unsigned char byte, wchar_t key) { return static_cast<wchar_t>(byte) == key; });
    };
    constexpr std::array<const wchar_t*, 8> ARROWS{L"\033[A", L"\033[B", L"\033[C", L"\033[D",
                                                   L"\033OA", L"\033OB", L"\033OC", L"\033OD"};
    return std::any_of(ARROWS.begin(), ARROWS.end(), same) ||
           std::any_of(BOUND_KEYS.begin(), BOUND_KEYS.end(), [&same](const KeyBinding& key) { return same(key.keys); });
}

// With 'a', 'e' and a combining mark, cursor 3 passes the mark and stops at the 'e', giving 1.
// Marks with no base before them go back to 0.
std::size_t character_start(std::span<const wchar_t> line, std::size_t cursor)
{
    std::size_t start = std::min(cursor, line.size());
    while (start > 0) {
        --start;
        if (!combining(line[start])) {
            break;
        }
    }
    return start;
}

std::size_t character_end(std::span<const wchar_t> line, std::size_t cursor)
{
    std::size_t end = std::min(cursor, line.size());
    // The first step is taken whatever is there, so a cursor standing on a mark still moves on.
    if (end < line.size()) {
        ++end;
    }
    while (end < line.size() && combining(line[end])) {
        ++end;
    }
    return end;
}

// In "ab cd  " from cursor 7, the blanks take it to 5 and the word to 3. Punctuation belongs to
// the word.
std::size_t word_start(std::span<const wchar_t> line, std::size_t cursor)
{
    std::size_t start = std::min(cursor, line.size());
    while (start > 0 && blank(line[start - 1])) {
        --start;
    }
    while (start > 0 && !blank(line[start - 1])) {
        --start;
    }
    return start;
}

// In "foo-bar." from cursor 8, the '.' takes it to 7 and the letters to 4, where word_start would
// give 0.
std::size_t alphanumeric_word_start(std::span<const wchar_t> line, std::size_t cursor)
{
    std::size_t start = std::min(cursor, line.size());
    while (start > 0 && !alphanumeric(line[start - 1])) {
        --start;
    }
    while (start > 0 && alphanumeric(line[start - 1])) {
        --start;
    }
    return start;
}

// In "foo-bar" from cursor 3, the '-' takes it to 4 and the letters to 7. With no letter or digit
// ahead, the line's end is the result.
std::size_t alphanumeric_word_end(std::span<const wchar_t> line, std::size_t cursor)
{
    std::size_t end = std::min(cursor, line.size());
    while (end < line.size() && !alphanumeric(line[end])) {
        ++end;
    }
    while (end < line.size() && alphanumeric(line[end])) {
        ++end;
    }
    return end;
}

} // namespace rovnice
