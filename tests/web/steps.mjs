// The Postup panel's steps under Node.js, from the records the program's own
// page channel makes (page_records.cpp, the solver's notes): one equation for
// each path and kind, the Czech words for what the solver did, the numbers
// put in, the dialogue's roots among them, all 17 digits on the switch, and a
// Czech reading of every formula.
//
//   node steps.mjs COMMAND ...     COMMAND runs page_records.cpp
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { test } from "node:test";
import { superscript, writtenWith } from "../../web/src/numbers.js";
import { equationsFrom } from "../../web/src/record.js";
import { ALL_DIGITS, czechNumber, plainText, spoken, stepsOf, typesetEquation } from "../../web/src/steps.js";

const [command, ...commandArguments] = process.argv.slice(2);

// Each row: the coefficients as typed, and what its steps must say (plain
// text, formulas by their characters), and must not.
const ROWS = [
  { typed: "0 0 0", says: ["Koeficienty a, b i c jsou nulové", "0=0", "každé reálné číslo je řešením"],
    never: ["Diskriminant", "tvar", "Zkouška"] },
  { typed: "0 0 5", says: ["5=0", "rovnice nemá řešení"], never: ["Diskriminant", "Vrcholový tvar", "Zkouška"] },
  { typed: "0 2 -4", says: ["lineární rovnice", "x1=(−c) / (b)=(−(-4)) / (2)=2", "b(x−x1)=2(x−2)",
    "p(x₁) = 0: kořen rovnici vyhovuje."], never: ["jen přibližně", "Diskriminant", "Vrcholový tvar", "Vietovy", "p(x₂)"] },
  { typed: "1 -3 2", says: ["D=b^2−4ac=(-3)^2−4·1·2=1", "D > 0: rovnice má dva různé reálné kořeny",
    "Kořen x₁ program spočítal podle tohoto vzorce se znaménkem +", "x1=(−b+√(D)) / (2a)=(−(-3)+√(1)) / (2·1)=2",
    "Kořen x₂ spočítal z Vietova vztahu", "x2=(2c) / (−b+√(D))=(2·2) / (−(-3)+√(1))=1",
    "Program rovnici vynásobil 2⁻¹ a počítal s rovnicí", "0.5x^2−1.5x+1=0 Násobení",
    "Násobení mocninou dvou je v číslech double přesné", "1(x−1.5)^2−0.25", "1(x−2)(x−1)", "x1+x2=3", "x1·x2=2",
    "p(x₂) = 0"], never: ["Školní vzorec", "Její kořeny y"] },
  { typed: "1 3 2", says: ["Kořen x₂ program spočítal podle tohoto vzorce se znaménkem −", "Kořen x₁ spočítal z Vietova vztahu"] },
  { typed: "-1 0 4", says: ["Protože b = 0, nic se neodečítá", "x1=-2,x2=2", "dosadil x = 2¹·y", "-1y^2+0y+1=0"] },
  { typed: "2 1 -8", says: ["1y^2+0.25y−1=0"] },
  { typed: "2 0 0", says: ["1x^2+0x+0=0"] },
  { typed: "0.25 1 1", says: ["Program dosadil x = 2¹·y a počítal s rovnicí", "Její kořeny y nakonec vynásobil 2¹."] },
  { typed: "1 2 1", says: ["D=b^2−4ac=2^2−4·1·1=0", "D = 0: rovnice má jeden dvojnásobný kořen",
    "x1=(−b) / (2a)=(−2) / (2·1)=-1", "a(x−x0)^2+y0=1(x+1)^2+0", "a(x−x1)^2=1(x+1)^2", "x1+x1=-2", "x1·x1=1"], never: ["Úprava rozsahu", "p(x₂)"] },
  { typed: "1 2 5", says: ["D=b^2−4ac=2^2−4·1·5=-16", "D < 0: v oboru reálných čísel rovnice nemá řešení",
    "komplexně sdružené kořeny", "=-1±2·i", "imaginární √(−D)/2a.", "=1(x+1)^2+4", "2·Re=-2", "Re^2+Im^2=5", "vynásobený 2²"],
  never: ["Součinový tvar", "p(x"] },
  { typed: "-1 -2 -5", says: ["=-1±2·i", "a < 0, proto je podíl záporný"] },
  { typed: "1 1e200 1", says: ["Člen b² je více než 2¹⁰⁹krát větší než 4ac", "Program D nepočítá", "D > 0: rovnice má dva",
    "p(x₂) = 1, proti největšímu členu, který leží mimo rozsah čísel double.", "x1=(−c) / (b)=(−1) / (1e+200)=-1e-200",
    "x2=(−b) / (a)=(−1e+200) / (1)=-1e+200",
    "=-1e-200 x2=", "(1e+200)^2", "by dal x₁ = inf, x₂ = -inf",
    "Mezivýsledek by tam vyšel mimo rozsah čísel double: přetekl by"] },
  { typed: "1 -1e9 1", says: ["by dal x₁ = 1e+09, x₂ = 0; program dal x₁ = 1e+09, x₂ = 1e-09. Odečtením dvou skoro stejných čísel",
    "p(x₁) = 1, proti největšímu členu o velikosti 1e+18.", "splní jen přibližně"] },
  // (1, 2^1023, 5·2^−52): −c/b is 2.5 units of the smallest subnormal.
  { typed: "1 8.98846567431158e307 1.1102230246251565e-15",
    says: ["Podíl pro x₁ vyšel přesně v polovině", "směrem od nuly", "x1=(−c) / (b)"] },
  // (2^962, 2, 5·2^−1074): the same tie from the scaled formula's 2c / sum.
  { typed: "3.89812560456e289 2 2.5e-323", says: ["dosadil x = 2⁻¹⁰¹⁷·y, rovnici vynásobil 2¹⁰⁷²", "Podíl pro x₁ vyšel",
    "směrem od nuly", "D=b^2−4ac=2^2−4·3.89813e+289·2.47033e-323=4", "vynásobený 2⁻¹¹⁰",
    "1y^2+7.20576e+16·y+1.25=0"] },
  // (2^1000, 2^1001, 2^1000): b² and 4ac overflow in the textbook formula.
  { typed: "1.0715086071862673e301 2.1430172143725346e301 1.0715086071862673e301",
    says: ["vynásobil 2⁻¹⁰⁰⁰", "1x^2+2x+1=0", "by dal x₁,₂ = -1 ± nan·i; program dal x₁ = -1"] },
  { typed: "1 -0 -0", says: ["Dvojnásobný kořen", "=0"] },
  { typed: "1 -1e300 1", says: ["x1=(−b) / (a)=(−(-1e+300)) / (1)=1e+300", "x2=(−c) / (b)=(−1) / (-1e+300)=1e-300",
    "=1e+300 x2="] },
  // The textbook formula: a D of the other sign where b² and 4ac underflow, a
  // root lost to cancellation beside one beyond the range, the last digit.
  { typed: "1e-200 1e-200 1e-200",
    says: ["by dal x₁ = -0.5; program dal x₁,₂ = -0.5 ± 0.866025·i. Mezivýsledek by tam vyšel mimo rozsah"] },
  { typed: "4.9e-324 1 1", says: ["by dal x₁ = 0, x₂ = -inf; program dal x₁ = -1, x₂ = -inf. Odečtením dvou skoro stejných čísel"] },
  { typed: "1 -1 -1", says: ["by dal x₁ = 1.61803, x₂ = -0.618034; program dal x₁ = 1.61803, x₂ = -0.618034. Liší se jen zaokrouhlením"] },
  // Ties in x2, toward zero, and at the root itself.
  { typed: "-5.486124068793689e303 0.00011693996898650718 4.8e-322", says: ["Podíl pro x₂ vyšel", "směrem k nule"] },
  { typed: "8.98846567431158e307 0.9683183096485084 -2.295567959501625e-308", says: ["Ta polovina je sama přesným kořenem"] },
  // Rescaled with m + k = 0, where D needs no factor, and with m = k.
  { typed: "4 1 0.25", says: ["dosadil x = 2⁻²·y, rovnici vynásobil 2²"], never: ["Diskriminant výše"] },
  { typed: "8 1 2", says: ["vynásobený 2⁴"] },
];

