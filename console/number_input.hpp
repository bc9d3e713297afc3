// Reading a decimal number from a stream's buffer in fixed memory, by the
// rules of the stream's own extraction of a double in the "C" locale.
#pragma once

#include <istream>

namespace rovnice {

// Does what `input >> value` does for a double, character by character from
// input's buffer: skips blanks and line ends, takes an optional sign, digits
// with at most one point and an optional exponent, and stops at the first
// character that cannot continue them, which stays in the buffer. Sets
// failbit (and returns false) where that is no number or one that rounds
// beyond the largest double; one that rounds to zero reads as a zero of its
// sign.
// Sets eofbit where the input ended while it looked for more. Leaves value
// alone on failure.
bool extract_number(std::istream& input, double& value);

} // namespace rovnice
