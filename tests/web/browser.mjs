// The page in headless Chromium, used as people use it: the built page is
// served on 127.0.0.1 by a plain static host, at desktop and at phone size,
// and every session that can be typed into a text field is typed four ways
// (key presses, insertText, one paste of the whole session, IME composition);
// each must give the fixture's output and status. Then the keys and buttons,
// accessibility (axe-core, the field's name, Tab), the faults (a host's wrong
// type, a 404, a trap, a restart in mid-run, keys before the program is
// there), the self-contained page from disk and the served page offline.
// It prints the page's size, gzipped, and the time to the first prompt, and
// saves a screenshot at each size.
//
//   node browser.mjs CHROMIUM PAGE_FOLDER SCREENSHOT_FOLDER FIXTURE.in ...
import { AxeBuilder } from "@axe-core/playwright";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { czechNumbers } from "../../web/src/numbers.js";
import { MOST_LINES, fragmentOf } from "../../web/src/share.js";
import { DURATION } from "../../web/src/sound.js";
import {
  LAYOUT_SESSION, LAYOUT_SIZES, STEPS_PAIRS, TYPES, asOnScreen, brokenWords, browsePairs, browseTypesetPairs, czechValue, lastRootTexts,
  focusRingShown, layoutFaults, layoutShown, plotShown, serve as serveFolder, stepsFaults, stepsShown, typeableSessions, typesettingFaults, widthsShown,
} from "./page_checks.mjs";

const WAIT_MS = 30000;
// Without these, Chromium reaches for hosts of its own, which a closed network refuses.
const QUIET = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync"];
const DESKTOP = { viewport: { width: 1280, height: 800 } };
const PHONE = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const SIDEWAYS = { viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
// What the served page loads.
const SERVED = ["index.html", "style.css", "page.js", "rovnice.wasm", "manifest.webmanifest", "icon.svg",
  "service_worker.js"];
// A program that traps at once: a memory and a _start whose body is unreachable.
const TRAPPING = Uint8Array.from([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 5, 3, 1, 0, 1, 7, 19,
  2, 6, 109, 101, 109, 111, 114, 121, 2, 0, 6, 95, 115, 116, 97, 114, 116, 0, 0, 10, 5, 1, 3, 0, 0, 11]);

const [executablePath, folder, screenshots, ...fixtureInputs] = process.argv.slice(2);
const serve = (options) => serveFolder(folder, options);
const { fixtures, terminalScreen } = await typeableSessions(fixtureInputs);
const plotted = (page) => page.evaluate(plotShown);

let browser;
let host;
before(async () => {
  const args = [...QUIET, ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])];
  browser = await chromium.launch({ executablePath, args });
  host = await serve();
});
after(async () => {
  await browser?.close();
  host?.close();
});

// A new page of its own context; the browser's console must stay free of errors.
async function newPage(t, options, url = host.url) {
  const permissions = ["clipboard-read", "clipboard-write"];
  const context = await browser.newContext({ serviceWorkers: "block", ...options, permissions });
  const page = await context.newPage();
  const errors = [];
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  page.on("pageerror", (error) => errors.push(String(error)));
  t.after(async () => {
    await context.close();
    assert.deepEqual(errors, [], "the browser's console");
  });
  if (url) await page.goto(url);
  return page;
}

const prompted = (page, prompt = "a= ") =>
  page.waitForFunction((text) => window.rovnice?.status === null && window.rovnice.output.endsWith(text), prompt,
    { timeout: WAIT_MS });

async function ended(page) {
  await page.waitForFunction(() => window.rovnice && window.rovnice.status !== null, null, { timeout: WAIT_MS });
  return page.evaluate(() => ({ output: window.rovnice.output, status: window.rovnice.status }));
}

// The session's lines, each with its line end, the last one perhaps without.
const linesOf = (typed) => typed.split(/(?<=\n)/).filter((line) => line.length > 0);

// The four ways text reaches the field. Each types a session and ends its input.
const WAYS = {
  async keys(page, typed) {
    for (const line of linesOf(typed)) {
      // A wrong key rubbed out first; Tab moves the focus, so a tab comes as text.
      await page.keyboard.type("x");
      await page.keyboard.press("Backspace");
      for (const character of line.replace(/\n$/, "")) {
        await (character === "\t" ? page.keyboard.insertText(character) : page.keyboard.type(character));
      }
      await page.keyboard.press(line.endsWith("\n") ? "Enter" : "Control+d");
    }
  },
  async insertText(page, typed) {
    // The line end comes inside the inserted text, as some phone keyboards send it.
    for (const line of linesOf(typed)) {
      await page.keyboard.insertText(line);
      if (!line.endsWith("\n")) await page.keyboard.press("Control+d");
    }
  },
  async paste(page, typed) {
    await page.evaluate((text) => navigator.clipboard.writeText(text), typed);
    await page.keyboard.press("Control+v");
    if (!typed.endsWith("\n")) await page.keyboard.press("Control+d");
  },
  async ime(page, typed) {
    const session = await page.context().newCDPSession(page);
    for (const line of linesOf(typed)) {
      const text = line.replace(/\n$/, "");
      if (text !== "") {
        await session.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
        await session.send("Input.insertText", { text });
      }
      await page.keyboard.press(line.endsWith("\n") ? "Enter" : "Control+d");
    }
  },
};

async function typeSession(page, way, typed) {
  await WAYS[way](page, typed);
  // Ctrl-D on an empty line ends the input, where the dialogue still asks.
  await page.keyboard.press("Control+d");
}

for (const [size, options] of [["desktop", DESKTOP], ["phone", PHONE]]) {
  describe(`at ${size} size`, () => {
    for (const way of Object.keys(WAYS)) {
      test(`every session typed by ${way}`, async (t) => {
        const page = await newPage(t, options);
        await prompted(page);
        if (options.hasTouch) await page.locator("#line").tap();
        for (const [index, fixture] of fixtures.entries()) {
          if (index > 0) {
            await page.evaluate(() => window.rovnice.restart());
            await prompted(page);
          }
          await typeSession(page, way, fixture.typed);
          assert.deepEqual(await ended(page), { output: fixture.expected, status: 0 }, fixture.name);
          if (fixture.name === "complete_run") {
            assert.equal(asOnScreen(await page.locator("#transcript").textContent()), terminalScreen, "each answer beside its prompt");
          }
        }
      });
    }

    test("a whole session, on the screenshot, with no word broken", async (t) => {
      const page = await newPage(t, options);
      await prompted(page);
      const complete = fixtures.find((fixture) => fixture.name === "complete_run");
      await typeSession(page, "keys", complete.typed);
      assert.equal((await ended(page)).output, complete.expected);
      assert.deepEqual(await page.evaluate(brokenWords), [], "words broken across lines");
      await page.screenshot({ path: join(screenshots, `screenshot-${size}.png`) });
    });
  });
}

