// The way to an equation's solution, in Czech, as a school text sets it out
// (the kind, D with the numbers put in, the roots, the vertex and factored
// forms, the check by substitution and by Vieta's formulas), then the
// computer's way only where it changes something, from what the program's
// solver noted as it solved it (record.js). Every number the school way
// shows is its exact value on the stored coefficients (exact.js), rounded
// once to the digits shown; the roots are the solver's. Formulas are trees of
// MathML Core elements (["mrow", …children], leaves ["mn", text]), each with
// its Czech reading. Nothing here needs a page: the tests run it under Node.js.
import { DOMINANT_B_EXPONENT_GAP, WRITTEN_NUMBER_DIGITS as DIGITS } from "./facts.js";
import { ZERO, decimalOf, difference, equal, exactOf, exactText, integer, isZero, magnitude, negated, product, quotient,
  rationalRoot, sign, sum } from "./exact.js";
import { czechNumber, superscript, typesetEquation } from "./numbers.js";

export const ALL_DIGITS = 17;

// Formula trees.
const mi = (name) => ["mi", name];
const mo = (operator) => ["mo", operator];
const mn = (text) => ["mn", text];
const row = (...children) => ["mrow", ...children];
const sup = (base, power) => ["msup", base, power];
const sub = (base, index) => ["msub", base, index];
const frac = (numerator, denominator) => ["mfrac", numerator, denominator];
const root = (radicand) => ["msqrt", radicand];
const x = (index) => sub(mi("x"), mn(String(index)));
const bracketed = (...children) => row(mo("("), ...children, mo(")"));
const MINUS = "\u2212";
const APPROXIMATELY = "\u2250";

// Spoken Czech of a formula, for a screen reader.
const OPERATORS = { ",": ",", "=": "rovná se", [APPROXIMATELY]: "se přibližně rovná", [MINUS]: "minus", "+": "plus",
  "±": "plus minus", "·": "krát", "(": "závorka", ")": "konec závorky", ">": "je větší než", "<": "je menší než",
  "≠": "není rovno" };

const INDEX_WORDS = { 0: "nula", 1: "jedna", 2: "dva", "1,2": "jedna, dva" };
const FROM_SUPERSCRIPT = Object.fromEntries([..."⁻⁰¹²³⁴⁵⁶⁷⁸⁹"].map((raised, index) => [raised, "-0123456789"[index]]));

// A number as the panel writes it (−2,5; 1×10⁻⁷), said.
function spokenNumber(text) {
  const [mantissa, exponent] = text.split("×10");
  const said = (part) => part.replace(/^[-\u2212]/, "minus ");
  if (exponent === undefined) return said(mantissa);
  const power = [...exponent].map((raised) => FROM_SUPERSCRIPT[raised]).join("");
  return `${said(mantissa)} krát deset na ${said(power)}`;
}

export function spoken(tree) {
  const [name, ...children] = tree;
  const of = (child) => spoken(child);
  switch (name) {
    case "mn": return spokenNumber(children[0]);
    case "mi": return children[0];
    case "mtext": return children[0].trim();
    case "mo": return OPERATORS[children[0]] ?? children[0];
    case "msup": return children[1][1] === "2" ? `${of(children[0])} na druhou` : `${of(children[0])} na ${of(children[1])}`;
    case "mfrac": return `zlomek ${of(children[0])} lomeno ${of(children[1])}, konec zlomku`;
    // An index is said as a name, not as a number: x₁,₂ is "x jedna, dva", not "x jedna celá dva".
    case "msub": return `${of(children[0])} ${INDEX_WORDS[children[1][1]] ?? of(children[1])}`;
    case "msqrt": return `odmocnina z ${children.map(of).join(" ")}, konec odmocniny`;
    default: return children.map(of).join(" ");
  }
}

// A formula piece of a paragraph: its tree and its reading.
const formula = (...children) => {
  const tree = row(...children);
  return { math: tree, spoken: spoken(tree) };
};

const ONE = integer(1);
const TWO = integer(2);
const FOUR = integer(4);
const powerOfTwo = (exponent) => (exponent >= 0 ? integer(2n ** BigInt(exponent)) : quotient(ONE, integer(2n ** BigInt(-exponent))));

// The numbers of one equation, written with `digits` significant digits: 6
// as the dialogue writes them, or all 17.
function numbering(digits) {
  const text = (value) => czechNumber(exactText(value, digits));
  const number = (value) => mn(text(value));
  // A negative number, or one with a power of ten, in brackets where it follows an operator or is raised to a power.
  const inBrackets = (value) => (sign(value) < 0 || text(value).includes("×") ? bracketed(number(value)) : number(value));
  return { digits, text, number, inBrackets, double: (value) => text(exactOf(value)) };
}

