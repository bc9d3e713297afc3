// The page in the other engines that phones run: Firefox (Debian's
// firefox-esr, driven by puppeteer-core over WebDriver BiDi) and WebKit
// (Debian's WebKitGTK: WebKitWebDriver with its MiniBrowser, on an Xvfb
// display of its own). In each, at desktop and phone size: every session a
// text field can take, typed by keys, gives the fixture's output and status,
// and a whole session reads as the terminal's screen; every equation pair of
// the typesetting table, browsed, shows its roots as the dialogue writes
// them and no text past the plot, over another or a mark; every pair of the
// Postup panel's table, browsed, shows its steps in Czech with the
// dialogue's roots, all 17 digits on the switch, and its MathML set; axe-core
// (its script put into the page) finds nothing; rovnice.html from disk runs.
//
//   node engines.mjs firefox|webkit BROWSER PAGE_FOLDER AXE_SCRIPT FIXTURE.in ...
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";
import { czechNumbers } from "../../web/src/numbers.js";
import {
  LAYOUT_SESSION, LAYOUT_SIZES, STEPS_PAIRS, asOnScreen, brokenWords, browsePairs, browseTypesetPairs, focusBeforePlot, focusRingShown,
  lastRootTexts, layoutFaults, layoutShown, windowFocused, plotShown, serve, stepsFaults, stepsShown, typeableSessions, typesettingFaults, widthsShown,
} from "./page_checks.mjs";

const WAIT_MS = 30000;
const SIZES = { desktop: { width: 1280, height: 800 }, phone: { width: 390, height: 844 } };
const [engine, executablePath, folder, axeScript, ...fixtureInputs] = process.argv.slice(2);
const { fixtures, terminalScreen } = await typeableSessions(fixtureInputs);
const axeSource = await readFile(axeScript, "utf8");

// Firefox, one page a tab: { open(url, size) → page, close() }; a page has
// evaluate(function, ...args), type(text), press(key), errors and close().
async function firefox() {
  const browser = await puppeteer.launch({ browser: "firefox", executablePath, headless: true, protocol: "webDriverBiDi" });
  return {
    async open(url, size) {
      const tab = await browser.newPage();
      const errors = [];
      tab.on("pageerror", (error) => errors.push(String(error)));
      await tab.setViewport(size);
      await tab.goto(url);
      return {
        errors,
        evaluate: (action, ...args) => tab.evaluate(action, ...args),
        type: (text) => tab.keyboard.type(text),
        async press(key) {
          if (key !== "Control+d") return tab.keyboard.press(key);
          await tab.keyboard.down("Control");
          await tab.keyboard.press("d");
          await tab.keyboard.up("Control");
        },
        close: () => tab.close(),
      };
    },
    close: () => browser.close(),
  };
}