test("the served page's size and the time to the first prompt", async (t) => {
  let gzipped = 0;
  for (const file of SERVED) gzipped += gzipSync(await readFile(join(folder, file)), { level: 9 }).length;
  const single = gzipSync(await readFile(join(folder, "rovnice.html")), { level: 9 }).length;
  console.log(`the served page: ${gzipped} bytes gzipped; rovnice.html: ${single} bytes gzipped`);
  const times = [];
  for (let round = 0; round < 7; round += 1) {
    const page = await newPage(t, DESKTOP, null);
    const started = Date.now();
    await page.goto(host.url);
    await prompted(page);
    times.push(Date.now() - started);
    await page.context().close();
  }
  times.sort((first, second) => first - second);
  console.log(`first prompt after navigation: median ${times[3]} ms (${times.join(", ")})`);
  // Chromium's "Slow 3G": 400 ms of latency, 400 kbit/s down, from a host that gzips.
  const gzipping = await serve({ gzip: true });
  t.after(gzipping.close);
  const page = await newPage(t, DESKTOP, null);
  const network = await page.context().newCDPSession(page);
  await network.send("Network.emulateNetworkConditions",
    { offline: false, latency: 400, downloadThroughput: 50000, uploadThroughput: 50000 });
  const programRequests = [];
  page.on("request", (request) => request.url().endsWith("/rovnice.wasm") && programRequests.push(request.url()));
  const started = Date.now();
  await page.goto(gzipping.url);
  await prompted(page);
  assert.equal(programRequests.length, 1, "the program is preloaded, and that download is the one the page takes");
  console.log(`first prompt on a slow line (400 ms, 400 kbit/s) from a host that gzips: ${Date.now() - started} ms`);
});

async function typeLine(page, line) {
  await page.keyboard.type(line);
  await page.keyboard.press("Enter");
}

// Browses every equation with its solution, checking after each that the plot
// emphasises it and labels its roots as the dialogue wrote them.
async function browseAndCheck(page, count) {
  for (let number = 1; number <= count; number += 1) {
    await prompted(page, "i= ");
    await typeLine(page, String(number));
    await prompted(page, "(a/n): ");
    await typeLine(page, "a");
    await prompted(page, "dalsi rovnici? (a/n): ");
    const output = await page.evaluate(() => window.rovnice.output);
    const shown = await plotted(page);
    assert.equal(shown.curves, 2, "two curves");
    assert.equal(shown.shown, number, "the equation emphasised is the one shown");
    assert.ok(shown.numbers.every((value) => !/NaN|Infinity/.test(value)), "no NaN or infinite coordinate");
    // The plot names the shown equation as its steps' title sets it.
    const typeset = (await page.locator("#steps-body h2").textContent()).split(": ")[1];
    assert.ok(shown.title.startsWith("Graf rovnic ") && shown.title.includes(`${typeset} (zvýrazněná)`), shown.title);
    assert.ok(!shown.description.includes(typeset), "the description does not say the name again");
    const texts = lastRootTexts(output);
    assert.deepEqual(shown.keyRoots, texts.filter((text) => !text.endsWith("i")).map(czechNumbers), "the key points' table has the roots");
    if (texts.some((text) => text.endsWith("i"))) {
      assert.equal(shown.complex.replace(/^komplexní kořeny /, ""), czechNumbers(texts.join(" a ")));
    } else if (!texts.some((text) => text.includes("inf"))) assert.deepEqual([...shown.roots].map(czechNumbers).sort(), [...texts].map(czechNumbers).sort());
    await typeLine(page, number < count ? "a" : "n");
  }
}