function records(rows) {
  const lines = execFileSync(command, [...commandArguments], { input: rows.map((row) => row.typed).join("\n") + "\n",
    encoding: "utf8" }).split("\n");
  return rows.map((row, index) => {
    const numbers = lines[2 * index].split(" ").map((text) => (text.includes("nan") ? NaN : Number(text.replace("inf", "Infinity"))));
    return equationsFrom(numbers, `${lines[2 * index + 1]}\n`)[0];
  });
}

const equations = records(ROWS);
const textOf = ({ title, sections }) => [title, ...sections.flatMap(({ heading, paragraphs }) => [heading, ...paragraphs.map(plainText)])].join("\n");
// Whether a formula in the text gives a number as a result: "=2", not "=2.5" for 2.
const putIn = (text, number) => new RegExp(`=${number.replace(/[.+]/g, "\\$&")}(?![\\d.e])`).test(text);
const formulasOf = ({ sections }) => sections.flatMap(({ paragraphs }) => paragraphs.flat()).filter((piece) => typeof piece !== "string");

test("each path and kind is told in Czech, with the numbers put in; words meet words only in one text", () => {
  for (const [index, row] of ROWS.entries()) {
    const steps = stepsOf(equations[index]);
    const text = textOf(steps);
    // Two texts side by side would run together on the page, without a space.
    const paragraphs = steps.sections.flatMap((section) => section.paragraphs);
    assert.ok(paragraphs.every((paragraph) => paragraph.every((piece, at) => typeof piece !== "string" || typeof paragraph[at + 1] !== "string")),
      `${row.typed}: two texts side by side`);
    for (const words of row.says) assert.ok(text.includes(words), `${row.typed}: "${words}" in\n${text}`);
    for (const words of row.never ?? []) assert.ok(!text.includes(words), `${row.typed}: no "${words}" in\n${text}`);
  }
});

