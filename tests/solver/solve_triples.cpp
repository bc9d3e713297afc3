// Solves the equations read from standard input, one "a b c" line each, in any
// form strtod takes (hexadecimal included), and writes for each a line
// "kind x1 x2 written_x1 written_x2": the roots exactly, in hexadecimal, then
// as the dialogue writes them. Fields without meaning for the kind are "-".
#include "solver.hpp"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

bool has_x1(rovnice::SolutionKind kind)
{
    using enum rovnice::SolutionKind;
    return kind == Linear || kind == TwoRealRoots || kind == DoubleRoot || kind == ComplexRoots;
}

bool has_x2(rovnice::SolutionKind kind)
{
    using enum rovnice::SolutionKind;
    return kind == TwoRealRoots || kind == ComplexRoots;
}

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
        const bool first = has_x1(solution.kind);
        const bool second = has_x2(solution.kind);
        std::cout << static_cast<int>(solution.kind) << ' ' << std::hexfloat;
        (first ? std::cout << solution.x1 : std::cout << '-') << ' ';
        (second ? std::cout << solution.x2 : std::cout << '-') << ' ' << std::defaultfloat;
        (first ? std::cout << solution.x1 : std::cout << '-') << ' ';
        (second ? std::cout << solution.x2 : std::cout << '-') << '\n';
    }
    return EXIT_SUCCESS;
}
