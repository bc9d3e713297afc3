// Lists the functions of a WebAssembly program that Asyncify must rewrite so
// that it can wait in its reads (WASI's fd_read), for wasm-opt's
// asyncify-addlist; with asyncify-ignore-indirect, wasm-opt rewrites those and
// their direct callers only, instead of every function that makes an indirect
// call, which was most of what Asyncify added to the file.
//
// Binaryen cannot tell which indirect calls lead to a read (a stream's
// virtual underflow, the C library's read through the FILE), so the list is
// what is on the call stack at each read of the given sessions, run under
// Node.js's WASI: the ways those sessions make the dialogue read, so a new
// way to read needs a session that takes it. The program is written again
// with each function named f and its index, so that the list holds none of
// C++'s characters, which binaryen's versions escape and split differently.
//
//   node asyncify_list.mjs PROGRAM.wasm RENAMED.wasm LIST.txt SESSION.in ...
import { closeSync, openSync } from "node:fs";
import { readFile, writeFile } from "node:fs/promises";
import { WASI } from "node:wasi";

const [programFile, renamedFile, listFile, ...sessions] = process.argv.slice(2);
const bytes = await readFile(programFile);

// A LEB128 number at a place in the bytes: its value and the place after it.
function unsigned(at) {
  let value = 0;
  for (let shift = 0; ; shift += 7) {
    const byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    if (byte < 0x80) return [value, at];
  }
}
function encoded(value) {
  const out = [];
  do {
    out.push((value % 128) + (value >= 128 ? 128 : 0));
    value = Math.floor(value / 128);
  } while (value > 0);
  return out;
}

// How many functions the program has, imported and its own, and where its
// name section is, which is replaced.
let functions = 0;
let names = null;
for (let at = 8; at < bytes.length;) {
  const start = at;
  const section = bytes[at];
  const [size, body] = unsigned(at + 1);
  at = body + size;
  if (section === 3) {
    functions += unsigned(body)[0];
  } else if (section === 2) {
    let [count, place] = unsigned(body);
    for (; count > 0; count -= 1) {
      for (let text = 0; text < 2; text += 1) {
        const [length, after] = unsigned(place);
        place = after + length;
      }
      const kind = bytes[place++];
      if (kind === 0) functions += 1;
      // A function's or a tag's type, a table's limits, a memory's, a global's type and mutability.
      if (kind === 0 || kind === 4) place = unsigned(place + (kind === 4 ? 1 : 0))[1];
      else if (kind === 1) place = limits(place + 1);
      else if (kind === 2) place = limits(place);
      else place += 2;
    }
  } else if (section === 0 && bytes.subarray(body + 1, body + 5).toString() === "name") {
    names = [start, at];
  }
}
function limits(at) {
  const flags = bytes[at];
  at = unsigned(at + 1)[1];
  return flags & 1 ? unsigned(at)[1] : at;
}

const named = (text) => [...encoded(text.length), ...Buffer.from(text)];
const entries = [...encoded(functions)];
for (let index = 0; index < functions; index += 1) entries.push(...encoded(index), ...named(`f${index}`));
const nameSection = [...named("name"), 1, ...encoded(entries.length), ...entries];
const kept = names ? Buffer.concat([bytes.subarray(0, names[0]), bytes.subarray(names[1])]) : bytes;
await writeFile(renamedFile, Buffer.concat([kept, Buffer.from([0, ...encoded(nameSection.length), ...nameSection])]));

// Every function on the stack at a read, in every session given a byte a read,
// so that each place where the program's buffer runs dry is one.
Error.stackTraceLimit = Infinity;
const onStack = new Set();
const module = await WebAssembly.compile(await readFile(renamedFile));
const ERRNO_SUCCESS = 0;
for (const session of sessions) {
  const input = await readFile(session);
  let taken = 0;
  const stdout = openSync("/dev/null", "w");
  const wasi = new WASI({ version: "preview1", args: ["rovnice"], env: {}, stdout, stderr: stdout, returnOnExit: true });
  let memory = null;
  const reading = (fd, iovs, iovsLength, readCount) => {
    for (const [, index] of new Error().stack.matchAll(/wasm-function\[(\d+)\]/g)) onStack.add(Number(index));
    if (fd !== 0) return wasi.wasiImport.fd_read(fd, iovs, iovsLength, readCount);
    const view = new DataView(memory.buffer);
    let read = 0;
    for (let iov = 0; iov < iovsLength && read === 0 && taken < input.length; iov += 1) {
      const [buffer, length] = [view.getUint32(iovs + 8 * iov, true), view.getUint32(iovs + 8 * iov + 4, true)];
      if (length > 0) {
        view.setUint8(buffer, input[taken++]);
        read = 1;
      }
    }
    view.setUint32(readCount, read, true);
    return ERRNO_SUCCESS;
  };
  const page = { solved() {}, shown() {} };
  const instance = await WebAssembly.instantiate(module, {
    wasi_snapshot_preview1: { ...wasi.wasiImport, fd_read: reading },
    rovnice: page,
  });
  memory = instance.exports.memory;
  wasi.start(instance);
  closeSync(stdout);
}
if (onStack.size === 0) throw new Error("no session read its input");
await writeFile(listFile, [...onStack].sort((p, q) => p - q).map((index) => `f${index}`).join(","));
