// The plot's wide numbers (m·2^e beyond the doubles' range) against exact
// integer arithmetic (BigInt): a double and back unchanged; a product, a
// quotient and a sum the double one wherever that is a normal double; the
// discriminant b² − 4ac exact and then rounded once, also where the bits
// below its 64th decide; and a wide number written as the dialogue would.
// A fixed seed (doubles.mjs).
//
//   node numbers.mjs
import assert from "node:assert/strict";
import { test } from "node:test";
import { exactly, fromBits, nextBits } from "./doubles.mjs";
import { discriminant, over, plus, scaled, times, toNumber, wide, written, writtenDecimal, writtenWide } from "../../web/src/numbers.js";

// Finite doubles of every exponent, subnormal ones among them.
function randomDouble() {
  const value = fromBits(nextBits());
  return Number.isFinite(value) ? value : randomDouble();
}
// Doubles whose products and sums stay normal: exponents within ±200.
const moderate = () => (Number(nextBits() % 2000000n) / 1000000 - 1) * 2 ** (Number(nextBits() % 400n) - 200);
const isNormal = (value) => Number.isFinite(value) && (value === 0 || Math.abs(value) >= 2 ** -1022);

test("a double made wide and back is the same double", () => {
  for (const value of [0, -0, Infinity, -Infinity, Number.MIN_VALUE, -Number.MAX_VALUE, ...Array.from({ length: 5000 }, randomDouble)]) {
    assert.ok(Object.is(toNumber(wide(value)), value), String(value));
    const { m } = wide(value);
    assert.ok(m === 0 || !Number.isFinite(m) || (Math.abs(m) >= 0.5 && Math.abs(m) < 1), `${value}: m ${m}`);
  }
});

test("a wide number beyond the doubles is infinite or zero as a double, rounded once at the ends", () => {
  for (const [m, e, value] of [[0.5, 1025, Infinity], [-0.5, 1025, -Infinity], [0.75, 1024, 1.5 * 2 ** 1023],
    [0.5, -1073, Number.MIN_VALUE], [0.5, -1075, 0], [0.75, -1074, Number.MIN_VALUE], [0.5, 4000, Infinity],
    [0.5, -4000, 0], [0.5, 1, 1]]) {
    assert.equal(scaled(m, e), value, `${m}·2^${e}`);
  }
});

test("products, quotients and sums of wide numbers are the doubles' where those are normal", () => {
  for (let index = 0; index < 5000; index += 1) {
    const [x, y] = [moderate(), moderate()];
    for (const [name, result, expected] of [["×", times(wide(x), wide(y)), x * y], ["/", over(wide(x), wide(y)), x / y],
      ["+", plus(wide(x), wide(y)), x + y], ["+", plus(wide(y), wide(x)), y + x], ["+ 0", plus(wide(x), wide(0)), x],
      ["0 +", plus(wide(0), wide(y)), y]]) {
      if (isNormal(expected)) assert.ok(Object.is(toNumber(result), expected), `${x} ${name} ${y}: ${toNumber(result)}`);
    }
  }
  // Beyond the doubles, where the exponents keep what a double cannot.
  assert.equal(toNumber(over(times(wide(1e300), wide(1e300)), wide(1e300))), 1e300);
  assert.equal(toNumber(plus(times(wide(1e300), wide(1e300)), times(wide(-1e300), wide(1e300)))), 0);
  for (const [p, q, sum] of [[{ m: 0.5, e: 0 }, { m: 0.75, e: 3000 }, { m: 0.75, e: 3000 }],
    [{ m: 0.75, e: -3000 }, { m: 0.5, e: 0 }, { m: 0.5, e: 0 }], [{ m: 0.5, e: -3000 }, { m: 0.5, e: -3001 }, { m: 0.75, e: -3000 }],
    [{ m: 0, e: 0 }, { m: 0.5, e: -2000 }, { m: 0.5, e: -2000 }], [{ m: -0.5, e: 2000 }, { m: 0, e: 0 }, { m: -0.5, e: 2000 }]]) {
    assert.deepEqual(plus(p, q), sum, `${p.m}·2^${p.e} + ${q.m}·2^${q.e}`);
    assert.deepEqual(plus(q, p), sum, `${q.m}·2^${q.e} + ${p.m}·2^${p.e}`);
  }
});

