#!/usr/bin/env python3
"""The solver's accuracy against exact arithmetic, as a Markdown table.

Usage: accuracy.py [--count N] [--seed S] [--check] [--] [WRAPPER ...] SOLVE_TRIPLES

For each range of coefficients (exponents within ±32, ±70 and ±126, and the
whole range of doubles, subnormals included) it draws N equations (default
100000) with random signs, 52-bit mantissas and exponents, and solves each
three ways: by this solver (the test program SOLVE_TRIPLES), by the textbook
formula as it stands, D = b·b − (4·a)·c and (−b ± √D) / (2·a), and by the
formula that does not cancel, q = −(b + sgn(b)·√D) / 2 with the roots q/a and
c/q, without rescaling. Python's floats are IEEE doubles, each operation
rounded on its own, and math.sqrt is correctly rounded, so the two formulas
give the bits a C++ build gives.

The truth: the kind is the exact sign of D (fractions), the roots are
computed at 600 bits by the cancellation-free form from the exact D, then
rounded to the nearest double. For each way and range the table gives the
largest and the mean distance of a root (or a complex root's part) from that
double, in units in the last place, counted as the steps from one double to
the next between them (0: correctly rounded), over the
equations whose kind is right and whose roots are not inf or NaN where the
true root is a double; the largest again over the equations whose D does
not cancel (b² + |4ac| at most twice |D|); and the shares of equations with
the wrong kind and with a root that is inf or NaN where the true one is a
double.

--check also checks the solver's cells against their bounds (BOUNDS), that
it is never less accurate than the formula that does not cancel where that
stays in range, and that the formulas without rescaling fail over the whole
range of doubles; it exits 1 where a cell is out of bounds.
"""

import argparse
import math
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
# The true roots, the doubles' order, and the kinds by the solver's numbers.
from true_roots import (  # noqa: E402
    KIND_COMPLEX, KIND_DOUBLE, KIND_TWO_REAL, WELL_CONDITIONED, condition, nearest_double, ordered, true_roots)
RANGES = [("2^±32", 32), ("2^±70", 70), ("2^±126", 126), ("all doubles", None)]
WAYS = ["this solver", "textbook formula", "no-cancellation formula, unscaled"]
# The solver's cells, in every range: where D does not cancel, its roots
# within this many ulps of the correctly rounded ones; no wrong kind, no inf
# or NaN. Where D cancels, the roots carry D's rounding magnified.
BOUNDS = {"largest, well conditioned": 3, "wrong kind": 0.0, "inf or NaN": 0.0}


def error_in_ulps(computed, true):
    """How many steps from one double to the next lead from `true` to `computed`
    (±inf one step beyond the largest double)."""
    return abs(ordered(computed) - ordered(true))


def random_coefficient(rng, limit):
    """±m·2^e with a random 52-bit mantissa and e within ±limit, or anywhere in the doubles."""
    if limit is None:
        exponent = rng.randint(-1074, 1023)
    else:
        exponent = rng.randint(-limit, limit)
    value = math.ldexp(1 + rng.getrandbits(52) / 2**52, exponent)
    return -value if rng.random() < 0.5 else value


def textbook(a, b, c):
    discriminant = b * b - (4 * a) * c
    two_a = 2 * a
    if discriminant == 0:
        return KIND_DOUBLE, [-b / two_a]
    if discriminant > 0:
        root = math.sqrt(discriminant)
        return KIND_TWO_REAL, [(-b + root) / two_a, (-b - root) / two_a]
    imaginary = math.sqrt(-discriminant) if discriminant < 0 else math.nan
    return KIND_COMPLEX, [-b / two_a, imaginary / two_a]


def without_cancellation(a, b, c):
    """q = −(b + sgn(b)·√D) / 2, the roots q/a and c/q, in the solver's order (x1 with +√D)."""
    discriminant = b * b - (4 * a) * c
    if not discriminant > 0:
        return textbook(a, b, c)
    root = math.sqrt(discriminant)
    q = -(b + math.copysign(root, b)) / 2
    large = q / a
    small = c / q if q != 0 else math.nan
    return KIND_TWO_REAL, [small, large] if b >= 0 else [large, small]


def truth(a, b, c):
    """The true kind, the nearest doubles to the true roots (a complex root's
    parts), and whether the equation is well conditioned."""
    kind, discriminant, roots = true_roots(a, b, c)
    well = discriminant != 0 and condition(a, b, c, discriminant) <= WELL_CONDITIONED
    return kind, [nearest_double(root) for root in roots], well


