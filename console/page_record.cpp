// One equation's record for the page, from the solver's notes of its steps.
#include "page_record.hpp"

#include "console.hpp"
#include "explanation.hpp"

#include <cstdint>

namespace rovnice {
namespace {

// A double holds every int32_t exactly, so the enumerator's number reaches the page unrounded.
template <typename Enumeration>
double numbered(Enumeration value)
{
    return static_cast<double>(static_cast<std::int32_t>(value));
}

} // namespace

PageRecord page_record(const Equation& equation, const Solution& solution)
{
    // Only the steps are taken from here; kind, x1 and x2 come from `solution`, which must belong
    // to this same equation or the record contradicts itself.
    const SolutionSteps steps = explain_equation(equation.a, equation.b, equation.c).steps;
    const Solution textbook = textbook_solution(equation.a, equation.b, equation.c);
    // tell_page_solved() bit-casts the record to an array of doubles, so this field order is the
    // order of the numbers sent.
    return {.a = equation.a,
            .b = equation.b,
            .c = equation.c,
            .kind = numbered(solution.kind),
            .x1 = solution.x1,
            .x2 = solution.x2,
            .path = numbered(steps.path),
            .root_exponent = static_cast<double>(steps.root_exponent),
            .equation_exponent = static_cast<double>(steps.equation_exponent),
            .scaled_a = steps.scaled.a,
            .scaled_b = steps.scaled.b,
            .scaled_c = steps.scaled.c,
            .discriminant_formed = steps.discriminant_formed ? 1.0 : 0.0,
            .discriminant = steps.discriminant,
            .form_1 = numbered(steps.forms[0]),
            .form_2 = numbered(steps.forms[1]),
            .tie_1 = numbered(steps.ties[0]),
            .tie_2 = numbered(steps.ties[1]),
            .textbook_kind = numbered(textbook.kind),
            .textbook_x1 = textbook.x1,
            .textbook_x2 = textbook.x2};
}

void write_page_texts(TextOutput& out, const Equation& equation, const Solution& solution)
{
    write_equation(out, equation);
    out << '\t';
    // A pair with x1 = 0 and x2 = 1 gives 0+1i, a tab, 0-1i; without roots nothing is written and
    // the line ends in the tab above. Longer separators would need a larger PAGE_TEXTS_LIMIT.
    write_roots(out, solution, "\t");
    out << '\n';
}

} // namespace rovnice
