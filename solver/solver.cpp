#include "solver.hpp"

#include <cmath>

namespace rovnice {
namespace {

// The two real roots for a positive discriminant. Each root is computed by a
// form that adds numbers of the same sign: (−b ± √D) / 2a for the root where
// −b and ±√D agree in sign, and the other from the product of the roots,
// c/a, as 2c / (−b ± √D). That keeps the smaller root accurate when |b| is
// large next to a and c, where −b and the opposite √D would cancel.
Solution two_real_roots(double b, double c, double two_a, double discriminant)
{
    const double root_of_discriminant = std::sqrt(discriminant);
    const double two_c = 2.0 * c;
    const double plus_sum = -b + root_of_discriminant;
    const double minus_sum = -b - root_of_discriminant;
    Solution solution{.kind = SolutionKind::TwoRealRoots};
    if (b < 0.0) {
        solution.x1 = plus_sum / two_a;
        solution.x2 = two_c / plus_sum;
    } else if (b > 0.0) {
        solution.x1 = two_c / minus_sum;
        solution.x2 = minus_sum / two_a;
    } else {
        solution.x1 = plus_sum / two_a;
        solution.x2 = minus_sum / two_a;
    }
    return solution;
}

} // namespace

Solution solve_equation(double a, double b, double c)
{
    if (a == 0.0) {
        if (b == 0.0) {
            return {.kind = c == 0.0 ? SolutionKind::AllReals : SolutionKind::NoSolution};
        }
        return {.x1 = -c / b, .kind = SolutionKind::Linear};
    }

    // Each step rounds on its own, in this order, so every build gets the same bits.
    const double b_squared = b * b;
    const double four_a = 4.0 * a;
    const double four_a_c = four_a * c;
    const double discriminant = b_squared - four_a_c;
    const double two_a = 2.0 * a;

    if (discriminant == 0.0) {
        return {.x1 = -b / two_a, .kind = SolutionKind::DoubleRoot};
    }
    if (discriminant > 0.0) {
        return two_real_roots(b, c, two_a, discriminant);
    }
    // D < 0, or D is a NaN because b·b and 4ac both overflowed.
    return {.x1 = -b / two_a, .x2 = std::sqrt(-discriminant) / two_a, .kind = SolutionKind::ComplexRoots};
}

void solve_all(const Equations& equations, Solutions& solutions)
{
    for (std::size_t i = 0; i < EQUATION_COUNT; ++i) {
        const Equation& equation = equations[i];
        solutions[i] = solve_equation(equation.a, equation.b, equation.c);
    }
}

} // namespace rovnice
