// One row of the solver's tables: an equation, its kind and the expected
// roots, compared bit for bit or within a number of representable doubles.
#pragma once

#include "explanation.hpp"
#include "solver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

// How many doubles lie between two non-NaN doubles, counted without
// overflow whatever their signs.
inline std::uint64_t ulps_between(double x, double y)
{
    const std::int64_t low = std::min(ordered(x), ordered(y));
    const std::int64_t high = std::max(ordered(x), ordered(y));
    return static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
}

// A root that has a meaning for the kind: the same bits (+0 and −0 differ,
// any NaN matches a NaN), or within `ulps` neighbouring doubles.
inline void expect_root(const char* field, double expected, double actual, int ulps)
{
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << field << " is " << actual;
    } else if (ulps == 0 || std::isnan(actual)) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(expected), std::bit_cast<std::uint64_t>(actual))
            << field << ": expected " << std::hexfloat << expected << ", got " << actual;
    } else {
        EXPECT_LE(ulps_between(expected, actual), static_cast<std::uint64_t>(ulps))
            << field << ": expected " << std::hexfloat << expected << ", got " << actual;
    }
}

// Both solvers' results, bit for bit.
inline void expect_same_bits(const Solution& expected, const Solution& actual)
{
    EXPECT_EQ(expected.kind, actual.kind);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(expected.x1), std::bit_cast<std::uint64_t>(actual.x1)) << "x1";
    EXPECT_EQ(std::bit_cast<std::uint64_t>(expected.x2), std::bit_cast<std::uint64_t>(actual.x2)) << "x2";
}

// The kind, the fields it gives a meaning to, and the others left at +0;
// the solver gives the same bits where it notes its steps.
inline void expect_solution(const SolverCase& expected)
{
    const Solution solution = solve_equation(expected.equation.a, expected.equation.b, expected.equation.c);
    expect_same_bits(solution,
                     explain_equation(expected.equation.a, expected.equation.b, expected.equation.c).solution);
    EXPECT_EQ(expected.kind, solution.kind);
    const std::array<std::optional<double>, 2> wanted{expected.x1, expected.x2};
    const std::array<double, 2> actual{solution.x1, solution.x2};
    const std::array<const char*, 2> fields{"x1", "x2"};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const bool meant = static_cast<int>(i) < root_count(expected.kind);
        EXPECT_EQ(meant, wanted[i].has_value()) << fields[i] << " of the row";
        if (meant && wanted[i]) {
            expect_root(fields[i], *wanted[i], actual[i], expected.ulps);
        } else {
            EXPECT_EQ(0U, std::bit_cast<std::uint64_t>(actual[i])) << fields[i] << " is " << actual[i];
        }
    }
}

// Every table's rows run through this one test.
class SolveEquation : public testing::TestWithParam<SolverCase> {};

} // namespace rovnice
