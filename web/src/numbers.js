// Numbers for the plot, those that the dialogue never writes (ticks, the
// vertex): written as the dialogue would write them, and computed beyond the
// range of doubles where the plot needs it. Nothing here needs a
// page: the tests run it under Node.js.

import { WRITTEN_NUMBER_DIGITS as SIGNIFICANT_DIGITS } from "./facts.js";

// A decimal fraction (every text here has its point) without its trailing
// zeros, and without its point where nothing is left after it.
const trimmed = (text) => text.replace(/0+$/, "").replace(/\.$/, "");

// The first `count` significant digits of a positive finite number, rounded
// to nearest with ties to even on its exact value, as the C++ library rounds
// (toExponential rounds ties away from zero), and its decimal exponent.
function significantDigits(magnitude, count) {
  const [rounded, exponent] = magnitude.toExponential(count - 1).split("e");
  // 19 digits more tell a tie where a double that is not one differs from it within them: the double
  // nearest 9.915925e25, 99159249999999999999475712, does so in the 21st of 6.
  const [long, longExponent] = magnitude.toExponential(count + 18).split("e");
  const digits = long.replace(".", "");
  const tie = digits[count] === "5" && /^0*$/.test(digits.slice(count + 1));
  if (tie && Number(digits[count - 1]) % 2 === 0) {
    return { digits: digits.slice(0, count), exponent: Number(longExponent) };
  }
  return { digits: rounded.replace(".", ""), exponent: Number(exponent) };
}

// Significant digits and the exponent of the first, in general notation
// (%g): fixed where the exponent is from -4 to below the digits' count, else
// with an exponent.
export function generalNotation(sign, digits, exponent) {
  if (exponent < -4 || exponent >= digits.length) {
    const mantissa = trimmed(`${digits[0]}.${digits.slice(1)}`);
    const power = String(Math.abs(exponent)).padStart(2, "0");
    return `${sign}${mantissa}e${exponent < 0 ? "-" : "+"}${power}`;
  }
  if (exponent < 0) return `${sign}${trimmed(`0.${"0".repeat(-exponent - 1)}${digits}`)}`;
  const whole = digits.slice(0, exponent + 1);
  return `${sign}${trimmed(`${whole}.${digits.slice(exponent + 1)}`)}`;
}

// A number as the dialogue writes it: general notation, at most six
// significant digits (%g): 2, -0.5, 0.333333, 1e+20, -0, inf.
export const written = (value) => writtenWith(value, SIGNIFICANT_DIGITS);

// A number with at most `count` significant digits, as %.<count>g writes it
// (17 tell every double apart).
export function writtenWith(value, count) {
  if (Number.isNaN(value)) return "nan";
  if (!Number.isFinite(value)) return value > 0 ? "inf" : "-inf";
  if (value === 0) return Object.is(value, -0) ? "-0" : "0";
  const { digits, exponent } = significantDigits(Math.abs(value), count);
  return generalNotation(value < 0 ? "-" : "", digits, exponent);
}

// The decimal `integer`·10^`power` (a safe integer) as %g would write it,
// were it a double: a round tick's label, which no subnormal double near it
// would give (the double nearest 1e-320 is written 9.99989e-321).
export function writtenDecimal(integer, power) {
  if (integer === 0) return "0";
  const all = String(Math.abs(integer));
  let digits = all.slice(0, SIGNIFICANT_DIGITS).padEnd(SIGNIFICANT_DIGITS, "0");
  let exponent = power + all.length - 1;
  const rest = all.slice(SIGNIFICANT_DIGITS);
  const up = rest > "5".padEnd(rest.length, "0") || (/^50*$/.test(rest) && Number(digits.at(-1)) % 2 === 1);
  if (up) {
    const carried = String(Number(digits) + 1);
    exponent += carried.length - SIGNIFICANT_DIGITS;
    digits = carried.slice(0, SIGNIFICANT_DIGITS);
  }
  return generalNotation(integer < 0 ? "-" : "", digits, exponent);
}

// Numbers m·2^e with a double m (0.5 ≤ |m| < 1, or 0) and any integer e: the
// plot's intermediate values, which may lie beyond the doubles' range.
const bits = new DataView(new ArrayBuffer(8));

export function wide(value) {
  if (value === 0 || !Number.isFinite(value)) return { m: value, e: 0 };
  bits.setFloat64(0, value);
  const biased = (bits.getUint16(0) >> 4) & 0x7ff;
  if (biased === 0) {
    const normal = wide(value * 2 ** 64);
    return { m: normal.m, e: normal.e - 64 };
  }
  bits.setUint16(0, (bits.getUint16(0) & 0x800f) | (1022 << 4));
  return { m: bits.getFloat64(0), e: biased - 1022 };
}

// m·2^e as a double: ±Infinity beyond the range, 0 below it.
export function scaled(m, e) {
  let value = m;
  let left = e;
  while (left > 1000) {
    value *= 2 ** 1000;
    left -= 1000;
  }
  while (left < -1000) {
    value *= 2 ** -1000;
    left += 1000;
  }
  return value * 2 ** left;
}