describe("the plot", () => {
  test("follows the browse, labels the roots as the dialogue does, zooms, and saves", async (t) => {
    const page = await newPage(t, { ...DESKTOP, acceptDownloads: true });
    await prompted(page);
    const plotButtons = ["Přiblížit", "Oddálit", "Výchozí", "Uložit SVG"].map((name) => page.getByRole("button", { name }));
    for (const button of plotButtons) assert.ok(await button.isDisabled(), "no plot yet: its buttons are disabled");
    for (const line of ["1", "-3", "2", "2", "4", "-6"]) await typeLine(page, line);
    await browseAndCheck(page, 2);
    for (const button of plotButtons) assert.ok(await button.isEnabled(), "the plot's buttons are enabled with it");
    const finished = await ended(page);
    const shownThen = await page.locator("#transcript").textContent();
    // A stray Enter just after the last answer keeps the finished run on the screen.
    await page.keyboard.press("Enter");
    await page.keyboard.press("Enter");
    assert.deepEqual(await ended(page), finished, "the run is still the one that ended");
    assert.equal(await page.locator("#transcript").textContent(), shownThen, "its transcript is still shown");
    const before = (await plotted(page)).description;
    // What the view shows of x and y: its centre and its width.
    const shownRange = async () => {
      const [, xLow, xHigh, yLow, yHigh] = (await plotted(page)).description
        .match(/Zobrazeno x od (\S+) do (\S+), y od (\S+) do (\S+)\.$/).map(czechValue);
      return { x: (xLow + xHigh) / 2, y: (yLow + yHigh) / 2, width: xHigh - xLow };
    };
    // The buttons zoom their way; the legend marks the equation shown.
    const legendShown = () => page.locator("#plot text.legend-label.shown").textContent();
    assert.equal(await legendShown(), "Rovnice č. 2");
    for (const [name, narrower] of [["Přiblížit", true], ["Oddálit", false]]) {
      const was = (await shownRange()).width;
      await page.getByRole("button", { name }).click();
      assert.equal((await shownRange()).width < was, narrower, `${name} makes the view ${narrower ? "narrower" : "wider"}`);
    }
    await page.getByRole("button", { name: "Výchozí" }).click();
    const drawn = await page.evaluate(() => {
      const times = [];
      for (const id of ["zoom-in", "zoom-in", "zoom-out", "reset-view"]) {
        const started = performance.now();
        document.getElementById(id).click();
        times.push(performance.now() - started);
      }
      return times;
    });
    console.log(`a view change drawn in ${drawn.map((time) => time.toFixed(1)).join(", ")} ms`);
    // The wheel zooms about the point under the pointer: a root's mark near
    // it keeps its bearing from the pointer, its distance scaled by the
    // zoom, to the pixel, however many steps in and out. (A mouse event's
    // coordinates are whole pixels, so the pointer is at the nearest.)
    const root = page.locator("g.equation.shown circle.mark.root").first();
    const centre = async () => {
      const { x, y, width, height } = await root.boundingBox();
      return [x + width / 2, y + height / 2];
    };
    const [rootX, rootY] = await centre();
    const pointer = [Math.round(rootX), Math.round(rootY)];
    await page.mouse.move(...pointer);
    let scale = 1;
    for (const deltaY of [-100, -100, -100, -100, -100, 100, -100, -100]) {
      await page.mouse.wheel(0, deltaY);
      scale *= deltaY < 0 ? 1.25 : 1 / 1.25;
      const [x, y] = await centre();
      const expected = [pointer[0] + (rootX - pointer[0]) * scale, pointer[1] + (rootY - pointer[1]) * scale];
      assert.ok(Math.hypot(x - expected[0], y - expected[1]) < 0.5, `the root's mark at ${[x, y]}, not ${expected}`);
    }
    const zoomed = (await plotted(page)).description;
    assert.notEqual(zoomed, before, "the description follows the view");
    // As many steps out at the same place give the view before them back, exactly.
    for (let step = 0; step < 6; step += 1) await page.mouse.wheel(0, 100);
    assert.equal((await plotted(page)).description, before, "zooming out after zooming in gives the view back");
    await page.mouse.wheel(0, -100);
    // A drag moves the view: what it shows of x and y changes.
    const box = await page.locator("#plot").boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width / 4, box.y + box.height / 3, { steps: 4 });
    await page.mouse.up();
    const dragged = (await plotted(page)).description;
    assert.notEqual(dragged, zoomed, "a drag moves the view");
    // What was under the pointer follows it: a drag left and up shows more to the right and below.
    const beforeDrag = await shownRange();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width / 4, box.y + box.height / 4, { steps: 4 });
    await page.mouse.up();
    const afterDrag = await shownRange();
    assert.ok(afterDrag.x > beforeDrag.x && afterDrag.y < beforeDrag.y,
      `a drag left and up moves the view from ${JSON.stringify(beforeDrag)} to ${JSON.stringify(afterDrag)}`);
    const widthBeforePinch = afterDrag.width;
    // Two fingers moving apart zoom in.
    const touch = await page.context().newCDPSession(page);
    const fingers = (apart) => [
      { x: box.x + box.width / 2 - apart, y: box.y + box.height / 2, id: 1 },
      { x: box.x + box.width / 2 + apart, y: box.y + box.height / 2, id: 2 },
    ];
    await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(20) });
    await touch.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(60) });
    await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    const pinched = (await plotted(page)).description;
    assert.notEqual(pinched, dragged, "two fingers zoom the view");
    assert.ok((await shownRange()).width < widthBeforePinch, "two fingers moving apart zoom in");
    // From the keyboard: the arrows move the view their way, + and − zoom, 0 resets.
    await page.locator("#plot").focus();
    for (const [key, axis, sign] of [["ArrowRight", "x", 1], ["ArrowLeft", "x", -1], ["ArrowUp", "y", 1], ["ArrowDown", "y", -1]]) {
      const was = await shownRange();
      await page.keyboard.press(key);
      const now = await shownRange();
      assert.ok(Math.sign(now[axis] - was[axis]) === sign, `${key} moves the view's ${axis} from ${was[axis]} to ${now[axis]}`);
    }
    // Far down, the x-axis stays at the plot's edge with its numbers; no mark is drawn past the plot (the curve
    // is out of the view there).
    for (let press = 0; press < 20; press += 1) await page.keyboard.press("ArrowDown");
    const far = (await page.evaluate(typesettingFaults)).filter((fault) => !fault.startsWith("the shown curve spans"));
    assert.deepEqual(far, [], "after 20 × ArrowDown");
    await page.keyboard.press("0");
    const width = (await shownRange()).width;
    await page.keyboard.press("+");
    assert.ok((await shownRange()).width < width, "+ zooms in");
    await page.keyboard.press("-");
    assert.equal((await shownRange()).width, width, "− zooms back out");
    await page.keyboard.press("0");
    assert.equal((await plotted(page)).description, before, "0 gives the view that follows the equation back");
    await page.getByRole("button", { name: "Výchozí" }).click();
    assert.equal((await plotted(page)).description, before, "the reset gives the view that follows the equation back");
    // The saved file is the screen: its background, colours, sizes and marks, in either scheme.
    for (const colorScheme of ["light", "dark"]) {
      await page.emulateMedia({ colorScheme });
      const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Uložit SVG" }).click()]);
      const saved = await readFile(await download.path(), "utf8");
      const compared = await page.evaluate((text) => {
        const file = new DOMParser().parseFromString(text, "image/svg+xml");
        const screen = document.getElementById("plot");
        const shown = (selector, property) => getComputedStyle(screen.querySelector(selector)).getPropertyValue(property);
        const written = (selector, property) => file.querySelector(selector)?.style.getPropertyValue(property);
        const pairs = { background: [file.querySelector("rect.background")?.getAttribute("fill"), getComputedStyle(screen).backgroundColor] };
        for (const [selector, property] of [["text.tick-label", "font-size"], ["text.tick-label", "fill"], ["text.label", "fill"],
          ["text.label", "stroke"], ["circle.mark", "fill"], ["path.curve.shown", "stroke"], ["path.curve", "stroke-dasharray"]]) {
          pairs[`${selector} ${property}`] = [written(selector, property), shown(selector, property)];
        }
        const marks = (root) => [...root.querySelectorAll("circle.mark")].map((mark) => `${mark.getAttribute("cx")} ${mark.getAttribute("cy")}`);
        pairs.marks = [marks(file).join(), marks(screen).join()];
        return { error: file.querySelector("parsererror")?.textContent ?? null, curves: file.querySelectorAll("path.curve").length, pairs };
      }, saved);
      assert.equal(compared.error, null);
      assert.equal(compared.curves, 2);
      for (const [what, [file, screen]] of Object.entries(compared.pairs)) assert.equal(file, screen, `${colorScheme}: ${what}`);
    }
    await page.emulateMedia({ colorScheme: "light" });
    assert.deepEqual((await new AxeBuilder({ page }).analyze()).violations, [], "axe-core with the plot drawn");
  });

  test("zooming out after zooming in gives the view back, also where the range's end holds the zoom", async (t) => {
    const page = await newPage(t, DESKTOP);
    await prompted(page);
    // Roots 2e-310 and 1e-310: some ninety steps in, the view is as narrow as doubles tell.
    for (const line of ["1e300", "-3e-10", "2e-320", "1", "0", "1"]) await typeLine(page, line);
    await browseAndCheck(page, 1);
    const before = (await plotted(page)).description;
    await page.locator("#plot").hover();
    for (let step = 0; step < 120; step += 1) await page.mouse.wheel(0, -100);
    const narrowest = (await plotted(page)).description;
    await page.mouse.wheel(0, -100);
    assert.equal((await plotted(page)).description, narrowest, "the zoom in is held at the range's end");
    for (let step = 0; step < 121; step += 1) await page.mouse.wheel(0, 100);
    assert.equal((await plotted(page)).description, before);
  });

  test("a random session at the ends of the range: every root labelled as the dialogue writes it", async (t) => {
    // A fixed seed, so that a run repeats the last; ROVNICE_SEED tries another.
    const seed = Number(process.env.ROVNICE_SEED ?? 20270102);
    console.log(`the random session's seed: ${seed} (ROVNICE_SEED=${seed} repeats it)`);
    let state = seed;
    const random = () => ((state = (state * 1103515245 + 12345) % 2147483648) / 2147483648);
    const pick = (choices) => choices[Math.floor(random() * choices.length)];
    const coefficient = () => pick(["0", "-0", "1", "-3", "2.5", "1e308", "-1.7e308", "1e-320", "4e-324", "1e-300", "1e300",
      `${(random() * 200 - 100).toFixed(3)}`, `${pick(["", "-"])}${(random() * 9 + 1).toFixed(2)}e${Math.floor(random() * 600 - 300)}`]);
    for (const [size, options] of [["desktop", DESKTOP], ["phone", PHONE]]) {
      const page = await newPage(t, options);
      await prompted(page);
      const typed = Array.from({ length: 6 }, coefficient);
      for (const line of typed) await typeLine(page, line);
      await t.test(`${size}: ${typed.join(" ")}`, () => browseAndCheck(page, 2));
      await page.context().close();
    }
  });
});

