// The terminal: while the dialogue runs, standard_input() and
// standard_output() read descriptor 0 and write descriptor 1 through buffers
// of their own, with the system's own calls, and lines are edited where both
// are terminals.
#pragma once

#include <string_view>

namespace rovnice {

// How the terminal's run ended.
struct TerminalOutcome {
    int read_error = 0;  // the error number of a failed read of standard input, or 0
    int write_error = 0; // the error number of a failed write of standard output, or 0
};

// Runs dialogue(context) with the terminal's streams in place of the standard
// ones; then flushes standard output, puts back the streams that were in
// place, and tells how the run went. Where both standard input and output are
// terminals, and the program was built with libedit, lines are edited. On
// Windows line ends are written as LF alone, as everywhere else.
[[nodiscard]] TerminalOutcome run_on_terminal(void (*dialogue)(void* context), void* context);

// The same for a callable object, called once with no arguments.
template <typename Dialogue>
[[nodiscard]] TerminalOutcome run_on_terminal(Dialogue& dialogue)
{
    return run_on_terminal([](void* context) { (*static_cast<Dialogue*>(context))(); }, &dialogue);
}

// Writes `text` to standard error as it is, unbuffered; whether it all got
// there is not told, as there is nowhere left to tell it.
void write_standard_error(std::string_view text);

} // namespace rovnice
