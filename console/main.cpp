// rovnice: solves quadratic equations typed at the terminal.
#include "console.hpp"
#include "terminal.hpp"

#include <cstdlib>

int main()
{
    // std::cout is flushed once more when the program ends, after main, and
    // the end of input ends it with std::exit from within the dialogue. The
    // terminal lives in main's frame, which std::exit leaves in place, and a
    // return detaches it first, so std::cout never flushes into a buffer that
    // is gone.
    rovnice::Terminal terminal;
    rovnice::attach_terminal(terminal);

    rovnice::Equations equations{};
    rovnice::Solutions solutions{};

    rovnice::read_equations(equations);
    rovnice::solve_all(equations, solutions);
    rovnice::browse_equations(equations, solutions);

    // The last lines may still be in the buffer; losing them is a failure.
    return rovnice::detach_terminal(terminal) ? EXIT_SUCCESS : EXIT_FAILURE;
}
