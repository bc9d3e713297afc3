// The plot's view and curve under Node.js, one table of equations as the
// solver gives them: every kind, both signs of a, roots far apart and nearly
// equal, coefficients at the ends of the doubles' range, subnormal and -0.
// For each: every coordinate is finite, every mark is inside the view, the
// ticks are round and 4 to 10, and the words say what one scale cannot show.
// Then the numbers as the dialogue writes them, against a table of what C's %g writes.
//
//   node plot.mjs
import assert from "node:assert/strict";
import { test } from "node:test";
import { written } from "../../web/src/numbers.js";
import {
  HEIGHT, WIDTH, curveOf, describe, elsewhere, keyPointsOf, limitsOf, marksOf, panned, sampledCurve, ticksOf, titleOf, toPlot, viewOf,
  zoomed,
} from "../../web/src/plot.js";
import { over, toNumber, wide } from "../../web/src/numbers.js";
import { RECORD_FIELDS as FIELD_NAMES } from "../../web/src/facts.js";
import { equationsFrom } from "../../web/src/record.js";
import { exactly, neighbours } from "./doubles.mjs";

// The doubles of an equation's record.
const RECORD_FIELDS = FIELD_NAMES.length;

const MAX = Number.MAX_VALUE;
// Each row: the equation as the solver gives it, and a pattern the notes must
// match (null where the view shows everything, so there must be no note).
const ROWS = [
  { name: "two real roots", e: { a: 1, b: -3, c: 2, kind: "TwoRealRoots", x1: 2, x2: 1 }, notes: null },
  { name: "two real roots, a < 0", e: { a: -2, b: 0, c: 8, kind: "TwoRealRoots", x1: -2, x2: 2 }, notes: null },
  { name: "a double root", e: { a: 1, b: -2, c: 1, kind: "DoubleRoot", x1: 1, x2: 0 }, notes: null },
  { name: "complex roots", e: { a: 1, b: 0, c: 1, kind: "ComplexRoots", x1: -0, x2: 1 }, notes: null },
  { name: "complex roots, a < 0", e: { a: -1, b: 2, c: -5, kind: "ComplexRoots", x1: 1, x2: 2 }, notes: null },
  { name: "linear", e: { a: 0, b: 2, c: -4, kind: "Linear", x1: 2, x2: 0 }, notes: null },
  { name: "every x", e: { a: 0, b: 0, c: 0, kind: "AllReals", x1: 0, x2: 0 }, notes: null },
  { name: "no solution", e: { a: 0, b: 0, c: -3, kind: "NoSolution", x1: 0, x2: 0 }, notes: null },
  { name: "-0 everywhere but a", e: { a: 1, b: -0, c: -0, kind: "DoubleRoot", x1: 0, x2: 0 }, notes: null },
  { name: "roots 1e-300 and 1e300", e: { a: 1, b: -1e300, c: 1, kind: "TwoRealRoots", x1: 1e300, x2: 1e-300 },
    notes: /Bod vrchol \[5e\+299; -2.5e\+599\] leží mimo rozsah čísel typu double, a proto není vyznačen\.(.|\n)*kořen 1e-300 a počátek \[0; 0\] se liší, ale v tomto měřítku splývají; přibližte graf\./ },
  { name: "roots that differ in the 15th digit", e: { a: 1, b: -2.00000000000001, c: 1.00000000000001,
    kind: "TwoRealRoots", x1: 1.00000000000001, x2: 1 }, notes: /kořen 1 a kořen 1 se liší/ },
  { name: "two roots written alike beside the vertex", e: { a: 1, b: -2, c: 0.999999999999999, kind: "TwoRealRoots",
    x1: 1.0000000316101363, x2: 0.9999999683898636 }, notes: /kořen 1 a kořen 1 se liší(.|\n)*kořen 1 a vrchol/ },
  { name: "coefficients at the top of the range", e: { a: MAX, b: MAX, c: -MAX, kind: "TwoRealRoots",
    x1: 0.6180339887498949, x2: -1.618033988749895 }, notes: /Bod vrchol \[-0.5; -2.24712e\+308\] leží mimo rozsah/ },
  { name: "the vertex beyond the doubles", e: { a: 1e-300, b: 1e300, c: 1, kind: "TwoRealRoots", x1: -1e-300, x2: -Infinity },
    notes: /Bod kořen -inf leží mimo rozsah(.|\n)*Bod vrchol .*e\+599.* leží mimo rozsah/ },
  { name: "a linear root beyond the doubles", e: { a: 0, b: 1e-300, c: 1e300, kind: "Linear", x1: -Infinity, x2: 0 },
    notes: /kořen -inf leží mimo rozsah/ },
  { name: "subnormal coefficients", e: { a: 5e-324, b: -1.5e-323, c: 1e-323, kind: "TwoRealRoots", x1: 2, x2: 1 },
    notes: /průsečík s osou y 9.88131e-324 a počátek \[0; 0\] se liší/ },
  { name: "subnormal roots", e: { a: 1e300, b: -3e-10, c: 2e-320, kind: "TwoRealRoots", x1: 2e-310, x2: 1e-310 },
    notes: null },
  // The vertex is where the curve meets the y-axis: one point, no note.
  { name: "b = 0, the vertex on the axis crossing", e: { a: -6.117063, b: 0, c: 0.34, kind: "TwoRealRoots",
    x1: -0.23575883774847994, x2: 0.23575883774847994 }, notes: null },
  // The roots 40 orders of magnitude apart at 2e195: the view's search for a scale that shows the curve open ends.
  { name: "roots at 2e195 and 2e-196", e: { a: 3, b: -5.95566e195, c: 1.1, kind: "TwoRealRoots", x1: 1.98522e195,
    x2: 1.8469825342615261e-196 }, notes: /Bod vrchol \[9.9261e\+194; -2.95582e\+390\] leží mimo rozsah(.|\n)*kořen 1.84698e-196 a počátek/ },
  { name: "a tiny complex pair", e: { a: 1e300, b: 0, c: 1e-300, kind: "ComplexRoots", x1: 0, x2: 1e-300 }, notes: null },
  // Where the parabola rises by its vertex's height is beyond the doubles.
  { name: "a subnormal a under a vertex at 1e300", e: { a: 5e-324, b: 0, c: 1e300, kind: "ComplexRoots", x1: 0, x2: Infinity },
    notes: null },
  // Where the curve is drawn, x minus a root is beyond the doubles.
  { name: "roots at ±1e308", e: { a: 1e-308, b: 0, c: -1e308, kind: "TwoRealRoots", x1: 1e308, x2: -1e308 }, notes: null },
  { name: "both roots beyond the doubles", e: { a: 5e-324, b: 0, c: -1e300, kind: "TwoRealRoots", x1: Infinity, x2: -Infinity },
    notes: /Bod kořen inf leží mimo rozsah(.|\n)*Bod kořen -inf leží mimo rozsah/ },
  // A vertex near the top of the range, the curve rising by its marks' height beyond the doubles on one side only.
  { name: "a vertex at 1e308, its rise past the range on the right", e: { a: 1e-320, b: -2e-12, c: 2e296, kind: "ComplexRoots",
    x1: 1.000011132941258e+308, x2: 9.999999999380288e+307 }, notes: null },
  { name: "a vertex at -1e308, its rise past the range on the left", e: { a: 1e-320, b: 2e-12, c: 2e296, kind: "ComplexRoots",
    x1: -1.000011132941258e+308, x2: 9.999999999380288e+307 }, notes: null },
];