// Terms joined with their signs folded in, as a textbook writes a sum:
// each term a coefficient and the factors it multiplies (after a "·" where
// `dot`, as between numbers); a coefficient 1 before a factor is left out,
// a zero term too, and nothing left is 0.
function joined(terms, n) {
  const children = [];
  for (const { value, factors = [], dot = false } of terms) {
    if (isZero(value)) continue;
    const negative = sign(value) < 0;
    const size = magnitude(value);
    const body = factors.length > 0 && equal(size, ONE) ? factors : [n.number(size), ...(dot && factors.length > 0 ? [mo("·")] : []), ...factors];
    // A leading minus in a row of its own, which makes it a prefix operator, set close to what it negates.
    if (children.length === 0) children.push(...(negative ? [row(mo(MINUS), ...body)] : body));
    else children.push(mo(negative ? MINUS : "+"), ...body);
  }
  return children.length > 0 ? children : [mn("0")];
}

// x − v with v's sign folded in (x − 2, x + 2, x for v = 0).
const shifted = (v, n) => joined([{ value: ONE, factors: [mi("x")] }, { value: negated(v) }], n);

// A complex number p + qi as a textbook writes it: −1 + 2i, 2i, −i.
const complex = (p, q, n) => joined([{ value: p }, { value: q, factors: [mi("i")] }], n);
// p + qi where it follows an operator or is raised to a power: in brackets
// unless it is i alone ((2i)² is not 2i²).
const complexFactor = (p, q, n) => (isZero(p) && equal(q, ONE) ? complex(p, q, n) : [bracketed(...complex(p, q, n))]);
// q·i for q > 0, as a textbook writes it: 2i, and i alone for 1.
const timesI = (q, n) => joined([{ value: q, factors: [mi("i")] }], n);

// The coefficients' and the solver's values, exactly.
function exactValues(equation) {
  const [a, b, c] = [equation.a, equation.b, equation.c].map(exactOf);
  const discriminant = difference(product(b, b), product(FOUR, product(a, c)));
  return { a, b, c, discriminant };
}

// The polynomial's value at a real x or at p + qi, exactly: its terms and their sum, the real and the imaginary part.
function valueAt({ a, b, c }, p, q = ZERO) {
  const square = { re: difference(product(p, p), product(q, q)), im: product(TWO, product(p, q)) };
  const terms = [{ re: product(a, square.re), im: product(a, square.im) }, { re: product(b, p), im: product(b, q) }, { re: c, im: ZERO }];
  return { terms, re: terms.reduce((total, term) => sum(total, term.re), ZERO), im: terms.reduce((total, term) => sum(total, term.im), ZERO) };
}

const named = (index) => ["x₁", "x₂"][index];
const BEYOND = "leží mimo rozsah čísel, které počítač zapíše";

// A root's last link: "= 3" where the stored root is the exact one, "≐ 2,61803" where it is rounded.
const rootLink = (exactRoot, value, n) => [mo(exactRoot ? "=" : APPROXIMATELY), n.number(exactOf(value))];
const rootLinkOfComplex = (exactRoot, re, im, n) => [mo(exactRoot ? "=" : APPROXIMATELY), ...complex(re, im, n)];

// A root given by a rational expression: its exact value, and, where the
// stored root is not that, what the computer stores.
function rationalRootPieces(index, expression, exactRoot, value, n) {
  const pieces = [formula(x(index + 1), ...expression, mo("="), n.number(exactRoot))];
  if (!Number.isFinite(value)) pieces.push(`Kořen ${named(index)} ${BEYOND}.`);
  else if (n.text(exactOf(value)) !== n.text(exactRoot)) {
    pieces.push(`Počítač ho uloží zaokrouhlený:`, formula(x(index + 1), mo(APPROXIMATELY), n.number(exactOf(value))));
  }
  return pieces;
}

function kindParagraphs(equation, values, n) {
  const { kind } = equation;
  const { a, b, c } = values;
  const left = joined([{ value: a, factors: [sup(mi("x"), mn("2"))] }, { value: b, factors: [mi("x")] }, { value: c }], n);
  if (kind === "AllReals") {
    return [["Koeficienty a, b i c jsou nulové, a tak rovnice zní", formula(mn("0"), mo("="), mn("0")),
      "To platí pro každé x: každé reálné číslo je řešením."]];
  }
  if (kind === "NoSolution") {
    return [["Koeficienty a i b jsou nulové, a tak rovnice zní", formula(n.number(c), mo("="), mn("0")),
      "To neplatí pro žádné x: rovnice nemá řešení."]];
  }
  if (kind === "Linear") {
    const root = quotient(negated(c), b);
    return [["Koeficient a je nulový: je to lineární rovnice:", formula(...left, mo("="), mn("0")),
      "Člen bez x převedeme na druhou stranu a rovnici vydělíme koeficientem u x:",
      formula(...joined([{ value: b, factors: [mi("x")] }], n), mo("="), n.number(negated(c))),
      ...rationalRootPieces(0, [mo("="), frac(row(mo(MINUS), mi("c")), mi("b")), mo("="), frac(n.number(negated(c)), n.number(b))], root,
        equation.x1, n)]];
  }
  const incomplete = isZero(b) && isZero(c) ? " bez lineárního i absolutního členu" : isZero(b) ? " bez lineárního členu (ryze kvadratická)"
    : isZero(c) ? " bez absolutního členu" : "";
  return [[`Koeficient a není nulový: je to kvadratická rovnice${incomplete}:`, formula(...left, mo("="), mn("0"))]];
}