const KEYBOARD_UP = { ...PHONE, viewport: { width: 390, height: 450 } };

describe("typesetting", () => {
  for (const [size, options] of [["desktop", DESKTOP], ["phone", PHONE], ["phone with its keyboard up", KEYBOARD_UP]]) {
    test(`${size}: every equation browsed, no text past the plot, over another or a mark, none under 11 px; the curve seen`, async (t) => {
      const page = await newPage(t, options);
      await prompted(page);
      const faults = [];
      await browseTypesetPairs(page, { typeLine, prompted }, async (where) => {
        faults.push(...(await page.evaluate(typesettingFaults)).map((fault) => `${where}: ${fault}`));
      });
      assert.deepEqual(faults, []);
    });
  }
});

describe("the Postup panel", () => {
  for (const [size, options] of [["desktop", DESKTOP], ["phone", PHONE]]) {
    test(`${size}: each path and kind browsed: the steps in Czech, the dialogue's roots, all 17 digits, MathML set, axe-core clean`, async (t) => {
      const page = await newPage(t, options);
      await prompted(page);
      // Open beside the plot on a wide screen; on a phone, opened by a tap.
      assert.equal(await page.locator("#steps").evaluate((steps) => steps.open), size === "desktop");
      if (size === "phone") await page.locator("#steps-summary").tap();
      await page.locator("#line").focus();
      const faults = [];
      await browsePairs(page, STEPS_PAIRS.map((pair) => pair.typed), { typeLine, prompted }, async (where, number, index) => {
          const pair = STEPS_PAIRS[index];
          if (index > 0 && number === 1) assert.ok(await page.locator("#steps").evaluate((steps) => steps.open), "still open");
          const roots = lastRootTexts(await page.evaluate(() => window.rovnice.output)).filter((text) => !text.endsWith("i"));
          const six = await page.evaluate(stepsShown);
          await page.locator("#all-digits").click();
          const all = await page.evaluate(stepsShown);
          await page.locator("#all-digits").click();
          // Back to the field, as a person taps it to type on.
          await page.locator("#line").focus();
          faults.push(...stepsFaults(six, all, { number, roots, says: pair.says[number - 1] }).map((fault) => `${where}: ${fault}`));
          if (size === "desktop" && number === 2) {
            const violations = (await new AxeBuilder({ page }).analyze()).violations.map((violation) => violation.id);
            faults.push(...violations.map((id) => `${where}: axe-core: ${id}`));
          }
      });
      assert.deepEqual(faults, []);
    });
  }

  test("the Postup panel, closed on a phone, opens to be printed", async (t) => {
    const page = await newPage(t, PHONE);
    await prompted(page);
    for (const line of ["1", "-3", "2", "1", "0", "1"]) await typeLine(page, line);
    await prompted(page, "i= ");
    assert.equal(await page.locator("#steps").evaluate((steps) => steps.open), false);
    await page.pdf();
    assert.equal(await page.locator("#steps").evaluate((steps) => steps.open), true);
  });
});

describe("keys and buttons", () => {
  test("Enter after the end keeps the run, Znovu a Tab away starts a new one; Ctrl-C and the buttons end a run", async (t) => {
    const page = await newPage(t, DESKTOP);
    await prompted(page);
    await page.keyboard.press("Control+d");
    const first = await ended(page);
    assert.equal(first.status, 0);
    await page.keyboard.press("Enter");
    assert.deepEqual(await ended(page), first, "Enter after the end starts no new run");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "again");
    await page.keyboard.press("Enter");
    await prompted(page);
    await page.keyboard.type("1");
    await page.keyboard.press("Control+c");
    assert.equal((await ended(page)).status, 130);
    await page.getByRole("button", { name: "Znovu" }).click();
    await prompted(page);
    await page.keyboard.type("1");
    await page.getByRole("button", { name: /Přerušit/ }).click();
    assert.equal((await ended(page)).status, 130);
    await page.getByRole("button", { name: "Znovu" }).click();
    await prompted(page);
    await page.keyboard.type("7");
    // The end of input sends the line without LF first, then, on the empty
    // line, ends; only then can the program tell that the number was whole.
    await page.getByRole("button", { name: /Konec vstupu/ }).click();
    await page.locator("#transcript").filter({ hasText: /a= 7$/ }).waitFor();
    assert.equal(await page.locator("#line").evaluate((field) => field === document.activeElement), true);
    await page.getByRole("button", { name: /Konec vstupu/ }).click();
    const end = await ended(page);
    assert.equal(end.status, 0);
    assert.match(end.output, /a= b= \n$/);
    assert.match(await page.locator("#state").textContent(), /návratovou hodnotou 0/);
  });

  for (const [size, options, names] of [
    ["desktop", DESKTOP, ["Konec vstupu (Ctrl+D)", "Přerušit (Ctrl+C)"]],
    ["phone", PHONE, ["Konec vstupu", "Přerušit"]],
  ]) {
    test(`${size}: the field grows with what it holds, within the screen; the buttons name Ctrl where there are keys`, async (t) => {
      const page = await newPage(t, options);
      await prompted(page);
      for (const [index, name] of names.entries()) {
        const button = page.locator("#controls button").nth(index);
        assert.equal(await button.evaluate((element) => element.innerText), name);
        assert.match(await button.getAttribute("aria-keyshortcuts"), /^Control\+[DC]$/);
      }
      const fits = () => page.locator("#line").evaluate((field) => {
        const box = field.getBoundingClientRect();
        const screen = field.parentElement.getBoundingClientRect();
        return { hidden: field.scrollWidth > field.clientWidth, inside: box.right <= screen.right };
      });
      await page.locator("#line").focus();
      await page.keyboard.insertText("12345678901234567890e-15");
      assert.deepEqual(await fits(), { hidden: false, inside: true }, "a 24-character number shows whole");
      await page.keyboard.insertText("9".repeat(200));
      assert.equal((await fits()).inside, true, "a long line stays within the screen");
    });
  }

  test("Ctrl-H and Backspace rub out, Ctrl-U drops the line, Up and Down bring lines back", async (t) => {
    const page = await newPage(t, DESKTOP);
    await prompted(page);
    await page.keyboard.type("15");
    await page.keyboard.press("Control+h");
    await page.keyboard.type("čx");
    await page.keyboard.press("Backspace");
    await page.keyboard.press("Backspace");
    await page.keyboard.press("Enter");
    await prompted(page, "b= ");
    await page.keyboard.type("99");
    await page.keyboard.press("Control+u");
    await page.keyboard.type("-3");
    await page.keyboard.press("Enter");
    await prompted(page, "c= ");
    await page.keyboard.type("draft");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    assert.equal(await page.locator("#line").inputValue(), "1");
    await page.keyboard.press("ArrowDown");
    assert.equal(await page.locator("#line").inputValue(), "-3");
    assert.equal(await page.locator("#line").evaluate((line) => line.selectionStart), 2, "the cursor at the line's end");
    await page.keyboard.press("ArrowDown");
    assert.equal(await page.locator("#line").inputValue(), "draft");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Enter");
    await prompted(page, "a= ");
    const output = await page.evaluate(() => window.rovnice.output);
    assert.match(output, /Rovnice c.1:\na= b= c= Rovnice c.2:\na= $/);
    assert.equal(await page.locator("#transcript").textContent(), output.replace("a= b= c= ", "a= 1\nb= -3\nc= -3\n"));
  });
});

