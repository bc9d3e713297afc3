// UTF-8 decoded and encoded by the Unicode rules, and the stand-ins for bytes.
#include "utf8.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

namespace rovnice {
namespace {

// Decodes one UTF-8 character at a time from raw bytes and encodes the editor's characters back
// into bytes. Bytes that make no character travel in between as surrogate codes, 0xdc00 plus the
// byte, so 0xc4 becomes 0xdcc4 and comes back as 0xc4. The decoder asks utf8_lead how many bytes
// follow and which values the first of them may have, then gathers six bits from each. No state is
// kept between calls, so a caller whose bytes are incomplete passes them again from the lead byte
// on.
constexpr wchar_t BYTE_STAND_INS = 0xdc00;

// The bytes a character of this lead byte has after it, and the range of the
// first of them, which rules out overlong forms, surrogates and codes beyond
// U+10FFFF; no bytes after it for a byte that leads no character.
struct Utf8Lead {
    std::size_t following = 0;
    unsigned int low = 0x80;
    unsigned int high = 0xbf;
};

Utf8Lead utf8_lead(unsigned char byte)
{
    // 0xc0 and 0xc1 are left out because they could only lead overlong forms of codes below 0x80.
    if (byte >= 0xc2 && byte <= 0xdf) {
        return {.following = 1};
    }
    if (byte >= 0xe0 && byte <= 0xef) {
        // After 0xe0 a byte below 0xa0 would be overlong: e0 9f bf would be 0x7ff, which fits in
        // two bytes. After 0xed a byte above 0x9f would reach the surrogates, which start at ed a0
        // 80.
        return {.following = 2, .low = byte == 0xe0 ? 0xa0U : 0x80U, .high = byte == 0xed ? 0x9fU : 0xbfU};
    }
    if (byte >= 0xf0 && byte <= 0xf4) {
        // f0 8f bf bf would be 0xffff, which fits in three bytes, and f4 90 80 80 would be
        // 0x110000, one past the last code.
        return {.following = 3, .low = byte == 0xf0 ? 0x90U : 0x80U, .high = byte == 0xf4 ? 0x8fU : 0xbfU};
    }
    return {};
}

} // namespace

Utf8Character decode_utf8(std::span<const unsigned char> bytes)
{
    if (bytes.empty()) {
        return {.status = Utf8Status::Incomplete};
    }
    const unsigned char lead = bytes[0];
    if (lead < 0x80) {
        return {.status = Utf8Status::Complete, .code = lead, .length = 1};
    }
    const Utf8Lead expected = utf8_lead(lead);
    if (expected.following == 0) {
        return {};
    }
    // The mask keeps the lead's own bits: 0x1f, 0x0f or 0x07 for one, two or three bytes after it.
    // For c3 a9 that leaves 3, and 3 shifted by six with 0x29 added gives 0xe9.
    auto code = static_cast<char32_t>(lead & (0x3fU >> expected.following));
    for (std::size_t index = 1; index <= expected.following; ++index) {
        // Reached only when every byte so far was right, so e2 82 is incomplete, while e2 41 is
        // already invalid at its second byte.
        if (index == bytes.size()) {
            return {.status = Utf8Status::Incomplete};
        }
        const unsigned int low = index == 1 ? expected.low : 0x80U;
        const unsigned int high = index == 1 ? expected.high : 0xbfU;
        if (bytes[index] < low || bytes[index] > high) {
            return {};
        }
        code = (code << 6U) | (bytes[index] & 0x3fU);
    }
    return {.status = Utf8Status::Complete, .code = code, .length = expected.following + 1};
}

wchar_t standing_for(unsigned char byte)
{
    return static_cast<wchar_t>(BYTE_STAND_INS + byte);
}

bool stands_for_a_byte(wchar_t character)
{
    return character >= BYTE_STAND_INS + 0x80 && character <= BYTE_STAND_INS + 0xff;
}

wchar_t widened(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x80 ? static_cast<wchar_t>(value) : standing_for(value);
}

std::size_t encode_utf8(wchar_t character, std::span<char> free)
{
    const auto code = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<wchar_t>>(character));
    std::array<std::uint32_t, 4> bytes{};
    std::size_t count = 1;
    if (code < 0x80) {
        bytes[0] = code;
    } else if (stands_for_a_byte(character)) {
        // This case has to come before the ranges below: 0xdcc4 is under 0x10000 and would
        // otherwise go out as ed b3 84 instead of the single byte c4.
        bytes[0] = code - static_cast<std::uint32_t>(BYTE_STAND_INS);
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
    // Checked before anything is copied, so `free` is left as it was when 0 is returned.
    if (count > free.size()) {
        return 0;
    }
    std::transform(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count), free.begin(),
                   [](std::uint32_t byte) { return static_cast<char>(static_cast<unsigned char>(byte)); });
    return count;
}

} // namespace rovnice