// An equation as the program tells the page of it: its numbers, and its
// texts as the dialogue writes them, here with the page's own %g (which
// web.percent_g holds to C's); in the browser the program tells its own.
function told(e) {
  const term = (value) => `${value >= 0 ? "+" : ""}${written(value)}`;
  const real = { Linear: [e.x1], DoubleRoot: [e.x1], TwoRealRoots: [e.x1, e.x2] }[e.kind] ?? [];
  const complex = e.kind === "ComplexRoots" ? ["+", "-"].map((sign) => `${written(e.x1)}${sign}${written(Math.abs(e.x2))}i`) : [];
  return { number: 1, ...e, text: `${written(e.a)}x^2${term(e.b)}x${term(e.c)}=0`, roots: [...real.map(written), ...complex] };
}

const finite = (numbers) => numbers.every(Number.isFinite);
// The curve's point at the view's centre, which it samples.
const atCentre = (curve) => curve.find(([x]) => Math.abs(x - WIDTH / 2) < 1e-6);
const inside = ([x, y]) => x >= 0 && x <= WIDTH && y >= 0 && y <= HEIGHT;
// 1, 2 or 5 times a power of ten, as the double nearest it: its shortest decimal has one digit.
const round = (step) => ["1", "2", "5"].includes(step.toExponential().split("e")[0]);

