// The solver's steps, noted as it goes, and the textbook formula as it stands.
#include "explanation.hpp"

#include "solving.hpp"

#include <array>
#include <cmath>
#include <cstddef>

namespace rovnice {
namespace {

// Where the page's solver notes what it did: in SolutionSteps.
class StepNotes {
  public:
    explicit StepNotes(SolutionSteps& steps) : steps_(steps) {}
    void took(SolverPath path, solving::Scaling scaling, const Equation& scaled)
    {
        steps_.path = path;
        steps_.root_exponent = scaling.root_exponent;
        steps_.equation_exponent = scaling.equation_exponent;
        steps_.scaled = scaled;
    }
    void formed_discriminant(double discriminant)
    {
        steps_.discriminant_formed = true;
        steps_.discriminant = discriminant;
    }
    void root_forms(RootForm x1, RootForm x2) { steps_.forms = {x1, x2}; }
    void tie(int root, solving::Tie tie)
    {
        constexpr std::array<TieRounding, 3> ROUNDINGS{TieRounding::AtTheRoot, TieRounding::AwayFromZero,
                                                       TieRounding::TowardZero};
        // root is 0 or 1 and tie one of three: the indices are checked where
        // the standard library checks them (the unoptimised and sanitizer builds).
        steps_.ties[static_cast<std::size_t>(root)] = ROUNDINGS[static_cast<std::size_t>(tie)];
    }

  private:
    SolutionSteps& steps_;
};

} // namespace

ExplainedSolution explain_equation(double a, double b, double c)
{
    ExplainedSolution explained{};
    StepNotes notes(explained.steps);
    explained.solution = solving::solve_noting(notes, a, b, c);
    return explained;
}

Solution textbook_solution(double a, double b, double c)
{
    if (a == 0.0) {
        if (b == 0.0) {
            return {.kind = c == 0.0 ? SolutionKind::AllReals : SolutionKind::NoSolution};
        }
        return {.x1 = -c / b, .kind = SolutionKind::Linear};
    }
    const double b_squared = b * b;
    const double four_a = 4.0 * a;
    const double four_a_c = four_a * c;
    const double discriminant = b_squared - four_a_c;
    const double two_a = 2.0 * a;
    if (discriminant == 0.0) {
        return {.x1 = -b / two_a, .kind = SolutionKind::DoubleRoot};
    }
    if (discriminant > 0.0) {
        const double root = std::sqrt(discriminant);
        return {.x1 = (-b + root) / two_a, .x2 = (-b - root) / two_a, .kind = SolutionKind::TwoRealRoots};
    }
    return {.x1 = -b / two_a, .x2 = std::sqrt(-discriminant) / two_a, .kind = SolutionKind::ComplexRoots};
}

} // namespace rovnice
