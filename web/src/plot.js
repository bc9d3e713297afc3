// What the plot shows of an equation, from the numbers the program's solver
// gave: its marks (real roots, the vertex, where the curve meets the y-axis),
// the view that holds them, the curve in that view, round ticks, and the
// words for what one scale cannot show. Coordinates are in the plot's own
// units, the view's width × height (CSS pixels on the page) with y downwards;
// every one is finite, however large or small the coefficients. Nothing here
// needs a page: the tests run it under Node.js.
import { WRITTEN_NUMBER_DIGITS } from "./facts.js";
import { discriminant, over, plus, superscript, times, toNumber, typesetEquation, wide, written, writtenDecimal, writtenWide } from "./numbers.js";

// A view's size where none is given.
export const WIDTH = 600;
export const HEIGHT = 400;
// Coordinates are kept within this many plots of the view: beyond, nothing is seen.
const FAR = 20;
// A margin around the marks, as a share of the view on each side.
const MARGIN = 0.15;
// The view is never narrower than this many units of the numbers it is at.
const NARROWEST = 2 ** -44;
// Nor narrower than this: subnormal numbers of 16 bits and more still tell pixels apart.
const SMALLEST_HALF = Number.MIN_VALUE * 2 ** 16;
const SAMPLES = 300;
// Rounds of points put between two, and the count of points after which no round starts.
const REFINEMENTS = 8;
const MOST_POINTS = 4000;

const isQuadratic = (kind) => kind === "TwoRealRoots" || kind === "DoubleRoot" || kind === "ComplexRoots";

// The vertex of a parabola, exact but for one rounding each: x = -b/2a and
// y = -D/4a (c itself where b is 0), wide numbers, which may lie beyond the
// doubles' range.
export function vertex({ a, b, c }) {
  const twiceA = times(wide(a), wide(2));
  const x = over(wide(-b), twiceA);
  // Where b is 0 the vertex is where the curve meets the y-axis, at c itself.
  return { x, y: b === 0 ? wide(c) : over(discriminant(a, b, c), times(twiceA, wide(-2))) };
}

// The points the equation is marked at: { x, y, role, text, coordinates },
// with double coordinates and the texts of both; `outside` lists the marks
// whose coordinates no double holds.
export function marksOf(equation) {
  const { kind, c } = equation;
  const marks = [];
  const outside = [];
  if (kind === "TwoRealRoots" || kind === "DoubleRoot" || kind === "Linear") {
    const roots = kind === "TwoRealRoots" ? [equation.x1, equation.x2] : [equation.x1];
    const texts = equation.roots;
    roots.forEach((x, index) => (Number.isFinite(x) ? marks : outside).push(
      { x, y: 0, role: "root", text: texts[index], coordinates: [texts[index], "0"] }));
  }
  if (isQuadratic(kind)) {
    const top = vertex(equation);
    const [x, y] = [toNumber(top.x), toNumber(top.y)];
    const coordinates = [writtenWide(top.x), writtenWide(top.y)];
    const text = `[${coordinates.join("; ")}]`;
    (Number.isFinite(x) && Number.isFinite(y) ? marks : outside).push({ x, y, role: "vertex", text, coordinates });
  }
  if (kind !== "AllReals") marks.push({ x: 0, y: c, role: "intercept", text: written(c), coordinates: ["0", written(c)] });
  return { marks, outside };
}

// An interval [low, high] around values, 0 among them, with the margin; never
// narrower than the numbers it is at can tell, nor beyond the doubles.
function around(values) {
  const low = Math.min(...values);
  const high = Math.max(...values);
  const centre = low / 2 + high / 2;
  const least = Math.max(Math.abs(centre) * NARROWEST, SMALLEST_HALF);
  let half = Math.max(high / 2 - low / 2, least);
  // Where every value is 0: a unit either way.
  if (low === high) half = 1;
  half = Math.min(half * (1 + 2 * MARGIN), Number.MAX_VALUE);
  return { centre, half };
}

