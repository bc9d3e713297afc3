// One row of the solver's tables: an equation, its kind and the expected
// roots, compared bit for bit or within a number of representable doubles.
#pragma once

#include "solver.hpp"

#include <gtest/gtest.h>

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

std::ostream& operator<<(std::ostream& out, const SolverCase& solver_case);

// Every table's rows run through this one test: the kind, and each root that
// has a meaning as the bits (+0 and −0 differ, any NaN matches a NaN) or
// within `ulps` neighbouring doubles.
class SolveEquation : public testing::TestWithParam<SolverCase> {};

} // namespace rovnice
