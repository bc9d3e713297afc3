// The plot on the page: both equations' graphs in one SVG drawn at its own
// size in CSS pixels, the one the browse shows emphasised and followed by
// the view; the legend in a band above the plotting area, the axes with
// round ticks thinned to their measured width, the marks with labels placed
// where they meet nothing, and in words what the view cannot show or had no
// room for; wheel, pinch, drag, keys and the buttons zoom and pan it, and
// one saves it as an SVG file.
import {
  ROLE_WORDS, curveOf, describe, elsewhere, keyPointsOf, limitsOf, marksOf, panned, tickTexts, ticksOf, titleOf, toPlot, viewOf,
  zoomed,
} from "./plot.js";
import { GAP, boxAt, crossedBy, intersects, placeLabels, within } from "./placement.js";
import { czechNumbers } from "./numbers.js";
import { DURATION, scheduleSound, soundOf } from "./sound.js";

const SVG = "http://www.w3.org/2000/svg";
// What the page's styles set of the plot's parts, written into a saved file.
const SAVED_STYLES = ["fill", "stroke", "stroke-width", "stroke-dasharray", "stroke-linejoin", "opacity", "paint-order",
  "font-family", "font-size", "font-weight"];
const ZOOM_STEP = 1.25;
// How far an arrow key moves the view, as a share of its half.
const KEY_PAN = 0.2;
// A mark's radius, a tick's half length, a legend swatch's length.
const MARK_RADIUS = 5;
const TICK = 4;
const SWATCH = 28;
// A text's box as a share of its font size: its height, and its baseline from its top.
const LINE = 1.25;
const BASELINE = 0.95;

// An element of the plot; its text's numbers as Czech sets them (czechNumbers), as it is measured.
function element(name, attributes = {}, text = "") {
  const made = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
  if (text) made.textContent = czechNumbers(text);
  return made;
}

const rounded = (value) => Math.round(value * 100) / 100;
const pathOf = (points) => points.map(([x, y], index) => `${index ? "L" : "M"}${rounded(x)} ${rounded(y)}`).join("");

export class Plot {
  // The page's elements: the SVG, the notes beside it, the body of the key
  // points' table, and the buttons.
  constructor({ svg, notes, points, zoomIn, zoomOut, reset, save, play, said }) {
    this.svg = svg;
    this.notes = notes;
    // The sound of the shown curve, while it plays, and where its points are said.
    this.said = said;
    this.play = play;
    this.playing = null;
    this.audio = null;
    this.points = points;
    this.equations = [];
    this.shown = 0;
    this.view = null;
    // The zooms since the view was last set or moved, each with the view
    // before it: a zoom back at the same place gives that view back exactly,
    // also where the range's ends held the zoom in.
    this.zooms = [];
    // Enabled only while there is a plot to zoom, reset or save.
    this.buttons = [zoomIn, zoomOut, reset, save, play];
    play.addEventListener("click", () => (this.playing ? this.silence() : this.sound()));
    zoomIn.addEventListener("click", () => this.zoom(1 / ZOOM_STEP));
    zoomOut.addEventListener("click", () => this.zoom(ZOOM_STEP));
    reset.addEventListener("click", () => this.follow(this.shown));
    save.addEventListener("click", () => this.save());
    this.listenToPointers();
    this.listenToKeys();
    // Drawn at the size it has on the screen, again whenever that changes.
    this.size = null;
    new ResizeObserver(() => this.resized()).observe(svg);
    this.clear();
  }

  clear() {
    this.silence();
    this.equations = [];
    this.view = null;
    this.zooms = [];
    for (const button of this.buttons) button.disabled = true;
    // Reached by Tab only while there is a plot to move.
    this.svg.removeAttribute("tabindex");
    const waiting = "Graf se zobrazí, až budou obě rovnice zadané.";
    // The same words on the empty plot, for the eye (a screen reader has them from the description).
    this.svg.replaceChildren(element("title", { id: "plot-title" }, "Graf rovnic"),
      element("desc", { id: "plot-description" }, waiting),
      element("text", { class: "waiting", x: "50%", y: "50%", "text-anchor": "middle", "dominant-baseline": "middle",
        "aria-hidden": "true" }, waiting));
    this.notes.replaceChildren();
    this.points.replaceChildren();
  }

