// What the page is told of one solved equation: its numbers (the
// coefficients, the solution, the solver's steps, the textbook formula's
// result and the check of the roots) and its texts as the dialogue writes them.
#pragma once

#include "solver.hpp"
#include "text_streams.hpp"

#include <array>
#include <cstddef>

namespace rovnice {

// a, b, c, the kind's number, x1, x2; then the solver's steps: its path, root
// and equation exponents, the scaled a, b and c, whether it formed D (1 or 0)
// and D, the forms of x1 and x2 and their ties; the textbook formula's kind,
// x1 and x2; the check: x1 + x2, −b/a, x1·x2, c/a, and at x1 and at x2 the
// residual and the largest term. Enumerations are their numbers.
inline constexpr std::size_t RECORD_FIELDS = 29;
using PageRecord = std::array<double, RECORD_FIELDS>;

[[nodiscard]] PageRecord page_record(const Equation& equation, const Solution& solution);

// The equation's line: its text, a tab and its roots' texts, a tab between two, a line end.
void write_page_texts(TextOutput& out, const Equation& equation, const Solution& solution);

} // namespace rovnice
