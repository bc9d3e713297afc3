// The plot's placement of texts under Node.js: labels take the first free
// place about their point, inside the area, clear of fixed boxes and of each
// other, covering a soft box only where nothing else is left; and tick
// labels short, their common power of ten written once.
//
//   node placement.mjs
import assert from "node:assert/strict";
import { test } from "node:test";
import { tickTexts, ticksOf } from "../../web/src/plot.js";
import { GAP, boxAt, intersects, placeLabels, within } from "../../web/src/placement.js";

const AREA = { left: 0, top: 0, right: 300, bottom: 200 };
const label = (at) => ({ at, radius: 5, width: 40, height: 15 });

test("a label takes the place up and right of its point where that is free", () => {
  const [place] = placeLabels([label([100, 100])], { area: AREA });
  assert.deepEqual([place.left, place.top, place.leader], [100 + 5 + GAP, 100 - 5 - GAP - 15, false]);
});

for (const [name, at, fixed, expected] of [
  ["at the top edge it goes below", [100, 5], [], (box) => box.top > 5],
  ["at the right edge it goes left", [295, 100], [], (box) => box.right < 295],
  ["a fixed box up and right sends it elsewhere", [100, 100], [boxAt(105, 70, 60, 30)], (box) => !intersects(box, boxAt(105, 70, 60, 30))],
]) {
  test(`${name}, inside the area and clear of what is fixed`, () => {
    const [place] = placeLabels([label(at)], { area: AREA, fixed });
    assert.ok(place && within(place.box, AREA) && expected(place.box) && !fixed.some((box) => intersects(box, place.box)), JSON.stringify(place));
  });
}

test("labels at one crowded spot take different places; one with no place left gets none", () => {
  const crowd = Array.from({ length: 20 }, () => label([150, 100]));
  const placed = placeLabels(crowd, { area: AREA });
  const boxes = placed.filter(Boolean).map((place) => place.box);
  assert.ok(boxes.length >= 4 && placed.includes(null), `${boxes.length} placed`);
  for (const [index, box] of boxes.entries()) assert.ok(boxes.slice(index + 1).every((other) => !intersects(box, other)));
  assert.ok(placed.filter(Boolean).some((place) => place.leader), "the farther places have a line to the point");
});

test("a soft box is covered only where every free place is gone, and said", () => {
  const soft = [boxAt(105, 70, 60, 30)];
  const [clear] = placeLabels([label([100, 100])], { area: AREA, soft });
  assert.deepEqual(clear.covered, []);
  const hemmed = { left: 95, top: 60, right: 170, bottom: 112 };
  const [covering] = placeLabels([label([100, 100])], { area: hemmed, soft });
  assert.deepEqual(covering?.covered, [0]);
});

for (const [name, axis, labels, factor] of [
  ["plain numbers stay", { centre: 0, half: 5 }, ["-4", "-2", "0", "2", "4"], ""],
  ["a power of ten written once at 1e299", { centre: 0, half: 5e299 }, ["-4", "-2", "0", "2", "4"], "× 10²⁹⁹"],
  ["a negative power, subnormal steps", { centre: 0, half: 1e-320 }, ["-10", "-5", "0", "5", "10"], "× 10⁻³²¹"],
  ["long multiples keep their own labels", { centre: 1e300, half: 1e285 }, null, ""],
]) {
  test(`tick labels: ${name}`, () => {
    const ticks = ticksOf(axis);
    const written = tickTexts(ticks);
    assert.deepEqual(written.labels, labels ?? ticks.labels);
    assert.equal(written.factor, factor);
  });
}

test("ticks thinned: at most as many as asked", () => {
  for (const most of [2, 3, 5, 10]) assert.ok(ticksOf({ centre: 0, half: 7 }, most).ticks.length <= most, `${most}`);
});