const SIGN_WORDS = {
  TwoRealRoots: "D > 0: rovnice má dva různé reálné kořeny.",
  DoubleRoot: "D = 0: rovnice má jeden dvojnásobný kořen.",
  ComplexRoots: "D < 0: v oboru reálných čísel rovnice nemá řešení; má dva komplexně sdružené kořeny.",
};
const SIGN_OF_KIND = { TwoRealRoots: 1, DoubleRoot: 0, ComplexRoots: -1 };

// D = b² − 4ac with the numbers put in, the two products' values and D's.
function discriminantFormula(values, n) {
  const { a, b, c, discriminant } = values;
  const fourAC = product(FOUR, product(a, c));
  return formula(mi("D"), mo("="), sup(mi("b"), mn("2")), mo(MINUS), mn("4"), mi("a"), mi("c"), mo("="),
    sup(n.inBrackets(b), mn("2")), mo(MINUS), mn("4"), mo("·"), n.inBrackets(a), mo("·"), n.inBrackets(c), mo("="),
    ...joined([{ value: product(b, b) }, { value: negated(fourAC) }], n), mo("="), n.number(discriminant));
}

// D as the solver computed it (in the scaled equation, scaled back exactly), where it did.
function computedDiscriminant(steps) {
  if (steps.discriminant === null || !Number.isFinite(steps.discriminant)) return null;
  return product(exactOf(steps.discriminant), powerOfTwo(-2 * (steps.rootExponent + steps.equationExponent)));
}

// The roots of a complete equation by the formula: x₁,₂ = (−b ± √D)/(2a) with
// the numbers put in, each root, and whether the stored roots are the exact ones.
function formulaParagraphs(equation, values, n) {
  const { kind } = equation;
  const { a, b, discriminant } = values;
  const twoA = product(TWO, a);
  const minusB = negated(b);
  const general = [sub(mi("x"), mn("1,2")), mo("="), frac(row(mo(MINUS), mi("b"), mo("±"), root(mi("D"))), row(mn("2"), mi("a")))];
  if (kind === "DoubleRoot") {
    const half = quotient(minusB, twoA);
    return [["Dvojnásobný kořen je", ...rationalRootPieces(0, [mo("="), sub(mi("x"), mn("2")), mo("="),
      frac(row(mo(MINUS), mi("b")), row(mn("2"), mi("a"))), mo("="), frac(n.number(minusB), n.number(twoA))], half, equation.x1, n)]];
  }
  if (kind === "ComplexRoots") {
    const size = magnitude(discriminant);
    const exactSquareRoot = rationalRoot(size);
    const imaginary = exactSquareRoot === null ? [mi("i"), root(n.number(size))] : timesI(exactSquareRoot, n);
    const paragraph = ["V oboru komplexních čísel je", formula(root(n.number(discriminant)), mo("="), ...imaginary),
      "a kořeny jsou", formula(...general, mo("="), frac(row(n.number(minusB), mo("±"), ...imaginary), n.number(twoA)))];
    if (![equation.x1, equation.x2].every(Number.isFinite)) return [[...paragraph, `Část kořenů ${BEYOND}.`]];
    const [re, im] = [equation.x1, Math.abs(equation.x2)].map(exactOf);
    // The stored parts are the exact ones where 2a·re = −b and (2a·im)² = −D.
    const exactRoots = equal(product(twoA, re), minusB) && equal(product(product(twoA, im), product(twoA, im)), size);
    return [[...paragraph, formula(x(1), ...rootLinkOfComplex(exactRoots, re, im, n), mo(","), x(2),
      ...rootLinkOfComplex(exactRoots, re, negated(im), n))]];
  }
  // The solver's x1 is the root with +√D, its x2 the one with −√D.
  const exactSquareRoot = rationalRoot(discriminant);
  const putIn = [frac(row(n.number(minusB), mo("±"), root(n.number(discriminant))), n.number(twoA))];
  if (exactSquareRoot !== null) putIn.push(mo("="), frac(row(...joined([{ value: minusB }], n), mo("±"), n.number(exactSquareRoot)), n.number(twoA)));
  const paragraph = ["Kořeny dává vzorec", formula(...general, mo("="), ...putIn)];
  for (const index of [0, 1]) {
    const value = [equation.x1, equation.x2][index];
    const operator = index === 0 ? "+" : MINUS;
    if (exactSquareRoot !== null) {
      const numerator = (index === 0 ? sum : difference)(minusB, exactSquareRoot);
      paragraph.push(...rationalRootPieces(index, [mo("="), frac(row(...joined([{ value: minusB }], n), mo(operator),
        n.number(exactSquareRoot)), n.number(twoA)), mo("="), frac(n.number(numerator), n.number(twoA))], quotient(numerator, twoA), value, n));
    } else {
      const link = Number.isFinite(value) ? rootLink(false, value, n) : [];
      paragraph.push(formula(x(index + 1), mo("="), frac(row(...joined([{ value: minusB }], n), mo(operator), root(n.number(discriminant))),
        n.number(twoA)), ...link));
      if (!Number.isFinite(value)) paragraph.push(`Kořen ${named(index)} ${BEYOND}.`);
    }
  }
  return [paragraph];
}

