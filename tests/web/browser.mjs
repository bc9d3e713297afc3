// The page in headless Chromium, typed at as a person would: the built page
// is served on 127.0.0.1 at a free port, and every session that can be typed
// at a keyboard is typed into the terminal, each line with a wrong key rubbed
// out by Backspace first, the end of input by Ctrl-D. The program's output
// must be the fixture's, its status 0, and the browser's console free of
// errors; after a run has ended, a new one gives the whole session again, and
// Ctrl-C ends a run with status 130. It prints the page's size, gzipped, and
// the time from navigation to the first prompt, and saves a screenshot.
//
//   node browser.mjs CHROMIUM PAGE_FOLDER SCREENSHOT.png FIXTURE.in ...
import { readFile, readdir } from "node:fs/promises";
import { createServer } from "node:http";
import { basename, extname, join } from "node:path";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";

const WAIT_MS = 30000;
const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
};
// Without these, Chromium reaches for hosts of its own, which a closed network refuses.
const QUIET = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync"];

// A plain static host: the folder's files, nothing else, no special headers.
function serve(folder) {
  const server = createServer(async (request, response) => {
    const name = new URL(request.url, "http://127.0.0.1").pathname.replace(/^\/$/, "/index.html");
    try {
      const body = await readFile(join(folder, basename(name)));
      response.writeHead(200, { "Content-Type": TYPES[extname(name)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Only printable ASCII, tabs and line ends can be typed as they stand.
function typeable(bytes) {
  return bytes.every((byte) => (byte >= 0x20 && byte < 0x7f) || byte === 0x09 || byte === 0x0a);
}

async function typeSession(page, typed) {
  const lines = typed.split(/(?<=\n)/).filter((line) => line.length > 0);
  for (const line of lines) {
    await page.keyboard.type("x");
    await page.keyboard.press("Backspace");
    const text = line.replace(/\n$/, "");
    for (const character of text) {
      await (character === "\t" ? page.keyboard.press("Tab") : page.keyboard.type(character));
    }
    // A last line without its line end is sent by Ctrl-D.
    await page.keyboard.press(line.endsWith("\n") ? "Enter" : "Control+d");
  }
  // Ctrl-D on an empty line ends the input, where the dialogue still asks.
  await page.keyboard.press("Control+d");
}

async function ended(page) {
  await page.waitForFunction(() => window.rovnice && window.rovnice.status !== null, null, { timeout: WAIT_MS });
  return page.evaluate(() => ({ output: window.rovnice.output, status: window.rovnice.status }));
}

async function check(name, page, fixture, problems) {
  const expected = (await readFile(fixture.replace(/\.in$/, ".out"))).toString("latin1");
  await typeSession(page, (await readFile(fixture)).toString("latin1"));
  const { output, status } = await ended(page);
  if (status !== 0) problems.push(`${name}: status ${status}`);
  if (output !== expected) problems.push(`${name}: output differs: ${JSON.stringify(output.slice(-200))}`);
}

const [executablePath, folder, screenshot, ...fixtures] = process.argv.slice(2);
let gzipped = 0;
for (const name of await readdir(folder)) gzipped += gzipSync(await readFile(join(folder, name)), { level: 9 }).length;
console.log(`the page: ${gzipped} bytes gzipped`);
const server = await serve(folder);
const args = [...QUIET, ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])];
const browser = await chromium.launch({ executablePath, args });
// Tall enough for a whole session on the screenshot.
const problems = [];
let checked = 0;
try {
  const page = await browser.newPage({ viewport: { width: 900, height: 1100 } });
  const consoleErrors = [];
  page.on("console", (message) => message.type() === "error" && consoleErrors.push(message.text()));
  page.on("pageerror", (error) => consoleErrors.push(String(error)));
  const started = Date.now();
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.rovnice?.output.endsWith("a= "), null, { timeout: WAIT_MS });
  console.log(`first prompt ${Date.now() - started} ms after navigation`);

  const sessions = [];
  for (const fixture of fixtures) {
    if (typeable(await readFile(fixture))) sessions.push(fixture);
  }
  for (const [index, fixture] of sessions.entries()) {
    if (index > 0) await page.evaluate(() => window.rovnice.restart());
    await check(basename(fixture, ".in"), page, fixture, problems);
    checked += 1;
  }
  // After the end, Enter starts a new run, which gives the whole session again.
  const complete = fixtures.find((fixture) => basename(fixture) === "complete_run.in");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.rovnice.status === null && window.rovnice.output.endsWith("a= "));
  await check("complete_run after Enter", page, complete, problems);
  checked += 1;
  await page.screenshot({ path: screenshot });
  // Ctrl-C ends a run where it waits, with the shell's status 130.
  await page.evaluate(() => window.rovnice.restart());
  await page.keyboard.type("1");
  await page.keyboard.press("Control+c");
  const interrupted = await ended(page);
  if (interrupted.status !== 130) problems.push(`Ctrl-C: status ${interrupted.status}, expected 130`);
  problems.push(...consoleErrors.map((error) => `the browser's console: ${error}`));
} finally {
  await browser.close();
  server.close();
}
for (const problem of problems) console.log(`FAILED ${problem}`);
console.log(`${checked} sessions typed; ${problems.length === 0 ? 1 : 0} passed, ${problems.length === 0 ? 0 : 1} failed`);
process.exitCode = problems.length === 0 ? 0 : 1;
