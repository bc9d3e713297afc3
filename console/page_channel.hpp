// What the dialogue tells the page it runs in, where it runs in one (the
// WebAssembly build): the equations once they are solved, and the number of
// each one the browse shows. The page draws them from these numbers, never
// from the dialogue's text. Elsewhere there is no page: both calls do
// nothing, inline, so that the dialogue costs not one instruction more.
#pragma once

#include "solver.hpp"

#include <cstdint>

namespace rovnice {

#if defined(ROVNICE_PAGE_CHANNEL)
void tell_page_solved(const Equations& equations, const Solutions& solutions);
void tell_page_shown(std::int32_t number);
#else
inline void tell_page_solved(const Equations& /*equations*/, const Solutions& /*solutions*/) {}
inline void tell_page_shown(std::int32_t /*number*/) {}
#endif

} // namespace rovnice