// x² = −c/a, then ±√(−c/a): the equation without a linear term, as schools solve it.
function pureQuadraticParagraphs(equation, values, n) {
  const { a, c } = values;
  const right = quotient(negated(c), a);
  const square = formula(sup(mi("x"), mn("2")), mo("="), frac(row(mo(MINUS), mi("c")), mi("a")), mo("="),
    frac(n.number(negated(c)), n.number(a)), mo("="), n.number(right));
  if (isZero(c)) {
    return [["Z rovnice", formula(sup(mi("x"), mn("2")), mo("="), mn("0")), "plyne jediný, dvojnásobný kořen",
      formula(x(1), mo("="), x(2), mo("="), mn("0"))]];
  }
  const exactSquareRoot = rationalRoot(magnitude(right));
  const size = exactSquareRoot === null ? [root(n.number(magnitude(right)))] : [n.number(exactSquareRoot)];
  if (sign(right) < 0) {
    const stored = Number.isFinite(equation.x2) ? exactOf(Math.abs(equation.x2)) : null;
    // The stored imaginary part after "≐", where it is not the exact root written before it.
    const rounded = stored !== null && !(exactSquareRoot !== null && equal(stored, exactSquareRoot));
    const imaginary = exactSquareRoot === null ? [...size, mi("i")] : timesI(exactSquareRoot, n);
    return [["Rovnici upravíme na", square, "Druhá mocnina reálného čísla není záporná, a tak v oboru reálných čísel rovnice nemá řešení. " +
      "V oboru komplexních čísel jsou kořeny", formula(sub(mi("x"), mn("1,2")), mo("="), mo("±"), ...imaginary,
      ...(rounded ? [mo(APPROXIMATELY), mo("±"), ...timesI(stored, n)] : [])),
    ...(stored === null ? [`Jejich imaginární část ${BEYOND}.`] : [])]];
  }
  const paragraph = ["Rovnici upravíme na", square, "a odmocníme:", formula(sub(mi("x"), mn("1,2")), mo("="), mo("±"), ...size)];
  for (const index of [0, 1]) {
    const value = [equation.x1, equation.x2][index];
    if (!Number.isFinite(value)) paragraph.push(`Kořen ${named(index)} ${BEYOND}.`);
    else paragraph.push(formula(x(index + 1), ...rootLink(exactSquareRoot !== null && equal(magnitude(exactOf(value)), exactSquareRoot), value, n)));
  }
  return [paragraph];
}

// x(ax + b) = 0: the equation without an absolute term, as schools solve it.
function factoredOutParagraphs(equation, values, n) {
  const { a, b } = values;
  // b² outweighs 4ac = 0 by far: the solver's −c/b gives the zero root, −b/a the other.
  const zero = equation.steps.forms.indexOf("MinusCOverB");
  const other = 1 - zero;
  const inner = joined([{ value: a, factors: [mi("x")] }, { value: b }], n);
  const zeroRoot = [formula(x(zero + 1), mo("="), mn("0"))];
  const otherRoot = rationalRootPieces(other, [mo("="), frac(row(mo(MINUS), mi("b")), mi("a")), mo("="), frac(n.number(negated(b)), n.number(a))],
    quotient(negated(b), a), [equation.x1, equation.x2][other], n);
  return [["Vytkneme x:", formula(mi("x"), bracketed(...inner), mo("="), mn("0")),
    "Součin je nulový, právě když je nulový některý z činitelů:", ...(zero === 0 ? [...zeroRoot, ...otherRoot] : [...otherRoot, ...zeroRoot])]];
}

function schoolParagraphs(equation, values, n) {
  const { kind } = equation;
  const { a, b, c, discriminant } = values;
  const pure = isZero(b) && (isZero(c) ? kind === "DoubleRoot" : SIGN_OF_KIND[kind] === -sign(quotient(c, a)));
  if (pure) return { discriminant: false, paragraphs: pureQuadraticParagraphs(equation, values, n) };
  const factoredOut = isZero(c) && kind === "TwoRealRoots" &&
    equation.steps.forms.includes("MinusCOverB");
  if (factoredOut) return { discriminant: false, paragraphs: factoredOutParagraphs(equation, values, n) };
  if (sign(discriminant) !== SIGN_OF_KIND[kind]) {
    // The computed D's sign, not the exact one's, decided the kind: the roots as the program gave them.
    const roots = kind === "ComplexRoots" ? [formula(x(1), mo(APPROXIMATELY), ...complex(exactOf(equation.x1), exactOf(Math.abs(equation.x2)), n))]
      : [equation.x1, equation.x2].slice(0, kind === "DoubleRoot" ? 1 : 2).map((value, index) => formula(x(index + 1), mo(APPROXIMATELY),
        n.number(exactOf(value))));
    return { discriminant: true, paragraphs: [["S D, jak ho vyčíslil počítač (viz níže), vyšlo", ...roots]] };
  }
  return { discriminant: true, paragraphs: formulaParagraphs(equation, values, n) };
}

