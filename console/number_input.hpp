// Reading a decimal number from a text input in fixed memory, by the rules of
// GNU's extraction of a double from a stream in the "C" locale.
#pragma once

#include "text_streams.hpp"

namespace rovnice {

// Takes the blanks and line ends that the "C" locale's extraction skips, and
// gives the first other character, unread, or TextInput::END.
int skip_blanks(TextInput& input);

// Reads a double character by character from `input`, taking what GNU's
// `stream >> value` takes: skips blanks and line ends, takes an optional
// sign, digits with at most one point and an optional exponent, and stops at
// the first character that cannot continue them, which stays unread. Returns
// false where that is no number or one that rounds beyond the largest double;
// one that rounds to zero reads as a zero of its sign. input.at_end() then
// tells whether the input ended while it looked for more. Unlike `>>`, which
// stores 0 or ±max on failure, it leaves value alone then.
[[nodiscard]] bool extract_number(TextInput& input, double& value);

} // namespace rovnice
