// Where the plot's texts go, so that none lies over another, over a mark or
// past the plotting area, nor, where there is room, on a curve or an axis: boxes { left, top, right, bottom } in the plot's
// units, and labels that try places around their point in turn. Nothing
// here needs a page: the tests run it under Node.js.

// Space kept between a text and what is beside it.
export const GAP = 3;
// How far from its point a label may go with a line to it.
const LEADER = 22;

export const intersects = (p, q) => p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
export const within = (box, area) => box.left >= area.left && box.right <= area.right && box.top >= area.top && box.bottom <= area.bottom;

// The box of a text `width` wide and `height` high whose left, top is at x, y,
// grown by the gap.
export const boxAt = (x, y, width, height) => ({ left: x - GAP, top: y - GAP, right: x + width + GAP, bottom: y + height + GAP });

// The places a label of a size can take about a point with a mark of a
// radius: the boxes' left and top, the nearest first (beside the mark, at a
// diagonal, then above or below it), then the same farther off, with a line.
export function placesAround([x, y], radius, width, height) {
  const places = [];
  for (const distance of [radius + GAP, radius + LEADER]) {
    const d = distance;
    places.push(
      { left: x + d, top: y - d - height, leader: d > radius + GAP },
      { left: x + d, top: y + d, leader: d > radius + GAP },
      { left: x - d - width, top: y - d - height, leader: d > radius + GAP },
      { left: x - d - width, top: y + d, leader: d > radius + GAP },
      { left: x + d + GAP, top: y - height / 2, leader: d > radius + GAP },
      { left: x - d - GAP - width, top: y - height / 2, leader: d > radius + GAP },
      { left: x - width / 2, top: y - d - height - GAP, leader: d > radius + GAP },
      { left: x - width / 2, top: y + d + GAP, leader: d > radius + GAP },
    );
  }
  return places;
}

// Whether the segment from p to q passes through the box (Liang and
// Barsky's clipping: the part of the segment within each pair of edges).
export function crosses(box, [x1, y1], [x2, y2]) {
  let [from, to] = [0, 1];
  for (const [step, room] of [[x1 - x2, x1 - box.left], [x2 - x1, box.right - x1], [y1 - y2, y1 - box.top], [y2 - y1, box.bottom - y1]]) {
    if (step === 0) {
      if (room < 0) return false;
    } else if (step < 0) {
      from = Math.max(from, room / step);
    } else {
      to = Math.min(to, room / step);
    }
  }
  return from < to;
}

// Whether any of the polylines (the curves, the axes) passes through the box.
export const crossedBy = (box, lines) => lines.some((line) => line.some((point, index) => index > 0 && crosses(box, line[index - 1], point)));

// Places labels in their order: each { at: [x, y], radius, width, height }
// takes the first place about its point whose box lies in `area` and meets
// no box of `fixed` (marks, the legend), nor of a label placed before it,
// nor a line of `lines` (the curves and axes: polylines of points); where
// every place meets a line, the first that covers no `soft` box (tick
// labels), its halo parting the line; only where none leaves them free
// it covers those, whose indices it then gives in `covered`. Gives each
// label { left, top, box, leader } or null where no place is left.
export function placeLabels(labels, { area, fixed = [], soft = [], lines = [] }) {
  const taken = [...fixed];
  return labels.map(({ at, radius, width, height }) => {
    const places = placesAround(at, radius, width, height).map((place) => ({
      ...place, box: boxAt(place.left, place.top, width, height),
    })).filter((place) => within(place.box, area) && !taken.some((box) => intersects(box, place.box)));
    const uncovering = (place) => !soft.some((box) => intersects(box, place.box));
    const clear = (place) => !crossedBy(place.box, lines);
    const chosen = places.find((place) => uncovering(place) && clear(place)) ?? places.find(uncovering) ??
      places.find(clear) ?? places[0];
    if (!chosen) return null;
    taken.push(chosen.box);
    const covered = soft.flatMap((box, index) => (intersects(box, chosen.box) ? [index] : []));
    return { ...chosen, covered };
  });
}
