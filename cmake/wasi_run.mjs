// Runs a WebAssembly program built for WASI under Node.js's own WASI, as the
// emulator of the wasm32-wasi build: the arguments pass through, standard
// input, output and error are the process's own, and the exit status is the
// program's. Nothing of its own is printed (node runs it with --no-warnings).
//
//   node --no-warnings wasi_run.mjs PROGRAM.wasm [ARGUMENT ...]
import { readFile } from "node:fs/promises";
import { WASI } from "node:wasi";

const [program, ...args] = process.argv.slice(2);
const wasi = new WASI({ version: "preview1", args: [program, ...args], env: {}, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(program));
// wasiImport, not getImportObject(), which Node.js 18 (Debian 12's) lacks.
// What the program tells a page around it (the module "rovnice") has no one to hear it here.
const page = { solved() {}, shown() {} };
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport, rovnice: page });
process.exitCode = wasi.start(instance);