for (const { name, e, notes } of ROWS) {
  test(name, () => {
    const equation = told(e);
    for (const view of [viewOf(equation), zoomed(viewOf(equation), 0.01, [0.5, -0.5]), zoomed(viewOf(equation), 1e6),
      panned(viewOf(equation), [3, -3])]) {
      assert.ok(finite([view.x.centre, view.x.half, view.y.centre, view.y.half]), "the view is finite");
      const curve = curveOf(equation, view);
      assert.ok(curve.every(finite), "every point of the curve is finite");
      // From the left edge to the right (or to the largest double, where the view goes past it), each point right of the one
      // before.
      const [left, right] = [Math.max(-MAX, view.x.centre - view.x.half), Math.min(MAX, view.x.centre + view.x.half)];
      assert.ok(Math.abs(curve[0][0] - toPlot(view, left, 0)[0]) < 0.01 && Math.abs(curve.at(-1)[0] - toPlot(view, right, 0)[0]) < 0.01,
        "the curve runs across the view");
      const xs = sampledCurve(equation, view).map((point) => point.x);
      assert.ok(xs.every((x, index) => index === 0 || x > xs[index - 1]), "each point's x above the one before");
      for (const axis of [view.x, view.y]) {
        const { step, ticks, labels } = ticksOf(axis);
        assert.ok(round(step), `a round step: ${step}`);
        // Each label the round decimal k × step, whose double is the tick's, subnormal ones too.
        const [digit, power] = step.toExponential().split("e").map(Number);
        assert.ok(ticks.every((tick, index) => Number(labels[index]) === Number(`${Math.round(tick / step) * digit}e${power}`)),
          `round labels: ${labels.join(" ")}`);
        assert.ok(ticks.length >= 4 && ticks.length <= 10, `${ticks.length} ticks`);
        assert.ok(finite(ticks));
      }
      // The name gives the equation; the description says the rest.
      assert.ok(!describe(equation, view).includes(equation.text), describe(equation, view));
    }
    const view = viewOf(equation);
    // The curve is seen to open: what of it lies in the view spans a third of its width or height.
    const curve = curveOf(equation, view);
    const seen = curve.filter(inside);
    const span = (axis) => Math.max(...seen.map((point) => point[axis])) - Math.min(...seen.map((point) => point[axis]));
    assert.ok(seen.length > 0 && (span(0) >= WIDTH / 3 || span(1) >= HEIGHT / 3), `the curve spans ${span(0)} × ${span(1)}`);
    for (const mark of marksOf(equation).marks) {
      const at = toPlot(view, mark.x, mark.y);
      assert.ok(finite(at) && inside(at), `${mark.role} ${mark.text} at ${at} is inside the view`);
    }
    const noted = limitsOf(equation, view);
    assert.equal(new Set(noted).size, noted.length, `no note twice: ${noted}`);
    const said = noted.join("\n");
    if (notes) assert.match(said, notes);
    else assert.equal(said, "");
  });
}

test("the curve passes through the real roots' marks, to the pixel", () => {
  for (const { e } of ROWS.filter((row) => row.notes === null && row.e.kind.match(/Real|Double|Linear/))) {
    const equation = told(e);
    for (const mark of marksOf(equation).marks.filter((each) => each.role === "root")) {
      // A view centred on the root, as narrow as the root's own digits can tell.
      const view = { ...viewOf(equation), x: { centre: mark.x, half: Math.max(Math.abs(mark.x), 1e-300) * 1e-9 } };
      const middle = atCentre(curveOf(equation, view));
      assert.ok(middle && Math.abs(middle[1] - toPlot(view, 0, 0)[1]) < 1, `${mark.text}: ${middle}`);
    }
  }
});

