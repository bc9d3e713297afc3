#include "console.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <iostream>
#include <ostream>

namespace rovnice {
namespace {

// A double to be written in the general notation with at most 6 significant
// digits that a stream uses by default (%g). to_chars makes the same
// characters on every platform, at a fraction of the cost of the stream's own
// formatting.
struct Number {
    double value;
};

std::ostream& operator<<(std::ostream& out, Number number)
{
    constexpr int SIGNIFICANT_DIGITS = 6;
    std::array<char, 32> text{}; // "-1.23457e-308" is as long as it gets
    const std::to_chars_result written = std::to_chars(text.data(), text.data() + text.size(), number.value,
                                                       std::chars_format::general, SIGNIFICANT_DIGITS);
    return out.write(text.data(), written.ptr - text.data());
}

// A coefficient after the first: zero and positive ones (−0 included) get an
// explicit plus, negative ones bring their own minus.
void write_term(double coefficient)
{
    if (coefficient >= 0.0) {
        std::cout << '+';
    }
    std::cout << Number{coefficient};
}

} // namespace

void print_equation(std::int32_t number, const Equation& equation)
{
    std::cout << "\nRovnice c. " << number << ": " << Number{equation.a} << "x^2";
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
        std::cout << "Jedna se o linerni rovnici. Ma reseni: " << Number{solution.x1};
        break;
    case SolutionKind::TwoRealRoots:
        std::cout << "Jedna se o kvadratickou rovnici. Ma dva realne koreny " << Number{solution.x1} << " a "
                  << Number{solution.x2};
        break;
    case SolutionKind::DoubleRoot:
        std::cout << "Jedna se o kvadratickou rovnici. Ma jeden dvojnasobny realny koren " << Number{solution.x1};
        break;
    case SolutionKind::ComplexRoots:
    default: {
        // The pair is always written real part plus, then minus, the positive imaginary part.
        const double imaginary = std::fabs(solution.x2);
        std::cout << "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny " << Number{solution.x1} << '+'
                  << Number{imaginary} << "i a " << Number{solution.x1} << '-' << Number{imaginary} << 'i';
        break;
    }
    }
    std::cout << '\n';
}

} // namespace rovnice
