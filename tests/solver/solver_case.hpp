// One row of the solver's tables: an equation, its kind and the expected
// roots, compared bit for bit or within a number of representable doubles.
#pragma once

#include "solver.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <ostream>

namespace rovnice {

struct SolverCase {
    const char* name;
    Equation equation;
    SolutionKind kind;
    std::optional<double> x1; // empty where the field has no meaning for the kind
    std::optional<double> x2;
    int ulps = 0; // how far the formula's own roundings may take a root; 0: the same bits
};

inline std::ostream& operator<<(std::ostream& out, const SolverCase& solver_case)
{
    return out << solver_case.name;
}

// Doubles ordered as integers, so that neighbours differ by one.
inline std::int64_t ordered(double value)
{
    const auto bits = std::bit_cast<std::int64_t>(value);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

// A root that has a meaning for the kind: the same bits (+0 and −0 differ,
// any NaN matches a NaN), or within `ulps` neighbouring doubles.
inline void expect_root(const char* field, std::optional<double> expected, double actual, int ulps)
{
    if (!expected) {
        return;
    }
    if (std::isnan(*expected)) {
        EXPECT_TRUE(std::isnan(actual)) << field << " is " << actual;
    } else if (ulps == 0) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*expected), std::bit_cast<std::uint64_t>(actual))
            << field << ": expected " << std::hexfloat << *expected << ", got " << actual;
    } else {
        EXPECT_LE(std::llabs(ordered(*expected) - ordered(actual)), ulps)
            << field << ": expected " << std::hexfloat << *expected << ", got " << actual;
    }
}

inline void expect_solution(const SolverCase& expected)
{
    const Solution solution = solve_equation(expected.equation.a, expected.equation.b, expected.equation.c);
    EXPECT_EQ(expected.kind, solution.kind);
    expect_root("x1", expected.x1, solution.x1, expected.ulps);
    expect_root("x2", expected.x2, solution.x2, expected.ulps);
}

// Every table's rows run through this one test.
class SolveEquation : public testing::TestWithParam<SolverCase> {};

} // namespace rovnice