// Exact n·2^e as a wide number, its top 64 bits kept (enough for a pixel).
function asWide({ n, e }) {
  if (n === 0n) return { m: 0, e: 0 };
  const shift = Math.max(0, (n < 0n ? -n : n).toString(2).length - 64);
  const w = wide(Number(n >> BigInt(shift)));
  return { m: w.m, e: w.e + e + shift };
}
const sum = (terms) => {
  const low = Math.min(...terms.map((term) => term.e));
  return { n: terms.reduce((total, term) => total + (term.n << BigInt(term.e - low)), 0n), e: low };
};
// Where the polynomial, evaluated exactly at x, is in the plot's units, kept within 20 plots as the plot keeps it.
function exactY({ a, b, c }, view, x) {
  const [A, B, C, X, Y] = [a, b, c, x, view.y.centre].map(exactly);
  const p = sum([{ n: A.n * X.n * X.n, e: A.e + 2 * X.e }, { n: B.n * X.n, e: B.e + X.e }, C, { n: -Y.n, e: Y.e }]);
  const offset = Math.max(-20, Math.min(20, toNumber(over(asWide(p), wide(view.y.half)))));
  return ((1 - offset) * HEIGHT) / 2;
}

test("every point of every curve is the polynomial's exact value at its x, to the pixel, in every view", () => {
  for (const { e } of ROWS) {
    const equation = told(e);
    const at = viewOf(equation);
    for (const view of [at, zoomed(at, 1e-3, [0.3, 0.2]), panned(at, [0.37, -0.21]), zoomed(at, 1e3)]) {
      for (const point of sampledCurve(equation, view)) {
        // Where the curve is steeper than a double's step, any value between
        // those at the doubles beside x is as good: the true curve passes there.
        const ys = [point.x, ...neighbours(point.x)].filter(Number.isFinite).map((x) => exactY(equation, view, x));
        const [low, high] = [Math.min(...ys), Math.max(...ys)];
        assert.ok(point.at[1] > low - 1 && point.at[1] < high + 1,
          `${equation.text} at x = ${point.x}: y ${point.at[1]}, exactly ${ys[0]}`);
      }
    }
  }
});

test("between its points the curve's line stays within a pixel of the polynomial, a narrow parabola's too", () => {
  const narrow = { a: -6, b: 0, c: -4e-320, kind: "ComplexRoots", x1: 0, x2: 8.16496580927726e-161 };
  for (const e of [ROWS[0].e, narrow]) {
    const equation = told(e);
    const at = viewOf(equation);
    for (const view of [at, zoomed(at, 1e-3, [0.3, 0.2]), zoomed(at, 1e3)]) {
      const points = sampledCurve(equation, view);
      for (const [index, point] of points.slice(1).entries()) {
        const before = points[index];
        const x = before.x / 2 + point.x / 2;
        if (x === before.x || x === point.x) continue;
        const exact = exactY(equation, view, x);
        // Only where the exact curve is within the plot: beyond, both are held at its bounds.
        if (exact < 0 || exact > HEIGHT) continue;
        assert.ok(Math.abs((before.at[1] + point.at[1]) / 2 - exact) < 1, `${equation.text} between ${before.x} and ${point.x}`);
      }
    }
  }
});

test("views: every mark with a margin, the parabola seen to open, lines and no solution over x from -1 to 1", () => {
  for (const [e, x, y] of [
    [{ a: 1, b: 0, c: 1, kind: "ComplexRoots", x1: -0, x2: 1 }, { centre: 0, half: 1.3 }, { centre: 1, half: 1.3 }],
    [{ a: 1, b: -2, c: 1, kind: "DoubleRoot", x1: 1, x2: 0 }, { centre: 1, half: 1.3 }, { centre: 0.5, half: 0.65 }],
    [{ a: 0, b: 0, c: -3, kind: "NoSolution", x1: 0, x2: 0 }, { centre: 0, half: 1.3 }, { centre: -1.5, half: 1.95 }],
    [{ a: 0, b: 0, c: 0, kind: "AllReals", x1: 0, x2: 0 }, { centre: 0, half: 1.3 }, { centre: 0, half: 1.3 }],
  ]) {
    const view = viewOf(told(e), { width: 300, height: 200 });
    const near = (p, q) => Math.abs(p.centre - q.centre) < 1e-12 && Math.abs(p.half - q.half) < 1e-12;
    assert.ok(near(view.x, x) && near(view.y, y) && view.width === 300 && view.height === 200, `${told(e).text}: ${JSON.stringify(view)}`);
  }
});

