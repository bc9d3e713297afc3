#!/usr/bin/env python3
"""Checks the solver against exact arithmetic across the whole range of doubles.

Usage: root_sweep.py [--count N] [--seed S] [--] [WRAPPER ...] SOLVE_TRIPLES

Draws N equations (default 20000) whose coefficients have random signs,
mantissas and exponents from the subnormals to the largest doubles, some of
them with b² close to 4ac, some with a zero b or c and some with a tiny or
subnormal b, a or c next to ordinary coefficients, and feeds them to the
test program SOLVE_TRIPLES. For each, the truth comes from exact rational
arithmetic (the discriminant) and from mpmath at 600 bits (the roots):

- the kind is the true sign of D, wherever rounding to doubles cannot flip it;
- every root lies within the error that the conditioning of the equation
  allows, rounded to doubles: no inf or NaN for a root that is a double;
  roots so ill-conditioned that this error reaches their own size are not
  checked;
- where the equation is well conditioned, every root lies within two ulps of
  the correctly rounded true root, tiny and subnormal coefficients included;
- every written root is the %g of the correctly rounded true root, wherever
  all doubles within that error are written alike.
"""

import argparse
import math
import os
import random
import subprocess
import sys
from fractions import Fraction

import mpmath

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
# The true roots, the doubles' order, and the kinds by the solver's numbers.
from true_roots import (  # noqa: E402
    KIND_COMPLEX, KIND_DOUBLE, WELL_CONDITIONED, condition, nearest_double, ordered, true_roots)
# The sign of D is in doubt where |D| is within this share of b² + |4ac|: the
# rounding of b·b, (4a)·c and their difference.
DOUBT = Fraction(1, 2**50)
# The formula's roots carry a few rounding errors, magnified by the conditioning.
ROOT_ERROR = Fraction(1, 2**48)
# Where the equation is well conditioned (WELL_CONDITIONED), every root of
# this draw lies within two ulps of the correctly rounded true root (most are
# within one; (1, -1, -1) is one off). The formula's roundings can add up to
# three: bench/accuracy.py's larger draw finds one such root.
WELL_CONDITIONED_ULPS = 2


def ulps_apart(x, y):
    """How many doubles lie from x to y, counting one of them; inf for a NaN."""
    if math.isnan(x) or math.isnan(y):
        return math.inf
    if math.isinf(x) or math.isinf(y):
        return 0 if x == y else math.inf
    return abs(ordered(x) - ordered(y))


def random_double(rng):
    exponent = rng.randint(-1074, 1023)
    value = math.ldexp(1 + rng.getrandbits(52) / 2**52, exponent)
    return -value if rng.random() < 0.5 else value


def near_double_root(rng):
    """b close to 2·√(ac), so that D is small next to b²: the kind is often in doubt."""
    while True:
        a, c = random_double(rng), random_double(rng)
        if a * c > 0 and 0 < abs(a * c) < float("inf"):
            b = 2 * float(mpmath.sqrt(mpmath.mpf(a) * mpmath.mpf(c))) * (1 + rng.uniform(-1e-9, 1e-9))
            if b != 0 and abs(b) != float("inf"):
                return a, b, c


def ordinary_double(rng):
    return math.ldexp(rng.uniform(-2, 2), rng.randint(-60, 60))


def tiny_double(rng):
    """A subnormal or barely normal double: its square underflows."""
    value = math.ldexp(rng.uniform(1, 2), rng.randint(-1074, -1000))
    return -value if rng.random() < 0.5 else value


def draw(rng, count):
    triples = []
    for index in range(count):
        share = index % 20
        if share == 0:
            triples.append((random_double(rng), 0.0, random_double(rng)))
        elif share == 1:
            triples.append((random_double(rng), random_double(rng), 0.0))
        elif share == 2:
            triples.append(near_double_root(rng))
        elif share == 3:
            triples.append((ordinary_double(rng), tiny_double(rng), ordinary_double(rng)))
        elif share == 4:
            a, c = (tiny_double(rng) if rng.random() < 0.5 else ordinary_double(rng) for _ in range(2))
            triples.append((a, ordinary_double(rng), c))
        else:
            triples.append((random_double(rng), random_double(rng), random_double(rng)))
    return triples


def allowances(kind, a, b, c, discriminant, roots):
    """Each true root with the relative error its conditioning allows: none
    for a double root and a complex root's real part, both exact rationals."""
    if kind == KIND_DOUBLE:
        return [(roots[0], Fraction(0))]
    allowed = ROOT_ERROR * condition(a, b, c, discriminant)
    if kind == KIND_COMPLEX:
        return [(roots[0], Fraction(0)), (roots[1], allowed)]
    return [(root, allowed) for root in roots]


def root_problem(truth, allowed, computed, written):
    if allowed >= 1:
        return None
    low = nearest_double(truth * (1 - allowed) if truth > 0 else truth * (1 + allowed))
    high = nearest_double(truth * (1 + allowed) if truth > 0 else truth * (1 - allowed))
    if truth == 0:
        return None if computed == 0 else "a zero root is not zero"
    if not low <= computed <= high:
        return f"root {computed!r} outside [{low!r}, {high!r}]"
    nearest = nearest_double(truth)
    if allowed <= WELL_CONDITIONED * ROOT_ERROR and not ulps_apart(nearest, computed) <= WELL_CONDITIONED_ULPS:
        return f"root {computed!r} more than {WELL_CONDITIONED_ULPS} ulps from {nearest!r}"
    if "%g" % low == "%g" % high and written != "%g" % low:
        return f"written {written}, the true root is written {'%g' % low}"
    return None


def check(triple, line):
    kind_text, x1_text, x2_text, written_x1, written_x2 = line.split()
    kind = int(kind_text)
    true_kind, discriminant, values = true_roots(*triple)
    a, b, c = (Fraction(value) for value in triple)
    in_doubt = abs(discriminant) <= DOUBT * (b * b + abs(4 * a * c)) and discriminant != 0
    roots = allowances(true_kind, a, b, c, discriminant, values)
    if kind != true_kind:
        return None if in_doubt else f"kind {kind}, the true kind is {true_kind}"
    computed = [float.fromhex(x1_text), float.fromhex(x2_text) if x2_text != "-" else None]
    written = [written_x1, written_x2]
    for index, (truth, allowed) in enumerate(roots):
        problem = root_problem(truth, allowed, computed[index], written[index])
        if problem:
            return f"x{index + 1}: {problem}"
    return None


def main():
    parser = argparse.ArgumentParser(description="Checks the solver against exact arithmetic.")
    parser.add_argument("--count", type=int, default=20000, help="how many equations to draw")
    parser.add_argument("--seed", type=int, default=2026, help="the seed of the draw")
    parser.add_argument("command", nargs="+", help="the test program, after an emulator that runs it, if any")
    arguments = parser.parse_args()
    command = arguments.command
    triples = draw(random.Random(arguments.seed), arguments.count)
    typed = "".join(f"{a.hex()} {b.hex()} {c.hex()}\n" for a, b, c in triples)
    result = subprocess.run(command, input=typed, capture_output=True, text=True, check=True)
    lines = result.stdout.splitlines()
    if len(lines) != len(triples):
        print(f"{len(lines)} results for {len(triples)} equations")
        return 1
    failures = 0
    for triple, line in zip(triples, lines):
        problem = check(triple, line)
        if problem:
            failures += 1
            if failures <= 20:
                print(f"({', '.join(value.hex() for value in triple)}): {problem}")
    print(f"{len(triples) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
