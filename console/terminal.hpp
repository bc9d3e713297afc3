// The terminal: the buffers of standard input and output, read from
// descriptor 0 and written to descriptor 1 with the system's own calls, and
// how they take the place of the buffers of std::cin and std::cout.
#pragma once

#include <array>
#include <cstddef>
#include <streambuf>

namespace rovnice {

inline constexpr std::size_t TERMINAL_BUFFER_SIZE = 65536;

// This is where standard output is flushed: the input buffer refills only once
// it is empty, that is when the program is about to wait for the person, and
// each refill first flushes the output, so every prompt is on the screen
// whenever the program waits, while answers already typed or piped are taken
// without a write in between. A refill whose flush fails, and a read error,
// count as the end of input. A descriptor left non-blocking is waited on.
class TerminalInput final : public std::streambuf {
  protected:
    int_type underflow() override;

  private:
    std::array<char, TERMINAL_BUFFER_SIZE> buffer_{};
};

// Writes everything or fails: a write that fails makes the stream fail, which
// the next flush reports.
class TerminalOutput final : public std::streambuf {
  public:
    TerminalOutput();

  protected:
    int_type overflow(int_type character) override;
    int sync() override;

  private:
    std::array<char, TERMINAL_BUFFER_SIZE> buffer_{};
};

struct Terminal {
    TerminalInput input;
    TerminalOutput output;
    std::streambuf* replaced_input = nullptr;
    std::streambuf* replaced_output = nullptr;
};

// Makes the terminal's buffers those of std::cin and std::cout, keeping the
// ones they replace, with std::cin untied, since its buffer does the
// flushing. On Windows line ends are written as LF alone, as everywhere else.
void attach_terminal(Terminal& terminal);

// Flushes standard output and gives std::cin and std::cout back the buffers
// that the terminal replaced; false when the output could not be written.
[[nodiscard]] bool detach_terminal(Terminal& terminal);

} // namespace rovnice
