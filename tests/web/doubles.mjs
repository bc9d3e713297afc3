// Doubles for the page's tests: random 64-bit patterns from a fixed seed
// (printed; ROVNICE_SEED tries another), a double's bits and back, the
// doubles beside one, and a double as an exact integer times a power of two.
import { wide } from "../../web/src/numbers.js";

const seed = Number(process.env.ROVNICE_SEED ?? 20270102);
console.log(`seed ${seed} (ROVNICE_SEED=${seed} repeats it)`);

// A 64-bit linear congruential generator (Knuth's MMIX constants).
let state = BigInt(seed);
export const nextBits = () => (state = (state * 6364136223846793005n + 1442695040888963407n) & 0xffffffffffffffffn);

const bits = new DataView(new ArrayBuffer(8));
export const fromBits = (pattern) => (bits.setBigUint64(0, pattern), bits.getFloat64(0));
export const toBits = (value) => (bits.setFloat64(0, value), bits.getBigUint64(0));

// The doubles next to x, below and above.
export function neighbours(x) {
  const pattern = toBits(x);
  const next = (step) => fromBits(pattern + step);
  return x === 0 ? [-Number.MIN_VALUE, Number.MIN_VALUE] : x > 0 ? [next(-1n), next(1n)] : [next(1n), next(-1n)];
}

// A double as an exact integer times a power of two: { n, e }.
export function exactly(value) {
  if (value === 0) return { n: 0n, e: 0 };
  const { m, e } = wide(value);
  return { n: BigInt(m * 2 ** 53), e: e - 53 };
}
