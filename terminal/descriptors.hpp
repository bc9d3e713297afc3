// Reads and writes on the process's standard input and output descriptors
// with the system's own calls, waiting where they would not.
#pragma once

#include <cstddef>

namespace rovnice {

// Reads what standard input has, up to `size` bytes, waiting for at least one:
// the count, 0 at the end of input, or a negative number on an error, with
// errno telling which. On Windows standard input stays in text mode, so CR LF
// arrives as LF and Ctrl-Z then Enter ends a console's input.
[[nodiscard]] long read_input(char* buffer, std::size_t size);

// The same, but a signal that interrupts the read or the wait for input ends
// it, as an error with errno EINTR, so that the caller can act on it first.
[[nodiscard]] long read_input_until_interrupted(char* buffer, std::size_t size);

// Writes some of `size` bytes, waiting for room for at least one: the count
// written, or a negative number on an error.
[[nodiscard]] long write_output(const char* bytes, std::size_t size);

// The same on standard error.
[[nodiscard]] long write_error_output(const char* bytes, std::size_t size);

} // namespace rovnice