describe("accessibility", () => {
  test("axe-core at rest, during a run and after it; the field's name is the prompt; Tab reaches every button", async (t) => {
    for (const options of [DESKTOP, PHONE]) {
      const page = await newPage(t, options);
      await prompted(page);
      const axe = async (when) => assert.deepEqual((await new AxeBuilder({ page }).analyze()).violations, [], when);
      await axe("at rest");
      await page.getByRole("textbox", { name: "a=" }).waitFor();
      await page.keyboard.type("1");
      await page.keyboard.press("Enter");
      await page.getByRole("textbox", { name: "b=" }).waitFor();
      await axe("during a run");
      await page.locator("#line").focus();
      const reached = [];
      const wanted = ["end", "interrupt", "again", "share", "SUMMARY"];
      for (let press = 0; press < wanted.length; press += 1) {
        await page.keyboard.press("Tab");
        reached.push(await page.evaluate(() => document.activeElement.id || document.activeElement.tagName));
      }
      assert.deepEqual(reached, wanted);
      // Back to Znovu.
      await page.keyboard.press("Shift+Tab");
      await page.keyboard.press("Shift+Tab");
      await page.keyboard.press("Enter");
      await prompted(page);
      await page.keyboard.press("Control+d");
      await ended(page);
      await axe("after a run");
      await page.emulateMedia({ colorScheme: "dark" });
      await axe("after a run, in the dark scheme");
      await page.context().close();
    }
  });
});

// The text of a PDF, by poppler's pdftotext (ROVNICE_PDFTOTEXT), and its pages.
function pdfText(pdf) {
  const folder = mkdtempSync(join(tmpdir(), "rovnice-print-"));
  try {
    const file = join(folder, "printed.pdf");
    writeFileSync(file, pdf);
    const text = execFileSync(process.env.ROVNICE_PDFTOTEXT, [file, "-"], { encoding: "utf8" });
    return { text, pages: text.split("\f").filter((page) => page.trim() !== "").length };
  } finally {
    rmSync(folder, { recursive: true });
  }
}

test("printed on A4, a finished session gives the equations, the whole transcript, the figure with its key points and " +
  "the whole Postup panel, and no control", { skip: !process.env.ROVNICE_PDFTOTEXT && "no pdftotext" }, async (t) => {
  for (const [size, options] of [["desktop", DESKTOP], ["phone", PHONE]]) {
    const page = await newPage(t, options);
    await prompted(page);
    await typeSession(page, "insertText", "1\n-3\n2\n1\n0\n1\n1\na\na\n2\na\nn\n");
    await ended(page);
    const { transcript, headings, last } = await page.evaluate(() => ({
      transcript: document.getElementById("transcript").textContent,
      headings: [...document.querySelectorAll("#steps h2, #steps h3")].map((heading) => heading.textContent),
      last: document.querySelector("#steps-body > :last-child p:last-of-type")?.textContent ?? "",
    }));
    // Saved beside the screenshots, to be looked at.
    const { text, pages } = pdfText(await page.pdf({ format: "A4", path: join(screenshots, `printed-${size}.pdf`) }));
    const flat = (words) => words.replace(/\s+/g, " ").trim();
    const printed = flat(text);
    assert.ok(printed.startsWith("Kvadratické rovnice Rovnice č. 1: x² − 3x + 2 = 0; Rovnice č. 2: x² + 1 = 0"), printed.slice(0, 200));
    for (const line of transcript.split("\n").map(flat).filter(Boolean)) {
      assert.ok(printed.includes(line), `the transcript's ${line}`);
    }
    assert.ok(headings.length > 3, "the steps have their sections");
    for (const words of [...headings, last, "Význačné body grafu"].map(flat)) assert.ok(printed.includes(words), words);
    for (const control of ["Přiblížit", "Oddálit", "Uložit SVG", "Tisk", "Konec vstupu", "Přerušit", "Znovu", "Nápověda",
      "17 platnými"]) {
      assert.ok(!printed.includes(control), `no ${control} on paper`);
    }
    assert.ok(pages >= 2 && pages <= 6, `${pages} pages`);
    await page.context().close();
  }
});

// Chromium's own ways to each layout size: a phone's touch, and a laptop's zoom as a scale of its pixels.
const LAYOUT_OPTIONS = { sideways: SIDEWAYS, "320 px": { isMobile: true, hasTouch: true }, "200% zoom": { deviceScaleFactor: 2 } };

test("projected (1920×1080) the plot fills its column and its texts are 18 px or more; sideways (844×390) the plot stands " +
  "beside the dialogue, two thirds of the height tall, the run's buttons in view; at 320 px and 200% zoom nothing scrolls sideways",
async (t) => {
  const faults = [];
  for (const [size, viewport] of LAYOUT_SIZES) {
    const page = await newPage(t, { ...LAYOUT_OPTIONS[size], viewport });
    await prompted(page);
    for (const line of LAYOUT_SESSION) await typeLine(page, line);
    await prompted(page, "(a/n): ");
    faults.push(...layoutFaults(size, await page.evaluate(layoutShown)));
    await page.context().close();
  }
  assert.deepEqual(faults, []);
});

test("the plot says why it is empty, keeps its focus ring in view, lets one finger scroll the page, and stays in view " +
  "while the steps are read", async (t) => {
  for (const options of [DESKTOP, PHONE]) {
    const page = await newPage(t, options);
    await prompted(page);
    const waiting = await page.evaluate(() => {
      const text = document.querySelector("#plot text.waiting");
      const [shown, plot] = [text?.getBoundingClientRect(), document.getElementById("plot").getBoundingClientRect()];
      return text && { words: text.textContent, inside: shown.left >= plot.left && shown.right <= plot.right && shown.width > 0 };
    });
    assert.deepEqual(waiting, { words: "Graf se zobrazí, až budou obě rovnice zadané.", inside: true });
    for (const line of ["1", "-3", "2", "1", "0", "1"]) await typeLine(page, line);
    await prompted(page, "i= ");
    assert.equal(await page.locator("#plot text.waiting").count(), 0);
    // A tick's label on a curve or an axis has a halo of the plot's background colour, drawn over the lines.
    const halos = await page.evaluate(() => {
      const background = getComputedStyle(document.getElementById("plot")).backgroundColor;
      const labels = [...document.querySelectorAll("#plot .tick-label")];
      const lines = [...document.querySelectorAll("#plot .curve, #plot .axis")];
      return { labels: labels.length, haloed: labels.filter((label) => {
        const style = getComputedStyle(label);
        const over = lines.every((line) => line.compareDocumentPosition(label) & Node.DOCUMENT_POSITION_FOLLOWING);
        return style.paintOrder.startsWith("stroke") && style.stroke === background && parseFloat(style.strokeWidth) >= 2 && over;
      }).length };
    });
    assert.ok(halos.labels > 0 && halos.haloed === halos.labels, `${halos.haloed} of ${halos.labels} tick labels haloed`);
    const touch = () => page.evaluate(() => getComputedStyle(document.getElementById("plot")).touchAction);
    assert.equal(await touch(), "pan-y");
    await page.locator("h1").click();
    await page.keyboard.press("Tab");
    assert.deepEqual(await page.evaluate(focusRingShown), { focused: true, drawn: true, inside: true, unclipped: true });
    assert.equal(await touch(), "none");
    if (options === DESKTOP) {
      const kept = await page.evaluate(() => {
        const figure = document.getElementById("figure");
        figure.scrollTop = figure.scrollHeight;
        const plot = document.getElementById("plot").getBoundingClientRect();
        return { scrolled: figure.scrollTop > 0, inView: plot.top >= figure.getBoundingClientRect().top && plot.bottom <= innerHeight };
      });
      assert.deepEqual(kept, { scrolled: true, inView: true });
    }
    await page.context().close();
  }
});