  // The program's solved equations: the view follows the first until the browse shows one.
  solved(equations) {
    this.equations = equations;
    for (const button of this.buttons) button.disabled = false;
    this.svg.tabIndex = 0;
    this.points.replaceChildren(...keyPointsOf(equations).map(({ number, role, x, y }) => {
      const row = document.createElement("tr");
      row.append(...[`č. ${number}`, role, x, y].map((text) => Object.assign(document.createElement("td"), { textContent: czechNumbers(text) })));
      return row;
    }));
    this.follow(0);
  }

  // The size in CSS pixels: all of it, and the plotting area below the legend's band.
  measured() {
    const style = getComputedStyle(this.svg);
    const fontSize = parseFloat(style.fontSize);
    const width = Math.max(1, this.svg.clientWidth);
    const band = Math.ceil(fontSize * LINE + 2 * GAP);
    const height = Math.max(1, this.svg.clientHeight - band);
    const context = (this.context ??= document.createElement("canvas").getContext("2d"));
    const measure = (text, bold = false) => {
      context.font = `${bold ? "bold " : ""}${fontSize}px ${style.fontFamily}`;
      return context.measureText(czechNumbers(text)).width;
    };
    return { width, height, band, fontSize, measure };
  }

  resized() {
    this.size = this.measured();
    this.svg.setAttribute("viewBox", `0 0 ${this.size.width} ${this.size.height + this.size.band}`);
    if (!this.view) return;
    const sized = (view) => ({ ...view, width: this.size.width, height: this.size.height });
    this.view = sized(this.view);
    for (const zoom of this.zooms) zoom.before = sized(zoom.before);
    this.draw();
  }

  follow(index) {
    if (this.equations.length === 0) return;
    this.shown = index;
    this.size ??= this.measured();
    this.view = viewOf(this.equations[index], this.size);
    this.zooms = [];
    this.draw();
  }

  zoom(factor, place = [0, 0]) {
    if (!this.view) return;
    const last = this.zooms.at(-1);
    if (last && Math.abs(last.factor * factor - 1) < 1e-12 && last.place[0] === place[0] && last.place[1] === place[1]) {
      this.view = this.zooms.pop().before;
    } else {
      this.zooms.push({ factor, place, before: this.view });
      this.view = zoomed(this.view, factor, place);
    }
    this.draw();
  }

  // A point of the window as its place in the view, -1 to 1 on each axis:
  // through the plot's own transform, which holds where the box's shape
  // differs from the plot's and the plot stands centred in it.
  placeOf(clientX, clientY) {
    const point = new DOMPoint(clientX, clientY).matrixTransform(this.svg.getScreenCTM().inverse());
    return [(point.x / this.view.width) * 2 - 1, 1 - ((point.y - this.size.band) / this.view.height) * 2];
  }

  listenToPointers() {
    this.svg.addEventListener("wheel", (event) => {
      if (!this.view) return;
      event.preventDefault();
      this.zoom(event.deltaY < 0 ? 1 / ZOOM_STEP : ZOOM_STEP, this.placeOf(event.clientX, event.clientY));
    }, { passive: false });
    // One pointer drags, two pinch.
    const pointers = new Map();
    this.svg.addEventListener("pointerdown", (event) => {
      this.svg.setPointerCapture(event.pointerId);
      pointers.set(event.pointerId, this.placeOf(event.clientX, event.clientY));
    });
    const lifted = (event) => pointers.delete(event.pointerId);
    this.svg.addEventListener("pointerup", lifted);
    this.svg.addEventListener("pointercancel", lifted);
    this.svg.addEventListener("pointermove", (event) => {
      if (!this.view || !pointers.has(event.pointerId)) return;
      const now = this.placeOf(event.clientX, event.clientY);
      if (pointers.size === 1) {
        const before = pointers.get(event.pointerId);
        this.pan([before[0] - now[0], before[1] - now[1]]);
      } else if (pointers.size === 2) {
        const other = [...pointers].find(([id]) => id !== event.pointerId)[1];
        const apart = (p) => Math.hypot(p[0] - other[0], p[1] - other[1]);
        const middle = [(now[0] + other[0]) / 2, (now[1] + other[1]) / 2];
        if (apart(now) > 0) this.zoom(apart(pointers.get(event.pointerId)) / apart(now), middle);
      }
      pointers.set(event.pointerId, now);
    });
  }

