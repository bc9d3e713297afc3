// Computes the solver's exact arithmetic on the cases read from standard
// input, one a line in any form strtod takes (hexadecimal included):
// "sum x y" and "product x y" write "value error", and "sign a b c t" writes
// the sign of a·t² + b·t + c; doubles are written exactly, in hexadecimal.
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
        if (operation == "sign") {
            std::string c;
            std::string t;
            std::cin >> c >> t;
            std::cout << rovnice::polynomial_sign(parse(x), parse(y), parse(c), parse(t)) << '\n';
            continue;
        }
        const rovnice::ExactSum result =
            operation == "sum" ? rovnice::two_sum(parse(x), parse(y)) : rovnice::two_product(parse(x), parse(y));
        std::cout << result.value << ' ' << result.error << '\n';
    }
    return EXIT_SUCCESS;
}
