// rovnice: solves quadratic equations typed at the terminal.
#include "console.hpp"
#include "page_channel.hpp"
#include "terminal.hpp"

#include <cstdlib>
#include <cstring>
#include <iostream>

int main()
{
    // Both arrays belong to main for the whole run, used or not.
    rovnice::Equations equations{};
    rovnice::Solutions solutions{};

    auto dialogue = [&equations, &solutions] {
        rovnice::read_equations(equations);
        if (!rovnice::input_ended()) {
            rovnice::solve_all(equations, solutions);
            rovnice::tell_page_solved(equations, solutions);
            rovnice::browse_equations(equations, solutions);
        }
        if (rovnice::input_ended()) {
            // The last prompt has no line end; the shell's next prompt gets a fresh line.
            std::cout << '\n';
        }
    };
    const rovnice::TerminalOutcome outcome = rovnice::run_on_terminal(dialogue);

    // The end of input ends the dialogue well; a read error, or output that
    // was not all written, is a failure, told in a line on standard error.
    if (outcome.read_error != 0) {
        std::cerr << "rovnice: standardni vstup nelze cist: " << std::strerror(outcome.read_error) << '\n';
    }
    if (outcome.write_error != 0) {
        std::cerr << "rovnice: standardni vystup nelze zapsat: " << std::strerror(outcome.write_error) << '\n';
    }
    return outcome.read_error == 0 && outcome.write_error == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
