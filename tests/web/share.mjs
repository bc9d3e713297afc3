// A session in the page's address: the lines come back as they were typed,
// whatever their characters, and the limits hold at their edges.
//
//   node share.mjs
import assert from "node:assert/strict";
import { test } from "node:test";
import { LINE_LIMIT } from "../../web/src/facts.js";
import { MOST_LINES, fragmentOf, sessionIn } from "../../web/src/share.js";

test("lines come back from their fragment as they were, commas, percent signs, # and letters of any script among them", () => {
  const lines = ["1", "-3", "1,5", "100%", "#", " 2 ", "", "čá", "数", "😀", "a/n", "%E0"];
  assert.deepEqual(sessionIn(fragmentOf(lines)), { lines });
  assert.ok(!fragmentOf(lines).slice(1).includes("#"), "one # only");
});

test("the limits: as many lines and characters a line as may be, and one more", () => {
  const longest = "9".repeat(LINE_LIMIT);
  assert.deepEqual(sessionIn(fragmentOf(Array(MOST_LINES).fill(longest))).lines.length, MOST_LINES);
  assert.match(sessionIn(fragmentOf(Array(MOST_LINES + 1).fill("1"))).problem, /víc než 64 řádků/);
  assert.match(sessionIn(fragmentOf([`${longest}9`])).problem, /delší než 4\u00a0095 znaků/);
  // Characters, not UTF-16 units: a line of LINE_LIMIT letters outside the BMP is a line.
  assert.deepEqual(sessionIn(fragmentOf(["😀".repeat(LINE_LIMIT)])).lines, ["😀".repeat(LINE_LIMIT)]);
});

test("no session, another fragment, and a broken one", () => {
  assert.deepEqual(sessionIn(""), {});
  assert.deepEqual(sessionIn("#"), {});
  assert.deepEqual(sessionIn("#vstup="), { lines: [] });
  assert.match(sessionIn("#navod").problem, /neobsahuje řádky pro program/);
  assert.match(sessionIn("#vstup=%ZZ").problem, /nejdou přečíst/);
  assert.match(sessionIn("#vstup=1%0D").problem, /konec řádku/);
  for (const { problem } of [sessionIn("#navod"), sessionIn("#vstup=%ZZ")]) {
    assert.ok(problem.endsWith(", stránka se proto otevřela bez nich."), problem);
  }
});
