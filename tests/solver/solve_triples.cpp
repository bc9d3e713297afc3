// Solves the equations read from standard input, one "a b c" line each, in any
// form strtod takes (hexadecimal included), and writes for each a line
// "kind x1 x2 written_x1 written_x2": the roots exactly, in hexadecimal, then
// in the stream's default notation (%g), the one the dialogue's numbers
// follow. Fields without meaning for the kind are "-".
#include "solver.hpp"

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
    std::string a;
    std::string b;
    std::string c;
    while (std::cin >> a >> b >> c) {
        const rovnice::Solution solution = rovnice::solve_equation(parse(a), parse(b), parse(c));
        const bool first = rovnice::root_count(solution.kind) >= 1;
        const bool second = rovnice::root_count(solution.kind) >= 2;
        std::cout << static_cast<int>(solution.kind) << ' ' << std::hexfloat;
        (first ? std::cout << solution.x1 : std::cout << '-') << ' ';
        (second ? std::cout << solution.x2 : std::cout << '-') << ' ' << std::defaultfloat;
        (first ? std::cout << solution.x1 : std::cout << '-') << ' ';
        (second ? std::cout << solution.x2 : std::cout << '-') << '\n';
    }
    return EXIT_SUCCESS;
}