// WebKit through WebDriver's HTTP protocol, one session for every page, on a display of its own.
async function webkit() {
  const display = spawn("Xvfb", ["-displayfd", "1", "-screen", "0", "1400x1000x24", "-nolisten", "tcp"], { stdio: ["ignore", "pipe", "ignore"] });
  const number = await new Promise((resolve) => display.stdout.once("data", (data) => resolve(String(data).trim())));
  const port = 4400 + (process.pid % 1000);
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: "ignore", env: { ...process.env, DISPLAY: `:${number}` } });
  const base = `http://127.0.0.1:${port}`;
  for (const started = Date.now(); ;) {
    try {
      await fetch(`${base}/status`);
      break;
    } catch (error) {
      if (Date.now() - started > WAIT_MS) throw error;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
  // A call that gets no answer fails the test, as where the browser was ended under it, instead of waiting for ever.
  const call = async (method, path, body) => {
    const response = await fetch(base + path, { method, headers: { "Content-Type": "application/json" }, body: body && JSON.stringify(body),
      signal: AbortSignal.timeout(4 * WAIT_MS) });
    const { value } = await response.json();
    if (value?.error) throw new Error(`WebDriver ${path}: ${value.error} ${value.message}`);
    return value;
  };
  const KEYS = { Enter: ["\uE007"], "Control+d": ["\uE009", "d"], Tab: ["\uE004"] };
  // One session, one MiniBrowser, for every page: with a new session for each page, one once never started
  // (WebKitWebDriver gave no answer to its request).
  let started = null;
  return {
    async open(url, size) {
      started ??= call("POST", "/session", { capabilities: { alwaysMatch: { "webkitgtk:browserOptions":
        { binary: executablePath, args: ["--automation"] } } } }).then(({ sessionId }) => `/session/${sessionId}`);
      const session = await started;
      await call("POST", `${session}/window/rect`, size);
      await call("POST", `${session}/url`, { url });
      const keys = (values) => call("POST", `${session}/actions`, { actions: [{ type: "key", id: "keyboard",
        actions: [...values.map((value) => ({ type: "keyDown", value })), ...values.reverse().map((value) => ({ type: "keyUp", value }))] }] });
      return {
        errors: [],
        evaluate: (action, ...args) => call("POST", `${session}/execute/async`, { args, script:
          `const done = arguments[arguments.length - 1];
           Promise.resolve((${action}).apply(null, Array.from(arguments).slice(0, -1))).then(done, (error) => done({ thrown: String(error) }));` }),
        async type(text) {
          for (const character of text) await keys([character]);
        },
        press: (key) => keys([...KEYS[key]]),
        // The next page is loaded in its place, in the same window.
        close: async () => {},
      };
    },
    async close() {
      if (started) await call("DELETE", await started);
      driver.kill();
      display.kill();
    },
  };
}

let browser;
let host;
before(async () => {
  browser = await { firefox, webkit }[engine]();
  host = await serve(folder);
});
after(async () => {
  await browser?.close();
  host?.close();
});

async function opened(t, url, size) {
  const page = await browser.open(url, size);
  t.after(async () => {
    await page.close();
    assert.deepEqual(page.errors, [], "errors in the page");
  });
  return page;
}

// Waits until `condition(argument)`, run in the page, holds.
async function until(page, condition, argument) {
  for (const started = Date.now(); !(await page.evaluate(condition, argument));) {
    if (Date.now() - started > WAIT_MS) throw new Error(`waited ${WAIT_MS} ms for ${condition} (${argument})`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}
const prompted = (page, prompt = "a= ") =>
  until(page, (text) => window.rovnice?.status === null && window.rovnice.output.endsWith(text), prompt);
async function ended(page) {
  await until(page, () => Boolean(window.rovnice) && window.rovnice.status !== null);
  return page.evaluate(() => ({ output: window.rovnice.output, status: window.rovnice.status }));
}

async function typeLine(page, line) {
  await page.type(line);
  await page.press("Enter");
}

// A session typed by keys, a line at a time, and its input ended.
async function typeSession(page, typed) {
  for (const line of typed.split(/(?<=\n)/).filter((each) => each.length > 0)) {
    await page.type(line.replace(/\n$/, ""));
    await page.press(line.endsWith("\n") ? "Enter" : "Control+d");
  }
  await page.press("Control+d");
}

for (const [size, dimensions] of Object.entries(SIZES)) {
  describe(`${engine} at ${size} size`, () => {
    test("every session typed by keys gives the fixture's output; a whole one reads as the terminal's screen", async (t) => {
      const page = await opened(t, host.url, dimensions);
      await prompted(page);
      // A window may keep a least size of its own (WebKitGTK's is wider than a phone).
      console.log(`${engine} at ${size} size: the page is ${await page.evaluate(() => `${innerWidth}×${innerHeight}`)} CSS px`);
      for (const [index, fixture] of fixtures.entries()) {
        if (index > 0) {
          await page.evaluate(() => window.rovnice.restart());
          await prompted(page);
        }
        await typeSession(page, fixture.typed);
        assert.deepEqual(await ended(page), { output: fixture.expected, status: 0 }, fixture.name);
        if (fixture.name === "complete_run") {
          const transcript = await page.evaluate(() => document.getElementById("transcript").textContent);
          assert.equal(asOnScreen(transcript), terminalScreen);
          assert.deepEqual(await page.evaluate(brokenWords), [], "words broken across lines");
        }
      }
    });

    test("every typesetting pair browsed: the roots as the dialogue writes them, no text past the plot, over another or a mark", async (t) => {
      const page = await opened(t, host.url, dimensions);
      await prompted(page);
      const faults = [];
      await browseTypesetPairs(page, { typeLine, prompted }, async (where, number) => {
        const shown = await page.evaluate(plotShown);
        const texts = lastRootTexts(await page.evaluate(() => window.rovnice.output)).filter((text) => !text.endsWith("i"));
        assert.equal(shown.shown, number, where);
        // A root beyond the doubles has no mark; the notes say so.
        if (!texts.some((text) => text.includes("inf"))) assert.deepEqual([...shown.roots].map(czechNumbers).sort(), [...texts].map(czechNumbers).sort(), where);
        faults.push(...(await page.evaluate(typesettingFaults)).map((fault) => `${where}: ${fault}`));
      });
      assert.deepEqual(faults, []);
    });

    test("each path and kind browsed: the Postup panel's steps in Czech, the dialogue's roots, all 17 digits, MathML set", async (t) => {
      const page = await opened(t, host.url, dimensions);
      await prompted(page);
      await page.evaluate(() => {
        document.getElementById("steps").open = true;
      });
      const digits = () => {
        document.getElementById("all-digits").click();
        document.getElementById("line").focus();
      };
      const faults = [];
      await browsePairs(page, STEPS_PAIRS.map((pair) => pair.typed), { typeLine, prompted }, async (where, number, index) => {
        const roots = lastRootTexts(await page.evaluate(() => window.rovnice.output)).filter((text) => !text.endsWith("i"));
        const six = await page.evaluate(stepsShown);
        await page.evaluate(digits);
        const all = await page.evaluate(stepsShown);
        await page.evaluate(digits);
        faults.push(...stepsFaults(six, all, { number, roots, says: STEPS_PAIRS[index].says[number - 1] }).map((fault) => `${where}: ${fault}`));
      });
      assert.deepEqual(faults, []);
    });

    test("axe-core finds nothing with the plot and its steps drawn", async (t) => {
      const page = await opened(t, host.url, dimensions);
      await prompted(page);
      for (const line of ["1", "-3", "2", "1", "0", "1", "1", "a"]) await typeLine(page, line);
      await prompted(page, "dalsi rovnici? (a/n): ");
      await page.evaluate(() => {
        document.getElementById("steps").open = true;
      });
      await page.evaluate((source) => {
        // The script's own text, put into the page as a script of its own.
        const script = Object.assign(document.createElement("script"), { textContent: source });
        document.head.append(script);
      }, axeSource);
      const violations = await page.evaluate(async () => (await window.axe.run()).violations.map((violation) => violation.id));
      assert.deepEqual(violations, []);
    });
  });
}

test(`${engine}: projected, sideways, at 320 px and at 200% zoom the layout holds and the focused plot's ring is whole; ` +
  "a line of 5,000 digits widens nothing", async (t) => {
  const faults = [];
  for (const [size, dimensions] of LAYOUT_SIZES) {
    const page = await opened(t, host.url, dimensions);
    await prompted(page);
    for (const line of LAYOUT_SESSION) await typeLine(page, line);
    await prompted(page, "(a/n): ");
    const seen = await page.evaluate(layoutShown);
    // A window may keep a least size of its own: what is checked is the size the page got.
    console.log(`${engine} ${size}: the page is ${seen.width}×${seen.height} CSS px`);
    faults.push(...layoutFaults(size, seen));
    // Tab from the heading reaches the plot (Firefox stops at the scrolling column before it on a wide
    // screen, as it does at every scrolling box), its focus ring whole in view. WebKitGTK's window, resized
    // on a display without a window manager, loses the system's focus, and with it every focus ring.
    await page.evaluate(focusBeforePlot);
    await page.press("Tab");
    if (await page.evaluate(() => document.activeElement.id === "figure")) await page.press("Tab");
    if (await page.evaluate(windowFocused)) {
      const ring = await page.evaluate(focusRingShown);
      if (!Object.values(ring).every(Boolean)) faults.push(`${size}: the focused plot's ring ${JSON.stringify(ring)}`);
    } else {
      console.log(`${engine} ${size}: the window has no focus, its focus ring not checked`);
    }
  }
  assert.deepEqual(faults, []);
  // The line put into the field as a paste puts it, then sent.
  const page = await opened(t, host.url, SIZES.phone);
  await prompted(page);
  await page.evaluate(() => {
    const field = document.getElementById("line");
    field.focus();
    field.value = "0".repeat(5000);
    field.dispatchEvent(new InputEvent("input", { inputType: "insertFromPaste", bubbles: true }));
  });
  // How far the page, its main part and the transcript reach beyond their width.
  const beyond = async () => {
    const { page: width, viewport, main, screen } = await page.evaluate(widthsShown);
    return [width - viewport, main, screen];
  };
  assert.deepEqual(await beyond(), [0, 0, 0], "typed");
  await page.press("Enter");
  await prompted(page, "b= ");
  assert.deepEqual(await beyond(), [0, 0, 0], "shown");
});

test(`${engine}: rovnice.html opened from disk runs a whole session`, async (t) => {
  const page = await opened(t, pathToFileURL(join(folder, "rovnice.html")).href, SIZES.desktop);
  const complete = fixtures.find((fixture) => fixture.name === "complete_run");
  await prompted(page);
  await typeSession(page, complete.typed);
  assert.deepEqual(await ended(page), { output: complete.expected, status: 0 });
});