// The view of a size that holds every mark of the equation with a margin,
// and so much of a parabola that it is seen to open: at least as wide as
// where it rises from its vertex by its marks' height, and as high as the
// curve at the ends of its marks:
// { x: {centre, half}, y: {centre, half}, width, height }.
export function viewOf(equation, { width = WIDTH, height = HEIGHT } = {}) {
  const { marks } = marksOf(equation);
  const xs = [0, ...marks.map((mark) => mark.x)];
  const ys = [0, ...marks.map((mark) => mark.y)];
  const top = marks.find((mark) => mark.role === "vertex");
  if (top) {
    // |a|·h² = the marks' height, in square roots that cannot overflow.
    const rise = Math.sqrt(Math.max(...ys.map(Math.abs))) / Math.sqrt(Math.abs(equation.a));
    if (Number.isFinite(top.x + rise) && Number.isFinite(top.x - rise)) xs.push(top.x - rise, top.x + rise);
  }
  const x = around(xs);
  if (isQuadratic(equation.kind)) {
    // The curve at the marks' ends, the margin left out, where a double holds it.
    const inner = x.half / (1 + 2 * MARGIN);
    for (const end of [x.centre - inner, x.centre + inner]) {
      const value = toNumber(valueAt(equation, end));
      if (Number.isFinite(value)) ys.push(value);
    }
  }
  return { x, y: around(ys), width, height };
}

// A value's place in an interval, -1 to 1 from its low end to its high end,
// for a double or a wide number; kept within FAR plots.
function placeIn(value, { centre, half }) {
  let offset;
  if (typeof value === "number") {
    const difference = value - centre;
    offset = Number.isFinite(difference) ? difference / half : (value / 2 - centre / 2) / (half / 2);
  } else {
    offset = toNumber(over(plus(value, wide(-centre)), wide(half)));
  }
  return Math.max(-FAR, Math.min(FAR, Number.isNaN(offset) ? 0 : offset));
}

// A point's coordinates in the plot's units.
export const toPlot = (view, x, y) => [((placeIn(x, view.x) + 1) * view.width) / 2, ((1 - placeIn(y, view.y)) * view.height) / 2];

// The difference x - r as a wide number, where the double one would overflow.
function difference(x, r) {
  const plain = x - r;
  return Number.isFinite(plain) ? wide(plain) : times(wide(x / 2 - r / 2), wide(2));
}

// y at x, as a wide number: from the roots where they are real doubles,
// which puts the curve through their marks; where one is beyond the doubles,
// from the other, r, as (x − r)(a·x + b + a·r), since a times the other root
// is −b − a·r (the roots add up to −b/a); else around the vertex.
function valueAt(equation, x) {
  const { kind, a, b, c, x1, x2 } = equation;
  const finite = Number.isFinite(x1) && Number.isFinite(x2);
  if (kind === "TwoRealRoots" && finite) return times(wide(a), times(difference(x, x1), difference(x, x2)));
  if (kind === "TwoRealRoots" && Number.isFinite(x1) !== Number.isFinite(x2)) {
    const root = Number.isFinite(x1) ? x1 : x2;
    return times(difference(x, root), plus(times(wide(a), wide(x)), plus(wide(b), times(wide(a), wide(root)))));
  }
  if (kind === "DoubleRoot" && finite) return times(wide(a), times(difference(x, x1), difference(x, x1)));
  if (isQuadratic(kind)) {
    const top = vertex(equation);
    const step = plus(wide(x), times(top.x, wide(-1)));
    return plus(times(wide(a), times(step, step)), top.y);
  }
  if (kind === "Linear") {
    return Number.isFinite(x1) ? times(wide(b), difference(x, x1)) : plus(times(wide(b), wide(x)), wide(c));
  }
  // No solution: the line y = c; every x a solution: c is 0.
  return wide(c);
}

// The curve in the view: points { x, at: [x, y] in the plot's units }, across its width,
// evenly spaced and at each mark within the view (so that a parabola narrower
// than the spacing still reaches its vertex), with a point put between two
// wherever the curve passes more than half a pixel from the line between
// them, a few rounds over.
export function sampledCurve(equation, view) {
  const low = view.x.centre - view.x.half;
  const high = view.x.centre + view.x.half;
  const xs = [];
  for (let sample = 0; sample <= SAMPLES; sample += 1) {
    const offset = (2 * sample) / SAMPLES - 1;
    xs.push(Math.max(-Number.MAX_VALUE, Math.min(Number.MAX_VALUE, view.x.centre + offset * view.x.half)));
  }
  xs.push(...marksOf(equation).marks.map((mark) => mark.x).filter((x) => x > low && x < high));
  let points = [...new Set(xs)].sort((p, q) => p - q).map((x) => ({ x, at: toPlot(view, x, valueAt(equation, x)) }));
  for (let round = 0; round < REFINEMENTS && points.length < MOST_POINTS; round += 1) {
    const refined = [points[0]];
    for (const point of points.slice(1)) {
      const before = refined[refined.length - 1];
      const x = before.x / 2 + point.x / 2;
      if (x !== before.x && x !== point.x) {
        const middle = { x, at: toPlot(view, x, valueAt(equation, x)) };
        if (Math.abs(middle.at[1] - (before.at[1] + point.at[1]) / 2) > 0.5) refined.push(middle);
      }
      refined.push(point);
    }
    if (refined.length === points.length) break;
    points = refined;
  }
  return points;
}