test("no line typed or shown widens the page: 5,000 zeros at a= scroll within the field, then wrap in the transcript",
  async (t) => {
    for (const options of [DESKTOP, PHONE]) {
      const page = await newPage(t, options);
      await prompted(page);
      const unwidened = { page: options.viewport.width, viewport: options.viewport.width, main: 0, screen: 0 };
      await page.keyboard.insertText("0".repeat(5000));
      assert.deepEqual(await page.evaluate(widthsShown), unwidened, "typed");
      await page.keyboard.press("Enter");
      await prompted(page, "b= ");
      assert.deepEqual(await page.evaluate(widthsShown), unwidened, "shown");
      await page.context().close();
    }
  });

test("the Tab order is the order seen, at both sizes: the plot, its buttons and its steps, then the dialogue's", async (t) => {
  // The steps are open beside the plot on a wide screen, their switch then reached; on a phone they wait to be opened.
  const steps = new Map([[DESKTOP, ["steps-summary", "all-digits"]], [PHONE, ["steps-summary"]]]);
  for (const options of [DESKTOP, PHONE]) {
    const page = await newPage(t, options);
    await prompted(page);
    for (const line of ["1", "-3", "2", "1", "0", "1"]) await typeLine(page, line);
    await prompted(page, "i= ");
    // A click on the heading starts the Tab order at the page's top.
    await page.locator("h1").click();
    const wanted = ["plot", "zoom-in", "zoom-out", "reset-view", "save-plot", "play-plot", "print", ...steps.get(options), "line",
      "end", "interrupt", "again", "share", "SUMMARY"];
    const reached = [];
    for (let press = 0; press < wanted.length; press += 1) {
      await page.keyboard.press("Tab");
      reached.push(await page.evaluate(() => {
        const element = document.activeElement;
        const { left, top } = element.getBoundingClientRect();
        return { id: element.id || element.tagName, left, top, inFigure: Boolean(element.closest("#figure")) };
      }));
    }
    assert.deepEqual(reached.map((each) => each.id), wanted);
    // Within each part, downwards and, on a row, rightwards; the plot's part left of the dialogue or above it.
    for (const [index, each] of reached.entries()) {
      const before = reached[index - 1];
      if (!before) continue;
      if (before.inFigure === each.inFigure) {
        assert.ok(each.top > before.top + 1 || (Math.abs(each.top - before.top) <= 1 && each.left > before.left), `${each.id} after ${before.id}`);
      } else {
        assert.ok(each.left >= before.left || each.top > before.top, `${each.id} after ${before.id}`);
      }
    }
    await page.context().close();
  }
});

describe("the figure heard", () => {
  // A channel's loudness (RMS) and pitch (from its zero crossings) in windows of a tenth of a second from the sound's start.
  const WINDOW = 0.1;
  function windows({ sampleRate, start, channels }, channel = 0) {
    const size = Math.round(WINDOW * sampleRate);
    const data = channels[channel];
    const found = [];
    for (let from = Math.round(start * sampleRate); from + size <= data.length; from += size) {
      const part = data.slice(from, from + size);
      let crossings = 0;
      for (let index = 1; index < part.length; index += 1) if ((part[index - 1] < 0) !== (part[index] < 0)) crossings += 1;
      found.push({ time: from / sampleRate - start, loud: Math.sqrt(part.reduce((sum, value) => sum + value * value, 0) / size),
        pitch: crossings / (2 * WINDOW) });
    }
    return found.filter((part) => part.time < DURATION - 1e-9);
  }
  async function shown(t, equation) {
    const page = await newPage(t, DESKTOP);
    await prompted(page);
    for (const line of [...equation, 1, 0, 0]) await typeLine(page, String(line));
    await prompted(page, "i= ");
    return page;
  }
  const render = (page, parts) => page.evaluate((asked) => window.rovnice.renderSound(asked), parts);

  test("x² − 3x + 2 over its view: the pitch falls, then rises; noise between the roots and none outside them; a tone at each point; " +
    "heard from the left to the right", async (t) => {
    const page = await shown(t, [1, -3, 2]);
    const tone = await render(page, { tone: true, noise: false, marks: false });
    const pitches = windows(tone).map((part) => part.pitch);
    const lowest = pitches.indexOf(Math.min(...pitches));
    assert.ok(lowest > 0.3 * pitches.length && lowest < 0.7 * pitches.length, `the lowest pitch at window ${lowest} of ${pitches.length}`);
    assert.ok(pitches.slice(0, lowest).every((pitch, index) => pitch >= pitches[index + 1] - 15), `falling: ${pitches}`);
    assert.ok(pitches.slice(lowest).every((pitch, index, rest) => index === 0 || pitch >= rest[index - 1] - 15), `rising: ${pitches}`);
    assert.ok(pitches[0] > pitches[lowest] + 100 && pitches.at(-1) > pitches[lowest] + 100, `${pitches}`);
    const [left, right] = [windows(tone, 0), windows(tone, 1)];
    assert.ok(left[0].loud > 2 * right[0].loud && right.at(-1).loud > 2 * left.at(-1).loud, "from the left to the right");
    assert.deepEqual(tone.points.map((point) => point.words), ["průsečík s osou y 2", "kořen 1", "vrchol [1,5; \u22120,25]", "kořen 2"]);

    const noise = await render(page, { tone: false, noise: true, marks: false });
    const roots = tone.points.filter((point) => point.words.startsWith("kořen")).map((point) => point.time);
    for (const part of windows(noise)) {
      const inside = part.time > roots[0] && part.time + WINDOW < roots[1];
      const outside = part.time + WINDOW < roots[0] || part.time > roots[1];
      if (inside) assert.ok(part.loud > 0.01, `noise at ${part.time.toFixed(1)} s, below zero`);
      if (outside) assert.ok(part.loud < 0.001, `silence at ${part.time.toFixed(1)} s, above zero`);
    }
    const marks = await render(page, { tone: false, noise: false, marks: true });
    const heard = windows(marks);
    for (const { time, words } of tone.points) {
      const at = heard.find((part) => part.time <= time && time < part.time + WINDOW);
      const next = heard.find((part) => part.time > time);
      assert.ok(Math.max(at?.loud ?? 0, next?.loud ?? 0) > 0.05, `a tone for ${words}`);
    }
    assert.ok(heard.filter((part) => tone.points.every(({ time }) => Math.abs(part.time + WINDOW / 2 - time) > 0.3))
      .every((part) => part.loud < 0.001), "no tone away from the points");
  });

  test("a line with a positive slope rises all the way; P plays the plot, says its points, and Escape stops it", async (t) => {
    const page = await shown(t, [0, 2, -4]);
    const pitches = windows(await render(page, { tone: true, noise: false, marks: false })).map((part) => part.pitch);
    assert.ok(pitches.every((pitch, index) => index === 0 || pitch >= pitches[index - 1] - 15), `rising: ${pitches}`);
    assert.ok(pitches.at(-1) > pitches[0] + 200, `${pitches}`);
    await page.locator("#plot").focus();
    await page.keyboard.press("p");
    await page.waitForFunction(() => window.rovnice.soundPlaying && document.getElementById("plot-sound").textContent !== "",
      null, { timeout: WAIT_MS });
    assert.equal(await page.locator("#play-plot").textContent(), "Zastavit zvuk");
    await page.keyboard.press("Escape");
    assert.deepEqual(await page.evaluate(() => [window.rovnice.soundPlaying, document.getElementById("plot-sound").textContent]),
      [false, ""]);
    assert.equal(await page.locator("#play-plot").textContent(), "Přehrát graf");
  });
});

