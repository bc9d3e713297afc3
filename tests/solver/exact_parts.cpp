// Computes the solver's exact arithmetic on the cases read from standard
// input, one a line in any form strtod takes (hexadecimal included):
// "sum x y" and "product x y" write "value error", "sign a b c t" writes the
// sign of a·t² + b·t + c and "value a b c t" its value; doubles are written
// exactly, in hexadecimal.
#include "exact_arithmetic.hpp"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

double parse(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

int main()
{
    std::string operation;
    std::cout << std::hexfloat;
    while (std::cin >> operation) {
        std::string x;
        std::string y;
        std::cin >> x >> y;
        if (operation == "sign" || operation == "value") {
            std::string c;
            std::string t;
            std::cin >> c >> t;
            if (operation == "sign") {
                std::cout << rovnice::polynomial_sign(parse(x), parse(y), parse(c), parse(t)) << '\n';
            } else {
                std::cout << rovnice::polynomial_value(parse(x), parse(y), parse(c), parse(t)) << '\n';
            }
            continue;
        }
        const rovnice::ExactSum result =
            operation == "sum" ? rovnice::two_sum(parse(x), parse(y)) : rovnice::two_product(parse(x), parse(y));
        std::cout << result.value << ' ' << result.error << '\n';
    }
    return EXIT_SUCCESS;
}
