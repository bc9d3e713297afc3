// The heading and the entry of the coefficients of every equation.
#include "console.hpp"

#include <array>
#include <string_view>

namespace rovnice {

void read_equations(Equations& equations)
{
    TextOutput& out = standard_output();
    out << "Zadej " << EQUATION_COUNT << " rovnic ve tvaru ax^2+bx+c=0 :\n";
    struct Coefficient {
        std::string_view label;
        double Equation::*field;
    };
    // Pairs each prompt label with the member it fills, so one inner loop asks for a, b and c in
    // this order.
    constexpr std::array<Coefficient, 3> COEFFICIENTS{{{"a", &Equation::a}, {"b", &Equation::b}, {"c", &Equation::c}}};
    std::size_t number = 1;
    for (Equation& equation : equations) {
        out << "Rovnice c." << number << ":\n";
        for (const Coefficient& coefficient : COEFFICIENTS) {
            equation.*coefficient.field = read_number(coefficient.label);
            // At the end of input the value just stored is a meaningless 0 and later coefficients
            // stay untouched, so callers check input_ended() before solving.
            if (input_ended()) {
                return;
            }
        }
        ++number;
    }
}

} // namespace rovnice
