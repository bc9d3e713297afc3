// The page's records of the equations read from standard input, one "a b c"
// line each, in any form strtod takes: for each, a line of the record's
// numbers (%.17g, which reads back to the same double) and the line of its
// texts, as the page channel tells them; it fails where the texts are longer
// than the channel's room for them.
#include "page_record.hpp"
#include "solver.hpp"
#include "text_streams.hpp"

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main()
{
    std::string a;
    std::string b;
    std::string c;
    while (std::cin >> a >> b >> c) {
        const rovnice::Equation equation{.a = std::strtod(a.c_str(), nullptr),
                                         .b = std::strtod(b.c_str(), nullptr),
                                         .c = std::strtod(c.c_str(), nullptr)};
        const rovnice::Solution solution = rovnice::solve_equation(equation.a, equation.b, equation.c);
        const char* separator = "";
        const auto record =
            std::bit_cast<std::array<double, rovnice::RECORD_FIELDS>>(rovnice::page_record(equation, solution));
        for (const double number : record) {
            std::printf("%s%.17g", separator, number);
            separator = " ";
        }
        std::printf("\n");
        std::fflush(stdout);
        std::array<char, rovnice::PAGE_TEXTS_LIMIT> room{};
        rovnice::FixedTextOutput texts(room);
        rovnice::write_page_texts(texts, equation, solution);
        std::fwrite(texts.text().data(), 1, texts.text().size(), stdout);
        std::fflush(stdout);
        if (texts.overflowed()) {
            std::fprintf(stderr, "the texts of %s %s %s are longer than %zu bytes\n", a.c_str(), b.c_str(), c.c_str(),
                         rovnice::PAGE_TEXTS_LIMIT);
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
