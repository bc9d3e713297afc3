"""The true roots of an equation of doubles, for the tests and the benchmark
that hold the solver against exact arithmetic: the kind by the exact sign of
D (fractions), the roots by the form that does not cancel,
q = −(b + sgn(b)·√D) / 2 with the roots q/a and c/q, its square root at 600
bits (mpmath); the doubles nearest to a value and their order.
"""

import math
import struct
from fractions import Fraction

import mpmath

from facts import KINDS

KIND_TWO_REAL, KIND_DOUBLE, KIND_COMPLEX = map(KINDS.index, ("TwoRealRoots", "DoubleRoot", "ComplexRoots"))
# Where b² + |4ac| is at most this many times |D|, D does not cancel: the
# equation is well conditioned.
WELL_CONDITIONED = 2
SQUARE_ROOT_BITS = 600


def ordered(value):
    """A double's place among the doubles, as an integer (±inf one step beyond the largest)."""
    bits = struct.unpack("<q", struct.pack("<d", value))[0]
    return bits if bits >= 0 else -(bits & 0x7FFFFFFFFFFFFFFF)


def nearest_double(value):
    """The double nearest to an exact rational, ±inf beyond the range."""
    try:
        return float(value)
    except OverflowError:
        return math.inf if value > 0 else -math.inf


def square_root(value):
    """√value of a rational value ≥ 0, at SQUARE_ROOT_BITS bits, as a rational."""
    with mpmath.workprec(SQUARE_ROOT_BITS):
        mantissa, exponent = mpmath.sqrt(mpmath.mpf(value.numerator) / value.denominator).man_exp
    return Fraction(mantissa) * Fraction(2) ** exponent


def true_roots(a, b, c):
    """The true kind of a·x² + b·x + c = 0 (a ≠ 0), its exact D and its roots
    as rationals (a complex root's real and imaginary parts), in the solver's
    order: x1 = q/a where b < 0, else c/q."""
    a, b, c = Fraction(a), Fraction(b), Fraction(c)
    discriminant = b * b - 4 * a * c
    if discriminant == 0:
        return KIND_DOUBLE, discriminant, [-b / (2 * a)]
    root = square_root(abs(discriminant))
    if discriminant < 0:
        return KIND_COMPLEX, discriminant, [-b / (2 * a), root / (2 * a)]
    q = (-b + root) / 2 if b < 0 else -(b + root) / 2
    return KIND_TWO_REAL, discriminant, [q / a, c / q] if b < 0 else [c / q, q / a]


def condition(a, b, c, discriminant):
    """(b² + |4ac|) / |D|: how far D's rounding is magnified in the roots."""
    a, b, c = Fraction(a), Fraction(b), Fraction(c)
    return (b * b + abs(4 * a * c)) / abs(discriminant)
