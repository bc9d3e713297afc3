// What the page holds beside the program must be what the program holds: the
// solution kinds and their numbers (solver.hpp), the solver's paths, root
// forms and ties (explanation.hpp), the doubles of an equation's
// record on the page channel (page_record.hpp) and the lines kept for Up and
// Down (line_editor.hpp), read from the C++ sources themselves.
//
//   node shared_facts.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { HISTORY_SIZE } from "../../web/src/line_discipline.js";
import { FORMS, KINDS, PATHS, RECORD_FIELDS, TIES } from "../../web/src/record.js";

const source = (path) => readFileSync(new URL(`../../${path}`, import.meta.url), "utf8");
const constant = (path, name) => Number(source(path).match(new RegExp(`constexpr [\\w:]+ ${name} = (\\d+);`))[1]);

test("the page numbers the kinds, paths, forms and ties as the solver does", () => {
  for (const [path, enumeration, names] of [["solver/include/solver.hpp", "SolutionKind", KINDS],
    ["solver/include/explanation.hpp", "SolverPath", PATHS], ["solver/include/explanation.hpp", "RootForm", FORMS],
    ["solver/include/explanation.hpp", "TieRounding", TIES]]) {
    const body = source(path).match(new RegExp(`enum class ${enumeration}[^{]*\\{([^}]*)\\}`))[1];
    const numbered = [...body.replace(/\/\/.*$/gm, "").matchAll(/(\w+) = (\d+),/g)].map(([, name, number]) => [Number(number), name]);
    assert.deepEqual(numbered, names.map((name, number) => [number, name]), enumeration);
  }
});

test("the page reads as many doubles an equation as the program sends", () => {
  assert.equal(RECORD_FIELDS, constant("console/page_record.hpp", "RECORD_FIELDS"));
});

test("the page keeps as many lines for Up and Down as the line editor", () => {
  assert.equal(HISTORY_SIZE, constant("terminal/line_editor.hpp", "HISTORY_SIZE"));
});
