// rovnice: solves quadratic equations typed at the terminal.
#include "console.hpp"
#include "page_channel.hpp"
#include "terminal.hpp"

#include <cstdlib>
#include <cstring>
#include <string_view>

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
            rovnice::browse_equations(equations, solutions, rovnice::page_shown_observer());
        }
        if (rovnice::input_ended()) {
            // The last prompt has no line end; the shell's next prompt gets a fresh line.
            rovnice::standard_output() << '\n';
        }
    };
    const rovnice::TerminalOutcome outcome = rovnice::run_on_terminal(dialogue);

    // The end of input ends the dialogue well; a read error, or output that
    // was not all written, is a failure, told in a line on standard error.
    const auto report = [](std::string_view failure, int error) {
        if (error != 0) {
            rovnice::write_standard_error(failure);
            rovnice::write_standard_error(std::strerror(error));
            rovnice::write_standard_error("\n");
        }
    };
    report("rovnice: standardni vstup nelze cist: ", outcome.read_error);
    report("rovnice: standardni vystup nelze zapsat: ", outcome.write_error);
    return outcome.read_error == 0 && outcome.write_error == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
