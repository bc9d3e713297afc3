// Reading a decimal number from a stream's buffer in fixed memory, by the
// rules of GNU's extraction of a double from a stream in the "C" locale.
#pragma once

#include <istream>

namespace rovnice {

// Reads a double character by character from input's buffer, taking what
// GNU's `input >> value` takes: skips blanks and line ends, takes an optional
// sign, digits with at most one point and an optional exponent, and stops at
// the first character that cannot continue them, which stays in the buffer.
// Sets failbit (and returns false) where that is no number or one that rounds
// beyond the largest double, and where input was not good to begin with; one
// that rounds to zero reads as a zero of its sign. Sets eofbit where the
// input ended while it looked for more. Unlike `>>`, which stores 0 or ±max
// on failure, it leaves value alone then.
bool extract_number(std::istream& input, double& value);

} // namespace rovnice