test("each kind's marks: its real roots, its vertex, where it meets the y-axis; every x a solution, none", () => {
  for (const [name, roles] of [["two real roots", ["root", "root", "vertex", "intercept"]], ["a double root", ["root", "vertex", "intercept"]],
    ["complex roots", ["vertex", "intercept"]], ["linear", ["root", "intercept"]], ["no solution", ["intercept"]], ["every x", []]]) {
    const { e } = ROWS.find((row) => row.name === name);
    assert.deepEqual(marksOf(told(e)).marks.map((mark) => mark.role), roles, name);
  }
});

test("a straight line's curve is its samples and marks: nothing put between them", () => {
  for (const e of [ROWS.find((row) => row.name === "linear").e, { a: 0, b: 0, c: -3, kind: "NoSolution", x1: 0, x2: 0 }]) {
    const equation = told(e);
    const view = viewOf(equation);
    const xs = new Set([...Array.from({ length: 301 }, (_, sample) => view.x.centre + ((2 * sample) / 300 - 1) * view.x.half),
      ...marksOf(equation).marks.map((mark) => mark.x)]);
    assert.equal(curveOf(equation, view).length, xs.size, equation.text);
  }
});

test("zoomed in past the doubles' steps, the curve's points are doubles in order, none twice", () => {
  // x as close as a zoom goes at 1 (2^-44 either way, 768 doubles), y closer still, as zooming on does: one double
  // further along x moves the curve 44 to 89 pixels.
  const equation = told({ a: 1, b: 0, c: -1, kind: "TwoRealRoots", x1: 1, x2: -1 });
  const view = { x: { centre: 1, half: 2 ** -44 }, y: { centre: 0, half: 1e-15 }, width: WIDTH, height: HEIGHT };
  const xs = sampledCurve(equation, view).map((point) => point.x);
  assert.ok(xs.length > 301 && xs.every((x, index) => index === 0 || x > xs[index - 1]), `${xs.length} points`);
});

test("a point whose distance from the view's centre is beyond the doubles is placed where it is", () => {
  const view = { x: { centre: -1e308, half: 1.5e308 }, y: { centre: 1e308, half: 1.5e308 }, width: WIDTH, height: HEIGHT };
  // 1.7e308 lies 2.7e308 right of the centre, 1.8 halves; -1.7e308 lies 1.8 halves below it.
  const [x, y] = toPlot(view, 1.7e308, -1.7e308);
  assert.ok(Math.abs(x - (2.8 * WIDTH) / 2) < 1e-9 && Math.abs(y - (2.8 * HEIGHT) / 2) < 1e-9, `${x}, ${y}`);
});

test("the view holds a parabola's curve at its marks' ends; an even parabola's view is centred on its axis", () => {
  for (const { e } of ROWS.filter((row) => ["TwoRealRoots", "DoubleRoot", "ComplexRoots"].includes(row.e.kind))) {
    const equation = told(e);
    const view = viewOf(equation);
    const xs = marksOf(equation).marks.map((mark) => mark.x);
    for (const x of [Math.min(0, ...xs), Math.max(0, ...xs)]) {
      const [, y] = toPlot(view, x, 0);
      const exact = exactY(equation, view, x);
      if (Number.isFinite(y) && exact > -HEIGHT && exact < 2 * HEIGHT) assert.ok(exact > -1 && exact < HEIGHT + 1, `${equation.text} at ${x}: ${exact}`);
    }
  }
  // Roots ±2 and the vertex [0; 8]: as far from the axis on either side.
  assert.equal(viewOf(told(ROWS.find((row) => row.name === "two real roots, a < 0").e)).x.centre, 0);
});

