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
import { writtenWith } from "../../web/src/numbers.js";
import { equationsFrom } from "../../web/src/record.js";
import { ALL_DIGITS, plainText, spoken, stepsOf } from "../../web/src/steps.js";

const [command, ...commandArguments] = process.argv.slice(2);

// Each row: the coefficients as typed, and what its steps must say (plain
// text, formulas by their characters), and must not.
const ROWS = [
  { typed: "0 0 0", says: ["Koeficienty a, b i c jsou nulové", "0=0", "každé reálné číslo je řešením"] },
  { typed: "0 0 5", says: ["5=0", "rovnice nemá řešení"] },
  { typed: "0 2 -4", says: ["lineární rovnice", "x1=(−c) / (b)=(−(-4)) / (2)=2", "b(x−x1)=2(x−2)", "p(x₁) = 0"] },
  { typed: "1 -3 2", says: ["D=b^2−4ac=(-3)^2−4·1·2=1", "D > 0: rovnice má dva různé reálné kořeny",
    "Kořen x₁ program spočítal podle tohoto vzorce se znaménkem +", "x1=(−b+√(D)) / (2a)=(−(-3)+√(1)) / (2·1)=2",
    "Kořen x₂ spočítal z Vietova vztahu", "x2=(2c) / (−b+√(D))=(2·2) / (−(-3)+√(1))=1", "vynásobil 2⁻¹",
    "0.5x^2−1.5x+1=0", "1(x−1.5)^2−0.25", "1(x−2)(x−1)", "x1+x2=3", "x1·x2=2"], never: ["Školní vzorec"] },
  { typed: "1 3 2", says: ["Kořen x₂ program spočítal podle tohoto vzorce se znaménkem −", "Kořen x₁ spočítal z Vietova vztahu"] },
  { typed: "-1 0 4", says: ["Protože b = 0, nic se neodečítá", "x1=-2,x2=2", "dosadil x = 2¹·y"] },
  { typed: "1 2 1", says: ["D=b^2−4ac=2^2−4·1·1=0", "D = 0: rovnice má jeden dvojnásobný kořen",
    "x1=(−b) / (2a)=(−2) / (2·1)=-1", "1(x+1)^2"], never: ["Úprava rozsahu"] },
  { typed: "1 2 5", says: ["D=b^2−4ac=2^2−4·1·5=-16", "D < 0: v oboru reálných čísel rovnice nemá řešení",
    "komplexně sdružené kořeny", "=-1±2·i", "2·Re=-2", "Re^2+Im^2=5"], never: ["Součinový tvar", "p(x"] },
  { typed: "-1 -2 -5", says: ["=-1±2·i", "a < 0, proto je podíl záporný"] },
  { typed: "1 1e200 1", says: ["Program D nepočítá", "x1=(−c) / (b)=(−1) / (1e+200)=-1e-200",
    "x2=(−b) / (a)=(−1e+200) / (1)=-1e+200",
    "=-1e-200 x2=", "(1e+200)^2", "by dal x₁ = inf, x₂ = -inf",
    "Mezivýsledek b² nebo 4ac by přetekl"] },
  { typed: "1 -1e9 1", says: ["by dal x₁ = 1e+09, x₂ = 0; program dal x₁ = 1e+09, x₂ = 1e-09. Odečtením dvou skoro stejných čísel"] },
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
  { typed: "1 -1e300 1", says: ["x1=(−b) / (a)=(−(-1e+300)) / (1)=1e+300", "x2=(−c) / (b)=(−1) / (-1e+300)=1e-300"] },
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