const normalized = (m, e) => {
  const { m: mantissa, e: shift } = wide(m);
  return mantissa === 0 ? { m: 0, e: 0 } : { m: mantissa, e: e + shift };
};
export const toNumber = (w) => scaled(w.m, w.e);
export const times = (p, q) => normalized(p.m * q.m, p.e + q.e);
export const over = (p, q) => normalized(p.m / q.m, p.e - q.e);
export function plus(p, q) {
  if (p.m === 0) return q;
  if (q.m === 0) return p;
  return p.e >= q.e ? normalized(p.m + scaled(q.m, q.e - p.e), p.e) : normalized(q.m + scaled(p.m, p.e - q.e), q.e);
}

// A double as an exact integer times a power of two.
function exact(value) {
  if (value === 0) return { n: 0n, e: 0 };
  const { m, e } = wide(value);
  return { n: BigInt(m * 2 ** 53), e: e - 53 };
}

// An exact integer times a power of two, as a wide number.
function fromExact(n, e) {
  if (n === 0n) return { m: 0, e: 0 };
  const negative = n < 0n;
  const magnitude = negative ? -n : n;
  const shift = BigInt(Math.max(0, magnitude.toString(2).length - 64));
  const kept = magnitude >> shift;
  // A bit below the 64 kept ones still decides a tie at 53: where any is
  // set, the lowest kept bit is set too, so that the rounding is the exact
  // value's (64-bit values lose nothing to it otherwise).
  const top = Number(kept << shift === magnitude ? kept : kept | 1n);
  return normalized(negative ? -top : top, e + Number(shift));
}

// b² - 4ac, exactly, then rounded once: the discriminant as the solver tells its sign.
export function discriminant(a, b, c) {
  const [A, B, C] = [exact(a), exact(b), exact(c)];
  const square = { n: B.n * B.n, e: 2 * B.e };
  const product = { n: 4n * A.n * C.n, e: A.e + C.e };
  const low = Math.min(square.e, product.e);
  return fromExact((square.n << BigInt(square.e - low)) - (product.n << BigInt(product.e - low)), low);
}

// A wide number as the dialogue would write it (with `count` digits), where
// it is a double; beyond the range, its digits and its exponent, computed
// from its logarithm.
export function writtenWide(w, count = SIGNIFICANT_DIGITS) {
  const value = toNumber(w);
  if (Number.isFinite(value) && (value !== 0 || w.m === 0)) return writtenWith(value, count);
  const logarithm = Math.log10(Math.abs(w.m)) + w.e * Math.log10(2);
  let exponent = Math.floor(logarithm);
  const shown = Math.min(count, SIGNIFICANT_DIGITS);
  let mantissa = (10 ** (logarithm - exponent)).toFixed(shown - 1);
  if (mantissa.startsWith("10")) {
    exponent += 1;
    mantissa = (1).toFixed(shown - 1);
  }
  const sign = w.m < 0 ? "-" : "";
  return `${sign}${trimmed(mantissa)}e${exponent < 0 ? "-" : "+"}${String(Math.abs(exponent)).padStart(2, "0")}`;
}

// An exponent as superscript characters, for running text: 2⁻¹, × 10²⁹⁹.
const SUPERSCRIPTS = { "-": "⁻", 0: "⁰", 1: "¹", 2: "²", 3: "³", 4: "⁴", 5: "⁵", 6: "⁶", 7: "⁷", 8: "⁸", 9: "⁹" };
export const superscript = (exponent) => [...String(exponent)].map((character) => SUPERSCRIPTS[character]).join("");

// A number as Czech text sets it: a decimal comma, the minus sign, an
// exponent as ×10 raised to it; never −0.
export function czechNumber(text) {
  const [mantissa, exponent] = text.replace(/^-0$/, "0").split("e");
  const said = mantissa.replace(".", ",").replace("-", "\u2212");
  return exponent === undefined ? said : `${said}×10${superscript(Number(exponent))}`;
}

// Every number written as the dialogue writes it in a text, as Czech sets
// it: "vrchol [1.5; -0.25]" as "vrchol [1,5; −0,25]".
// A sign between two numbers is set apart as an operator: "-1-2i" as "−1 − 2i".
export const czechNumbers = (text) => text.replace(/(\d)([-+])(?=\d)/g, (_, digit, sign) => `${digit} ${sign === "-" ? "\u2212" : "+"} `)
  .replace(/(?<![\w.,])-?\d+(?:\.\d+)?(?:e[-+]\d+)?(?![\d.a-hj-zA-Z_])/g, czechNumber);

// The equation as a textbook writes it: x² − 5x + 6 = 0, no coefficient 1,
// no term that is zero (0 = 0 where all are), a minus sign between terms.
export function typesetEquation({ a, b, c }, digits = SIGNIFICANT_DIGITS) {
  const terms = [];
  for (const [value, power] of [[a, "x²"], [b, "x"], [c, ""]]) {
    if (value === 0) continue;
    const size = writtenWith(Math.abs(value), digits);
    const shown = power !== "" && size === "1" ? power : `${czechNumber(size)}${power}`;
    const sign = value < 0 ? "\u2212" : "+";
    terms.push(terms.length === 0 ? (value < 0 ? `\u2212${shown}` : shown) : `${sign} ${shown}`);
  }
  return `${terms.length === 0 ? "0" : terms.join(" ")} = 0`;
}