// Where the computed D says another sign or other digits than the exact one.
function computedDiscriminantParagraphs(equation, values, n) {
  const computed = computedDiscriminant(equation.steps);
  if (computed === null) return [];
  // Equal texts have equal signs: only 0 is written 0, and only a negative number with a minus.
  if (n.text(computed) === n.text(values.discriminant)) return [];
  const decided = sign(values.discriminant) === SIGN_OF_KIND[equation.kind] ? "" : ` Druh rovnice program určil podle tohoto D: ${SIGN_WORDS[equation.kind]}`;
  return [["Počítač počítá s čísly o asi 17 platných číslicích a každý součin zaokrouhlí; jemu tak vyšlo",
    formula(mi("D"), mo("="), n.number(computed)), `místo přesné hodnoty ${n.text(values.discriminant)}.${decided}`]];
}

// Where the coefficients as typed are not what the computer stores, and D's
// sign differs with them: from the stored doubles' (the one shown above),
// or from the kind the program found.
function storedParagraphs(equation, values) {
  const typed = ["a", "b", "c"].map((name) => equation[name]);
  const inexact = typed.filter((value) => !equal(exactOf(value), decimalOf(value)));
  if (inexact.length === 0 || !(equation.kind in SIGN_OF_KIND)) return [];
  const [a, b, c] = typed.map(decimalOf);
  const decimal = sign(difference(product(b, b), product(FOUR, product(a, c))));
  const stored = sign(values.discriminant);
  if (decimal === SIGN_OF_KIND[equation.kind] && decimal === stored) return [];
  const [first] = inexact;
  const names = [...new Set(inexact.map((value) => czechNumber(String(value))))];
  const list = names.length === 1 ? names[0] : `${names.slice(0, -1).join("; ")} a ${names.at(-1)}`;
  const signWords = (value) => ({ 1: "D > 0", 0: "D = 0", [-1]: "D < 0" }[value]);
  const kindWords = { 1: " a dva různé reálné kořeny", 0: " a dvojnásobný kořen", [-1]: " a žádný reálný kořen" }[decimal];
  return [[`Počítač ukládá čísla ve dvojkové soustavě s asi 17 platnými číslicemi, a tak ${list} neuloží přesně ` +
    `(${czechNumber(String(first))} uloží jako ${czechNumber(exactText(exactOf(first), 25))}…). S přesně zadanými čísly by ` +
    `vyšlo ${signWords(decimal)}${kindWords}, s uloženými ${signWords(stored)}.`]];
}

const TIE_WORDS = {
  AtTheRoot: "Ta polovina je sama přesným kořenem, a tak ho program zaokrouhlil na sudou poslední číslici, jako to dělá dělení.",
  AwayFromZero: "Program ho zaokrouhlil směrem od nuly, protože tam leží přesný kořen.",
  TowardZero: "Program ho zaokrouhlil směrem k nule, protože tam leží přesný kořen.",
};

function tieParagraphs(equation) {
  return equation.steps.ties.flatMap((tie, index) => (tie === "NoTie" ? [] : [[
    `Podíl pro ${named(index)} vyšel přesně v polovině mezi dvěma sousedními nejmenšími čísly, která počítač zapíše. ${TIE_WORDS[tie]}`]]));
}

// The smallest normal double: below it a double keeps fewer significant digits.
const SMALLEST_NORMAL = 2 ** -1022;
// Where the solver's dominant-b path says b² outweighs 4ac: b² > 2^(G−3)·|4ac|.
const DOMINANCE = `2${superscript(DOMINANT_B_EXPONENT_GAP - 3)}`;

// A solution as the prose says it: no inf or NaN, but what they mean.
function solutionWords(solution, n) {
  const values = solution.kind === "DoubleRoot" ? [solution.x1] : [solution.x1, solution.x2];
  if (values.some(Number.isNaN)) return null;
  const said = (value) => (Number.isFinite(value) ? n.double(value) : "číslo mimo rozsah");
  if (solution.kind === "DoubleRoot") return `x₁ = x₂ = ${said(solution.x1)}`;
  if (solution.kind === "ComplexRoots") {
    const part = (value) => (Number.isFinite(value) ? n.double(value) : "mimo rozsah");
    if (!values.every(Number.isFinite)) return `x₁,₂ s reálnou částí ${part(solution.x1)} a imaginární částí ${part(Math.abs(solution.x2))}`;
    return `x₁,₂ = ${said(solution.x1)} ± ${said(Math.abs(solution.x2))}i`;
  }
  return `x₁ = ${said(solution.x1)}, x₂ = ${said(solution.x2)}`;
}

// "Součin b²", "Součiny b² i 4ac", "Součiny b², 4ac i 2a": a subject of one or more products.
const productsNamed = (names) => (names.length === 1 ? `Součin ${names[0]} by vyšel`
  : `Součiny ${names.slice(0, -1).join(", ")} i ${names.at(-1)} by vyšly`);

