// The plot on the page: both equations' graphs in one SVG, the one the
// browse shows emphasised and followed by the view; its marks, axes, legend,
// and the words for what the view cannot show; wheel, pinch, drag and the
// buttons zoom and pan it, and one saves it as an SVG file.
import {
  HEIGHT, WIDTH, curveOf, describe, keyPointsOf, limitsOf, marksOf, panned, ticksOf, titleOf, toPlot, viewOf, zoomed,
} from "./plot.js";

const SVG = "http://www.w3.org/2000/svg";
// What the page's styles set of the plot's parts, written into a saved file.
const SAVED_STYLES = ["fill", "stroke", "stroke-width", "stroke-dasharray", "opacity", "paint-order",
  "font-family", "font-size", "font-weight"];
const ZOOM_STEP = 1.25;
// How far an arrow key moves the view, as a share of its half.
const KEY_PAN = 0.2;

function element(name, attributes = {}, text = "") {
  const made = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
  if (text) made.textContent = text;
  return made;
}

const rounded = (value) => Math.round(value * 100) / 100;
const pathOf = (points) => points.map(([x, y], index) => `${index ? "L" : "M"}${rounded(x)} ${rounded(y)}`).join("");

export class Plot {
  // The page's elements: the SVG, the notes beside it, the body of the key
  // points' table, and the buttons.
  constructor({ svg, notes, points, zoomIn, zoomOut, reset, save }) {
    this.svg = svg;
    this.notes = notes;
    this.points = points;
    this.equations = [];
    this.shown = 0;
    this.view = null;
    // The zooms since the view was last set or moved, each with the view
    // before it: a zoom back at the same place gives that view back exactly,
    // also where the range's ends held the zoom in.
    this.zooms = [];
    // Enabled only while there is a plot to zoom, reset or save.
    this.buttons = [zoomIn, zoomOut, reset, save];
    zoomIn.addEventListener("click", () => this.zoom(1 / ZOOM_STEP));
    zoomOut.addEventListener("click", () => this.zoom(ZOOM_STEP));
    reset.addEventListener("click", () => this.follow(this.shown));
    save.addEventListener("click", () => this.save());
    this.listenToPointers();
    this.listenToKeys();
    this.clear();
  }

