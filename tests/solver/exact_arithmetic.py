#!/usr/bin/env python3
"""Checks the solver's exact sums, products and polynomial signs against
exact rational arithmetic, at random and at the edges of their bounds.

Usage: exact_arithmetic.py [--count N] [--seed S] [--] [WRAPPER ...] EXACT_PARTS

- two_sum: wherever the sum does not overflow, value is the correctly
  rounded sum and value + error is exactly x + y;
- two_product: wherever the product and its error stay normal, the product
  below 2^1023, and |x| and |y| are below 2^996, value is the correctly
  rounded product and value + error is exactly x · y; past that bound, at
  2^1000 · 2^-1000, the error is not a number, as the bound says;
- polynomial_sign: wherever its products stay exact, the sign of the exact
  a·t² + b·t + c, also at points within a few units of a root.
"""

import argparse
import math
import random
import subprocess
import sys
from fractions import Fraction


def sign(value):
    return (value > 0) - (value < 0)


def draw_double(rng, low, high):
    """A double with a random sign and mantissa and an exponent in [low, high]."""
    return math.copysign(math.ldexp(1 + rng.random(), rng.randint(low, high)), rng.choice((-1, 1)))


def sums(rng, count):
    cases = [(draw_double(rng, -1074, 1022), draw_double(rng, -1074, 1022)) for _ in range(count)]
    # Near each other, so that the sum cancels; far apart, so that one vanishes in the other.
    for _ in range(count):
        x = draw_double(rng, -1000, 1000)
        cases.append((x, -x * (1 + rng.choice((1, -1)) * math.ldexp(rng.random(), -rng.randint(1, 60)))))
        cases.append((x, draw_double(rng, math.frexp(x)[1] - 120, math.frexp(x)[1] - 40)))
    cases += [(math.ldexp(1, -1074), math.ldexp(1, -1074)), (1.7976931348623157e308, -1.7976931348623157e308),
              (math.ldexp(1, 1023), -math.ldexp(1, 969))]
    return [(x, y) for x, y in cases if not math.isinf(x + y)]


def products(rng, count):
    # Exponents that keep the product and its error normal: the error is at
    # least 2^-106 of the product, which must then be at least 2^-916.
    cases = []
    for _ in range(count):
        ex = rng.randint(-450, 450)
        ey = rng.randint(max(-900 - ex, -1000), min(1021 - ex, 995))
        cases.append((draw_double(rng, ex, ex), draw_double(rng, ey, ey)))
    # The edges: factors just below 2^996, products just below 2^1023 and
    # near the smallest whose error is normal.
    cases += [(float.fromhex("0x1.fffffffffffffp995"), float.fromhex("0x1.fffffffffffffp26")),
              (float.fromhex("-0x1.8p995"), float.fromhex("0x1.555555555555p-20")),
              (float.fromhex("0x1.6a09e667f3bccp511"), float.fromhex("0x1.6a09e667f3bccp511")),
              (float.fromhex("0x1.0000000000001p-458"), float.fromhex("0x1.fffffffffffffp-459"))]
    return cases


def points(rng, count):
    """Polynomials like the scaled equations, at points near their roots and anywhere."""
    cases = []
    for _ in range(count):
        a = draw_double(rng, -1, 1)
        c = draw_double(rng, 0, 0)
        b = draw_double(rng, -60, 60) if rng.random() < 0.8 else 0.0
        discriminant = b * b - 4 * a * c
        if discriminant > 0:
            root = (-b + math.copysign(math.sqrt(discriminant), -b)) / (2 * a)
            t = root
            for _ in range(rng.randint(-3, 3) % 7):
                t = math.nextafter(t, rng.choice((math.inf, -math.inf)))
        else:
            t = draw_double(rng, -60, 60)
        cases.append((a, b, c, t))
    return cases


def exactly(operation, x, y):
    return Fraction(x) + Fraction(y) if operation == "sum" else Fraction(x) * Fraction(y)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--count", type=int, default=20000)
    parser.add_argument("--seed", type=int, default=20261224)
    parser.add_argument("command", nargs="+")
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)
    pairs = ([("sum", x, y) for x, y in sums(rng, arguments.count)]
             + [("product", x, y) for x, y in products(rng, arguments.count)])
    evaluated = points(rng, arguments.count)
    beyond_the_bound = ("product", math.ldexp(1, 1000), math.ldexp(1, -1000))
    lines = ([f"{operation} {x.hex()} {y.hex()}" for operation, x, y in pairs + [beyond_the_bound]]
             + [f"sign {a.hex()} {b.hex()} {c.hex()} {t.hex()}" for a, b, c, t in evaluated])
    output = subprocess.run(arguments.command, input="\n".join(lines) + "\n", capture_output=True, text=True,
                            check=True, timeout=300).stdout.split("\n")
    failures = []
    for (operation, x, y), line in zip(pairs, output):
        value, error = (float.fromhex(part) for part in line.split())
        exact = exactly(operation, x, y)
        if not math.isfinite(value + error) or value != float(exact) or Fraction(value) + Fraction(error) != exact:
            failures.append(f"{operation} {x.hex()} {y.hex()}: {line}")
    if not math.isnan(float.fromhex(output[len(pairs)].split()[1])):
        failures.append(f"the product 2^1000 · 2^-1000, past the bound: {output[len(pairs)]}, expected a nan error")
    signs = output[len(pairs) + 1:len(pairs) + 1 + len(evaluated)]
    for (a, b, c, t), sign_line in zip(evaluated, signs):
        exact = Fraction(a) * Fraction(t) ** 2 + Fraction(b) * Fraction(t) + Fraction(c)
        case = f"{a.hex()} {b.hex()} {c.hex()} {t.hex()}"
        if int(sign_line) != sign(exact):
            failures.append(f"sign {case}: {sign_line}, expected {sign(exact)}")
    for failure in failures[:20]:
        print(f"FAILED {failure}")
    print(f"{len(lines) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