test("a zoom keeps the point it is about; a pan moves the view its way", () => {
  const view = viewOf(told(ROWS[0].e));
  const place = [0.5, -0.25];
  const at = (v, [px, py]) => [v.x.centre + px * v.x.half, v.y.centre + py * v.y.half];
  for (const factor of [0.8, 1.25, 1e-6]) {
    const after = zoomed(view, factor, place);
    const [[x0, y0], [x1, y1]] = [at(view, place), at(after, place)];
    assert.ok(Math.abs(x1 - x0) < 1e-12 && Math.abs(y1 - y0) < 1e-12, `${factor}: ${[x0, y0]} to ${[x1, y1]}`);
    assert.ok(Math.abs(after.x.half - view.x.half * factor) < 1e-12 * view.x.half, `${factor}: half ${after.x.half}`);
  }
  const moved = panned(view, [0.5, -0.25]);
  assert.deepEqual([moved.x.centre, moved.y.centre, moved.x.half, moved.width],
    [view.x.centre + 0.5 * view.x.half, view.y.centre - 0.25 * view.y.half, view.x.half, view.width]);
  // At the ends of the range the view stays finite.
  const far = panned(zoomed(view, 1e300), [1e10, -1e10]);
  assert.ok(finite([far.x.centre, far.x.half, far.y.centre, far.y.half]));
  // A zoom about a point near an end keeps the centre within half the range.
  const edge = { centre: -MAX / 2, half: MAX / 2 };
  const kept = zoomed({ ...view, x: edge, y: { centre: MAX / 2, half: MAX / 2 } }, 0.5, [-1, 1]);
  assert.deepEqual([kept.x.centre, kept.y.centre], [-MAX / 2, MAX / 2]);
  // Never closer than the numbers a view is at can tell: 2^-44 of them.
  assert.equal(zoomed({ ...view, x: { centre: 1, half: 1 } }, 1e-300).x.half, 2 ** -44);
});

test("the program's record read: RECORD_FIELDS numbers an equation, the names by number, a line of texts each", () => {
  // 1x² − 3x + 2: the scaled formula, x = 2^0·y, the equation times 2^−1, D' = 0.25, x1 from the sum, x2 from 2c / sum.
  const first = [1, -3, 2, 3, 2, 1, 3, 0, -1, 0.5, -1.5, 1, 1, 0.25, 3, 4, 0, 0, 3, 2, 1];
  const second = [0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0];
  // As the page channel writes them: a tab after the equation's text, with or without roots.
  const equations = equationsFrom([...first, ...second], "1x^2-3x+2=0\t2\t1\n0x^2+0x+5=0\t\n");
  assert.deepEqual(equations[0], {
    number: 1, a: 1, b: -3, c: 2, kind: "TwoRealRoots", x1: 2, x2: 1, text: "1x^2-3x+2=0", roots: ["2", "1"],
    steps: {
      path: "ScaledFormula", rootExponent: 0, equationExponent: -1, scaled: { a: 0.5, b: -1.5, c: 1 }, discriminant: 0.25,
      forms: ["SumOverTwoA", "TwoCOverSum"], ties: ["NoTie", "NoTie"], textbook: { kind: "TwoRealRoots", x1: 2, x2: 1 },
    },
  });
  assert.equal(first.length, RECORD_FIELDS);
  assert.deepEqual([equations[1].kind, equations[1].text, equations[1].roots, equations[1].steps.path,
    equations[1].steps.discriminant], ["NoSolution", "0x^2+0x+5=0", [], "NotQuadratic", null]);
  const kinds = [0, 1, 2, 3, 4, 5].map((kind) => {
    const record = Array(RECORD_FIELDS).fill(0);
    record[3] = kind;
    return equationsFrom(record, "x\n")[0].kind;
  });
  assert.deepEqual(kinds, ["NoSolution", "AllReals", "Linear", "TwoRealRoots", "DoubleRoot", "ComplexRoots"]);
});

test("the shown equation in words: its kind, roots, vertex, axis crossing and the view", () => {
  for (const [e, words] of [
    [ROWS[0].e, "Kvadratická rovnice se dvěma reálnými kořeny 2 a 1. Vrchol paraboly je v bodě [1.5; -0.25]. " +
      "Graf protíná osu y v bodě 2."],
    [{ a: 0, b: 0, c: 0, kind: "AllReals", x1: 0, x2: 0 }, "Řešením rovnice jsou všechna reálná čísla."],
    [{ a: 0, b: 2, c: -4, kind: "Linear", x1: 2, x2: 0 }, "Lineární rovnice s jedním kořenem 2. Graf protíná osu y v bodě -4."],
    [{ a: 1, b: -2, c: 1, kind: "DoubleRoot", x1: 1, x2: 0 }, "Kvadratická rovnice s jedním dvojnásobným reálným kořenem 1. " +
      "Vrchol paraboly je v bodě [1; 0]. Graf protíná osu y v bodě 1."],
    [{ a: 1, b: 2, c: 5, kind: "ComplexRoots", x1: -1, x2: 2 }, "Kvadratická rovnice se dvěma komplexními kořeny -1+2i a -1-2i. " +
      "Vrchol paraboly je v bodě [-1; 4]. Graf protíná osu y v bodě 5."],
    [{ a: 0, b: 0, c: -3, kind: "NoSolution", x1: 0, x2: 0 }, "Rovnice nemá řešení. Graf protíná osu y v bodě -3."],
    [{ a: 1e-300, b: 1e300, c: 1, kind: "TwoRealRoots", x1: -1e-300, x2: -Infinity }, "Kvadratická rovnice se dvěma reálnými " +
      "kořeny -1e-300 a -inf. Vrchol paraboly je v bodě [-5e+599; -2.5e+899]. Graf protíná osu y v bodě 1."],
  ]) {
    const view = { x: { centre: 1, half: 2 }, y: { centre: -1, half: 3 }, width: WIDTH, height: HEIGHT };
    assert.equal(describe(told(e), view), `${words} Zobrazeno x od -1 do 3, y od -4 do 2.`);
  }
});