test("the roots are the dialogue's, with six digits, and the record's exactly with all 17", () => {
  for (const equation of equations) {
    const real = { Linear: 1, DoubleRoot: 1, TwoRealRoots: 2 }[equation.kind] ?? 0;
    const six = textOf(stepsOf(equation));
    for (const root of equation.roots.slice(0, real)) assert.ok(putIn(six, root), `${equation.text}: ${root} in\n${six}`);
    const all = textOf(stepsOf(equation, ALL_DIGITS));
    for (const x of [equation.x1, equation.x2].slice(0, real)) {
      const text = writtenWith(x, ALL_DIGITS);
      assert.ok(Number(text) === x || !Number.isFinite(x), text);
      assert.ok(putIn(all, text), `${equation.text}: ${text} in\n${all}`);
    }
  }
});

// MathML Core's elements the steps use, and how many children each has (null: any).
const ELEMENTS = { mrow: null, msqrt: null, msup: 2, msub: 2, mfrac: 2, mi: 1, mn: 1, mo: 1, mtext: 1 };

function treeFaults([name, ...children]) {
  if (!(name in ELEMENTS)) return [`<${name}>`];
  const leaf = ELEMENTS[name] === 1;
  if (leaf) return typeof children[0] === "string" && children[0].trim().length > 0 && children.length === 1 ? [] : [`<${name}> ${children}`];
  if (ELEMENTS[name] !== null && children.length !== ELEMENTS[name]) return [`<${name}> of ${children.length}`];
  return children.flatMap((child) => (Array.isArray(child) ? treeFaults(child) : [`<${name}> holds "${child}"`]));
}

test("the steps are well formed at both digit counts: headings, whole sentences, MathML Core trees, readings", () => {
  for (const [index, row] of ROWS.entries()) {
    for (const digits of [6, ALL_DIGITS]) {
      const { title, sections } = stepsOf(equations[index], digits);
      const faults = [];
      if (!title) faults.push("no title");
      for (const { heading, paragraphs } of sections) {
        if (!heading) faults.push("a section without a heading");
        if (paragraphs.length === 0) faults.push(`${heading}: empty`);
        for (const paragraph of paragraphs) {
          if (paragraph.length === 0) faults.push(`${heading}: an empty paragraph`);
          for (const [at, piece] of paragraph.entries()) {
            if (typeof piece === "string") {
              if (piece.trim() !== piece || piece.length === 0 || /\s\s/.test(piece)) faults.push(`"${piece}" spaced`);
              // Sentences that run together, and a last text that does not end one.
              if (/[^\s\d]\.[^\s\d,;)]/u.test(piece)) faults.push(`"${piece}" runs on`);
              if (at === paragraph.length - 1 && !piece.endsWith(".")) faults.push(`"${piece}" ends no sentence`);
            } else {
              faults.push(...treeFaults(piece.math));
              if (piece.spoken.trim() !== piece.spoken || /\s\s|undefined/.test(piece.spoken)) faults.push(`reading "${piece.spoken}"`);
            }
          }
        }
      }
      assert.deepEqual(faults, [], `${row.typed} with ${digits} digits`);
    }
  }
});

