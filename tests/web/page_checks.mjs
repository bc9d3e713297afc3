// What the page's tests in every browser engine share: a static host for the
// built page, the session fixtures a text field can take, the equation pairs
// for the plot's typesetting, and checks run inside the page.
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { basename, extname, join } from "node:path";
import { gzipSync } from "node:zlib";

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
// rovnice.wasm until it resolves; `gzip` compresses what a browser says it takes compressed.
export async function serve(folder, { types = {}, missing = [], replaced = {}, gate = null, gzip = false } = {}) {
  const server = createServer(async (request, response) => {
    const name = basename(new URL(request.url, "http://127.0.0.1").pathname) || "index.html";
    try {
      if (missing.includes(name)) throw new Error("missing");
      const body = replaced[name] ?? (await readFile(join(folder, name)));
      const headers = { "Content-Type": types[name] ?? TYPES[extname(name)] ?? "application/octet-stream" };
      if (gate && name === "rovnice.wasm") {
        // Half of the program, then the rest once the gate opens.
        response.writeHead(200, { ...headers, "Content-Length": body.length });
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

// Types each pair of the table into a fresh run and browses both its
// equations with their solutions, with `typeLine(page, line)` and
// `prompted(page, prompt)` of the engine's driver; at each equation's
// next-equation prompt it awaits `seen(where, number)`.
export async function browseTypesetPairs(page, { typeLine, prompted }, seen) {
  for (const [index, pair] of TYPESET_PAIRS.entries()) {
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
      await seen(`${pair.join(" ")}, equation ${number}`, number);
      await typeLine(page, "a");
    }
  }
}

// What a person sees of the plot that is wrong: texts past the plot, over
// one another or over a mark, smaller than 11 px; the shown curve over less
// than a third of the view; a note said twice.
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
  // The curve's points on the screen, within the plotting area (below the legend, where there is one).
  const area = svg.querySelector("clipPath rect")?.getBoundingClientRect() ?? frame;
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
  return faults;
}