def solver_results(command, triples):
    typed = "".join(f"{a.hex()} {b.hex()} {c.hex()}\n" for a, b, c in triples)
    lines = subprocess.run(command, input=typed, capture_output=True, text=True, check=True).stdout.splitlines()
    if len(lines) != len(triples):
        raise RuntimeError(f"{len(lines)} results for {len(triples)} equations")
    results = []
    for line in lines:
        kind, x1, x2 = line.split()[:3]
        roots = [float.fromhex(text) for text in (x1, x2) if text != "-"]
        results.append((int(kind), roots))
    return results


def tally(cases):
    """The cells of one way and range, from (true kind, true roots, well
    conditioned, kind, roots) of each equation."""
    errors = []
    well_conditioned = []
    wrong_kind = infinite = 0
    for true_kind, true_values, well, kind, roots in cases:
        if kind != true_kind:
            wrong_kind += 1
            continue
        if any(not math.isfinite(x) and math.isfinite(t) for x, t in zip(roots, true_values)):
            infinite += 1
            continue
        equation_errors = [error_in_ulps(x, t) for x, t in zip(roots, true_values)]
        errors.extend(equation_errors)
        if well:
            well_conditioned.extend(equation_errors)
    count = len(cases)
    return {"largest": max(errors, default=0), "mean": sum(errors) / len(errors) if errors else 0.0,
            "largest, well conditioned": max(well_conditioned, default=0),
            "wrong kind": wrong_kind / count, "inf or NaN": infinite / count}


def measure(command, count, seed):
    rng = random.Random(seed)
    table = {}
    for name, limit in RANGES:
        triples = []
        while len(triples) < count:
            a, b, c = (random_coefficient(rng, limit) for _ in range(3))
            triples.append((a, b, c))
        truths = [truth(*triple) for triple in triples]
        computed = {WAYS[0]: solver_results(command, triples), WAYS[1]: [textbook(*triple) for triple in triples],
                    WAYS[2]: [without_cancellation(*triple) for triple in triples]}
        for way in WAYS:
            table[name, way] = tally([(*true, *result) for true, result in zip(truths, computed[way])])
    return table


def share(value):
    return "0" if value == 0 else f"{100 * value:.2f} %"


def markdown(table, count, seed):
    lines = [f"{count} random equations a range, seed {seed}; errors in units in the last place (doubles apart) "
             "from the correctly rounded root.", "",
             "| Coefficients | Computed by | Largest error | Mean error | Largest where D does not cancel | Wrong kind "
             "| inf or NaN |",
             "|---|---|---:|---:|---:|---:|---:|"]
    for name, _ in RANGES:
        for way in WAYS:
            cells = table[name, way]
            lines.append(f"| {name} | {way} | {cells['largest']:.3g} | {cells['mean']:.3g} | "
                         f"{cells['largest, well conditioned']:.3g} | "
                         f"{share(cells['wrong kind'])} | {share(cells['inf or NaN'])} |")
    return "\n".join(lines)


def out_of_bounds(table):
    problems = []
    for name, _ in RANGES:
        cells = table[name, WAYS[0]]
        for cell, bound in BOUNDS.items():
            if cells[cell] > bound:
                problems.append(f"{name}, {WAYS[0]}: {cell} {cells[cell]} above {bound}")
    # Rescaling loses nothing against the formula that does not cancel, where that stays in range.
    for name, _ in RANGES:
        solver, unscaled = table[name, WAYS[0]], table[name, WAYS[2]]
        if unscaled["inf or NaN"] == 0 and solver["largest"] > unscaled["largest"]:
            problems.append(f"{name}, {WAYS[0]}: largest {solver['largest']} above the unscaled formula's")
    # Over the whole range the formulas without rescaling overflow: the table must show it.
    for way in WAYS[1:]:
        if table["all doubles", way]["inf or NaN"] == 0:
            problems.append(f"all doubles, {way}: no inf or NaN, which its overflow must give")
    return problems


def main():
    parser = argparse.ArgumentParser(description="The solver's accuracy against exact arithmetic.")
    parser.add_argument("--count", type=int, default=100000, help="how many equations to draw for each range")
    parser.add_argument("--seed", type=int, default=2027, help="the seed of the draw")
    parser.add_argument("--check", action="store_true", help="check the solver's cells against their bounds")
    parser.add_argument("command", nargs="+", help="solve_triples, after an emulator that runs it, if any")
    arguments = parser.parse_args()
    table = measure(arguments.command, arguments.count, arguments.seed)
    print(markdown(table, arguments.count, arguments.seed))
    if arguments.check:
        problems = out_of_bounds(table)
        for problem in problems:
            print(problem)
        return 1 if problems else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