test("a formula's reading says numbers, powers, fractions and roots in Czech; exponents in the text are raised", () => {
  assert.equal(superscript(-1234567890), "⁻¹²³⁴⁵⁶⁷⁸⁹⁰");
  for (const [tree, words] of [
    [["mn", "inf"], "nekonečno"], [["mn", "-inf"], "minus nekonečno"], [["mn", "nan"], "není číslo"],
    [["mn", "-2.5"], "minus 2,5"], [["mn", "1e+300"], "1 krát deset na 300"], [["mn", "-4.9e-05"], "minus 4,9 krát deset na minus 5"],
    [["msub", ["mi", "x"], ["mn", "1"]], "x jedna"], [["msub", ["mi", "x"], ["mn", "1,2"]], "x jedna, dva"],
    [["msub", ["mi", "y"], ["mn", "0"]], "y nula"], [["msup", ["mi", "y"], ["mn", "3"]], "y na 3"],
    [["mfrac", ["mi", "c"], ["mi", "a"]], "zlomek c lomeno a, konec zlomku"],
    [["msqrt", ["mn", "4"], ["mo", "−"], ["mi", "D"]], "odmocnina z 4 minus D, konec odmocniny"],
    [["mrow", ["mo", "("], ["mo", "≈"], ["mo", "<"], ["mo", ">"], ["mo", "≠"], ["mo", ")"]],
      "závorka je přibližně je menší než je větší než není rovno konec závorky"],
    [["mrow", ["mi", "x"], ["mtext", ";\u2003"], ["mo", "±"], ["mo", "+"], ["mo", "·"]], "x ; plus minus plus krát"],
  ]) assert.equal(spoken(tree), words, JSON.stringify(tree));
});

test("every formula has a Czech reading, numbers and operators in words", () => {
  const [first] = formulasOf(stepsOf(equations[ROWS.findIndex((row) => row.typed === "1 -3 2")]));
  assert.equal(first.spoken, "D rovná se b na druhou minus 4 a c rovná se závorka minus 3 konec závorky na druhou minus 4 krát 1 " +
    "krát 2 rovná se 1");
  assert.equal(spoken(["mrow", ["mn", "1e-09"], ["mo", "≈"], ["mn", "2.5"]]), "1 krát deset na minus 9 je přibližně 2,5");
  for (const equation of equations) {
    for (const { spoken: words } of formulasOf(stepsOf(equation))) {
      assert.ok(words.length > 0 && !/undefined|[=^·±√]/.test(words), `${equation.text}: "${words}"`);
    }
  }
});

test("the panel's title sets the equation as a textbook does: no coefficient 1, no zero term, minus signs, decimal commas", () => {
  for (const [[a, b, c], typeset] of [
    [[1, -5, 6], "x² − 5x + 6 = 0"], [[1, -4, 0], "x² − 4x = 0"], [[1, 0, -4], "x² − 4 = 0"], [[1, 0, 4], "x² + 4 = 0"],
    [[1, -6, 9], "x² − 6x + 9 = 0"], [[2, 4, 2], "2x² + 4x + 2 = 0"], [[0, 2, -4], "2x − 4 = 0"], [[0, 0, 0], "0 = 0"],
    [[0, 0, 5], "5 = 0"], [[-1, 1, -0], "−x² + x = 0"], [[0.1, 0.6, 0.9], "0,1x² + 0,6x + 0,9 = 0"],
    [[-0, -0, -1], "−1 = 0"], [[2.5e-7, -1, 1e20], "2,5×10⁻⁷x² − x + 1×10²⁰ = 0"],
  ]) assert.equal(typesetEquation({ a, b, c }), typeset, `${a} ${b} ${c}`);
  assert.equal(czechNumber("-0"), "0");
  assert.equal(czechNumber("-1.5e+300"), "−1,5×10³⁰⁰");
});