// The curve's points alone, in the plot's units.
export const curveOf = (equation, view) => sampledCurve(equation, view).map((point) => point.at);

// Round ticks (1, 2 or 5 times a power of ten) within an interval, at most
// `most` of them (and at least 4 where `most` is 10), and their labels, the
// round decimals they stand for; `digit` and `power` give the step. Where
// even the largest such double, 1e308, gives more, its ticks.
// Halves keep the ends and the counts finite at the ends of the doubles' range.
export function ticksOf({ centre, half }, most = 10) {
  const lowHalf = centre / 2 - half / 2;
  const highHalf = centre / 2 + half / 2;
  const first = (step) => Math.ceil(lowHalf / (step / 2));
  const last = (step) => Math.floor(highHalf / (step / 2));
  const ticksAt = ({ step, digit, power }) => {
    const ticks = [];
    const labels = [];
    // + 0 makes a tick at -0 the 0 it is; its label is the round decimal.
    for (let k = first(step); k <= last(step); k += 1) {
      if (Number.isFinite(k * step)) {
        ticks.push(k * step + 0);
        labels.push(writtenDecimal(k * digit, power));
      }
    }
    return { step, ticks, labels, digit, power };
  };
  let power = Math.floor(Math.log10(half)) - 2;
  let largest = null;
  for (;;) {
    for (const digit of [1, 2, 5]) {
      // Parsed, the step is the double nearest the round decimal, subnormal ones too; 0 below them, whose count
      // is never a number that fits.
      const step = Number(`${digit}e${power}`);
      if (!Number.isFinite(step)) return ticksAt(largest);
      largest = { step, digit, power };
      if (last(step) - first(step) + 1 <= most) return ticksAt(largest);
    }
    power += 1;
  }
}

// Multiples of the step's power of ten written so are short enough to stand for the ticks.
const SHORTEST_MULTIPLE = 1e4;

// Tick labels short: where ticksOf writes them with an exponent, the
// multiples of the step's power of ten instead, and that power written once
// beside the axis ("× 10²⁹⁹"), else no factor.
export function tickTexts({ step, ticks, labels, digit, power }) {
  const multiples = ticks.map((tick) => Math.round(tick / step) * digit);
  if (!labels.some((label) => label.includes("e")) || multiples.some((multiple) => Math.abs(multiple) >= SHORTEST_MULTIPLE)) {
    return { labels, factor: "" };
  }
  return { labels: multiples.map(String), factor: `× 10${superscript(power)}` };
}

const KIND_WORDS = {
  NoSolution: "Rovnice nemá řešení.",
  AllReals: "Řešením rovnice jsou všechna reálná čísla.",
  Linear: "Lineární rovnice s jedním kořenem",
  TwoRealRoots: "Kvadratická rovnice se dvěma reálnými kořeny",
  DoubleRoot: "Kvadratická rovnice s jedním dvojnásobným reálným kořenem",
  ComplexRoots: "Kvadratická rovnice se dvěma komplexními kořeny",
};

// The plot's accessible name: the equations, the one shown said to be so.
export function titleOf(equations, shown) {
  const names = equations.map((equation, index) => `${typesetEquation(equation)}${index === shown ? " (zvýrazněná)" : ""}`);
  return `Graf rovnic ${names.join(" a ")}`;
}

// The shown equation in words, beside the name, which gives it: its kind, its
// roots, its vertex and the view.
export function describe(equation, view) {
  const { marks, outside } = marksOf(equation);
  const { roots } = equation;
  const words = [roots.length > 0 ? `${KIND_WORDS[equation.kind]} ${roots.join(" a ")}.` : KIND_WORDS[equation.kind]];
  const top = marks.find((mark) => mark.role === "vertex") ?? outside.find((mark) => mark.role === "vertex");
  if (top) words.push(`Vrchol paraboly je v bodě ${top.text}.`);
  if (equation.kind !== "AllReals") words.push(`Graf protíná osu y v bodě ${written(equation.c)}.`);
  const [x, y] = [view.x, view.y];
  const end = ({ centre, half }, sign) => writtenWide(plus(wide(centre), wide(sign * half)));
  words.push(`Zobrazeno x od ${end(x, -1)} do ${end(x, 1)}, y od ${end(y, -1)} do ${end(y, 1)}.`);
  return words.join(" ");
}