// Why the textbook formula, each operation rounded, gives other numbers, told by its own intermediate values.
function textbookReason(equation) {
  const { a, b, c } = equation;
  const square = b * b;
  const fourAC = 4 * a * c;
  const products = [["b²", square, b !== 0], ["4ac", fourAC, a !== 0 && c !== 0], ["2a", 2 * a, true]];
  const over = products.filter(([, value]) => !Number.isFinite(value)).map(([name]) => name);
  if (over.length > 0) {
    return { range: true, words: `${productsNamed(over)} větší, než počítač zapíše (${over.length === 1 ? "přetekl" : "přetekly"} by).` };
  }
  // Where b² and 4ac are normal doubles, the textbook formula's kind is the program's: rounding is monotone, and
  // the program's scaling by powers of two rounds alike. A kind of its own comes from a product's range (the
  // panel's tests hold this).
  const root = Math.sqrt(square - fourAC);
  const cancels = Number.isFinite(root) && Math.abs(-b + (b < 0 ? -root : root)) < Math.abs(b) / 16;
  if (cancels) return { range: false, words: "Ve vzorci by se odečetla dvě skoro stejná čísla, −b a √D, a ztratily by se platné číslice." };
  const under = products.filter(([, value, nonzero]) => nonzero && Math.abs(value) < SMALLEST_NORMAL).map(([name]) => name);
  if (under.length > 0) {
    const small = under.length === 1 ? "malý, že by se zaokrouhlil na nulu nebo by mu" : "malé, že by se zaokrouhlily na nulu nebo by jim";
    return { range: true, words: `${productsNamed(under)} tak ${small} zbylo jen málo platných číslic.` };
  }
  return { range: false, words: "Liší se jen zaokrouhlením v posledních číslicích." };
}

// What the program did instead: the quotients where b dominates, the
// scaling where a product would leave the range (and whether it was exact),
// the other root from Vieta's formula where the formula would cancel.
function programWords(equation, reason) {
  const { path, rootExponent: m, equationExponent: k, scaled, forms } = equation.steps;
  if (path === "DominantB") {
    return ` Program D nepočítá: b² je víc než ${DOMINANCE}krát větší než 4ac, a tak kořeny bere jako podíly −b/a a −c/b, ` +
      "od kterých se liší méně, než počítač rozliší.";
  }
  if (reason.range && (m !== 0 || k !== 0)) {
    const done = [...(m === 0 ? [] : [`dosadil x = 2${superscript(m)}·y`]), ...(k === 0 ? [] : [`rovnici vynásobil 2${superscript(k)}`])];
    const factors = [powerOfTwo(2 * m + k), powerOfTwo(m + k), powerOfTwo(k)];
    const exact = ["a", "b", "c"].every((name, index) => equal(exactOf(scaled[name]), product(exactOf(equation[name]), factors[index])));
    const how = exact ? "Násobení mocninou dvou je přesné, a tak se kořeny nezmění."
      : "Přitom se některý koeficient zaokrouhlil, protože vyšel pod rozsahem, kde počítač zapíše všechny platné číslice.";
    return ` Program proto ${done.join(" a ")}, aby mezivýsledky zůstaly v rozsahu. ${how}`;
  }
  if (!reason.range && forms.includes("TwoCOverSum")) {
    return " Program jeden kořen spočítal podle vzorce tak, aby se −b a ±√D sčítaly, a druhý z Vietova vztahu x₁·x₂ = c/a.";
  }
  return "";
}

// Where the textbook formula computed as it stands gives another result: both, why, and what the program did.
function textbookParagraphs(equation, n) {
  const { kind, steps: { textbook } } = equation;
  const [theirs, ours] = [solutionWords(textbook, n), solutionWords(equation, n)];
  // Only where the difference shows in the digits written.
  if (textbook.kind === kind && theirs === ours) return [];
  const reason = textbookReason(equation);
  return [[`Kdyby počítač počítal přímo podle vzorce, každou operaci zaokrouhlenou, ${theirs === null ? "nevyšlo by mu číslo" : `vyšlo by ${theirs}`}; ` +
    `program dal ${ours}. ${reason.words}${programWords(equation, reason)}`]];
}