  clear() {
    this.equations = [];
    this.view = null;
    this.zooms = [];
    for (const button of this.buttons) button.disabled = true;
    // Reached by Tab only while there is a plot to move.
    this.svg.removeAttribute("tabindex");
    this.svg.replaceChildren(element("title", { id: "plot-title" }, "Graf rovnic"),
      element("desc", { id: "plot-description" }, "Graf se zobrazí, až budou obě rovnice zadané."));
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
      row.append(...[`č. ${number}`, role, x, y].map((text) => Object.assign(document.createElement("td"), { textContent: text })));
      return row;
    }));
    this.follow(0);
  }

  follow(index) {
    if (this.equations.length === 0) return;
    this.shown = index;
    this.view = viewOf(this.equations[index]);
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
    return [(point.x / WIDTH) * 2 - 1, 1 - (point.y / HEIGHT) * 2];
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
    };
    this.svg.addEventListener("keydown", (event) => {
      const action = actions[event.key];
      if (!this.view || !action || event.ctrlKey || event.altKey || event.metaKey) return;
      event.preventDefault();
      action();
    });
  }

  pan(share) {
    this.view = panned(this.view, share);
    this.zooms = [];
    this.draw();
  }

  draw() {
    const view = this.view;
    const shown = this.equations[this.shown];
    const parts = [element("title", { id: "plot-title" }, titleOf(this.equations, this.shown)),
      element("desc", { id: "plot-description" }, describe(shown, view))];
    // The legend under the graphs, which no mark or label of theirs may hide
    // behind; the other equation first, so that the one shown is over it.
    parts.push(...this.axes(view), this.legend());
    const others = this.equations.filter((_, index) => index !== this.shown);
    for (const equation of [...others, shown]) parts.push(this.graph(equation, view, equation === shown));
    this.svg.replaceChildren(...parts);
    this.notes.replaceChildren(...limitsOf(shown, view).map((note) => Object.assign(document.createElement("p"), { textContent: note })));
  }

  axes(view) {
    const parts = [];
    const [originX, originY] = toPlot(view, 0, 0);
    const xAxis = Math.max(0, Math.min(HEIGHT, originY));
    const yAxis = Math.max(0, Math.min(WIDTH, originX));
    const emphasised = this.equations[this.shown].kind === "AllReals";
    parts.push(element("line", { class: emphasised ? "axis all-reals" : "axis", x1: 0, y1: rounded(xAxis), x2: WIDTH, y2: rounded(xAxis) }));
    parts.push(element("line", { class: "axis", x1: rounded(yAxis), y1: 0, x2: rounded(yAxis), y2: HEIGHT }));
    const xTicks = ticksOf(view.x);
    for (const [index, tick] of xTicks.ticks.entries()) {
      const [x] = toPlot(view, tick, 0);
      parts.push(element("line", { class: "tick", x1: rounded(x), y1: rounded(xAxis - 4), x2: rounded(x), y2: rounded(xAxis + 4) }));
      const below = xAxis + 16 > HEIGHT ? xAxis - 8 : xAxis + 16;
      parts.push(element("text", { class: "tick-label", x: rounded(x), y: rounded(below), "text-anchor": "middle" },
        xTicks.labels[index]));
    }
    const yTicks = ticksOf(view.y);
    for (const [index, tick] of yTicks.ticks.entries()) {
      const [, y] = toPlot(view, 0, tick);
      parts.push(element("line", { class: "tick", x1: rounded(yAxis - 4), y1: rounded(y), x2: rounded(yAxis + 4), y2: rounded(y) }));
      const right = yAxis + 60 > WIDTH;
      parts.push(element("text", { class: "tick-label", x: rounded(right ? yAxis - 6 : yAxis + 6), y: rounded(y + 4),
        "text-anchor": right ? "end" : "start" }, yTicks.labels[index]));
    }
    return parts;
  }

  graph(equation, view, emphasised) {
    const group = element("g", { class: `equation equation-${equation.number}${emphasised ? " shown" : ""}` });
    group.append(element("path", { class: "curve", d: pathOf(curveOf(equation, view)) }));
    if (!emphasised) return group;
    const { marks } = marksOf(equation);
    marks.forEach((mark, index) => {
      // Marks at one point (the vertex on the y-axis, roots 0 and -0) get one
      // circle, and their labels one under another.
      const before = marks.slice(0, index).filter((other) => other.x === mark.x && other.y === mark.y).length;
      const [x, y] = toPlot(view, mark.x, mark.y);
      if (before === 0) group.append(element("circle", { class: `mark ${mark.role}`, cx: rounded(x), cy: rounded(y), r: 5 }));
      const label = mark.role === "vertex" ? `vrchol ${mark.text}` : mark.text;
      const down = (y > 24 ? -10 : 20) + before * 24;
      group.append(element("text", { class: `label ${mark.role}`, x: rounded(x + 8), y: rounded(y + down) }, label));
    });
    const words = { AllReals: "všechna reálná čísla", NoSolution: "nemá řešení" }[equation.kind];
    const complex = equation.kind === "ComplexRoots" ? equation.roots.join(" a ") : "";
    if (words || complex) {
      group.append(element("text", { class: `label ${complex ? "complex" : "kind"}`, x: 12, y: 28 }, complex || words));
    }
    return group;
  }

  legend() {
    const group = element("g", { class: "legend" });
    group.append(element("rect", { class: "legend-box", x: WIDTH - 240, y: 4, width: 236, height: 12 + 28 * this.equations.length }));
    this.equations.forEach((equation, index) => {
      const y = 26 + index * 28;
      const shown = index === this.shown ? " shown" : "";
      group.append(element("line", { class: `curve equation-${equation.number}${shown}`, x1: WIDTH - 230, y1: y - 6, x2: WIDTH - 196, y2: y - 6 }));
      group.append(element("text", { class: `legend-label${shown}`, x: WIDTH - 188, y }, `Rovnice č. ${equation.number}`));
    });
    return group;
  }

  // The plot as a file of its own, as the screen shows it: each element with
  // the colours and sizes the page's styles give it now (the scheme's too),
  // on the plot's background.
  save() {
    const copy = this.svg.cloneNode(true);
    copy.setAttribute("xmlns", SVG);
    copy.setAttribute("width", WIDTH);
    copy.setAttribute("height", HEIGHT);
    for (const name of ["tabindex", "role", "aria-labelledby", "aria-describedby", "aria-keyshortcuts", "id"]) copy.removeAttribute(name);
    const originals = [this.svg, ...this.svg.querySelectorAll("*")];
    const copies = [copy, ...copy.querySelectorAll("*")];
    originals.forEach((original, index) => {
      const style = getComputedStyle(original);
      const declared = SAVED_STYLES.map((property) => `${property}:${style.getPropertyValue(property)}`);
      copies[index].setAttribute("style", declared.join(";"));
    });
    const background = getComputedStyle(this.svg).backgroundColor;
    copy.insertBefore(element("rect", { class: "background", width: WIDTH, height: HEIGHT, fill: background }), copy.querySelector("desc").nextSibling);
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
