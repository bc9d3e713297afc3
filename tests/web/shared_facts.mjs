// What the page and the Python tests hold of the program's facts is what the
// C++ holds: web/src/facts.js and tests/facts.py are what web/facts.mjs
// writes from the headers now (the solution kinds, the solver's paths, forms
// and ties, the page record's fields, the constants), the page reads a
// record by its fields' names, and docs/numerics.md gives the solver's
// dominance gap.
//
//   node shared_facts.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { facts, javaScript, python } from "../../web/facts.mjs";
import { RECORD_FIELDS } from "../../web/src/facts.js";
import { equationsFrom } from "../../web/src/record.js";

const top = new URL("../../", import.meta.url).pathname;
const committed = (path) => readFileSync(new URL(`../../${path}`, import.meta.url), "utf8");
const shared = facts(top);

test("web/src/facts.js is what web/facts.mjs writes from the C++ now (else run node web/facts.mjs)", () => {
  assert.equal(committed("web/src/facts.js"), javaScript(shared));
});

test("tests/facts.py is what web/facts.mjs writes from the C++ now (else run node web/facts.mjs)", () => {
  assert.equal(committed("tests/facts.py"), python(shared));
});

test("the page record's fields are its C++ members, in their order", () => {
  const body = committed("console/page_record.hpp").match(/struct PageRecord \{([^}]*)\}/)[1];
  const members = [...body.replace(/\/\/.*$/gm, "").matchAll(/(\w+);/g)].map(([, name]) => name);
  assert.deepEqual(shared.RECORD_FIELDS, members);
});

test("the page reads each number of a record by its field's name", () => {
  // Each field's number its index, and a kind, path, form and tie that name themselves.
  const numbers = RECORD_FIELDS.map((name, index) => (/^(kind|path|form_\d|tie_\d|textbook_kind)$/.test(name) ? 1 : index));
  const [equation] = equationsFrom(numbers, "1x^2+0x+1=0\t1\n");
  const at = (name) => RECORD_FIELDS.indexOf(name);
  assert.deepEqual([equation.a, equation.b, equation.c, equation.x1, equation.x2], [0, 1, 2, 4, 5]);
  assert.equal(equation.kind, "AllReals");
  assert.deepEqual(equation.steps.scaled, { a: at("scaled_a"), b: at("scaled_b"), c: at("scaled_c") });
  assert.equal(equation.steps.discriminant, null); // formed is the number of its field, not 1
  assert.deepEqual([equation.steps.textbook.x1, equation.steps.textbook.x2], [at("textbook_x1"), at("textbook_x2")]);
  assert.deepEqual([equation.steps.path, equation.steps.forms, equation.steps.textbook.kind],
    ["UnscaledFormula", ["MinusCOverB", "MinusCOverB"], "AllReals"]);
});

test("docs/numerics.md gives the dominance gap the solver has, and the ratios of b² to 4ac it stands for", () => {
  // ilogb drops under one bit of each coefficient: a gap above G means a ratio of b² to 4ac above 2^(G − 3), and
  // every ratio above 2^G has a gap above G.
  const gap = shared.DOMINANT_B_EXPONENT_GAP;
  const sentence = committed("docs/numerics.md").replace(/\s+/g, " ");
  for (const said of [`− ilogb(c) > ${gap}:`, `more than 2^${gap} times 4ac`, `less than 2^${gap - 3} times`]) {
    assert.ok(sentence.includes(said), said);
  }
});