export const ROLE_WORDS = { root: "kořen", vertex: "vrchol", intercept: "průsečík s osou y", origin: "počátek" };

// The table of the equations' key points: a row each, { number, role, x, y },
// the role in words and the coordinates as the dialogue writes numbers, the
// points beyond the doubles too.
export function keyPointsOf(equations) {
  return equations.flatMap((equation) => {
    const { marks, outside } = marksOf(equation);
    // Roots first, in the dialogue's order, whether or not a double holds them; then the vertex, then the y-intercept.
    const rank = (point) => (point.role === "root" ? equation.roots.indexOf(point.text) : { vertex: 2, intercept: 3 }[point.role]);
    const points = [...marks, ...outside].sort((p, q) => rank(p) - rank(q));
    return points.map(({ role, coordinates: [x, y] }) => ({ number: equation.number, role: ROLE_WORDS[role], x, y }));
  });
}

// What this view cannot show of the equation, in words: marks beyond the
// doubles, marks that differ but fall on one point of the plot, and ticks
// whose labels cannot be told apart.
export function limitsOf(equation, view) {
  const { marks, outside } = marksOf(equation);
  const notes = outside.map((mark) => `Bod ${ROLE_WORDS[mark.role]} ${mark.text} leží mimo rozsah čísel typu double, ` +
    "a proto není vyznačen.");
  // The origin too: a mark that falls on it but is not at it cannot be seen for what it is.
  const origin = { x: 0, y: 0, role: "origin", text: "[0; 0]" };
  const placed = [...marks, origin].map((mark) => ({ ...mark, at: toPlot(view, mark.x, mark.y) }));
  placed.forEach((p, first) => placed.slice(first + 1).forEach((q) => {
    const same = p.x === q.x && p.y === q.y;
    if (!same && Math.abs(p.at[0] - q.at[0]) < 1 && Math.abs(p.at[1] - q.at[1]) < 1) {
      notes.push(`Body ${ROLE_WORDS[p.role]} ${p.text} a ${ROLE_WORDS[q.role]} ${q.text} se liší, ` +
        "ale v tomto měřítku splývají; přibližte graf.");
    }
  }));
  for (const axis of [view.x, view.y]) {
    const { labels } = ticksOf(axis);
    if (new Set(labels).size < labels.length) {
      notes.push(`Popisky os se liší až za ${WRITTEN_NUMBER_DIGITS}. platnou číslicí, a proto se opakují.`);
      break;
    }
  }
  // Two pairs of marks can make one note (a double root and its vertex).
  return [...new Set(notes)];
}

// Where another equation's curve lies when the view shows none of it, in
// words; "" where some of it is in the view, or where it passes from above
// the view to below it between two of its points (a steep line does).
export function elsewhere(equation, view) {
  const points = curveOf(equation, view);
  const side = [["nad", ([, y]) => y < 0], ["pod", ([, y]) => y > view.height]].find(([, beyond]) => points.every(beyond));
  return side ? `Graf rovnice č. ${equation.number} v tomto výřezu není vidět: leží celý ${side[0]} ním.` : "";
}

// The view after a zoom by `factor` (below 1 closer) about a point given as
// its place in the view (-1 to 1 on each axis), within what doubles can show.
export function zoomed(view, factor, [px, py] = [0, 0]) {
  const axis = ({ centre, half }, place) => {
    const least = Math.max(Math.abs(centre) * NARROWEST, SMALLEST_HALF);
    const newHalf = Math.min(Math.max(half * factor, least), Number.MAX_VALUE / 2);
    const fixed = centre + place * half;
    const newCentre = fixed - place * newHalf;
    return { centre: Math.max(-Number.MAX_VALUE / 2, Math.min(Number.MAX_VALUE / 2, newCentre)), half: newHalf };
  };
  return { ...view, x: axis(view.x, px), y: axis(view.y, py) };
}

// The view moved by a share of itself (a drag), within what doubles can show.
export function panned(view, [dx, dy]) {
  const axis = ({ centre, half }, share) => ({
    centre: Math.max(-Number.MAX_VALUE / 2, Math.min(Number.MAX_VALUE / 2, centre + share * half)),
    half,
  });
  return { ...view, x: axis(view.x, dx), y: axis(view.y, dy) };
}
