// The solver: the classification by the discriminant and the roots, of an
// equation scaled exactly by powers of two so that its terms stay in range
// (solving.hpp tells how), for the dialogue, which notes none of its steps.
#include "solver.hpp"

#include "solving.hpp"

#include <cstddef>

namespace rovnice {
namespace {

// Where the dialogue's solver notes what it did: nowhere, and every call
// inlines to nothing.
struct NoNotes {
    static void took(SolverPath /*path*/, solving::Scaling /*scaling*/, const Equation& /*scaled*/) {}
    static void formed_discriminant(double /*discriminant*/) {}
    static void root_forms(RootForm /*x1*/, RootForm /*x2*/) {}
    static void tie(int /*root*/, solving::Tie /*tie*/) {}
};

} // namespace

Solution solve_equation(double a, double b, double c)
{
    NoNotes notes;
    return solving::solve_noting(notes, a, b, c);
}

void solve_all(const Equations& equations, Solutions& solutions)
{
    for (std::size_t i = 0; i < EQUATION_COUNT; ++i) {
        const Equation& equation = equations[i];
        solutions[i] = solve_equation(equation.a, equation.b, equation.c);
    }
}

} // namespace rovnice