describe("a link to a session", () => {
  const complete = () => fixtures.find((fixture) => fixture.name === "complete_run");
  const sentence = (page) => page.locator("#link-state").textContent();
  const opening = (fragment) => `${host.url}${fragment}`;
  const SAID = ", stránka se proto otevřela bez nich.";

  test("opens with the session's lines typed ahead: the whole session reads as the terminal's screen", async (t) => {
    const lines = complete().typed.replace(/\n$/, "").split("\n");
    const page = await newPage(t, DESKTOP, opening(fragmentOf(lines)));
    await page.waitForFunction(() => window.rovnice?.output.endsWith("(a/n): "), null, { timeout: WAIT_MS });
    await page.keyboard.press("Control+d");
    assert.deepEqual(await ended(page), { output: complete().expected, status: 0 });
    assert.equal(asOnScreen(await page.locator("#transcript").textContent()), terminalScreen);
    assert.equal(await sentence(page), "");
  });

  test("a table of addresses: a partial session, none, Czech letters, and those that open with one sentence", async (t) => {
    const cases = [
      { fragment: "#vstup=1,-3", transcript: /a= 1\nb= -3\nc= $/, says: "" },
      { fragment: "", transcript: /a= $/, says: "" },
      { fragment: "#", transcript: /a= $/, says: "" },
      { fragment: "#vstup=%C4%8D%C3%A1", transcript: /a= čá\nNespravny vstup \(neni to cislo\)\. Zkus to znovu\. \na=$/, says: "" },
      { fragment: "#vstup=%3Cb%3E1%3C%2Fb%3E", transcript: /a= <b>1<\/b>\nNespravny vstup/, says: "" },
      { fragment: "#vstup=1,%E0%A4%A", transcript: /a= $/, says: `Řádky v odkazu nejdou přečíst, odkaz je poškozený${SAID}` },
      { fragment: "#<img src=x onerror=alert(1)>", transcript: /a= $/, says: `Adresa za znakem # neobsahuje řádky pro program${SAID}` },
      { fragment: "#a=1", transcript: /a= $/, says: `Adresa za znakem # neobsahuje řádky pro program${SAID}` },
      { fragment: fragmentOf(Array(MOST_LINES + 1).fill("1")), transcript: /a= $/, says: `Odkaz má víc než 64 řádků${SAID}` },
      { fragment: fragmentOf(["0".repeat(4096)]), transcript: /a= $/, says: `Řádek v odkazu je delší než 4\u00a0095 znaků${SAID}` },
      { fragment: "#vstup=1%0A2", transcript: /a= $/, says: `Řádek v odkazu obsahuje konec řádku${SAID}` },
      // 64 lines, each as long as a line can be, are still a session.
      { fragment: fragmentOf(Array(MOST_LINES).fill("0".repeat(4095))), transcript: /a= 0{4095}\n/, says: "" },
    ];
    for (const { fragment, transcript, says } of cases) {
      const page = await newPage(t, DESKTOP, opening(fragment));
      await page.waitForFunction(() => window.rovnice?.output.length > 0, null, { timeout: WAIT_MS });
      await page.waitForFunction((pattern) => new RegExp(pattern).test(document.getElementById("transcript").textContent),
        transcript.source, { timeout: WAIT_MS });
      assert.equal(await sentence(page), says, fragment.slice(0, 60));
      // Text only: nothing of the address became an element.
      assert.equal(await page.locator("#link-state *, #transcript *:not(.word)").count(), 0, fragment.slice(0, 60));
      await page.context().close();
    }
  });

  test("Sdílet odkaz puts the lines typed so far into the address and the clipboard; Back goes to the address before",
    async (t) => {
      const page = await newPage(t, DESKTOP);
      await prompted(page);
      for (const line of ["1", "-3", "1,5"]) await typeLine(page, line);
      await page.locator("#share").click();
      await page.waitForFunction(() => document.getElementById("link-state").textContent !== "");
      const address = `${host.url}${fragmentOf(["1", "-3", "1,5"])}`;
      assert.equal(page.url(), address);
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), address);
      assert.equal(await sentence(page), "Odkaz s napsanými řádky je v adrese stránky a ve schránce.");
      const before = await page.locator("#transcript").textContent();
      await page.goBack();
      assert.equal(page.url(), host.url);
      assert.equal(await page.locator("#transcript").textContent(), before, "the run goes on");
      // The link opens the same session in a new page.
      const other = await newPage(t, DESKTOP, address);
      await other.waitForFunction((text) => document.getElementById("transcript").textContent === text, before,
        { timeout: WAIT_MS });
    });
});