function formParagraphs(equation, values, n) {
  const { kind } = equation;
  const { a, b, c } = values;
  const paragraphs = [];
  const roots = [equation.x1, equation.x2];
  if (kind in SIGN_OF_KIND) {
    const x0 = quotient(negated(b), product(TWO, a));
    const y0 = difference(c, quotient(product(b, b), product(FOUR, a)));
    const square = isZero(x0) ? sup(mi("x"), mn("2")) : sup(bracketed(...shifted(x0, n)), mn("2"));
    paragraphs.push(["Vrcholový tvar:", formula(mi("a"), sup(bracketed(mi("x"), mo(MINUS), sub(mi("x"), mn("0"))), mn("2")), mo("+"),
      sub(mi("y"), mn("0")), mo("="), ...joined([{ value: a, factors: [square] }, { value: y0 }], n)),
    "Vrchol paraboly je", formula(mi("V"), mo("="), mo("["), n.number(x0), ["mtext", ";\u2002"], n.number(y0), mo("]"))]);
  }
  const real = { Linear: 1, DoubleRoot: 1, TwoRealRoots: 2 }[kind] ?? 0;
  if (real === 0) return paragraphs;
  if (!roots.slice(0, real).every(Number.isFinite)) {
    paragraphs.push([`Součinový tvar se s kořenem, který ${BEYOND}, napsat nedá.`]);
    return paragraphs;
  }
  const exactRoots = roots.slice(0, real).every((value) => isExactRoot(values, value));
  const factor = (value) => (value === 0 ? mi("x") : bracketed(...shifted(exactOf(value), n)));
  const leading = kind === "Linear" ? b : a;
  // x itself first, as in x(x − 4).
  const factors = kind === "TwoRealRoots" ? (roots[1] === 0 ? [factor(roots[1]), factor(roots[0])] : [factor(roots[0]), factor(roots[1])])
    : kind === "DoubleRoot" ? [sup(factor(roots[0]), mn("2"))] : [factor(roots[0])];
  const general = kind === "TwoRealRoots" ? [mi("a"), bracketed(mi("x"), mo(MINUS), x(1)), bracketed(mi("x"), mo(MINUS), x(2))]
    : kind === "DoubleRoot" ? [mi("a"), sup(bracketed(mi("x"), mo(MINUS), x(1)), mn("2"))] : [mi("b"), bracketed(mi("x"), mo(MINUS), x(1))];
  paragraphs.push(["Součinový tvar:", formula(...general, mo(exactRoots ? "=" : APPROXIMATELY), ...joined([{ value: leading, factors }], n)),
    ...(exactRoots ? [] : ["s kořeny zaokrouhlenými tak, jak je počítač uloží."])]);
  return paragraphs;
}

const isExactRoot = (values, value) => {
  const at = valueAt(values, exactOf(value));
  return isZero(at.re);
};

// L(x) = a·x² + b·x + c with x put in, its terms' values and their sum, beside P = 0.
function substitution(values, p, q, n) {
  const { a, b, c } = values;
  const complexRoot = q !== null;
  const shown = complexRoot ? row(...complexFactor(p, q, n)) : n.inBrackets(p);
  const at = valueAt(values, p, q ?? ZERO);
  const valueText = complexRoot ? complex(at.re, at.im, n) : [n.number(at.re)];
  const putIn = joined([{ value: a, factors: [sup(shown, mn("2"))], dot: true }, { value: b, factors: [shown], dot: true }, { value: c }], n);
  // The terms' values: a real or imaginary one with its sign folded in, one of both parts in brackets.
  const sumOfTerms = [];
  for (const term of at.terms.filter((each) => !(isZero(each.re) && isZero(each.im)))) {
    const both = !isZero(term.re) && !isZero(term.im);
    const shownTerm = both ? [bracketed(...complex(term.re, term.im, n))] : complex(term.re, term.im, n);
    // After another term, a negative one's minus joins them: 4 − 4, not 4 + −4.
    const [first, ...rest] = shownTerm;
    const negative = !both && first[0] === "mrow" && first[1][1] === MINUS;
    if (sumOfTerms.length > 0 && negative) sumOfTerms.push(mo(MINUS), ...first.slice(2), ...rest);
    else sumOfTerms.push(...(sumOfTerms.length > 0 ? [mo("+")] : []), ...shownTerm);
  }
  if (sumOfTerms.length === 0) sumOfTerms.push(mn("0"));
  const zero = isZero(at.re) && isZero(at.im);
  const argument = bracketed(...(complexRoot ? complex(p, q, n) : [n.number(p)]));
  return {
    zero,
    pieces: [formula(mi("L"), argument, mo("="), ...putIn, mo("="), ...sumOfTerms, mo("="), ...valueText,
      ...(zero ? [mo("="), mi("P"), argument] : []))],
  };
}

