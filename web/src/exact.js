// Exact rational numbers, for what the Postup panel says of the stored
// doubles: a double is a BigInt fraction with a power of two below, and sums,
// products and quotients of such fractions are exact, so that a number the
// panel writes is its exact value rounded once, at any size a double pair can
// make. Nothing here needs a page: the tests run it under Node.js.
import { generalNotation } from "./numbers.js";

// A fraction n / d, d > 0, not reduced (no operation needs it to be).
const fraction = (n, d) => (d < 0n ? { n: -n, d: -d } : { n, d });
export const ZERO = fraction(0n, 1n);
export const integer = (value) => fraction(BigInt(value), 1n);

const bits = new DataView(new ArrayBuffer(8));

// A finite double as the fraction it stores.
export function exactOf(value) {
  bits.setFloat64(0, value);
  const high = bits.getUint32(0);
  const biased = (high >>> 20) & 0x7ff;
  const mantissa = (BigInt(high & 0xfffff) << 32n) | BigInt(bits.getUint32(4));
  const significand = biased === 0 ? mantissa : mantissa | (1n << 52n);
  const exponent = (biased === 0 ? 1 : biased) - 1075;
  const signed = high >>> 31 === 1 ? -significand : significand;
  return exponent >= 0 ? fraction(signed << BigInt(exponent), 1n) : fraction(signed, 1n << BigInt(-exponent));
}

// The decimal a double is written as at its shortest (0.1 for the double
// nearest 1/10): what a person most likely typed.
export function decimalOf(value) {
  const [mantissa, exponent = "0"] = String(Math.abs(value)).split("e");
  const [whole, part = ""] = mantissa.split(".");
  const power = Number(exponent) - part.length;
  const digits = BigInt(whole + part) * (value < 0 ? -1n : 1n);
  return power >= 0 ? fraction(digits * 10n ** BigInt(power), 1n) : fraction(digits, 10n ** BigInt(-power));
}

export const sum = (p, q) => fraction(p.n * q.d + q.n * p.d, p.d * q.d);
export const difference = (p, q) => fraction(p.n * q.d - q.n * p.d, p.d * q.d);
export const product = (p, q) => fraction(p.n * q.n, p.d * q.d);
export const quotient = (p, q) => fraction(p.n * q.d, p.d * q.n);
export const negated = (p) => fraction(-p.n, p.d);
export const sign = (p) => (p.n > 0n ? 1 : p.n < 0n ? -1 : 0);
export const equal = (p, q) => p.n * q.d === q.n * p.d;
export const isZero = (p) => p.n === 0n;
export const magnitude = (p) => fraction(p.n < 0n ? -p.n : p.n, p.d);

// The integer square root of n ≥ 0: the largest r with r² ≤ n.
function integerRoot(n) {
  if (n < 2n) return n;
  let root = 1n << BigInt(Math.ceil(n.toString(2).length / 2));
  for (;;) {
    const next = (root + n / root) >> 1n;
    if (next >= root) return root;
    root = next;
  }
}

// √p where it is rational, else null.
export function rationalRoot(p) {
  if (p.n < 0n) return null;
  const common = gcd(p.n, p.d);
  const [n, d] = [integerRoot(p.n / common), integerRoot(p.d / common)];
  if (n * n !== p.n / common || d * d !== p.d / common) return null;
  return fraction(n, d);
}

function gcd(p, q) {
  let [m, n] = [p, q];
  while (n !== 0n) [m, n] = [n, m % n];
  return m;
}

// p's first `count` significant digits, rounded to nearest with ties to
// even, and the decimal exponent of the first.
function significantDigits(p, count) {
  const n = p.n < 0n ? -p.n : p.n;
  const low = 10n ** BigInt(count - 1);
  const high = low * 10n;
  let exponent = Math.floor((n.toString(2).length - p.d.toString(2).length) * Math.log10(2));
  for (;;) {
    const shift = count - 1 - exponent;
    const [top, bottom] = shift >= 0 ? [n * 10n ** BigInt(shift), p.d] : [n, p.d * 10n ** BigInt(-shift)];
    const digits = top / bottom;
    if (digits >= high) exponent += 1;
    else if (digits < low) exponent -= 1;
    else {
      const twice = 2n * (top - digits * bottom);
      const up = twice > bottom || (twice === bottom && digits % 2n === 1n);
      const rounded = up ? digits + 1n : digits;
      return rounded === high ? { digits: String(low), exponent: exponent + 1 } : { digits: String(rounded), exponent };
    }
  }
}

// p as %.<count>g would write its exact value: 25, -0.25, 1.5e+300, 4.94066e-324, 1e-400.
export function exactText(p, count) {
  if (isZero(p)) return "0";
  const { digits, exponent } = significantDigits(p, count);
  return generalNotation(p.n < 0n ? "-" : "", digits, exponent);
}
