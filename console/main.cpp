// rovnice: solves quadratic equations typed at the terminal.
#include "console.hpp"

#include <cstdlib>

int main()
{
    rovnice::Terminal terminal;
    rovnice::attach_terminal(terminal);

    rovnice::Equations equations{};
    rovnice::Solutions solutions{};

    rovnice::read_equations(equations);
    rovnice::solve_all(equations, solutions);
    rovnice::browse_equations(equations, solutions);

    // The last lines may still be in the buffer; losing them is a failure.
    return rovnice::detach_terminal() ? EXIT_SUCCESS : EXIT_FAILURE;
}