// An exact integer times 2^e, correctly rounded to 53 bits (ties to even), as m·2^e.
function rounded(n, e) {
  if (n === 0n) return { m: 0, e: 0 };
  const negative = n < 0n;
  let magnitude = negative ? -n : n;
  let exponent = e;
  const shift = magnitude.toString(2).length - 53;
  if (shift > 0) {
    const half = 1n << BigInt(shift - 1);
    const rest = magnitude & ((1n << BigInt(shift)) - 1n);
    magnitude >>= BigInt(shift);
    if (rest > half || (rest === half && (magnitude & 1n) === 1n)) magnitude += 1n;
    exponent += shift;
  }
  const w = wide(Number(magnitude));
  return { m: negative ? -w.m : w.m, e: w.e + exponent };
}

test("the discriminant is exact, then rounded once", () => {
  // Where the bits below the 64th decide a tie at the 53rd: b² − 4ac is
  // 2^80 + 2^27 + 1, and −(2^80 + 2^27 + δ) with 11585.237502960394² =
  // 2^27 − δ, each above a tie that the 64 bits alone would round to even;
  // 2^80 + 2^27 exactly (4ac with c = −3002399751580331·2^25, a third of
  // 2^53 + 1), the tie itself; and that plus b² = 2^-40, far below the rest.
  const third = 3002399751580331 * 2 ** 25;
  const cases = [[1, 2 ** 40, -(2 ** 25 + 0.25)], [1, 11585.237502960394, 2 ** 78 + 2 ** 26], [3, 0, -third],
    [3, 2 ** -20, -third], [1, -3, 2], [1, 0, 1], [Number.MAX_VALUE, Number.MAX_VALUE, -Number.MAX_VALUE],
    [5e-324, 1, 5e-324], [1e-300, 1e300, 1]];
  for (let index = 0; index < 3000; index += 1) cases.push([randomDouble(), randomDouble(), randomDouble()]);
  for (const [a, b, c] of cases) {
    const [A, B, C] = [exactly(a), exactly(b), exactly(c)];
    const low = Math.min(2 * B.e, A.e + C.e);
    const exact = ((B.n * B.n) << BigInt(2 * B.e - low)) - ((4n * A.n * C.n) << BigInt(A.e + C.e - low));
    assert.deepEqual(discriminant(a, b, c), rounded(exact, low), `${a}, ${b}, ${c}`);
  }
});

test("a wide number is written as the dialogue would write it", () => {
  for (const value of Array.from({ length: 2000 }, randomDouble)) assert.equal(writtenWide(wide(value)), written(value));
  // Beyond the doubles, against their exact values' first digits (2^1999 = 5.7406534…e+601).
  for (const [w, text] of [[{ m: 0.5, e: 1025 }, "1.79769e+308"], [{ m: -0.5, e: 2000 }, "-5.74065e+601"],
    [{ m: 0.5, e: -1075 }, "1.23516e-324"], [{ m: 0.75, e: -3000 }, "6.09641e-904"], [{ m: 0, e: 0 }, "0"],
    // 9.9999996e+400, whose six digits carry into the exponent, and -1.2345674999…e-500.
    [{ m: 0.5333542530116543, e: 1333 }, "1e+401"], [{ m: -0.6328599931257135, e: -1660 }, "-1.23457e-500"]]) {
    assert.equal(writtenWide(w), text, `${w.m}·2^${w.e}`);
  }
});

test("a decimal is written as %g would write it: as the double it equals, where one does", () => {
  // Integers are doubles: the same text as written(), which web.percent_g holds to C's.
  for (let index = 0; index < 5000; index += 1) {
    const integer = Number(nextBits() % 10n ** BigInt(1 + (index % 16))) * (index % 2 ? -1 : 1);
    assert.equal(writtenDecimal(integer, 0), written(integer), String(integer));
  }
  // And where no double is the decimal: the decimal's own digits, ties to even.
  for (const [integer, power, text] of [[1, -320, "1e-320"], [25, -320, "2.5e-319"], [-4, -319, "-4e-319"],
    [1234565, -330, "1.23456e-324"], [1234575, -330, "1.23458e-324"], [9999995, -330, "1e-323"], [12, 3, "12000"],
    [5, -5, "5e-05"], [0, 7, "0"], [-15, 305, "-1.5e+306"]]) {
    assert.equal(writtenDecimal(integer, power), text, `${integer}e${power}`);
  }
});
