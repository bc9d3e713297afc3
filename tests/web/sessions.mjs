// The page's own runtime (the WASI shim and Asyncify) under Node.js: every
// session, given to the program a line at a time, each only once the program
// waits for it, gives the fixture's output byte for byte, status 0 and
// nothing on standard error.
//
//   node sessions.mjs ROVNICE.wasm FIXTURE.in ...
import { readFile } from "node:fs/promises";
import { basename } from "node:path";
import { Input, run } from "../../web/src/runtime.js";

// Lets the program run until it waits for input again (or ends).
const untilWaiting = () => new Promise((resolve) => setTimeout(resolve, 0));

async function session(module, typed) {
  const input = new Input();
  const output = [];
  const errors = [];
  const status = run(module, input, (bytes) => output.push(Buffer.from(bytes)), (bytes) => errors.push(Buffer.from(bytes)));
  for (const line of typed.toString("latin1").split(/(?<=\n)/)) {
    await untilWaiting();
    input.give(Buffer.from(line, "latin1"));
  }
  await untilWaiting();
  input.end();
  return { status: await status, output: Buffer.concat(output), errors: Buffer.concat(errors) };
}

const [program, ...fixtures] = process.argv.slice(2);
const module = await WebAssembly.compile(await readFile(program));
let failed = 0;
for (const fixture of fixtures) {
  const name = basename(fixture, ".in");
  const expected = await readFile(fixture.replace(/\.in$/, ".out"));
  const { status, output, errors } = await session(module, await readFile(fixture));
  const problems = [];
  if (status !== 0) problems.push(`status ${status}`);
  if (errors.length > 0) problems.push(`standard error ${JSON.stringify(errors.toString("latin1"))}`);
  if (!output.equals(expected)) problems.push(`output differs: ${JSON.stringify(output.toString("latin1").slice(-200))}`);
  for (const problem of problems) console.log(`FAILED ${name}: ${problem}`);
  if (problems.length === 0) console.log(`passed ${name}`);
  failed += problems.length > 0 ? 1 : 0;
}
console.log(`${fixtures.length - failed} passed, ${failed} failed`);
process.exitCode = failed > 0 ? 1 : 0;
