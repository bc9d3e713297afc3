// What the solver did on the way to a solution, for a page that explains it:
// the path it took, its scaling, the discriminant as it computed it, the form
// each root came from and the ties it decided; beside that, what the textbook
// formula gives as it stands.
#pragma once

#include "solver.hpp"

#include <array>
#include <cstdint>

namespace rovnice {

enum class SolverPath : std::int32_t {
    NotQuadratic = 0,    // a = 0: no discriminant
    UnscaledFormula = 1, // a coefficient is inf or NaN: the formula as it stands
    DominantB = 2,       // b² outweighs 4ac by far: the roots are −b/a and −c/b, D is not formed
    ScaledFormula = 3,   // the equation scaled by powers of two, then its discriminant
};

// The quotient a root (or a complex root's part) was taken from.
enum class RootForm : std::int32_t {
    None = 0,
    MinusCOverB = 1,          // −c / b: the linear root, and the small root where b dominates
    MinusBOverTwoA = 2,       // −b / 2a: the double root, and the complex roots' real part
    SumOverTwoA = 3,          // (−b ∓ √D) / 2a, the sign of ∓√D that of −b: no cancellation
    TwoCOverSum = 4,          // 2c / (−b ∓ √D), the same sum: the other root, from x₁·x₂ = c/a
    MinusBOverA = 5,          // −b / a: the large root where b dominates
    RootOfMinusDOverTwoA = 6, // √(−D) / 2a: the complex roots' imaginary part
};

// How a root whose exact quotient lay halfway between two subnormals was rounded.
enum class TieRounding : std::int32_t {
    NoTie = 0,        // no such tie
    AtTheRoot = 1,    // the midpoint is the root itself: to even
    AwayFromZero = 2, // the true root lies beyond the midpoint
    TowardZero = 3,   // the true root lies short of it
};

// cppcheck reads the uses of some members, through copies and arrays, as none.
struct SolutionSteps {
    SolverPath path = SolverPath::NotQuadratic;
    // The solved equation is the given one in x = 2^root_exponent · y,
    // multiplied by 2^equation_exponent: `scaled`.
    std::int32_t root_exponent = 0;
    std::int32_t equation_exponent = 0;
    // cppcheck-suppress unusedStructMember
    Equation scaled{};
    // The scaled equation's b² − 4ac as computed, where it was formed.
    bool discriminant_formed = false;
    double discriminant = 0.0;
    // cppcheck-suppress unusedStructMember
    std::array<RootForm, 2> forms{}; // of x1 and x2
    // cppcheck-suppress unusedStructMember
    std::array<TieRounding, 2> ties{};
};

struct ExplainedSolution {
    Solution solution;
    SolutionSteps steps;
};

// The same solution, bit for bit, as solve_equation(a, b, c) gives, with its steps.
[[nodiscard]] ExplainedSolution explain_equation(double a, double b, double c);

// The textbook formula as it stands: D = b·b − (4·a)·c, then (−b ± √D) / (2·a),
// each operation rounded on its own. It cancels and overflows where the
// solver does not; it is there to be shown beside the solver's roots.
[[nodiscard]] Solution textbook_solution(double a, double b, double c);

} // namespace rovnice
