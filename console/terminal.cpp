#include "console.hpp"

#include <cstdlib>
#include <iostream>

namespace rovnice {

bool flush_output()
{
    std::cout.flush();
    return !std::cout.fail();
}

void flush_before_read()
{
    // Output that cannot be written is lost; going on would report success.
    if (!flush_output()) {
        std::exit(EXIT_FAILURE);
    }
}

void end_at_end_of_input()
{
    // The last prompt has no line end; give the shell's next prompt a fresh line.
    std::cout << '\n';
    std::exit(flush_output() ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace rovnice
