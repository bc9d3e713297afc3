// The terminal: while the dialogue runs, std::cin and std::cout read
// descriptor 0 and write descriptor 1 through buffers of their own, with the
// system's own calls, and lines are edited where both are terminals.
#pragma once

namespace rovnice {

// How the terminal's run ended.
struct TerminalOutcome {
    int read_error = 0;  // the error number of a failed read of standard input, or 0
    int write_error = 0; // the error number of a failed write of standard output, or 0
};

// Runs dialogue(context) with the terminal's buffers in place of those of
// std::cin and std::cout, and std::cin untied, since its buffer does the
// flushing; then flushes standard output, gives the streams their buffers
// back, std::cin tied to std::cout again, and tells how the run went. Where
// both standard input and output are terminals, and the program was built
// with libedit, lines are edited. On Windows line ends are written as LF
// alone, as everywhere else.
[[nodiscard]] TerminalOutcome run_on_terminal(void (*dialogue)(void* context), void* context);

// The same for a callable object, called once with no arguments.
template <typename Dialogue>
[[nodiscard]] TerminalOutcome run_on_terminal(Dialogue& dialogue)
{
    return run_on_terminal([](void* context) { (*static_cast<Dialogue*>(context))(); }, &dialogue);
}

} // namespace rovnice