  // Arrow keys move the view, + and − zoom it, 0 gives the view that follows the equation back.
  listenToKeys() {
    const actions = {
      ArrowLeft: () => this.pan([-KEY_PAN, 0]),
      ArrowRight: () => this.pan([KEY_PAN, 0]),
      ArrowUp: () => this.pan([0, KEY_PAN]),
      ArrowDown: () => this.pan([0, -KEY_PAN]),
      "+": () => this.zoom(1 / ZOOM_STEP),
      "=": () => this.zoom(1 / ZOOM_STEP),
      "-": () => this.zoom(ZOOM_STEP),
      0: () => this.follow(this.shown),
      p: () => (this.playing ? this.silence() : this.sound()),
      Escape: () => this.silence(),
    };
    this.svg.addEventListener("keydown", (event) => {
      const action = actions[event.key];
      if (!this.view || !action || event.ctrlKey || event.altKey || event.metaKey) return;
      event.preventDefault();
      action();
    });
  }

  // Plays the shown curve over the view, saying each point as it is heard;
  // nothing plays unless asked.
  sound() {
    if (!this.view) return;
    this.silence();
    this.audio ??= new AudioContext();
    this.audio.resume();
    const sound = soundOf(this.equations[this.shown], this.view);
    const played = scheduleSound(this.audio, sound);
    const lead = (played.start - this.audio.currentTime) * 1000;
    const timers = sound.points.map(({ time, words }) => setTimeout(() => (this.said.textContent = words), lead + time * 1000));
    timers.push(setTimeout(() => this.silence(), lead + DURATION * 1000));
    this.playing = { played, timers };
    this.play.textContent = "Zastavit zvuk";
  }

  silence() {
    if (!this.playing) return;
    this.playing.played.stop();
    for (const timer of this.playing.timers) clearTimeout(timer);
    this.playing = null;
    this.said.textContent = "";
    this.play.textContent = "Přehrát graf";
  }

  // The shown curve's sound rendered offline, with the parts asked for: the
  // left and right channels, and when each point is heard (for the tests).
  async renderedSound(parts, sampleRate = 8000) {
    const sound = soundOf(this.equations[this.shown], this.view);
    const context = new OfflineAudioContext(2, Math.ceil((DURATION + 0.2) * sampleRate), sampleRate);
    const { start } = scheduleSound(context, sound, parts);
    const rendered = await context.startRendering();
    return { sampleRate, start, points: sound.points, channels: [0, 1].map((channel) => [...rendered.getChannelData(channel)]) };
  }

  pan(share) {
    this.view = panned(this.view, share);
    this.zooms = [];
    this.draw();
  }

  draw() {
    const view = this.view;
    const shown = this.equations[this.shown];
    const { band, fontSize, measure } = this.size;
    const text = (content, bold = false) => ({ content, bold, width: measure(content, bold), height: fontSize * LINE });
    const area = { left: 0, top: 0, right: view.width, bottom: view.height };
    const parts = [element("title", { id: "plot-title" }, titleOf(this.equations, this.shown)),
      element("desc", { id: "plot-description" }, describe(shown, view)), this.legend(text)];
    const plotting = element("g", { class: "plotting", transform: `translate(0 ${band})` });
    // The curves stay within the plotting area, off the legend's band.
    const clip = element("clipPath", { id: "plotting-area" });
    clip.append(element("rect", { width: view.width, height: view.height }));
    const curves = element("g", { "clip-path": "url(#plotting-area)" });
    const others = this.equations.filter((_, index) => index !== this.shown);
    const drawn = [...others, shown].map((equation) => ({ equation, points: curveOf(equation, view) }));
    for (const { equation, points } of drawn) {
      curves.append(element("path", { class: `curve equation-${equation.number}${equation === shown ? " shown" : ""}`,
        d: pathOf(points) }));
    }
    plotting.append(clip, curves);
    const marks = this.marks(shown, view);
    const axes = this.axes(view, text, area, marks.map((mark) => mark.box));
    const { labels, unplaced } = this.labels(shown, marks, text, area, axes, [...drawn.map(({ points }) => points), ...axes.paths]);
    const marked = element("g", { class: `equation equation-${shown.number} shown` });
    marked.append(...marks.map((mark) => mark.node), ...labels);
    plotting.append(...axes.lines, ...[...axes.factors, ...axes.texts.filter((tick) => !tick.covered)].map((tick) => tick.node), marked);
    parts.push(plotting);
    this.svg.replaceChildren(...parts);
    const notes = [...limitsOf(shown, view), ...others.map((other) => elsewhere(other, view)).filter(Boolean)];
    if (unplaced.length > 0) notes.push(`Popisky, které se do grafu nevešly: ${unplaced.join("; ")}.`);
    this.notes.replaceChildren(...notes.map((note) => Object.assign(document.createElement("p"), { textContent: czechNumbers(note) })));
  }

