// The plot's placement of texts under Node.js: labels take the first free
// place about their point, inside the area, clear of fixed boxes and of each
// other, off the lines where there is room, covering a soft box only where
// nothing else is left; and tick
// labels short, their common power of ten written once.
//
//   node placement.mjs
import assert from "node:assert/strict";
import { test } from "node:test";
import { tickTexts, ticksOf } from "../../web/src/plot.js";
import { GAP, boxAt, crossedBy, crosses, intersects, placeLabels, placesAround, within } from "../../web/src/placement.js";

const AREA = { left: 0, top: 0, right: 300, bottom: 200 };
const label = (at) => ({ at, radius: 5, width: 40, height: 15 });

test("boxes: grown by the gap; touching ones do not meet; one at the area's edge is within it", () => {
  assert.deepEqual(boxAt(10, 20, 30, 40), { left: 10 - GAP, top: 20 - GAP, right: 40 + GAP, bottom: 60 + GAP });
  const box = { left: 0, top: 0, right: 10, bottom: 10 };
  for (const [other, meets] of [
    [{ left: 10, top: 0, right: 20, bottom: 10 }, false], [{ left: 0, top: 10, right: 10, bottom: 20 }, false],
    [{ left: -10, top: 0, right: 0, bottom: 10 }, false], [{ left: 0, top: -10, right: 10, bottom: 0 }, false],
    [{ left: 9, top: 9, right: 20, bottom: 20 }, true], [{ left: -5, top: -5, right: 1, bottom: 1 }, true],
    [{ left: 2, top: -5, right: 3, bottom: 20 }, true], [{ left: -5, top: 2, right: 20, bottom: 3 }, true],
  ]) {
    assert.equal(intersects(box, other), meets, JSON.stringify(other));
  }
  assert.ok(within(box, box));
  for (const outside of [{ ...box, left: -1 }, { ...box, top: -1 }, { ...box, right: 11 }, { ...box, bottom: 11 }]) {
    assert.ok(!within(outside, box), JSON.stringify(outside));
  }
});

test("the places around a point: clear of its mark, every side of it, the near ones first, then farther with a line", () => {
  const at = [150, 100];
  const mark = { left: 145, top: 95, right: 155, bottom: 105 };
  const places = placesAround(at, 5, 40, 15).map((place) => ({ ...place, box: { left: place.left, top: place.top,
    right: place.left + 40, bottom: place.top + 15 } }));
  const sides = new Set();
  for (const { box, leader } of places) {
    assert.ok(!intersects(box, mark), `${JSON.stringify(box)} over the mark`);
    const [dx, dy] = [(box.left + box.right) / 2 - at[0], (box.top + box.bottom) / 2 - at[1]];
    sides.add(`${Math.sign(Math.round(dx))} ${Math.sign(Math.round(dy))}`);
    // How far the box is from the mark: a gap for a near place, more with a line.
    const distance = Math.max(box.left - mark.right, mark.left - box.right, box.top - mark.bottom, mark.top - box.bottom);
    assert.ok(leader ? distance > GAP + 5 && distance < 40 : distance >= 0 && distance <= 2 * GAP + 2, `${distance} ${leader}`);
  }
  assert.equal(sides.size, 8, [...sides].join(", "));
  const firstLeader = places.findIndex((place) => place.leader);
  assert.ok(firstLeader > 0 && places.slice(firstLeader).every((place) => place.leader), "the lines come after every near place");
});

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
  const soft = [boxAt(250, 10, 10, 10), boxAt(105, 70, 60, 30)];
  const [clear] = placeLabels([label([100, 100])], { area: AREA, soft });
  assert.deepEqual(clear.covered, []);
  const hemmed = { left: 95, top: 60, right: 170, bottom: 112 };
  const [covering] = placeLabels([label([100, 100])], { area: hemmed, soft });
  assert.deepEqual(covering?.covered, [1]);
});

