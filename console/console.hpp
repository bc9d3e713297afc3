// The dialogue with the person at the terminal: Czech without diacritics on
// standard output, typed text on standard input.
#pragma once

#include "solver.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string_view>

namespace rovnice {

// Writes "label= " and reads a real number, asking again after every line
// that does not start with one. Ends the program at the end of input.
[[nodiscard]] double read_number(std::string_view label);

// Reads one non-blank character, the answer to a yes/no question.
// Ends the program at the end of input.
[[nodiscard]] char read_answer();

// Only a and A mean yes.
[[nodiscard]] bool is_yes(char answer);

// Writes the heading and reads a, b and c of every equation.
void read_equations(Equations& equations);

// Writes the equation with the number the person knows it by.
void print_equation(std::int32_t number, const Equation& equation);

// Writes the sentence that describes the solution, and a line end.
void print_solution(Solution solution);

// The main loop: the person picks equations by number until answering no.
void browse_equations(const Equations& equations, const Solutions& solutions);

// The equation number 1 to EQUATION_COUNT that a typed value truncates to
// toward zero, or nothing when the value is out of that range.
[[nodiscard]] std::optional<std::int32_t> equation_number(double typed);

// The buffers of standard input and output, read from descriptor 0 and
// written to descriptor 1 with the system's own calls.
//
// This is where standard output is flushed: the input buffer refills only once
// it is empty, that is when the program is about to wait for the person, and
// each refill first flushes the output, so every prompt is on the screen
// whenever the program waits, while answers already typed or piped are taken
// without a write in between. A refill ends the program with status 1 when the
// output can no longer be written. A read error counts as the end of input.
inline constexpr std::size_t TERMINAL_BUFFER_SIZE = 65536;

class TerminalInput final : public std::streambuf {
  protected:
    int_type underflow() override;

  private:
    std::array<char, TERMINAL_BUFFER_SIZE> buffer_{};
};

// A write that fails makes the stream fail, which the next flush reports.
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
};

// Makes the terminal's buffers those of std::cin and std::cout, with std::cin
// untied, since its buffer does the flushing. On Windows line ends are
// written as LF alone, as everywhere else.
void attach_terminal(Terminal& terminal);

// Flushes standard output and detaches the terminal's buffers from std::cin
// and std::cout, which outlive them; false when the output could not be written.
[[nodiscard]] bool detach_terminal();

// The end of standard input: finishes the line on the screen and ends the program.
[[noreturn]] void end_at_end_of_input();

} // namespace rovnice