  // The shown equation's marks, one circle where several are at one point:
  // { node, box, at, texts, words }, texts for the label, words for the key.
  marks(equation, view) {
    const points = [];
    for (const mark of marksOf(equation).marks) {
      const label = mark.role === "vertex" ? `vrchol ${mark.text}` : mark.text;
      const same = points.find((point) => point.x === mark.x && point.y === mark.y);
      // The vertex's label gives the axis crossing's number where they are one point.
      if (same && !(mark.role === "intercept" && same.roles.includes("vertex"))) same.texts.push(label);
      if (same) {
        if (mark.role === "root") same.roots.push(mark.text);
        same.roles.push(mark.role);
        same.words.push(`${ROLE_WORDS[mark.role]} ${mark.text}`);
        continue;
      }
      const at = toPlot(view, mark.x, mark.y);
      points.push({ x: mark.x, y: mark.y, at, roles: [mark.role], texts: [label], words: [`${ROLE_WORDS[mark.role]} ${mark.text}`],
        roots: mark.role === "root" ? [mark.text] : [],
        box: boxAt(at[0] - MARK_RADIUS, at[1] - MARK_RADIUS, 2 * MARK_RADIUS, 2 * MARK_RADIUS),
        node: element("circle", { class: `mark ${mark.role}`, cx: rounded(at[0]), cy: rounded(at[1]), r: MARK_RADIUS }) });
    }
    const inView = ({ at: [x, y] }) => x >= 0 && x <= view.width && y >= 0 && y <= view.height;
    return points.filter(inView);
  }

  // The axes and their ticks: lines, and the tick labels that fit (so many
  // ticks as their measured widths leave room for, none over a mark, past
  // the area or over the other axis's), with a common power of ten once.
  axes(view, text, area, markBoxes) {
    const lines = [];
    const texts = [];
    const [originX, originY] = toPlot(view, 0, 0);
    const xAxis = Math.max(0, Math.min(view.height, originY));
    const yAxis = Math.max(0, Math.min(view.width, originX));
    const emphasised = this.equations[this.shown].kind === "AllReals";
    lines.push(element("line", { class: emphasised ? "axis all-reals" : "axis", x1: 0, y1: rounded(xAxis), x2: view.width, y2: rounded(xAxis) }));
    lines.push(element("line", { class: "axis", x1: rounded(yAxis), y1: 0, x2: rounded(yAxis), y2: view.height }));
    const height = text("0").height;
    const taken = [...markBoxes];
    const factors = [];
    const add = (content, left, top, into = texts) => {
      const measured = text(content);
      const box = boxAt(left, top, measured.width, height);
      if (!within(box, area) || taken.some((other) => intersects(other, box))) return false;
      taken.push(box);
      const kind = into === factors ? "tick-label factor" : "tick-label";
      into.push({ box, node: element("text", { class: kind, x: rounded(left), y: rounded(top + height * BASELINE / LINE) }, content) });
      return true;
    };
    // Below the x-axis, or above it at the bottom; the y-axis's labels right of it, or left at the right edge.
    const below = xAxis + TICK + GAP + height <= view.height;
    const xTop = below ? xAxis + TICK + GAP : xAxis - TICK - GAP - height;
    const xTicks = this.fitted(view.x, (labels) => Math.max(...labels.map((label) => text(label).width)) + 4 * GAP, view.width);
    const yTicks = this.fitted(view.y, () => 2 * height, view.height);
    const widestY = Math.max(...yTicks.labels.map((label) => text(label).width));
    const right = yAxis + TICK + GAP + widestY <= view.width;
    // The power of ten at the x-axis's right end, across the axis from the
    // labels where there is room, and at the y-axis's top, before the labels
    // take the room: without it they would say the wrong numbers.
    // Else a little farther along the axis, on either side, in steps of a
    // twentieth of its length.
    const along = (first, step) => Array.from({ length: 20 }, (_, index) => first + step * index);
    if (xTicks.factor) {
      const width = text(xTicks.factor).width;
      const across = below ? xAxis - TICK - GAP - height : xAxis + TICK + GAP;
      along(view.width - width - 2 * GAP, -view.width / 20).flatMap((left) => [[left, across], [left, xTop]])
        .some(([left, top]) => add(xTicks.factor, left, top, factors));
    }
    if (yTicks.factor) {
      const width = text(yTicks.factor).width;
      const sides = right ? [yAxis + TICK + GAP, yAxis - TICK - GAP - width] : [yAxis - TICK - GAP - width, yAxis + TICK + GAP];
      along(2 * GAP, view.height / 20).flatMap((top) => sides.map((left) => [left, top]))
        .some(([left, top]) => add(yTicks.factor, left, top, factors));
    }
    for (const [index, tick] of xTicks.ticks.entries()) {
      const [x] = toPlot(view, tick, 0);
      lines.push(element("line", { class: "tick", x1: rounded(x), y1: rounded(xAxis - TICK), x2: rounded(x), y2: rounded(xAxis + TICK) }));
      const label = xTicks.labels[index];
      add(label, x - text(label).width / 2, xTop);
    }
    for (const [index, tick] of yTicks.ticks.entries()) {
      const [, y] = toPlot(view, 0, tick);
      lines.push(element("line", { class: "tick", x1: rounded(yAxis - TICK), y1: rounded(y), x2: rounded(yAxis + TICK), y2: rounded(y) }));
      const label = yTicks.labels[index];
      add(label, right ? yAxis + TICK + GAP : yAxis - TICK - GAP - text(label).width, y - height / 2);
    }
    // Ticks whose labels would be wrong without their power are left unlabelled.
    if ((xTicks.factor || yTicks.factor) && factors.length < Boolean(xTicks.factor) + Boolean(yTicks.factor)) {
      texts.length = 0;
      factors.length = 0;
    }
    const paths = [[[0, xAxis], [view.width, xAxis]], [[yAxis, 0], [yAxis, view.height]]];
    return { lines, texts, factors, paths };
  }

