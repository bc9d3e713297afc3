// The solver's steps, noted as it goes; the textbook formula as it stands;
// and the check of a solution's roots.
#include "explanation.hpp"

#include "exact_arithmetic.hpp"
#include "solving.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

// The exponent the largest term is brought to: far enough below the top of
// the range for the exact products (see two_product), and far above the
// subnormals: a term's products keep their error parts exact down to some
// 2^1800 times below it.
constexpr int LARGEST_TERM_EXPONENT = 900;

// a·x² + b·x + c at a finite x (of finite coefficients), and the largest of
// its three terms in size, from the equation scaled by powers of two that
// bring that term, at y = x / 2^m with y in [1, 2), to
// 2^LARGEST_TERM_EXPONENT; both are scaled back.
Residual residual(const Equation& equation, double x)
{
    const bool finite = std::isfinite(equation.a) && std::isfinite(equation.b) && std::isfinite(equation.c);
    if (x == 0.0 || !std::isfinite(x) || !finite) {
        const std::array<double, 3> terms{equation.a * x * x, equation.b * x, equation.c};
        return {.value = terms[0] + terms[1] + terms[2],
                .largest_term = std::max({std::fabs(terms[0]), std::fabs(terms[1]), std::fabs(terms[2])})};
    }
    const int m = std::ilogb(x);
    int largest = std::numeric_limits<int>::min();
    const auto weigh = [&largest](double coefficient, int root_power) {
        if (coefficient != 0.0) {
            largest = std::max(largest, std::ilogb(coefficient) + root_power);
        }
    };
    weigh(equation.a, 2 * m);
    weigh(equation.b, m);
    weigh(equation.c, 0);
    const int k = LARGEST_TERM_EXPONENT - largest;
    const double a = std::ldexp(equation.a, 2 * m + k);
    const double b = std::ldexp(equation.b, m + k);
    const double c = std::ldexp(equation.c, k);
    const double y = std::ldexp(x, -m);
    const double largest_term = std::max({std::fabs(a * y * y), std::fabs(b * y), std::fabs(c)});
    return {.value = std::ldexp(polynomial_value(a, b, c, y), -k), .largest_term = std::ldexp(largest_term, -k)};
}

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

RootCheck check_roots(const Equation& equation, const Solution& solution)
{
    RootCheck check{};
    if (equation.a != 0.0) {
        check.minus_b_over_a = -equation.b / equation.a;
        check.c_over_a = equation.c / equation.a;
    }
    switch (solution.kind) {
    case SolutionKind::TwoRealRoots:
        check.sum = solution.x1 + solution.x2;
        check.product = solution.x1 * solution.x2;
        check.residuals = {residual(equation, solution.x1), residual(equation, solution.x2)};
        break;
    case SolutionKind::DoubleRoot:
        check.sum = 2.0 * solution.x1;
        check.product = solution.x1 * solution.x1;
        check.residuals = {residual(equation, solution.x1), Residual{}};
        break;
    case SolutionKind::ComplexRoots:
        check.sum = 2.0 * solution.x1;
        check.product = solution.x1 * solution.x1 + solution.x2 * solution.x2;
        break;
    case SolutionKind::Linear:
        check.residuals = {residual(equation, solution.x1), Residual{}};
        break;
    default:
        break;
    }
    return check;
}

} // namespace rovnice
