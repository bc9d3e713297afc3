// The page's own runtime (the WASI shim and Asyncify) under Node.js: every
// session, given to the program a line at a time, each once the program
// waits for it, and again all at once before it starts, gives the fixture's
// output byte for byte, status 0 and nothing on standard error. The end of
// input and an interrupt end a run wherever they come.
//
//   node sessions.mjs ROVNICE.wasm FIXTURE.in ...
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { basename } from "node:path";
import { describe, test } from "node:test";
import { RECORD_FIELDS as FIELD_NAMES } from "../../web/src/facts.js";
import { equationsFrom } from "../../web/src/record.js";
import { INTERRUPTED_STATUS, Input, run } from "../../web/src/runtime.js";

// The doubles of an equation's record.
const RECORD_FIELDS = FIELD_NAMES.length;

const [program, ...fixtures] = process.argv.slice(2);
const module = await WebAssembly.compile(await readFile(program));

// Starts a run: its input, and a promise of its status, output and standard
// error; `page` hears what the program tells a page around it. `screen` is
// what the program wrote with what it read echoed where it read it.
function started(page = {}) {
  const screen = [];
  const input = new Input((bytes) => screen.push(Buffer.from(bytes)));
  const output = [];
  const errors = [];
  const written = (bytes) => {
    output.push(Buffer.from(bytes));
    screen.push(Buffer.from(bytes));
  };
  const result = run(module, input, written, (bytes) => errors.push(Buffer.from(bytes)), page)
    .then((status) => ({ status, output: Buffer.concat(output).toString("latin1"), errors: Buffer.concat(errors).toString("latin1") }));
  return { input, result, screen };
}

// Resolves to true once the program waits with nothing to read, to false once it has ended.
const waits = (input, result) => Promise.race([input.nextWait().then(() => true), result.then(() => false)]);

const lines = (bytes) => bytes.toString("latin1").split(/(?<=\n)/).filter((line) => line.length > 0);

describe("every session", () => {
  for (const fixture of fixtures) {
    const name = basename(fixture, ".in");
    test(`${name}, a line each time the program waits, and all typed ahead`, async () => {
      const typed = await readFile(fixture);
      const expected = { status: 0, output: (await readFile(fixture.replace(/\.in$/, ".out"))).toString("latin1"), errors: "" };
      const stepwise = started();
      for (const line of lines(typed)) {
        if (await waits(stepwise.input, stepwise.result)) stepwise.input.give(Buffer.from(line, "latin1"));
      }
      await waits(stepwise.input, stepwise.result);
      stepwise.input.end();
      assert.deepEqual(await stepwise.result, expected);

      const ahead = started();
      ahead.input.give(typed);
      ahead.input.end();
      assert.deepEqual(await ahead.result, expected);
    });
  }
});

test("a whole session typed ahead shows each line beside the prompt that reads it, as the terminal shows it", async () => {
  const session = fixtures.find((fixture) => basename(fixture) === "complete_run.in");
  const { input, result, screen } = started();
  input.give(await readFile(session));
  input.end();
  assert.equal((await result).status, 0);
  const terminal = (await readFile(session.replace(/\.in$/, ".screen"))).toString("latin1");
  // A screen shows no blanks at the ends of lines.
  assert.equal(Buffer.concat(screen).toString("latin1").replace(/ +\n/g, "\n").trimEnd(), terminal.trimEnd());
});

describe("the end of input and an interrupt", () => {
  const atFirstPrompt = fixtures.find((fixture) => basename(fixture) === "eof_at_first_prompt.in");
  for (const [name, act, early] of [
    ["the end of input before the program starts", (input) => input.end(), true],
    ["the end of input while the program waits", (input) => input.end(), false],
    ["an interrupt before the program starts", (input) => input.interrupt(), true],
    ["an interrupt while the program waits", (input) => input.interrupt(), false],
  ]) {
    test(name, async () => {
      const { input, result } = started();
      if (early) act(input);
      else if (await waits(input, result)) act(input);
      const { status, output } = await result;
      if (name.includes("interrupt")) {
        assert.equal(status, INTERRUPTED_STATUS);
      } else {
        assert.equal(status, 0);
        assert.equal(output, (await readFile(atFirstPrompt.replace(/\.in$/, ".out"))).toString("latin1"));
      }
    });
  }
});

test("the program tells the page the equations it solved, as doubles and as the dialogue writes them, and each one it shows", async () => {
  const told = [];
  const { input, result } = started({ solved: (numbers, texts) => told.push(["solved", numbers, texts]),
    shown: (number) => told.push(["shown", number]) });
  // 1e-320 is kept as the subnormal it is, and -0 with its sign: the doubles, not their text.
  input.give(Buffer.from("1e-320\n-3\n2\n1\n-0\n1\n2\na\na\n3\n1\na\nn\n"));
  input.end();
  const { status, output } = await result;
  assert.equal(status, 0);
  assert.equal(told.length, 3);
  assert.equal(told[0][0], "solved");
  const [, numbers, texts] = told[0];
  assert.deepEqual(numbers.slice(0, 4), [1e-320, -3, 2, 3]);
  // The second equation's record starts after the first's RECORD_FIELDS numbers.
  assert.equal(numbers.length, 2 * RECORD_FIELDS);
  assert.deepEqual(numbers.slice(RECORD_FIELDS, RECORD_FIELDS + 5), [1, -0, 1, 5, 0]);
  assert.ok(Object.is(numbers[RECORD_FIELDS + 1], -0), "-0 kept");
  // Each record carries the solver's steps: b² outweighs 4ac in the first by far, the second is scaled.
  assert.deepEqual(equationsFrom(numbers, texts).map((equation) => equation.steps.path), ["DominantB", "ScaledFormula"]);
  assert.deepEqual(told.slice(1), [["shown", 2], ["shown", 1]]);
  // Each equation's line and each root as the dialogue wrote them, a tab between.
  const [first, second] = texts.split("\n").map((line) => line.split("\t"));
  assert.equal(texts.split("\n").length, 3, "a line an equation, each ended");
  assert.ok(output.includes(`Rovnice c. 1: ${first[0]}\n`) && output.includes(`Rovnice c. 2: ${second[0]}\n`), texts);
  assert.ok(output.includes(`Ma dva realne koreny ${first.slice(1).join(" a ")}\n`), texts);
  assert.ok(output.includes(`Ma dva komplexni koreny ${second.slice(1).join(" a ")}\n`), texts);
});