function checkParagraphs(equation, values, n) {
  const { kind } = equation;
  const { a, b, c } = values;
  const roots = [equation.x1, equation.x2];
  const paragraphs = [];
  const real = { Linear: 1, DoubleRoot: 1, TwoRealRoots: 2 }[kind] ?? 0;
  if (real === 0 && kind !== "ComplexRoots") return paragraphs;
  const complexRoots = kind === "ComplexRoots";
  if (complexRoots && !roots.every(Number.isFinite)) return [[`Zkoušku s kořeny, jejichž část ${BEYOND}, udělat nejde.`]];
  const finite = roots.slice(0, real).filter(Number.isFinite);
  // A complex pair as its real part p and imaginary parts ±q.
  const conjugates = complexRoots ? [1, -1].map((side) => ({ p: exactOf(roots[0]), q: exactOf(side * Math.abs(roots[1])) })) : [];
  const checks = complexRoots ? conjugates.map(({ p, q }) => substitution(values, p, q, n))
    : finite.map((value) => substitution(values, exactOf(value), null, n));
  if (checks.length === 0) return [[`Zkoušku s kořenem, který ${BEYOND}, udělat nejde.`]];
  const rounded = checks.filter((check) => !check.zero).length;
  const verdict = [checks.length === 1 ? "Kořen rovnici vyhovuje." : "Oba kořeny rovnici vyhovují.",
    "Kořen, který počítač uloží, je zaokrouhlený, a tak levá strana vyjde jen skoro nula.",
    "Kořeny, které počítač uloží, jsou zaokrouhlené, a tak levá strana vyjde jen skoro nula."][rounded];
  paragraphs.push(["Zkouška dosazením do levé strany L a pravé strany P = 0:", ...checks.flatMap((check) => check.pieces), verdict]);
  if (kind === "Linear") return paragraphs;
  if (finite.length < real) {
    paragraphs.push([`Zkoušku s kořenem, který ${BEYOND}, ani Vietovy vztahy udělat nejde.`]);
    return paragraphs;
  }
  const [first, second] = complexRoots ? conjugates
    : [{ p: exactOf(roots[0]), q: ZERO }, { p: exactOf(roots[kind === "DoubleRoot" ? 0 : 1]), q: ZERO }];
  const shown = ({ p, q }) => (isZero(q) ? [n.inBrackets(p)] : complexFactor(p, q, n));
  const total = sum(first.p, second.p);
  const times = difference(product(first.p, second.p), product(first.q, second.q));
  const [minusBOverA, cOverA] = [quotient(negated(b), a), quotient(c, a)];
  const agree = n.text(total) === n.text(minusBOverA) && n.text(times) === n.text(cOverA);
  // x₁ + x₂ = 3 + 2 = 5 = −b/a = 5/1: "=" between the two where they are equal, else a comma.
  const beside = (value, formulaValue, general, putIn) => [n.number(value), mo(equal(value, formulaValue) ? "=" : ","), general, mo("="), putIn,
    ...(equal(value, formulaValue) ? [] : [mo("="), n.number(formulaValue)])];
  paragraphs.push(["Vietovy vztahy:", formula(x(1), mo("+"), x(2), mo("="), ...shown(first), mo("+"), ...shown(second), mo("="),
    ...beside(total, minusBOverA, frac(row(mo(MINUS), mi("b")), mi("a")), frac(n.number(negated(b)), n.number(a)))),
  formula(x(1), mo("·"), x(2), mo("="), ...shown(first), mo("·"), ...shown(second), mo("="),
    ...beside(times, cOverA, frac(mi("c"), mi("a")), frac(n.number(c), n.number(a)))),
  agree ? "Součet i součin kořenů souhlasí." : "Součet a součin kořenů souhlasí jen po zaokrouhlení kořenů."]);
  return paragraphs;
}

// The steps of one equation: { title, sections: [{ heading, paragraphs }] },
// each paragraph a list of texts and formulas ({ math, spoken }), numbers
// with `digits` significant digits (6 as the dialogue writes them, or 17).
export function stepsOf(equation, digits = DIGITS) {
  const n = numbering(digits);
  const values = exactValues(equation);
  const sections = [{ heading: "Druh rovnice", paragraphs: kindParagraphs(equation, values, n) }];
  if (equation.kind in SIGN_OF_KIND) {
    const school = schoolParagraphs(equation, values, n);
    if (school.discriminant) {
      sections.push({ heading: "Diskriminant", paragraphs: [[discriminantFormula(values, n)],
        [SIGN_OF_KIND[equation.kind] === sign(values.discriminant) ? SIGN_WORDS[equation.kind] : "Přesná hodnota D má jiné znaménko, než s jakým počítal počítač (viz níže)."]] });
    }
    sections.push({ heading: "Kořeny", paragraphs: school.paragraphs });
  }
  const forms = formParagraphs(equation, values, n);
  if (forms.length > 0) sections.push({ heading: "Tvary rovnice", paragraphs: forms });
  const check = checkParagraphs(equation, values, n);
  if (check.length > 0) sections.push({ heading: "Zkouška", paragraphs: check });
  const computer = equation.kind in SIGN_OF_KIND
    ? [...storedParagraphs(equation, values), ...computedDiscriminantParagraphs(equation, values, n), ...textbookParagraphs(equation, n),
      ...tieParagraphs(equation)]
    : tieParagraphs(equation);
  if (computer.length > 0) sections.push({ heading: "Jak počítal počítač", paragraphs: computer });
  // Texts side by side in a paragraph are one text: on the page they would run together.
  const joinedTexts = (paragraph) => paragraph.reduce((pieces, piece) => (typeof piece === "string" && typeof pieces.at(-1) === "string"
    ? [...pieces.slice(0, -1), `${pieces.at(-1)} ${piece}`] : [...pieces, piece]), []);
  return { title: `Postup pro rovnici č. ${equation.number}: ${typesetEquation(equation)}`,
    sections: sections.map(({ heading, paragraphs }) => ({ heading, paragraphs: paragraphs.map(joinedTexts) })) };
}

// A paragraph as plain text, formulas by their characters: for tests and the saved page.
export const plainText = (paragraph) => paragraph.map((piece) => (typeof piece === "string" ? piece : characters(piece.math))).join(" ");

function characters(tree) {
  const [name, ...children] = tree;
  if (name === "mn" || name === "mi" || name === "mo" || name === "mtext") return children[0];
  const parts = children.map(characters);
  if (name === "mfrac") return `(${parts[0]})/(${parts[1]})`;
  if (name === "msqrt") return `√(${parts.join("")})`;
  if (name === "msup") return `${parts[0]}^${parts[1]}`;
  return parts.join("");
}
