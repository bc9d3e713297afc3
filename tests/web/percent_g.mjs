// The page's numbers written as the dialogue writes them (written(), %g) and
// with 17 digits (%.17g) against what C's printf writes of the same doubles:
// random ones over the whole range (a fixed seed, ROVNICE_SEED for another),
// exact six- and seventeen-digit ties and the doubles just beside them, and
// the ends of each decimal exponent.
//
//   node percent_g.mjs COMMAND ...     COMMAND runs the C program (percent_g.cpp)
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { test } from "node:test";
import { writtenWith } from "../../web/src/numbers.js";
import { fromBits, neighbours, nextBits, toBits } from "./doubles.mjs";

const [command, ...commandArguments] = process.argv.slice(2);

function doubles() {
  const values = [0, -0, Infinity, -Infinity, Number.MIN_VALUE, -Number.MIN_VALUE, Number.MAX_VALUE, 2.2250738585072014e-308];
  for (let index = 0; index < 20000; index += 1) {
    const value = fromBits(nextBits());
    if (!Number.isNaN(value)) values.push(value);
  }
  // Six-digit ties: the seventh digit a 5 and nothing after it, where a
  // double holds one exactly (halves of integers, and their binary
  // fractions), and the doubles just beside them.
  for (let index = 0; index < 2000; index += 1) {
    const digits = 100000 + Number(nextBits() % 900000n);
    const tie = (digits * 10 + 5) / 2 ** Number(nextBits() % 4n) * 10 ** Number(nextBits() % 6n);
    values.push(tie, -tie, ...neighbours(tie));
  }
  // Integers of 7 to 16 digits, which a double holds exactly: their first
  // six digits rounded, a 5 after them a tie only with nothing after it.
  for (let index = 0; index < 2000; index += 1) {
    const integer = Number(nextBits() % 10n ** BigInt(7 + index % 10));
    values.push(integer, -integer);
  }
  // Seventeen-digit ties: odd multiples of 2^-17 from 1 to 10 have 17
  // decimals, the last a 5.
  for (let index = 0; index < 2000; index += 1) {
    const tie = (2 ** 17 + 1 + 2 * Number(nextBits() % (9n * 2n ** 16n))) / 2 ** 17;
    values.push(tie, -tie, ...neighbours(tie));
  }
  for (const tie of [1234565, 1234567, 0.5, 2.5, 1.5e-5, 999999.5, 9999995, 0.0001234565, 1e-5 * 1.5]) {
    values.push(tie, ...neighbours(tie));
  }
  // Each decimal exponent's ends, where the notation and the digits change:
  // 10^k and the doubles beside it, and just below 10^k - its half unit.
  for (let exponent = -323; exponent <= 308; exponent += 1) {
    const power = Number(`1e${exponent}`);
    values.push(power, ...neighbours(power), Number(`9.999995e${exponent - 1}`), Number(`9.999994999e${exponent - 1}`));
  }
  return values.filter((value) => !Number.isNaN(value));
}

test("the page writes every double as C's %g and %.17g do", () => {
  const values = doubles();
  const input = values.map((value) => toBits(value).toString(16)).join("\n") + "\n";
  const lines = execFileSync(command, commandArguments, { input, encoding: "utf8", maxBuffer: 1 << 26 }).split("\n");
  for (const [column, count] of [[0, 6], [1, 17]]) {
    const expected = lines.map((line) => line.split("\t")[column]);
    const differing = values.filter((value, index) => writtenWith(value, count) !== expected[index]);
    const shown = differing.slice(0, 10).map((value) => `${value}: ${writtenWith(value, count)}, C ${expected[values.indexOf(value)]}`);
    assert.deepEqual(shown, [], `${differing.length} of ${values.length} doubles written otherwise than by C with ${count} digits`);
  }
});
