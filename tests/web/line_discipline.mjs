// How the page's field hands lines to the program, under Node.js: text with
// line ends split as a terminal takes it, Backspace by whole characters, and
// Up and Down over the run's lines as the terminal build's line editor keeps them.
//
//   node line_discipline.mjs
import assert from "node:assert/strict";
import { test } from "node:test";
import { HISTORY_SIZE } from "../../web/src/facts.js";
import { History, inserted, rubbedOut } from "../../web/src/line_discipline.js";

test("text inserted at the selection completes lines and leaves the rest", () => {
  for (const [value, start, end, text, expected] of [
    ["", 0, 0, "12", { lines: [], value: "12", cursor: 2 }],
    ["", 0, 0, "1 -3\n2\n", { lines: ["1 -3", "2"], value: "", cursor: 0 }],
    ["", 0, 0, "1\r\n2\r3", { lines: ["1", "2"], value: "3", cursor: 1 }],
    ["ab", 1, 1, "x\ny", { lines: ["ax"], value: "yb", cursor: 1 }],
    ["abc", 0, 3, "\n", { lines: [""], value: "", cursor: 0 }],
    ["1", 1, 1, "\n\n", { lines: ["1", ""], value: "", cursor: 0 }],
  ]) {
    assert.deepEqual(inserted(value, start, end, text), expected, JSON.stringify([value, text]));
  }
});

test("rubbing out takes a whole character, or the selection, and stops at the start", () => {
  for (const [value, start, end, expected] of [
    ["12", 2, 2, { value: "1", cursor: 1 }],
    ["1\u010d", 2, 2, { value: "1", cursor: 1 }],
    ["1\u{1d465}2", 3, 3, { value: "12", cursor: 1 }],
    ["\u{1d465}", 2, 2, { value: "", cursor: 0 }],
    ["12345", 1, 4, { value: "15", cursor: 1 }],
    ["12", 0, 0, { value: "12", cursor: 0 }],
  ]) {
    assert.deepEqual(rubbedOut(value, start, end), expected, JSON.stringify([value, start, end]));
  }
});

test("Up and Down walk distinct lines, past an empty one, and come back to the draft", () => {
  const history = new History();
  for (const line of ["1", "", "2", "2", "3"]) history.add(line);
  const walked = [];
  let shown = "draft";
  for (const key of ["up", "up", "up", "up", "down", "down", "down", "down"]) {
    shown = key === "up" ? history.previous(shown) : history.next(shown);
    walked.push(shown);
  }
  assert.deepEqual(walked, ["3", "2", "1", "1", "2", "3", "draft", "draft"]);
  history.add("4");
  assert.equal(history.previous(""), "4");
});

test("the history keeps the newest lines, as many as the line editor", () => {
  const history = new History();
  for (let line = 0; line < HISTORY_SIZE + 5; line += 1) history.add(String(line));
  let shown = "";
  for (let step = 0; step < HISTORY_SIZE + 5; step += 1) shown = history.previous(shown);
  assert.equal(shown, "5");
});