describe("faults", () => {
  test("rovnice.wasm served as application/octet-stream still runs", async (t) => {
    const wrongType = await serve({ types: { "rovnice.wasm": "application/octet-stream" } });
    t.after(wrongType.close);
    const page = await newPage(t, DESKTOP, wrongType.url);
    await typeSession(page, "keys", fixtures.find((fixture) => fixture.name === "complete_run").typed);
    assert.equal((await ended(page)).status, 0);
  });

  for (const [name, options, message, detailed] of [
    ["a missing rovnice.wasm", { missing: ["rovnice.wasm"] }, "Program rovnice.wasm se nepodařilo stáhnout: server odpověděl 404.", false],
    ["a file that is no program", { replaced: { "rovnice.wasm": Buffer.from("<html>") } },
      "Soubor rovnice.wasm není program ve WebAssembly, nebo nedorazil celý.", true],
  ]) {
    test(`${name} is said in Czech, the browser's words behind Podrobnosti, and Znovu downloads the program again`, async (t) => {
      const faulty = await serve(options);
      t.after(faulty.close);
      const page = await newPage(t, DESKTOP, null);
      // The browser's own line on the failed request is expected here.
      page.removeAllListeners("console");
      await page.goto(faulty.url);
      await page.getByRole("alert").waitFor({ timeout: WAIT_MS });
      assert.equal(await page.locator("#problem-text").textContent(), message);
      assert.equal(await page.locator("#problem-detail").isVisible(), detailed, "Podrobnosti where the browser said more");
      assert.equal(await page.getByRole("status").textContent(), "Program se nepodařilo načíst.");
      assert.equal(await page.evaluate(() => document.activeElement.id), "again");
      assert.equal(await page.evaluate(() => window.rovnice.status), null);
      const program = await readFile(join(folder, "rovnice.wasm"));
      await page.route("**/rovnice.wasm", (route) => route.fulfill({ body: program, contentType: TYPES[".wasm"] }));
      await page.getByRole("button", { name: "Znovu" }).click();
      await prompted(page);
      assert.equal(await page.getByRole("alert").isHidden(), true);
    });
  }

  test("a program that traps ends its run with the message and its status", async (t) => {
    const trapping = await serve({ replaced: { "rovnice.wasm": TRAPPING } });
    t.after(trapping.close);
    const page = await newPage(t, DESKTOP, trapping.url);
    assert.equal((await ended(page)).status, 134);
    await page.getByRole("alert").filter({ hasText: /Program skončil chybou/ }).waitFor();
    assert.match(await page.locator("#state").textContent(), /návratovou hodnotou 134/);
    await page.getByRole("button", { name: "Znovu" }).waitFor();
  });

  test("a restart in mid-run leaves no line of the old run", async (t) => {
    const page = await newPage(t, DESKTOP);
    await prompted(page);
    await page.keyboard.type("1");
    await page.keyboard.press("Enter");
    await prompted(page, "b= ");
    await page.getByRole("button", { name: "Znovu" }).click();
    await prompted(page);
    const fresh = await page.evaluate(() => window.rovnice.output);
    assert.equal(await page.locator("#transcript").textContent(), fresh);
    assert.equal(await page.locator("#state").textContent(), "Program běží.");
    const complete = fixtures.find((fixture) => fixture.name === "complete_run");
    await typeSession(page, "keys", complete.typed);
    assert.deepEqual(await ended(page), { output: complete.expected, status: 0 });
  });

  test("a restart after the equations are solved leaves neither their steps nor their plot", async (t) => {
    const page = await newPage(t, DESKTOP);
    await prompted(page);
    for (const line of LAYOUT_SESSION) await typeLine(page, line);
    await prompted(page, "(a/n): ");
    assert.match(await page.locator("#steps-body h2").textContent(), /^Postup pro rovnici č\. 1:/);
    await page.getByRole("button", { name: "Znovu" }).click();
    await prompted(page);
    assert.equal(await page.locator("#steps-body").textContent(), "Postup se zobrazí, až program obě rovnice vyřeší.");
    assert.deepEqual([await page.locator("#plot path.curve").count(), await page.locator("#plot text.waiting").count()], [0, 1]);
  });

  test("a restart before the program is there leaves no line of the first run", async (t) => {
    let release;
    const slow = await serve({ gate: new Promise((resolve) => (release = resolve)) });
    t.after(slow.close);
    const page = await newPage(t, DESKTOP, slow.url);
    await page.getByRole("button", { name: "Znovu" }).click();
    release();
    await prompted(page);
    const transcript = await page.locator("#transcript").textContent();
    assert.equal(transcript, await page.evaluate(() => window.rovnice.output));
    assert.equal(transcript.split("Zadej 2 rovnic").length, 2, transcript);
  });

  test("a host that does not say the program's length: the loading says what has arrived, and the program runs", async (t) => {
    let release;
    const slow = await serve({ gate: new Promise((resolve) => (release = resolve)), lengthless: true });
    t.after(slow.close);
    const page = await newPage(t, DESKTOP, slow.url);
    const size = (await readFile(join(folder, "rovnice.wasm"))).length;
    await page.getByRole("status").filter({ hasText: `Načítá se program: ${Math.round(size / 2000)} kB.` }).waitFor();
    release();
    await prompted(page);
  });

  for (const [name, keys, expected, status] of [
    ["a whole session typed", null, "complete_run", 0],
    ["the end of input", "Control+d", "eof_at_first_prompt", 0],
    ["Ctrl-C", "Control+c", null, 130],
  ]) {
    test(`${name} before the program is there is taken once it is`, async (t) => {
      let release;
      const slow = await serve({ gate: new Promise((resolve) => (release = resolve)) });
      t.after(slow.close);
      const page = await newPage(t, DESKTOP, slow.url);
      const size = (await readFile(join(folder, "rovnice.wasm"))).length;
      const loading = `Načítá se program: ${Math.round(size / 2000)} kB z ${Math.round(size / 1000)} kB.`;
      await page.getByRole("status").filter({ hasText: loading }).waitFor();
      const fixture = fixtures.find((each) => each.name === (expected ?? "complete_run"));
      await (keys ? page.keyboard.press(keys) : typeSession(page, "keys", fixture.typed));
      assert.equal(await page.evaluate(() => window.rovnice.output), "");
      if (!keys) {
        assert.match(await page.getByRole("status").textContent(), /Napsané řádky čekají na program: \d+\.$/);
        assert.equal(await page.locator("#transcript").textContent(), "", "lines typed ahead wait to be read");
      }
      release();
      const result = await ended(page);
      assert.equal(result.status, status);
      if (expected) assert.equal(result.output, fixture.expected);
      if (!keys) assert.equal(asOnScreen(await page.locator("#transcript").textContent()), terminalScreen);
    });
  }
});

describe("from a file, and offline", () => {
  test("rovnice.html opened from disk runs a whole session", async (t) => {
    const page = await newPage(t, DESKTOP, pathToFileURL(join(folder, "rovnice.html")).href);
    const complete = fixtures.find((fixture) => fixture.name === "complete_run");
    await prompted(page);
    await typeSession(page, "keys", complete.typed);
    assert.deepEqual(await ended(page), { output: complete.expected, status: 0 });
  });

  test("index.html from disk says to open rovnice.html, whose link runs; without JavaScript the page says it needs it", async (t) => {
    const page = await newPage(t, DESKTOP, null);
    // The browser's own line on the module script it refuses from disk is expected here.
    page.removeAllListeners("console");
    await page.goto(pathToFileURL(join(folder, "index.html")).href);
    await page.locator("#from-disk").filter({ hasText: /Otevřete soubor rovnice\.html/ }).waitFor();
    const buttons = await page.getByRole("button").all();
    assert.ok(buttons.length >= 7);
    for (const button of buttons) assert.ok(await button.isDisabled(), `${await button.textContent()} is disabled`);
    await page.getByRole("link", { name: "rovnice.html" }).click();
    await prompted(page);
    assert.equal(await page.locator("#from-disk").count(), 0, "rovnice.html has no such note");
    const served = await newPage(t, DESKTOP);
    await prompted(served);
    assert.equal(await served.locator("#from-disk").count(), 0, "the served page has no such note");
    const withoutScripts = await newPage(t, { ...DESKTOP, javaScriptEnabled: false });
    await withoutScripts.getByText(/Stránka potřebuje JavaScript/).waitFor();
  });

  test("the served page, once visited, runs a whole session offline", async (t) => {
    const once = await serve();
    const page = await newPage(t, { ...DESKTOP, serviceWorkers: "allow" }, once.url);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    await page.context().setOffline(true);
    once.close();
    await page.reload();
    const complete = fixtures.find((fixture) => fixture.name === "complete_run");
    await prompted(page);
    await typeSession(page, "keys", complete.typed);
    assert.deepEqual(await ended(page), { output: complete.expected, status: 0 });
  });
});