  // An axis's ticks, as many as fit its length at `room(labels)` each.
  fitted(axis, room, length) {
    let most = 10;
    for (;;) {
      const ticks = ticksOf(axis, most);
      const { labels, factor } = tickTexts(ticks);
      const fit = Math.max(2, Math.floor(length / room(labels)));
      if (ticks.ticks.length <= fit || most <= 2) return { ticks: ticks.ticks, labels, factor };
      most = Math.min(most - 1, fit);
    }
  }

  // The marks' labels, and the kind's words, placed where they meet no other
  // text, mark or edge, and off the curves and axes (`lines`) where there is
  // room; a tick label gives way to a mark's where nothing else is left.
  // Those that find no room are said in the notes instead.
  labels(equation, marks, text, area, axes, lines) {
    const nodes = [];
    const unplaced = [];
    const fixed = [...marks.map((mark) => mark.box), ...axes.factors.map((factor) => factor.box)];
    const words = { AllReals: "všechna reálná čísla", NoSolution: "nemá řešení" }[equation.kind];
    const roots = equation.roots.join(" a ");
    // The roots alone where the words and the roots are wider than the plot.
    const complex = [`komplexní kořeny ${roots}`, roots].find((each) => text(each, true).width + 4 * GAP <= area.right) ?? roots;
    const kind = equation.kind === "ComplexRoots" ? complex : words;
    if (kind) {
      const measured = text(kind, true);
      // Along the top and the bottom of the area, a line or two in, at either side.
      const lefts = [GAP * 2, area.right - measured.width - GAP * 2];
      const tops = [0, 1, 2].flatMap((line) => [GAP * 2 + line * measured.height, area.bottom - (line + 1) * measured.height - GAP * 2]);
      const corners = tops.flatMap((top) => lefts.map((left) => [left, top]));
      const soft = axes.texts.map((tick) => tick.box);
      const boxes = corners.map(([left, top]) => ({ left, top, box: boxAt(left, top, measured.width, measured.height) }))
        .filter(({ box }) => within(box, area) && !fixed.some((other) => intersects(other, box)));
      const uncovering = ({ box }) => !soft.some((other) => intersects(other, box));
      const chosen = boxes.find((place) => uncovering(place) && !crossedBy(place.box, lines)) ?? boxes.find(uncovering) ?? boxes[0];
      if (chosen) {
        fixed.push(chosen.box);
        for (const tick of axes.texts) if (intersects(tick.box, chosen.box)) tick.covered = true;
        nodes.push(element("text", { class: `label ${equation.kind === "ComplexRoots" ? "complex" : "kind"}`, x: rounded(chosen.left),
          y: rounded(chosen.top + measured.height * BASELINE / LINE) }, kind));
      } else {
        unplaced.push(kind);
      }
    }
    // Texts of one point joined by a comma: a middle dot would read as a product.
    const labels = marks.map((mark) => ({ mark, ...text(mark.texts.join(", "), true) }));
    const placed = placeLabels(labels.map(({ mark, width, height }) => ({ at: mark.at, radius: MARK_RADIUS, width, height })),
      { area, fixed, soft: axes.texts.map((tick) => tick.box), lines });
    placed.forEach((place, index) => {
      const { mark, content, height } = labels[index];
      if (!place) {
        unplaced.push(...mark.words);
        return;
      }
      for (const covered of place.covered) axes.texts[covered].covered = true;
      if (place.leader) {
        const to = [Math.max(place.box.left + GAP, Math.min(place.box.right - GAP, mark.at[0])),
          Math.max(place.box.top + GAP, Math.min(place.box.bottom - GAP, mark.at[1]))];
        nodes.push(element("line", { class: "leader", x1: rounded(mark.at[0]), y1: rounded(mark.at[1]), x2: rounded(to[0]), y2: rounded(to[1]) }));
      }
      // The roots it names, for whoever reads the plot's parts (its tests).
      const roots = mark.roots.length > 0 ? { "data-roots": mark.roots.join("\t") } : {};
      nodes.push(element("text", { class: `label ${mark.roles[0]}`, x: rounded(place.left), y: rounded(place.top + height * BASELINE / LINE),
        ...roots }, content));
    });
    return { labels: nodes, unplaced };
  }