test("a segment crosses a box where any part of it is inside: through, into, along; not past a corner or beside it", () => {
  // The box at the origin, and moved away from it.
  const moved = ([x, y]) => [x + 100, y + 50];
  const rows = [
    [[-5, 5], [15, 5], true], [[5, -5], [5, 15], true], [[-5, -5], [15, 15], true], [[5, 5], [6, 6], true],
    [[-5, 5], [5, 5], true], [[15, 5], [5, 5], true], [[2, -1], [2, 20], true],
    [[-5, 5], [-1, 5], false], [[11, -5], [11, 15], false], [[-5, 6], [6, -5], true], [[-5, 4], [4, -5], false],
    [[-5, -5], [-5, 15], false], [[20, 20], [30, 30], false], [[5, 11], [6, 30], false], [[-5, 5], [5, -5], false],
    // Along an edge, on it.
    [[0, -5], [0, 15], true], [[-5, 10], [15, 10], true],
  ];
  for (const [from, to, crossing] of rows) {
    assert.equal(crosses({ left: 0, top: 0, right: 10, bottom: 10 }, from, to), crossing, `${from} to ${to}`);
    assert.equal(crosses({ left: 100, top: 50, right: 110, bottom: 60 }, moved(from), moved(to)), crossing, `${moved(from)} to ${moved(to)}`);
  }
  // Of several lines, any one crossing is enough.
  const box = { left: 0, top: 0, right: 10, bottom: 10 };
  assert.equal(crossedBy(box, [[[20, 20], [30, 30]], [[-5, 5], [15, 5]]]), true);
  assert.equal(crossedBy(box, [[[20, 20], [30, 30]], [[-5, -5], [-5, 15]]]), false);
});

test("every place about a point keeps off its mark, each on a side of its own, the far ones farther", () => {
  const [x, y, radius, width, height] = [100, 100, 4, 40, 12];
  const mark = { left: x - radius, top: y - radius, right: x + radius, bottom: y + radius };
  const places = placesAround([x, y], radius, width, height);
  const sides = places.map((place) => {
    const [cx, cy] = [place.left + width / 2, place.top + height / 2];
    return [Math.sign(Math.round(cx - x)), Math.sign(Math.round(cy - y))].join();
  });
  for (const [index, place] of places.entries()) {
    assert.ok(!intersects(boxAt(place.left, place.top, width, height), mark), `place ${index} meets the mark: ${JSON.stringify(place)}`);
    assert.equal(place.leader, index >= 8, `place ${index}: a line to it only from afar`);
  }
  assert.equal(new Set(sides.slice(0, 8)).size, 8, sides.join(" "));
  assert.deepEqual(sides.slice(8), sides.slice(0, 8));
  const distance = (place) => Math.hypot(place.left + width / 2 - x, place.top + height / 2 - y);
  assert.ok(places.slice(0, 8).every((place, index) => distance(places[index + 8]) > distance(place)));
});

test("a label keeps off the lines where a place is free of them, and stands on one, with its halo, rather than cover a tick", () => {
  // A curve through the place up and right of the point, down to its right.
  const curve = [[100, 20], [130, 88], [160, 160]];
  const [off] = placeLabels([label([100, 100])], { area: AREA, lines: [curve] });
  assert.ok(off && off.box.right <= 130 && !curve.some((point, index) => index > 0 && crosses(off.box, curve[index - 1], point)),
    JSON.stringify(off));
  // Lines across every place: the first place stays, and no tick label is covered for it.
  const everywhere = Array.from({ length: 60 }, (_, index) => [[0, index * 4], [300, index * 4]]);
  const soft = [boxAt(105, 70, 60, 30)];
  const [onLine] = placeLabels([label([100, 100])], { area: AREA, lines: everywhere, soft });
  assert.deepEqual(onLine.covered, []);
  const [first] = placeLabels([label([100, 100])], { area: AREA, soft }).map((place) => place.box);
  assert.deepEqual(onLine.box, first);
});

for (const [name, axis, labels, factor] of [
  ["plain numbers stay", { centre: 0, half: 5 }, ["-4", "-2", "0", "2", "4"], ""],
  ["a power of ten written once at 1e299", { centre: 0, half: 5e299 }, ["-4", "-2", "0", "2", "4"], "× 10²⁹⁹"],
  ["a negative power, subnormal steps", { centre: 0, half: 1e-320 }, ["-10", "-5", "0", "5", "10"], "× 10⁻³²¹"],
  ["long multiples keep their own labels", { centre: 1e300, half: 1e285 }, null, ""],
  ["some multiples long: the labels kept", { centre: 1e-296, half: 5e-300 }, null, ""],
  ["× 10¹⁰⁰", { centre: 0, half: 5e100 }, ["-4", "-2", "0", "2", "4"], "× 10¹⁰⁰"],
  ["× 10⁴⁵", { centre: 0, half: 5e45 }, ["-4", "-2", "0", "2", "4"], "× 10⁴⁵"],
  ["× 10⁶⁷", { centre: 0, half: 5e67 }, ["-4", "-2", "0", "2", "4"], "× 10⁶⁷"],
  ["× 10⁻⁸", { centre: 0, half: 5e-8 }, ["-4", "-2", "0", "2", "4"], "× 10⁻⁸"],
  // Ticks 9991 to 10000 times 10^296: 10000 is a long multiple already.
  ["multiples up to 10000 keep their own labels", { centre: 9995.5e296, half: 4.6e296 }, null, ""],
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
