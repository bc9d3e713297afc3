#include "console.hpp"

#include <cmath>
#include <iostream>

namespace rovnice {
namespace {

// A coefficient after the first: zero and positive ones (−0 included) get an
// explicit plus, negative ones bring their own minus.
void write_term(double coefficient)
{
    if (coefficient >= 0.0) {
        std::cout << '+';
    }
    std::cout << coefficient;
}

} // namespace

void print_equation(std::int32_t number, const Equation& equation)
{
    std::cout << "\nRovnice c. " << number << ": " << equation.a << "x^2";
    write_term(equation.b);
    std::cout << 'x';
    write_term(equation.c);
    std::cout << "=0\n\n";
}

void print_solution(Solution solution)
{
    switch (solution.kind) {
    case SolutionKind::NoSolution:
        std::cout << "Rovnice nema reseni.";
        break;
    case SolutionKind::AllReals:
        std::cout << "Resenim rovnice jsou vsechna realna cisla.";
        break;
    case SolutionKind::Linear:
        std::cout << "Jedna se o linerni rovnici. Ma reseni: " << solution.x1;
        break;
    case SolutionKind::TwoRealRoots:
        std::cout << "Jedna se o kvadratickou rovnici. Ma dva realne koreny " << solution.x1 << " a " << solution.x2;
        break;
    case SolutionKind::DoubleRoot:
        std::cout << "Jedna se o kvadratickou rovnici. Ma jeden dvojnasobny realny koren " << solution.x1;
        break;
    case SolutionKind::ComplexRoots:
    default: {
        // The pair is always written real part plus, then minus, the positive imaginary part.
        const double imaginary = std::fabs(solution.x2);
        std::cout << "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny " << solution.x1 << '+' << imaginary
                  << "i a " << solution.x1 << '-' << imaginary << 'i';
        break;
    }
    }
    std::cout << '\n';
}

} // namespace rovnice
