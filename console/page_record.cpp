// One equation's record for the page, from the solver's notes of its steps.
#include "page_record.hpp"

#include "console.hpp"
#include "explanation.hpp"

#include <cstdint>

namespace rovnice {
namespace {

template <typename Enumeration>
double numbered(Enumeration value)
{
    return static_cast<double>(static_cast<std::int32_t>(value));
}

} // namespace

PageRecord page_record(const Equation& equation, const Solution& solution)
{
    const SolutionSteps steps = explain_equation(equation.a, equation.b, equation.c).steps;
    const Solution textbook = textbook_solution(equation.a, equation.b, equation.c);
    const RootCheck check = check_roots(equation, solution);
    return {equation.a,
            equation.b,
            equation.c,
            numbered(solution.kind),
            solution.x1,
            solution.x2,
            numbered(steps.path),
            static_cast<double>(steps.root_exponent),
            static_cast<double>(steps.equation_exponent),
            steps.scaled.a,
            steps.scaled.b,
            steps.scaled.c,
            steps.discriminant_formed ? 1.0 : 0.0,
            steps.discriminant,
            numbered(steps.forms[0]),
            numbered(steps.forms[1]),
            numbered(steps.ties[0]),
            numbered(steps.ties[1]),
            numbered(textbook.kind),
            textbook.x1,
            textbook.x2,
            check.sum,
            check.minus_b_over_a,
            check.product,
            check.c_over_a,
            check.residuals[0].value,
            check.residuals[0].largest_term,
            check.residuals[1].value,
            check.residuals[1].largest_term};
}

void write_page_texts(TextOutput& out, const Equation& equation, const Solution& solution)
{
    write_equation(out, equation);
    out << '\t';
    write_roots(out, solution, "\t");
    out << '\n';
}

} // namespace rovnice