test("ticks: as many as fit, 10 where 10 do; at the top of the range the largest step, whatever the count", () => {
  // Steps of 1 from -4 to 5 are 10 ticks.
  assert.deepEqual([ticksOf({ centre: 0.5, half: 4.6 }).step, ticksOf({ centre: 0.5, half: 4.6 }).ticks.length], [1, 10]);
  const top = ticksOf({ centre: 0, half: MAX }, 2);
  assert.deepEqual([top.step, top.ticks], [1e308, [-1e308, 0, 1e308]]);
});

test("marks that differ but fall on one point are said once a pair, in the marks' order", () => {
  const equation = told(ROWS.find((row) => row.name === "roots that differ in the 15th digit").e);
  assert.deepEqual(limitsOf(equation, viewOf(equation)), [
    "Body kořen 1 a kořen 1 se liší, ale v tomto měřítku splývají; přibližte graf.",
    "Body kořen 1 a vrchol [1; -2.22045e-16] se liší, ale v tomto měřítku splývají; přibližte graf.",
  ]);
});

test("ticks are never -0; labels that repeat at a scale say so once", () => {
  // The last: its first tick is k = ceil(-0.2) = -0 steps.
  for (const axis of [{ centre: -0, half: 5 }, { centre: -1e-300, half: 3e-300 }, { centre: 2, half: 2.1 }]) {
    assert.ok(ticksOf(axis).ticks.every((tick) => !Object.is(tick, -0)), JSON.stringify(axis));
  }
  const equation = told(ROWS[0].e);
  const view = { ...viewOf(equation), x: { centre: 2, half: 1e-12 } };
  assert.deepEqual(limitsOf(equation, view).filter((note) => note.startsWith("Popisky os")),
    ["Popisky os se liší až za 6. platnou číslicí, a proto se opakují."]);
});

test("every mark within a view is a point of its curve, also after a zoom or a pan, a narrow parabola's vertex too", () => {
  const rows = [...ROWS.map((row) => row.e), { a: -6, b: 0, c: -4e-320, kind: "ComplexRoots", x1: 0, x2: 8.16496580927726e-161 }];
  for (const e of rows) {
    const equation = told(e);
    const { marks } = marksOf(equation);
    const at = viewOf(equation);
    for (const view of [at, zoomed(at, 1e-3, [0.3, 0.2]), panned(at, [0.37, -0.21]), zoomed(at, 1e3)]) {
      const curve = curveOf(equation, view);
      for (const mark of marks) {
        const [x, y] = toPlot(view, mark.x, mark.y);
        if (!inside([x, y]) || !Number.isFinite(toPlot(view, mark.x, 0)[0])) continue;
        assert.ok(curve.some(([px, py]) => Math.abs(px - x) < 1 && Math.abs(py - y) < 1),
          `${equation.text}: ${mark.role} ${mark.text} at ${[x, y]} off the curve`);
      }
    }
  }
});

