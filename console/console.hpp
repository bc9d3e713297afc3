// The dialogue with the person at the terminal: Czech without diacritics on
// standard output, typed text on standard input (standard_output() and
// standard_input()).
#pragma once

#include "solver.hpp"
#include "text_streams.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace rovnice {

// Writes "label= " and reads a real number, asking again after every attempt
// that does not start with one (an attempt discards at most 256 characters of
// a bad line). At the end of input it gives up: the value is
// then meaningless, and input_ended() tells.
[[nodiscard]] double read_number(std::string_view label);

// Reads one non-blank character, the answer to a yes/no question; at the end
// of input, '\0', and input_ended() tells.
[[nodiscard]] char read_answer();

// Whether a read found standard input at its end (or unreadable): nothing
// more can be read, and the dialogue stops where it is.
[[nodiscard]] bool input_ended();

// Only a and A mean yes.
[[nodiscard]] bool is_yes(char answer);

// Writes the heading and reads a, b and c of every equation; returns early at
// the end of input.
void read_equations(Equations& equations);

// The equation as the dialogue writes it in its line: 1x^2-3x+2=0.
void write_equation(TextOutput& out, const Equation& equation);

// The roots as the dialogue writes them in its sentence, `between` between
// two: none, one, or two (a complex pair as -0+1i and -0-1i).
void write_roots(TextOutput& out, Solution solution, std::string_view between);

// Writes the equation with the number the person knows it by.
void print_equation(std::int32_t number, const Equation& equation);

// Writes the sentence that describes the solution, and a line end.
void print_solution(Solution solution);

// Told the number (1 to EQUATION_COUNT) of each equation the browse shows.
using ShownEquation = void (*)(std::int32_t number);

// The main loop: the person picks equations by number until answering no, or
// until the end of input; `shown`, where given, is told each equation shown.
void browse_equations(const Equations& equations, const Solutions& solutions, ShownEquation shown = nullptr);

// The equation number 1 to EQUATION_COUNT that a typed value truncates to
// toward zero, or nothing when the value is out of that range.
[[nodiscard]] std::optional<std::int32_t> equation_number(double typed);

} // namespace rovnice
