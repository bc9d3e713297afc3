// Equations a·x² + b·x + c = 0, their solutions, and the solver.
// Pure computation: no input, no output, no allocation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rovnice {

// How many equations the person enters and browses.
inline constexpr std::size_t EQUATION_COUNT = 2;

struct Equation {
    double a = 0.0; // coefficient of x²
    double b = 0.0; // coefficient of x
    double c = 0.0; // constant term
};

enum class SolutionKind : std::int32_t {
    NoSolution = 0,   // a = 0, b = 0, c ≠ 0
    AllReals = 1,     // a = 0, b = 0, c = 0
    Linear = 2,       // a = 0, b ≠ 0; x1 is the root
    TwoRealRoots = 3, // x1 is the root taken with +√D, x2 the one with −√D
    DoubleRoot = 4,   // x1 is the double root
    ComplexRoots = 5, // x1 is the real part, x2 the imaginary part with its computed sign
};

// Fields that have no meaning for the kind stay zero and are never read.
struct Solution {
    double x1 = 0.0;
    double x2 = 0.0;
    SolutionKind kind = SolutionKind::NoSolution;
};

// How many of x1 and x2, in that order, have a meaning for the kind.
[[nodiscard]] constexpr int root_count(SolutionKind kind)
{
    switch (kind) {
    case SolutionKind::Linear:
    case SolutionKind::DoubleRoot:
        return 1;
    case SolutionKind::TwoRealRoots:
    case SolutionKind::ComplexRoots:
        return 2;
    default:
        return 0;
    }
}

using Equations = std::array<Equation, EQUATION_COUNT>;
using Solutions = std::array<Solution, EQUATION_COUNT>;

// Classifies the equation by exact comparisons with zero and computes its roots.
[[nodiscard]] Solution solve_equation(double a, double b, double c);

// Sets solutions[i] to the solution of equations[i], in index order.
void solve_all(const Equations& equations, Solutions& solutions);

} // namespace rovnice
