// How an equation and its solution are written out.
#include "console.hpp"

#include "text_streams.hpp"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace rovnice {
namespace {

// A coefficient after the first: zero and positive ones (−0 included) get an
// explicit plus, negative ones bring their own minus.
void write_term(TextOutput& out, double coefficient)
{
    if (coefficient >= 0.0) {
        out << '+';
    }
    out << coefficient;
}

} // namespace

void write_equation(TextOutput& out, const Equation& equation)
{
    out << equation.a << "x^2";
    write_term(out, equation.b);
    out << 'x';
    write_term(out, equation.c);
    out << "=0";
}

void write_roots(TextOutput& out, Solution solution, std::string_view between)
{
    switch (solution.kind) {
    case SolutionKind::NoSolution:
    case SolutionKind::AllReals:
        break;
    case SolutionKind::Linear:
    case SolutionKind::DoubleRoot:
        out << solution.x1;
        break;
    case SolutionKind::TwoRealRoots:
        out << solution.x1 << between << solution.x2;
        break;
    case SolutionKind::ComplexRoots:
    default: {
        // The pair is always written real part plus, then minus, the positive imaginary part.
        const double real = solution.x1;
        const double imaginary = std::fabs(solution.x2);
        out << real << '+' << imaginary << 'i' << between << real << '-' << imaginary << 'i';
        break;
    }
    }
}

void print_equation(std::int32_t number, const Equation& equation)
{
    TextOutput& out = standard_output();
    out << "\nRovnice c. " << number << ": ";
    write_equation(out, equation);
    out << "\n\n";
}

void print_solution(Solution solution)
{
    TextOutput& out = standard_output();
    switch (solution.kind) {
    case SolutionKind::NoSolution:
        out << "Rovnice nema reseni.";
        break;
    case SolutionKind::AllReals:
        out << "Resenim rovnice jsou vsechna realna cisla.";
        break;
    case SolutionKind::Linear:
        out << "Jedna se o linerni rovnici. Ma reseni: ";
        break;
    case SolutionKind::TwoRealRoots:
        out << "Jedna se o kvadratickou rovnici. Ma dva realne koreny ";
        break;
    case SolutionKind::DoubleRoot:
        out << "Jedna se o kvadratickou rovnici. Ma jeden dvojnasobny realny koren ";
        break;
    case SolutionKind::ComplexRoots:
    default:
        out << "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny ";
        break;
    }
    write_roots(out, solution, " a ");
    out << '\n';
}

} // namespace rovnice