test("the curve passes through its marks where one root is beyond the doubles, to the pixel", () => {
  // As the solver gives them: the other root is inf or -inf.
  for (const e of [{ a: -1.423419717375822e-308, b: 5, c: 8, kind: "TwoRealRoots", x1: -1.6, x2: Infinity },
    { a: 4e-320, b: 1, c: 1, kind: "TwoRealRoots", x1: -1, x2: -Infinity },
    { a: 1e-300, b: 1e300, c: 1, kind: "TwoRealRoots", x1: -1e-300, x2: -Infinity },
    { a: 1e-300, b: -1e300, c: 1, kind: "TwoRealRoots", x1: Infinity, x2: 1e-300 }]) {
    const equation = told(e);
    for (const mark of marksOf(equation).marks.filter((each) => each.role === "root" || each.role === "intercept")) {
      const view = { ...viewOf(equation), x: { centre: mark.x, half: Math.max(Math.abs(mark.x), 1e-300) * 1e-9 } };
      const middle = atCentre(curveOf(equation, view));
      assert.ok(middle && Math.abs(middle[1] - toPlot(view, mark.x, mark.y)[1]) < 1,
        `${equation.text}, ${mark.role} ${mark.text}: ${middle}`);
    }
  }
});

test("the plot's name is both equations, the shown one said; the key points' table lists each equation's marks", () => {
  const first = told(ROWS[0].e);
  // Its roots -1e-300 and -inf, the second beyond the doubles, stay in the dialogue's order either way round.
  const beyond = ROWS.find((row) => row.name === "the vertex beyond the doubles").e;
  const second = { ...told({ ...beyond, x1: beyond.x2, x2: beyond.x1 }), number: 2 };
  assert.equal(titleOf([first, second], 1), "Graf rovnic x² − 3x + 2 = 0 a 1×10⁻³⁰⁰x² + 1×10³⁰⁰x + 1 = 0 (zvýrazněná)");
  assert.deepEqual(keyPointsOf([first, second]).map(({ number, role, x, y }) => `${number} ${role} ${x} ${y}`), [
    "1 kořen 2 0", "1 kořen 1 0", "1 vrchol 1.5 -0.25", "1 průsečík s osou y 0 2",
    "2 kořen -inf 0", "2 kořen -1e-300 0", "2 vrchol -5e+599 -2.5e+899", "2 průsečík s osou y 0 1",
  ]);
});

test("the other equation, where the view shows none of it, is said to lie above or below it", () => {
  const view = viewOf(told(ROWS[0].e));
  for (const [e, words] of [
    [{ a: 1, b: 0, c: 100, kind: "ComplexRoots", x1: 0, x2: 10 }, "Graf rovnice č. 2 v tomto výřezu není vidět: leží celý nad ním."],
    [{ a: -1, b: 0, c: -100, kind: "ComplexRoots", x1: 0, x2: 10 }, "Graf rovnice č. 2 v tomto výřezu není vidět: leží celý pod ním."],
    [{ a: 0, b: 0, c: 50, kind: "NoSolution", x1: 0, x2: 0 }, "Graf rovnice č. 2 v tomto výřezu není vidět: leží celý nad ním."],
    [{ a: 1, b: 0, c: 1, kind: "ComplexRoots", x1: -0, x2: 1 }, ""],
  ]) {
    assert.equal(elsewhere({ ...told(e), number: 2 }, view), words, JSON.stringify(e));
  }
  // A steep line, below the view at one of its points and above it at the next: it passes through the view.
  const band = { ...view, x: { centre: 0.5, half: 0.5 }, y: { centre: 11, half: 1 } };
  const steep = { a: 0, b: 1e12, c: 11 - 1e12 * 0.3001, kind: "Linear", x1: 0.3001 - 11e-12, x2: 0 };
  assert.equal(elsewhere({ ...told(steep), number: 2 }, band), "");
});

test("numbers are written as the dialogue writes them (%g)", () => {
  for (const [value, text] of [[2, "2"], [-0.5, "-0.5"], [1 / 3, "0.333333"], [1e20, "1e+20"], [-0, "-0"], [100000, "100000"],
    [1e6, "1e+06"], [1234565, "1.23456e+06"], [1234575, "1.23458e+06"], [0.0001, "0.0001"], [1e-5, "1e-05"],
    [5e-324, "4.94066e-324"], [MAX, "1.79769e+308"], [123456.5, "123456"], [999999.5, "1e+06"], [0.1 + 0.2, "0.3"],
    [-Infinity, "-inf"], [Infinity, "inf"], [NaN, "nan"]]) {
    assert.equal(written(value), text, String(value));
  }
});
