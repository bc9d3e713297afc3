// What the page is told of one solved equation: its numbers (the
// coefficients, the solution, the solver's steps and the textbook formula's
// result) and its texts as the dialogue writes them.
#pragma once

#include "solver.hpp"
#include "text_streams.hpp"

#include <cstddef>

namespace rovnice {

// The numbers of one equation, sent to the page as that many doubles in this
// order, which is the order the page reads them in by these names (the page's
// facts module is generated from this record). Enumerations are their numbers.
struct PageRecord {
    double a;
    double b;
    double c;
    double kind;
    double x1;
    double x2;
    // The solver's steps: its path, root and equation exponents, the scaled
    // a, b and c, whether it formed D (1 or 0) and D, the forms of x1 and x2
    // and their ties.
    double path;
    double root_exponent;
    double equation_exponent;
    double scaled_a;
    double scaled_b;
    double scaled_c;
    double discriminant_formed;
    double discriminant;
    double form_1;
    double form_2;
    double tie_1;
    double tie_2;
    // The textbook formula's kind, x1 and x2.
    double textbook_kind;
    double textbook_x1;
    double textbook_x2;
};

// How many doubles a record is.
inline constexpr std::size_t RECORD_FIELDS = sizeof(PageRecord) / sizeof(double);
static_assert(sizeof(PageRecord) == RECORD_FIELDS * sizeof(double), "a record is its doubles and nothing else");

[[nodiscard]] PageRecord page_record(const Equation& equation, const Solution& solution);

// The equation's line: its text, a tab and its roots' texts, a tab between two, a line end.
void write_page_texts(TextOutput& out, const Equation& equation, const Solution& solution);

// The longest such line, whatever the numbers: an equation's text has three
// numbers and at most 8 other characters (x^2, x, =0 and two pluses), its
// roots' texts at most four numbers and 5 others (a complex pair: +, i, a
// tab, -, i), with a tab before them and a line end.
inline constexpr std::size_t PAGE_TEXTS_LIMIT = 7 * WRITTEN_NUMBER_LIMIT + 8 + 5 + 2;

} // namespace rovnice
