// What went into the page's program, by the WebAssembly linker's map: none
// of the C++ library's streams, locales or facets, no run-time type
// information, and no allocator (the program allocates nothing of its own).
// It prints rovnice.wasm's size, raw and gzipped, and the largest parts of
// what was linked.
//
//   node module_contents.mjs ROVNICE.MAP ROVNICE.WASM
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { gzipSync } from "node:zlib";

const [mapFile, programFile] = process.argv.slice(2);

// Each piece of the map: its size, the input it came from and its names. The
// linker writes a piece as "  -  2e6  1bd  libconsole.a(entry.cpp.obj):(symbol)"
// and each name it has (demangled) on a line of its own after it; the lines
// of sections (CODE, DATA, .rodata) name none.
function pieces(text) {
  const found = [];
  for (const line of text.split("\n")) {
    const match = /^\s+\S+\s+[0-9a-f]+\s+([0-9a-f]+)( +)(\S.*)$/.exec(line);
    if (!match) continue;
    const [, size, indent, what] = match;
    const piece = /^(.*?\)?):\((.*)\)$/.exec(what);
    if (indent.length > 12) found.at(-1)?.names.push(what);
    else if (piece) found.push({ size: parseInt(size, 16), input: piece[1], names: [piece[2]] });
  }
  return found;
}

const FORBIDDEN = [
  [/basic_(i|o|io)stream|basic_streambuf|ios_base|basic_ios|\bcout\b|\bcin\b|\bcerr\b/, "a stream"],
  [/\blocale\b|__locale|ctype<|codecvt|num_put|num_get|numpunct|collate<|moneypunct|time_put|facet/, "a locale or facet"],
  [/__cxxabiv1|typeinfo/, "run-time type information"],
  [/\bmalloc\b|dlmalloc|\bfree\b|operator new|\b_Znw/, "an allocator"],
];

const linked = pieces(readFileSync(mapFile, "utf8"));

test("the linker's map lists the program's own code", () => {
  assert.ok(linked.some((piece) => piece.names.some((name) => /rovnice::extract_number/.test(name))));
});

for (const [pattern, what] of FORBIDDEN) {
  test(`nothing linked is ${what}`, () => {
    const named = linked.filter((piece) => [piece.input, ...piece.names].some((name) => pattern.test(name)));
    assert.deepEqual(named.map((piece) => `${piece.input}: ${piece.names.at(-1)}`), []);
  });
}

test("rovnice.wasm's size and the largest parts of what was linked", () => {
  const program = readFileSync(programFile);
  console.log(`rovnice.wasm: ${program.length} bytes, ${gzipSync(program, { level: 9 }).length} gzipped`);
  const byInput = new Map();
  for (const piece of linked) byInput.set(piece.input, (byInput.get(piece.input) ?? 0) + piece.size);
  const largest = [...byInput].sort((p, q) => q[1] - p[1]).slice(0, 12);
  for (const [input, size] of largest) console.log(`${String(size).padStart(7)}  ${input}`);
});
