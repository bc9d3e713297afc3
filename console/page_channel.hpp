// What the program tells the page it runs in, where it runs in one (the
// WebAssembly build): the equations once they are solved, and the number of
// each one the browse shows. The page draws them from these numbers, never
// from the dialogue's text. main tells it; the dialogue knows nothing of it.
// Elsewhere there is no page: the call does nothing, inline, and the browse
// loop is handed no one to tell.
#pragma once

#include "console.hpp"
#include "solver.hpp"

#include <cstdint>

namespace rovnice {

#if defined(ROVNICE_PAGE_CHANNEL)
void tell_page_solved(const Equations& equations, const Solutions& solutions);
void tell_page_shown(std::int32_t number);
// What the browse loop is handed to tell the page each equation it shows.
constexpr ShownEquation page_shown_observer()
{
    return tell_page_shown;
}
#else
inline void tell_page_solved(const Equations& /*equations*/, const Solutions& /*solutions*/) {}
constexpr ShownEquation page_shown_observer()
{
    return nullptr;
}
#endif

} // namespace rovnice
