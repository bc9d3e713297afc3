// What the page's tests in every browser engine share: a static host for the
// built page, the session fixtures a text field can take, the equation pairs
// for the plot's typesetting and for the Postup panel, and checks run inside
// the page.
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { basename, extname, join } from "node:path";
import { gzipSync } from "node:zlib";
import { czechNumber, written, writtenWith } from "../../web/src/numbers.js";

export const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
};

// A plain static host of a folder: its files, with the types above unless
// `types` says otherwise, `missing` files answered 404 and `replaced` ones
// with other bytes; `gate`, where given, holds back the second half of
// rovnice.wasm until it resolves, saying its length unless `lengthless`; `gzip` compresses what a browser says it
// takes compressed.
export async function serve(folder, { types = {}, missing = [], replaced = {}, gate = null, lengthless = false, gzip = false } = {}) {
  const server = createServer(async (request, response) => {
    const name = basename(new URL(request.url, "http://127.0.0.1").pathname) || "index.html";
    try {
      if (missing.includes(name)) throw new Error("missing");
      const body = replaced[name] ?? (await readFile(join(folder, name)));
      const headers = { "Content-Type": types[name] ?? TYPES[extname(name)] ?? "application/octet-stream" };
      if (gate && name === "rovnice.wasm") {
        // Half of the program, then the rest once the gate opens.
        response.writeHead(200, lengthless ? headers : { ...headers, "Content-Length": body.length });
        response.write(body.subarray(0, body.length / 2));
        await gate;
        response.end(body.subarray(body.length / 2));
        return;
      }
      const compressed = gzip && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "");
      if (compressed) headers["Content-Encoding"] = "gzip";
      response.writeHead(200, headers);
      response.end(compressed ? gzipSync(body, { level: 9 }) : body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const close = () => {
    server.close();
    server.closeAllConnections();
  };
  return { url: `http://127.0.0.1:${server.address().port}/`, close };
}

// The sessions a text field can take: UTF-8 with no control characters but tabs and line ends.
function typeable(bytes) {
  const control = (code) => code < 0x20 || code === 0x7f;
  const text = new TextDecoder().decode(bytes);
  return Buffer.from(text).equals(bytes) && [...text].every((character) => !control(character.codePointAt(0)) || "\t\n".includes(character));
}


// The session fixtures that a text field can take, { name, typed, expected },
// and the terminal's screen after the whole session, each answer beside its prompt.
export async function typeableSessions(inputs) {
  const fixtures = [];
  for (const input of inputs) {
    const bytes = await readFile(input);
    if (typeable(bytes)) {
      fixtures.push({ name: basename(input, ".in"), typed: bytes.toString(), expected: (await readFile(input.replace(/\.in$/, ".out"))).toString() });
    }
  }
  const screen = (await readFile(inputs.find((input) => basename(input) === "complete_run.in").replace(/\.in$/, ".screen"))).toString().trimEnd();
  return { fixtures, terminalScreen: screen };
}

// The transcript as a screen shows it: no blanks at the ends of lines.
export const asOnScreen = (text) => text.replace(/ +\n/g, "\n").trimEnd();

// The roots of the equation the dialogue showed last, as it wrote them.
export function lastRootTexts(output) {
  const solution = output.slice(output.lastIndexOf("\nRovnice c. "));
  const match = solution.match(/(?:koreny|reseni:|koren) (\S+?)(?: a (\S+))?\n/);
  return match ? match.slice(1).filter(Boolean) : [];
}


// What the plot shows: its curves, the equation emphasised, and the labels
// of its marks. Run in the page, by any engine's driver.
export function plotShown() {
  const svg = document.getElementById("plot");
  const shown = svg.querySelector("g.equation.shown");
  return {
    curves: svg.querySelectorAll("path.curve").length,
    shown: shown ? Number(shown.getAttribute("class").match(/equation-(\d)/)[1]) : null,
    // The roots labelled in the plot, and those its notes list for want of room.
    roots: [...svg.querySelectorAll("g.shown text.label[data-roots]")].flatMap((label) => label.dataset.roots.split("\t"))
      .concat([...document.querySelectorAll("#plot-notes p")].filter((note) => note.textContent.startsWith("Popisky, které se do grafu nevešly:"))
        .flatMap((note) => [...note.textContent.matchAll(/kořen (\S+?)(?=[;.]( |$))/g)].map((match) => match[1]))),
    complex: svg.querySelector("g.shown text.label.complex")?.textContent ?? null,
    title: svg.querySelector("title").textContent,
    description: svg.querySelector("desc").textContent,
    keyRoots: [...document.querySelectorAll("#plot-points-body tr")].map((row) => [...row.cells].map((cell) => cell.textContent))
      .filter(([equation, role]) => role === "kořen" && equation === `č. ${shown?.getAttribute("class").match(/equation-(\d)/)[1]}`)
      .map(([, , x]) => x),
    numbers: [...svg.querySelectorAll("*")].flatMap((node) => [...node.attributes].map((attribute) => attribute.value)),
  };
}

// Equation pairs as typed, for the plot's typesetting: every kind, both signs
// of a, students' everyday ones, near-equal roots, roots at 1e±300,
// subnormal coefficients, -0, a vertex beyond the doubles, a root beyond them.
const TYPESET_PAIRS = [
  ["1", "-3", "2", "1", "0", "1"],
  ["-2", "0", "8", "1", "-2", "1"],
  ["0", "2", "-4", "0", "0", "0"],
  ["0", "0", "-3", "-1", "2", "-5"],
  ["1", "-2.00000000000001", "1.00000000000001", "1", "-2", "0.999999999999999"],
  ["1", "-1e300", "1", "1e-300", "1", "1e300"],
  ["1e300", "-3e-10", "2e-320", "5e-324", "-1.5e-323", "1e-323"],
  ["1", "-0", "-0", "-0", "1", "-0"],
  ["1e-300", "1e300", "1", "1.7976931348623157e308", "1.7976931348623157e308", "-1.7976931348623157e308"],
  ["-6.117063", "0", "0.34", "2", "4", "-6"],
  ["-1.423419717375822e-308", "5", "8", "4e-320", "1", "1"],
  ["1", "0", "-1e-300", "3", "1.2", "0.12"],
  ["1", "-1e9", "1", "1e308", "-1e308", "1e307"],
];

// Types each pair of `pairs` into a fresh run and browses both its equations
// with their solutions, with `typeLine(page, line)` and `prompted(page,
// prompt)` of the engine's driver; at each equation's next-equation prompt it
// awaits `seen(where, number, pair)`.
export async function browsePairs(page, pairs, { typeLine, prompted }, seen) {
  for (const [index, pair] of pairs.entries()) {
    if (index > 0) {
      await page.evaluate(() => window.rovnice.restart());
      await prompted(page);
    }
    for (const line of pair) await typeLine(page, line);
    for (const number of [1, 2]) {
      for (const [prompt, line] of [["i= ", String(number)], ["(a/n): ", "a"]]) {
        await prompted(page, prompt);
        await typeLine(page, line);
      }
      await prompted(page, "dalsi rovnici? (a/n): ");
      await seen(`${pair.join(" ")}, equation ${number}`, number, index);
      await typeLine(page, "a");
    }
  }
}

export const browseTypesetPairs = (page, driver, seen) => browsePairs(page, TYPESET_PAIRS, driver, seen);

// Equation pairs for the Postup panel: every path and kind of the solver (a =
// 0 with b = 0 and c = 0 or not, D > 0, D = 0 exactly, D < 0, b dominating,
// the scaled formula, subnormal ties, -0, roots at 1e±300, the textbook
// formula's cancellation and overflow).
export const STEPS_PAIRS = [
  { typed: ["0", "0", "0", "0", "0", "5"], says: ["každé reálné číslo je řešením", "rovnice nemá řešení"] },
  { typed: ["0", "2", "-4", "1", "-3", "2"], says: ["lineární rovnice", "D > 0: rovnice má dva různé reálné kořeny"] },
  { typed: ["1", "2", "1", "1", "2", "5"], says: ["D = 0: rovnice má jeden dvojnásobný kořen", "komplexně sdružené kořeny"] },
  { typed: ["1", "1e200", "1", "1", "-1e9", "1"], says: ["Program D nepočítá", "Ve vzorci by se odečetla dvě skoro stejná čísla"] },
  { typed: ["1", "8.98846567431158e307", "1.1102230246251565e-15", "3.89812560456e289", "2", "2.5e-323"],
    says: ["směrem od nuly", "druhý z Vietova vztahu"] },
  { typed: ["1", "-0", "-0", "1", "-1e300", "1"], says: ["dvojnásobný kořen", "Program D nepočítá"] },
  { typed: ["1.0715086071862673e301", "2.1430172143725346e301", "1.0715086071862673e301", "-1", "0", "4"],
    says: ["nevyšlo by mu číslo", "Rovnici upravíme na"] },
];

// The sizes the layout is held to in every engine, in CSS px: a projector, a
// phone turned sideways, the narrowest phone, and a laptop at 200% zoom.
export const LAYOUT_SIZES = [["projector", { width: 1920, height: 1080 }], ["sideways", { width: 844, height: 390 }],
  ["320 px", { width: 320, height: 640 }], ["200% zoom", { width: 640, height: 400 }]];
// The lines that bring a session to the browse, both equations drawn.
export const LAYOUT_SESSION = ["1", "-3", "2", "1", "0", "1", "1"];

// What the layout shows: the page's size, how far the page and its main
// part scroll sideways, the plot's smallest text and its width beside its
// column's, and where the plot, the dialogue and the run's buttons are.
// Run in the page, by any engine's driver.
export function layoutShown() {
  const beyond = (element) => element.scrollWidth - element.clientWidth;
  const box = (selector) => {
    const { left, right, top, bottom, width, height } = document.querySelector(selector).getBoundingClientRect();
    return { left, right, top, bottom, width, height };
  };
  const texts = [...document.querySelectorAll("#plot text")].map((text) => parseFloat(getComputedStyle(text).fontSize));
  const figure = document.getElementById("figure");
  const { paddingLeft, paddingRight } = getComputedStyle(figure);
  return { width: innerWidth, height: innerHeight, sideways: [beyond(document.documentElement), beyond(document.querySelector("main"))],
    smallest: Math.min(...texts), plot: box("#plot"), dialogue: box("#dialogue"), controls: box("#controls"),
    column: figure.clientWidth - parseFloat(paddingLeft) - parseFloat(paddingRight) };
}

// What is wrong with the layout seen at a size: anything that scrolls
// sideways; on a projector a plot that does not fill its column or a text
// under 18 px; on a screen lower than 500 px and wider than high a plot not
// beside the dialogue, under two thirds of the height tall, or the run's
// buttons below the screen.
export function layoutFaults(size, seen) {
  const faults = [];
  if (seen.sideways.some((beyond) => beyond > 0)) faults.push(`${size}: scrolls sideways by ${seen.sideways.join(" and ")} px`);
  if (size === "projector") {
    if (seen.smallest < 18) faults.push(`${size}: the plot's smallest text is ${seen.smallest} px`);
    if (seen.plot.width < seen.column - 1) faults.push(`${size}: the plot ${seen.plot.width} px wide in a column of ${seen.column}`);
  }
  if (seen.height < 500 && seen.width > seen.height) {
    if (seen.plot.right > seen.dialogue.left) faults.push(`${size}: the plot (right ${seen.plot.right}) not beside the dialogue (left ${seen.dialogue.left})`);
    if (seen.plot.height < (2 / 3) * seen.height) faults.push(`${size}: the plot ${seen.plot.height} px tall of ${seen.height}`);
    if (seen.controls.bottom > seen.height) faults.push(`${size}: the run's buttons end at ${seen.controls.bottom} of ${seen.height}`);
  }
  return faults;
}

// The focused plot's focus ring: whether the plot has the focus, the ring is
// drawn, lies inside the plot's edge (so that no column clips it), and the
// plot lies within its column and the screen. Run in the page, by any
// engine's driver, after Tab has brought the focus there.
export function focusRingShown() {
  const plot = document.getElementById("plot");
  const { outlineOffset, outlineWidth, outlineStyle } = getComputedStyle(plot);
  const [box, column] = [plot.getBoundingClientRect(), document.getElementById("figure").getBoundingClientRect()];
  return { focused: document.activeElement === plot, drawn: outlineStyle !== "none",
    inside: parseFloat(outlineOffset) + parseFloat(outlineWidth) <= 0,
    unclipped: box.left >= column.left && box.right <= column.right && box.top >= 0 && box.bottom <= innerHeight };
}

// Whether the page's window has the system's focus, without which no focus ring is drawn.
export const windowFocused = () => document.hasFocus();

// Where Tab starts from: the heading, before the plot in the order.
export function focusBeforePlot() {
  const heading = document.querySelector("h1");
  heading.tabIndex = -1;
  heading.focus();
  heading.removeAttribute("tabindex");
}

// How far the page and its parts scroll sideways after a line of 5,000
// digits is put into the field and sent: the page's width, the main part's
// and the transcript's overflow. Run in the page, by any engine's driver.
export function widthsShown() {
  const beyond = (element) => element.scrollWidth - element.clientWidth;
  return { page: document.documentElement.scrollWidth, viewport: innerWidth, main: beyond(document.querySelector("main")),
    screen: beyond(document.getElementById("screen")) };
}

// A number as the page sets it (−1,5×10⁻³⁰⁰), as a number.
export const czechValue = (shown) => Number(shown.replace("\u2212", "-").replace(",", ".")
  .replace(/×10(.+)/, (_, power) => `e${[...power].map((character) => "-0123456789"["⁻⁰¹²³⁴⁵⁶⁷⁸⁹".indexOf(character)]).join("")}`));

// What is wrong with the panel for equation `number`, whose dialogue wrote
// the real roots `roots`, shown (stepsShown) with six digits and with all 17:
// its title, its words `says`, each root as the dialogue wrote it and with
// 17 digits that read back as it, a reading for each formula, and its faults.
export function stepsFaults(six, all, { number, roots, says }) {
  const faults = [...six.faults, ...all.faults];
  if (!six.title?.startsWith(`Postup pro rovnici č. ${number}:`)) faults.push(`the title is "${six.title}"`);
  if (!six.text.includes(says)) faults.push(`no "${says}"`);
  if (!six.hidden || six.spoken.some((words) => words.length === 0)) faults.push("a formula without its reading");
  // A formula's result as the panel writes it (=2, ≐−1,5×10⁻³⁰⁰).
  const results = (text) => [...text.matchAll(/[=\u2250](\u2212?\d+(?:,\d+)?(?:×10[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+)?)(?![\d,×])/g)].map((match) => match[1]);
  const value = czechValue;
  for (const root of roots.filter((text) => !text.includes("inf"))) {
    if (!results(six.text).includes(czechNumber(root))) faults.push(`no root ${root}`);
    const long = results(all.text).filter((text) => czechNumber(written(value(text))) === czechNumber(root));
    if (!long.some((text) => czechNumber(writtenWith(value(text), 17)) === text)) faults.push(`no root ${root} with 17 digits`);
  }
  return faults;
}

// What the Postup panel shows, and what of it is wrong: a formula without a
// box, a fraction whose numerator is not above its denominator, a root sign
// no wider than what it holds, a superscript not raised, formulas over one
// another or text, anything past the panel that does not scroll, and text for
// screen readers only on the screen.
// Run in the page, by any engine's driver.
export function stepsShown() {
  const body = document.getElementById("steps-body");
  const panel = body.getBoundingClientRect();
  const faults = [];
  const maths = [...body.querySelectorAll("math")];
  const boxes = maths.map((math) => math.getBoundingClientRect());
  const meet = (p, q) => p.left < q.right - 0.5 && q.left < p.right - 0.5 && p.top < q.bottom - 0.5 && q.top < p.bottom - 0.5;
  for (const [index, box] of boxes.entries()) {
    const name = maths[index].textContent;
    if (box.width < 1 || box.height < 1) faults.push(`"${name}" has no box`);
    const scroller = maths[index].closest(".formula");
    if (box.right > panel.right + 0.5 && scroller.tabIndex !== 0) faults.push(`"${name}" past the panel`);
    for (const other of boxes.slice(index + 1)) if (meet(box, other)) faults.push(`"${name}" over another formula`);
  }
  for (const fraction of body.querySelectorAll("mfrac")) {
    const [numerator, denominator] = [...fraction.children].map((child) => child.getBoundingClientRect());
    if (numerator.bottom > denominator.top + 0.5) faults.push(`the fraction "${fraction.textContent}" is not stacked`);
  }
  for (const radical of body.querySelectorAll("msqrt")) {
    const inside = [...radical.children].reduce((width, child) => width + child.getBoundingClientRect().width, 0);
    if (radical.getBoundingClientRect().width < inside + 2) faults.push(`"${radical.textContent}" has no root sign`);
  }
  for (const power of body.querySelectorAll("msup")) {
    const [base, exponent] = [...power.children].map((child) => child.getBoundingClientRect());
    if (exponent.bottom > base.bottom - 1) faults.push(`"${power.textContent}" has its power not raised`);
  }
  // What is there for a screen reader only: the formulas' words, and the plot's key points.
  for (const node of [...body.querySelectorAll(".spoken"), ...document.querySelectorAll(".for-readers-and-print")]) {
    const { width, height } = node.getBoundingClientRect();
    if (width > 1 || height > 1) faults.push(`"${node.textContent.slice(0, 40)}" for screen readers is on the screen`);
  }
  const texts = [...body.querySelectorAll("p, h2, h3")];
  for (const [index, box] of boxes.entries()) {
    for (const text of texts) {
      const range = document.createRange();
      for (const node of text.childNodes) {
        if (node.nodeType !== Node.TEXT_NODE) continue;
        range.selectNodeContents(node);
        if ([...range.getClientRects()].some((line) => meet(line, box))) faults.push(`"${maths[index].textContent}" over text`);
      }
    }
  }
  // The words a person reads, and those a screen reader reads for the formulas.
  const visible = (node) => [...node.childNodes].map((child) => {
    if (child.nodeType === Node.TEXT_NODE) return child.textContent;
    if (child.classList?.contains("spoken")) return "";
    return child.localName === "math" ? ` ${child.textContent} ` : visible(child);
  }).join("");
  return {
    title: body.querySelector("h2")?.textContent ?? null,
    text: [...body.children].map(visible).join("\n"),
    spoken: [...body.querySelectorAll(".spoken")].map((node) => node.textContent),
    hidden: maths.every((math) => math.getAttribute("aria-hidden") === "true"),
    faults,
  };
}

// What a person sees of the plot that is wrong: texts past the plot, over
// one another or over a mark, smaller than 11 px, or crossed by a curve or
// an axis without a halo drawn over it; a mark or an axis past the plotting
// area; the shown curve over less than a third of the view, or under the
// other; no tick labelled, or a tick label that says another number than
// where it stands (one without its power of ten); a note said twice.
// Run in the page, by any engine's driver.
export function typesettingFaults() {
  const svg = document.getElementById("plot");
  const frame = svg.getBoundingClientRect();
  const scale = svg.getScreenCTM().a;
  const texts = [...svg.querySelectorAll("text")].map((node) => ({ name: node.textContent, box: node.getBoundingClientRect(), node }));
  const marks = [...svg.querySelectorAll("circle.mark")].map((node) => node.getBoundingClientRect());
  const meet = (p, q) => p.left < q.right - 0.5 && q.left < p.right - 0.5 && p.top < q.bottom - 0.5 && q.top < p.bottom - 0.5;
  const faults = [];
  for (const [index, { name, box, node }] of texts.entries()) {
    if (box.left < frame.left || box.right > frame.right || box.top < frame.top || box.bottom > frame.bottom) faults.push(`"${name}" past the plot`);
    const size = parseFloat(getComputedStyle(node).fontSize) * scale;
    if (size < 11) faults.push(`"${name}" is ${size.toFixed(1)} px`);
    for (const other of texts.slice(index + 1)) if (meet(box, other.box)) faults.push(`"${name}" over "${other.name}"`);
    if (marks.some((mark) => meet(box, mark))) faults.push(`"${name}" over a mark`);
  }
  // The curve's points on the screen, within the plotting area (below the legend, where there is one): the
  // clipping rectangle's, which is not drawn and has no box of its own, through its group's transform.
  const clipping = svg.querySelector("clipPath rect");
  const corner = (x, y) => new DOMPoint(x, y).matrixTransform(clipping.parentNode.parentNode.getScreenCTM());
  const [topLeft, bottomRight] = [corner(0, 0), corner(Number(clipping.getAttribute("width")), Number(clipping.getAttribute("height")))];
  const area = { left: topLeft.x, top: topLeft.y, right: bottomRight.x, bottom: bottomRight.y,
    width: bottomRight.x - topLeft.x, height: bottomRight.y - topLeft.y };
  const path = svg.querySelector("path.curve.shown, g.shown path.curve");
  const numbers = path.getAttribute("d").match(/-?[\d.]+(e[-+]?\d+)?/g).map(Number);
  const seen = [];
  for (let at = 0; at + 1 < numbers.length; at += 2) {
    const { x, y } = new DOMPoint(numbers[at], numbers[at + 1]).matrixTransform(path.getScreenCTM());
    if (x >= area.left && x <= area.right && y >= area.top && y <= area.bottom) seen.push([x, y]);
  }
  const span = (axis) => (seen.length ? Math.max(...seen.map((p) => p[axis])) - Math.min(...seen.map((p) => p[axis])) : 0);
  if (span(0) < area.width / 3 && span(1) < area.height / 3) faults.push(`the shown curve spans ${span(0)} × ${span(1)}`);
  const notes = [...document.querySelectorAll("#plot-notes p")].map((note) => note.textContent);
  if (new Set(notes).size < notes.length) faults.push("a note said twice");
  // A line's ends on the screen.
  const endsOf = (line) => [["x1", "y1"], ["x2", "y2"]].map(([x, y]) => new DOMPoint(Number(line.getAttribute(x)), Number(line.getAttribute(y)))
    .matrixTransform(line.getScreenCTM()));
  // Marks and the axes within the plotting area; the shown curve drawn over the other; the ticks labelled.
  const within = ({ x, y }) => x >= area.left - 0.5 && x <= area.right + 0.5 && y >= area.top - 0.5 && y <= area.bottom + 0.5;
  for (const mark of svg.querySelectorAll("circle.mark")) {
    const centre = new DOMPoint(Number(mark.getAttribute("cx")), Number(mark.getAttribute("cy"))).matrixTransform(mark.getScreenCTM());
    if (!within(centre)) faults.push(`a mark at ${centre.x}, ${centre.y}, past the plotting area`);
  }
  for (const axis of svg.querySelectorAll("line.axis")) {
    const ends = endsOf(axis);
    if (!ends.every(within)) faults.push(`an axis from ${ends[0].x}, ${ends[0].y} past the plotting area`);
  }
  const curves = [...svg.querySelectorAll("path.curve")];
  if (curves.at(-1) !== path) faults.push("the shown curve under the other");
  if (svg.querySelectorAll(".tick-label").length === 0) faults.push("no tick labelled");
  // Each tick label says the number where its tick stands, as the view's ends in the description put it: its own
  // value, or that times a power of ten shown beside an axis.
  const valueOf = (text) => {
    const superscripts = "⁰¹²³⁴⁵⁶⁷⁸⁹";
    const [mantissa, power = ""] = text.replace(/\u2212/g, "-").replace(",", ".").replace(/\s/g, "").split("×10");
    return Number(`${mantissa}e${[...power].map((sign) => (sign === "⁻" ? "-" : superscripts.indexOf(sign))).join("") || 0}`);
  };
  const ends = svg.querySelector("desc").textContent.match(/x od (.+?) do (.+?), y od (.+?) do (.+?)\.$/).slice(1).map(valueOf);
  const powers = [1, ...[...svg.querySelectorAll(".tick-label.factor")].map((factor) => valueOf(`1${factor.textContent}`))];
  const labels = [...svg.querySelectorAll(".tick-label:not(.factor)")].map((node) => ({ node, box: node.getBoundingClientRect() }));
  for (const tick of svg.querySelectorAll("line.tick")) {
    const [from, to] = endsOf(tick);
    const alongX = Math.abs(from.x - to.x) < 0.5;
    const [low, high] = alongX ? ends.slice(0, 2) : ends.slice(2);
    // Where the ends' six digits cannot tell the ticks apart, nothing to compare with.
    if (!(high - low > 1e-3 * Math.max(Math.abs(low), Math.abs(high)))) continue;
    const at = alongX ? low + ((from.x - area.left) / area.width) * (high - low) : low + ((area.bottom - from.y) / area.height) * (high - low);
    // Its label is centred on it, beside the axis.
    const beside = (near, far, at) => Math.min(Math.abs(near - at), Math.abs(far - at)) < 12;
    const label = labels.find(({ box }) => (alongX
      ? Math.abs((box.left + box.right) / 2 - from.x) < 1 && beside(box.top, box.bottom, (from.y + to.y) / 2)
      : Math.abs((box.top + box.bottom) / 2 - from.y) < 1 && beside(box.left, box.right, (from.x + to.x) / 2)));
    if (label && !powers.some((power) => Math.abs(valueOf(label.node.textContent) * power - at) < 0.02 * (high - low))) {
      faults.push(`tick label "${label.node.textContent}" at ${at}`);
    }
  }
  // A text that a curve or an axis passes through has a halo of the plot's background, drawn over the lines.
  const onScreen = (element, points) => points.map(([x, y]) => {
    const point = new DOMPoint(x, y).matrixTransform(element.getScreenCTM());
    return [point.x, point.y];
  });
  const pairs = (values) => Array.from({ length: Math.floor(values.length / 2) }, (_, index) => [values[2 * index], values[2 * index + 1]]);
  const lines = [...svg.querySelectorAll("path.curve")].map((curve) => onScreen(curve, pairs(curve.getAttribute("d").match(/-?[\d.]+(e[-+]?\d+)?/g).map(Number))))
    .concat([...svg.querySelectorAll("line.axis")].map((axis) => endsOf(axis).map(({ x, y }) => [x, y])));
  // Whether the segment from p to q passes through the box (Liang and Barsky's clipping).
  const crosses = (box, [x1, y1], [x2, y2]) => {
    let [from, to] = [0, 1];
    for (const [step, room] of [[x1 - x2, x1 - box.left], [x2 - x1, box.right - x1], [y1 - y2, y1 - box.top], [y2 - y1, box.bottom - y1]]) {
      if (step === 0 && room < 0) return false;
      if (step < 0) from = Math.max(from, room / step);
      if (step > 0) to = Math.min(to, room / step);
    }
    return from < to;
  };
  const background = getComputedStyle(svg).backgroundColor;
  const lineNodes = [...svg.querySelectorAll("path.curve, line.axis")];
  // The legend's texts stand above the plotting area, to which the curves are clipped.
  const inArea = (box) => box.top >= area.top && box.bottom <= area.bottom && box.left >= area.left && box.right <= area.right;
  for (const { name, box, node } of texts) {
    if (!inArea(box) || !lines.some((line) => line.some((point, index) => index > 0 && crosses(box, line[index - 1], point)))) continue;
    const style = getComputedStyle(node);
    const haloed = style.paintOrder.startsWith("stroke") && style.stroke === background && parseFloat(style.strokeWidth) >= 2;
    const over = lineNodes.every((line) => line.compareDocumentPosition(node) & Node.DOCUMENT_POSITION_FOLLOWING);
    if (!haloed || !over) faults.push(`"${name}" crossed by a line without a halo over it`);
  }
  return faults;
}

// Run in the page: the transcript's words that a line break splits, of those
// short enough for a line (a word is what stands between blanks).
export function brokenWords() {
  const transcript = document.getElementById("transcript");
  const screen = document.getElementById("screen");
  const texts = [];
  const walker = document.createTreeWalker(transcript, NodeFilter.SHOW_TEXT);
  while (walker.nextNode()) texts.push(walker.currentNode);
  const range = document.createRange();
  const first = texts.find((text) => text.data.length > 0);
  range.setStart(first, 0);
  range.setEnd(first, 1);
  const perLine = Math.floor((screen.clientWidth - 16) / range.getBoundingClientRect().width);
  const words = [];
  // A word may stand in several text nodes (a span that keeps it whole, then its rest).
  let word = [];
  const close = () => {
    if (word.length === 0) return;
    const [start, end] = [word[0], word.at(-1)];
    range.setStart(start.text, start.from);
    range.setEnd(end.text, end.to);
    const length = word.reduce((sum, part) => sum + part.to - part.from, 0);
    const rows = new Set([...range.getClientRects()].filter((rect) => rect.width > 0).map((rect) => Math.round(rect.top)));
    if (length <= perLine && rows.size > 1) words.push(word.map((part) => part.text.data.slice(part.from, part.to)).join(""));
    word = [];
  };
  for (const text of texts) {
    let at = 0;
    for (const match of text.data.matchAll(/\s+/g)) {
      if (match.index > at) word.push({ text, from: at, to: match.index });
      close();
      at = match.index + match[0].length;
    }
    if (text.data.length > at) word.push({ text, from: at, to: text.data.length });
  }
  close();
  return words;
}
