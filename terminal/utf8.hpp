// UTF-8 as the line editor reads and writes it: a character's bytes by the
// Unicode rules, and the stand-ins by which bytes that make no character pass
// through the editor unchanged.
#pragma once

#include <cstddef>
#include <span>

namespace rovnice {

// How the bytes at the start of a sequence begin a UTF-8 character.
enum class Utf8Status {
    Complete,   // they hold one whole: its code and length are told
    Incomplete, // they are right so far, and the character needs more
    Invalid,    // they make none: overlong, a surrogate, beyond U+10FFFF, or no lead
};

struct Utf8Character {
    Utf8Status status = Utf8Status::Invalid;
    char32_t code = 0;
    std::size_t length = 0;
};

// The character at the start of `bytes` (ASCII included).
[[nodiscard]] Utf8Character decode_utf8(std::span<const unsigned char> bytes);

// A byte that is not ASCII, where it makes no character (or the locale is not
// UTF-8), stands to the editor for one of U+DC80 to U+DCFF: beyond its key
// map, so inserted as it is, and a surrogate, so never a character typed.
[[nodiscard]] wchar_t standing_for(unsigned char byte);
[[nodiscard]] bool stands_for_a_byte(wchar_t character);

// ASCII as itself, any other byte as its stand-in.
[[nodiscard]] wchar_t widened(char byte);

// Puts the bytes a character of the editor's line stands for at the start of
// `free`, UTF-8 or the one byte of a stand-in: their count, 0 where they do
// not fit.
[[nodiscard]] std::size_t encode_utf8(wchar_t character, std::span<char> free);

} // namespace rovnice