  // The legend in the band above the plotting area: a swatch and a name each, the shown one bold.
  legend(text) {
    const group = element("g", { class: "legend" });
    const { band } = this.size;
    let left = GAP * 2;
    for (const [index, equation] of this.equations.entries()) {
      const shown = index === this.shown ? " shown" : "";
      const name = text(`Rovnice č. ${equation.number}`, index === this.shown);
      group.append(element("line", { class: `curve equation-${equation.number}${shown}`, x1: left, y1: band / 2, x2: left + SWATCH, y2: band / 2 }));
      group.append(element("text", { class: `legend-label${shown}`, x: rounded(left + SWATCH + GAP * 2), y: rounded((band - name.height) / 2 + name.height * BASELINE / LINE) },
        name.content));
      left += SWATCH + GAP * 2 + name.width + GAP * 6;
    }
    return group;
  }

  // The plot as a file of its own, as the screen shows it: each element with
  // the colours and sizes the page's styles give it now (the scheme's too),
  // on the plot's background.
  save() {
    const copy = this.svg.cloneNode(true);
    copy.setAttribute("xmlns", SVG);
    const [, , width, height] = this.svg.getAttribute("viewBox").split(" ").map(Number);
    copy.setAttribute("width", width);
    copy.setAttribute("height", height);
    for (const name of ["tabindex", "role", "aria-labelledby", "aria-describedby", "aria-keyshortcuts", "id"]) copy.removeAttribute(name);
    const originals = [this.svg, ...this.svg.querySelectorAll("*")];
    const copies = [copy, ...copy.querySelectorAll("*")];
    originals.forEach((original, index) => {
      const style = getComputedStyle(original);
      const declared = SAVED_STYLES.map((property) => `${property}:${style.getPropertyValue(property)}`);
      copies[index].setAttribute("style", declared.join(";"));
    });
    const background = getComputedStyle(this.svg).backgroundColor;
    copy.insertBefore(element("rect", { class: "background", width, height, fill: background }), copy.querySelector("desc").nextSibling);
    const text = new XMLSerializer().serializeToString(copy);
    const link = Object.assign(document.createElement("a"), {
      href: URL.createObjectURL(new Blob([text], { type: "image/svg+xml" })),
      download: `rovnice-${this.equations[this.shown]?.number ?? 0}.svg`,
    });
    link.click();
    // The download has begun by the next task; the address can go then.
    setTimeout(() => URL.revokeObjectURL(link.href));
  }
}
