// The Postup panel: the steps of the equation the browse shows, as
// paragraphs with MathML formulas, each formula with its Czech reading for a
// screen reader; a switch writes the numbers with all 17 digits.
import { WRITTEN_NUMBER_DIGITS as DIGITS } from "./facts.js";
import { ALL_DIGITS, stepsOf } from "./steps.js";

const MATHML = "http://www.w3.org/1998/Math/MathML";

function mathElement([name, ...children]) {
  const node = document.createElementNS(MATHML, name);
  for (const child of children) {
    node.append(typeof child === "string" ? child : mathElement(child));
  }
  return node;
}

// A chain of equalities in links, each from its "=" on: on a narrow screen
// the links wrap onto lines of their own, as MathML Core breaks no line.
function links([, ...children]) {
  const parts = [];
  for (const child of children) {
    const [name, text] = child;
    if (parts.length === 0 || (name === "mo" && (text === "=" || text === "\u2250"))) parts.push([]);
    parts.at(-1).push(child);
  }
  return parts;
}

// A formula as MathML on a line of its own (in display style, left-aligned as
// block math is not), hidden from screen readers, which read its Czech words instead.
function formulaNode({ math, spoken }) {
  const holder = document.createElement("span");
  holder.className = "formula";
  for (const part of links(math)) {
    const node = document.createElementNS(MATHML, "math");
    node.setAttribute("displaystyle", "true");
    node.setAttribute("aria-hidden", "true");
    node.append(mathElement(["mrow", ...part]));
    holder.append(node);
  }
  holder.append(Object.assign(document.createElement("span"), { className: "spoken", textContent: spoken }));
  return holder;
}

export class StepsPanel {
  constructor({ body, digits }) {
    this.body = body;
    this.digits = digits;
    digits.addEventListener("change", () => this.draw());
    new ResizeObserver(() => this.scrollable()).observe(body);
    this.clear();
  }

  // A formula wider than the panel scrolls; a keyboard reaches it to scroll it.
  scrollable() {
    for (const formula of this.body.querySelectorAll(".formula")) {
      if (formula.scrollWidth > formula.clientWidth) formula.tabIndex = 0;
      else formula.removeAttribute("tabindex");
    }
  }

  clear() {
    this.equations = [];
    this.shown = 0;
    this.digits.disabled = true;
    const waiting = Object.assign(document.createElement("p"), { textContent: "Postup se zobrazí, až program obě rovnice vyřeší." });
    this.body.replaceChildren(waiting);
  }

  solved(equations) {
    this.equations = equations;
    this.digits.disabled = false;
    this.follow(0);
  }

  follow(index) {
    if (this.equations.length === 0) return;
    this.shown = index;
    this.draw();
  }

  draw() {
    if (this.equations.length === 0) return;
    const { title, sections } = stepsOf(this.equations[this.shown], this.digits.checked ? ALL_DIGITS : DIGITS);
    const nodes = [Object.assign(document.createElement("h2"), { textContent: title })];
    for (const { heading, paragraphs } of sections) {
      nodes.push(Object.assign(document.createElement("h3"), { textContent: heading }));
      for (const paragraph of paragraphs) {
        const node = document.createElement("p");
        node.append(...paragraph.map((piece) => (typeof piece === "string" ? piece : formulaNode(piece))));
        nodes.push(node);
      }
    }
    this.body.replaceChildren(...nodes);
    this.scrollable();
  }
}
