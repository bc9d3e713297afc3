// The heading and the entry of the coefficients of every equation.
#include "console.hpp"

#include <iostream>

namespace rovnice {

void read_equations(Equations& equations)
{
    std::cout << "Zadej " << EQUATION_COUNT << " rovnic ve tvaru ax^2+bx+c=0 :\n";
    std::size_t number = 1;
    for (Equation& equation : equations) {
        std::cout << "Rovnice c." << number << ":\n";
        equation.a = read_number("a");
        equation.b = read_number("b");
        equation.c = read_number("c");
        ++number;
    }
}

} // namespace rovnice
