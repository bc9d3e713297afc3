// The way to an equation's solution, in Czech, from what the program's solver
// noted as it solved it (record.js), for the coefficients a person can type
// (finite: the solver's path for inf and NaN is not told): the kind, the
// discriminant with the numbers put in, the form each root came from and
// why, the rescaling, the vertex and factored forms, and the check. Nothing is solved here again;
// the vertex is the plot's. Formulas are trees of MathML Core elements
// (["mrow", …children], leaves ["mn", text]), each with its Czech reading.
// Nothing here needs a page: the tests run it under Node.js.
import { DOMINANT_B_EXPONENT_GAP, WRITTEN_NUMBER_DIGITS as DIGITS } from "./facts.js";
import { superscript, wide, writtenWide, writtenWith } from "./numbers.js";
import { vertex } from "./plot.js";

export const ALL_DIGITS = 17;

// Formula trees.
const mi = (name) => ["mi", name];
const mo = (operator) => ["mo", operator];
const mn = (text) => ["mn", text];
// Between two formulas on one line.
const apart = ["mtext", ";\u2003"];
const row = (...children) => ["mrow", ...children];
const sup = (base, power) => ["msup", base, power];
const sub = (base, index) => ["msub", base, index];
const frac = (numerator, denominator) => ["mfrac", numerator, denominator];
const root = (radicand) => ["msqrt", radicand];
const x = (index) => sub(mi("x"), mn(String(index)));
const bracketed = (...children) => row(mo("("), ...children, mo(")"));

// Spoken Czech of a formula, for a screen reader.
const OPERATORS = { ",": ",", "=": "rovná se", "≈": "je přibližně", "−": "minus", "+": "plus", "±": "plus minus", "·": "krát",
  "(": "závorka", ")": "konec závorky", ">": "je větší než", "<": "je menší než", "≠": "není rovno" };

const INDEX_WORDS = { 0: "nula", 1: "jedna", 2: "dva", "1,2": "jedna, dva" };

function spokenNumber(text) {
  if (text === "inf") return "nekonečno";
  if (text === "-inf") return "minus nekonečno";
  if (text === "nan") return "není číslo";
  const [mantissa, exponent] = text.split("e");
  const said = (part) => part.replace(/^-/, "minus ").replace(/^\+/, "").replace(".", ",");
  return exponent === undefined ? said(mantissa) : `${said(mantissa)} krát deset na ${said(exponent.replace(/^([-+]?)0+(?=\d)/, "$1"))}`;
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

// The numbers of one equation, with six digits as the dialogue writes them or with all 17.
function numbering(digits) {
  const text = (value) => writtenWith(value, digits);
  // A number as a leaf, negative ones in brackets where they follow an operator.
  const number = (value) => mn(text(value));
  const inBrackets = (value) => (text(value).startsWith("-") ? bracketed(number(value)) : number(value));
  // A number raised to a power: in brackets also where it has an exponent of its own.
  const squared = (value) => sup(/^-|e/.test(text(value)) ? bracketed(number(value)) : number(value), mn("2"));
  return { text, number, inBrackets, squared, wideText: (w) => writtenWide(w, digits) };
}

// Where the exponents' gap G says that b dominates, b² > 2^(G−3)·|4ac| (the
// solver's own reasoning, beside its gap).
const DOMINANCE = `2${superscript(DOMINANT_B_EXPONENT_GAP - 3)}`;

// x − v written with v's sign folded in: x − 2, x + 2.
function minus(variable, valueText) {
  return valueText.startsWith("-") ? [variable, mo("+"), mn(valueText.slice(1))] : [variable, mo("−"), mn(valueText)];
}

function kindParagraphs(equation, n) {
  const { kind, b, c } = equation;
  if (kind === "AllReals") {
    return [["Koeficienty a, b i c jsou nulové, a tak rovnice zní", formula(mn("0"), mo("="), mn("0")),
      "To platí pro každé x: každé reálné číslo je řešením."]];
  }
  if (kind === "NoSolution") {
    return [["Koeficienty a i b jsou nulové, a tak rovnice zní", formula(n.number(c), mo("="), mn("0")),
      "To neplatí pro žádné x: rovnice nemá řešení."]];
  }
  if (kind === "Linear") {
    return [["Koeficient a je nulový: je to lineární rovnice b·x + c = 0 s jedním kořenem",
      formula(x(1), mo("="), frac(row(mo("−"), mi("c")), mi("b")), mo("="),
        frac(row(mo("−"), n.inBrackets(c)), n.number(b)), mo("="), n.number(equation.x1))]];
  }
  return [["Koeficient a není nulový: je to kvadratická rovnice. Kolik má reálných kořenů, určuje diskriminant D."]];
}

const SIGN_WORDS = {
  TwoRealRoots: "D > 0: rovnice má dva různé reálné kořeny.",
  DoubleRoot: "D = 0: rovnice má jeden dvojnásobný kořen.",
  ComplexRoots: "D < 0: v oboru reálných čísel rovnice nemá řešení; má dva komplexně sdružené kořeny.",
};

// D of the scaled equation scaled back, as a text: exact where it is in range (powers of two).
function discriminantText(steps, n) {
  const { m, e } = wide(steps.discriminant);
  return n.wideText({ m, e: e - 2 * (steps.rootExponent + steps.equationExponent) });
}

function discriminantParagraphs(equation, n) {
  const { a, b, c, kind, steps } = equation;
  const definition = [mi("D"), mo("="), sup(mi("b"), mn("2")), mo("−"), mn("4"), mi("a"), mi("c")];
  const putIn = [n.squared(b), mo("−"), mn("4"), mo("·"), n.inBrackets(a), mo("·"), n.inBrackets(c)];
  if (steps.path === "DominantB") {
    return [[formula(...definition, mo("="), ...putIn, mo("≈"), sup(mi("b"), mn("2")), mo(">"), mn("0")),
      `Člen b² je více než ${DOMINANCE}krát větší než 4ac, takže D je kladný a √D se od |b| liší méně, než čísla double ` +
      "rozliší. Program D nepočítá (b² by mohlo přetéct) a kořeny bere přímo z podílů −b/a a −c/b."],
    [SIGN_WORDS.TwoRealRoots]];
  }
  const value = discriminantText(steps, n);
  const sign = `${SIGN_WORDS[kind]} Znaménko D program zjistil z hodnoty vyčíslené v číslech double, bez tolerance.`;
  return [[formula(...definition, mo("="), ...putIn, mo("="), mn(value))], [sign]];
}

// Where the textbook formula, as it stands, would give other numbers: both side by side, and why.
function textbookParagraph(equation, n) {
  const { a, b, c, kind, x1, x2, steps: { textbook } } = equation;
  const count = kind === "DoubleRoot" ? 1 : 2;
  const same = textbook.kind === kind && Object.is(textbook.x1, x1) && (count === 1 || Object.is(textbook.x2, x2));
  if (same) return null;
  const said = (solution) => {
    if (solution.kind === "DoubleRoot") return `x₁ = ${n.text(solution.x1)}`;
    if (solution.kind === "ComplexRoots") {
      return `x₁,₂ = ${n.text(solution.x1)} ± ${n.text(Math.abs(solution.x2))}·i`;
    }
    return `x₁ = ${n.text(solution.x1)}, x₂ = ${n.text(solution.x2)}`;
  };
  const program = [x1, x2].slice(0, count);
  const theirs = [textbook.x1, textbook.x2].slice(0, textbook.kind === "DoubleRoot" ? 1 : 2);
  // The textbook's own products, each one double operation as it computes them: where one leaves the
  // range, that is the reason; within it, its D is the solver's and only its subtraction loses digits.
  const [square, product, twoA] = [b * b, 4 * a * c, 2 * a];
  const outOfRange = ![square, product, twoA].every(Number.isFinite) || (b !== 0 && square === 0) || (c !== 0 && product === 0) ||
    (theirs.some((value) => !Number.isFinite(value)) && program.every(Number.isFinite));
  let why = "Liší se jen zaokrouhlením v posledních číslicích.";
  if (outOfRange) {
    why = "Mezivýsledek by tam vyšel mimo rozsah čísel double: přetekl by nebo by se zaokrouhlil na nulu.";
  } else if (program.some((value, index) =>
    Math.abs(value - theirs[index]) > 2 ** -40 * Math.max(Math.abs(value), Math.abs(theirs[index])))) {
    why = "Odečtením dvou skoro stejných čísel by se ztratily platné číslice.";
  }
  return [`Školní vzorec počítaný přímo, krok za krokem, by dal ${said(textbook)}; program dal ${said(equation)}. ${why}`];
}

const TIE_WORDS = {
  AtTheRoot: "Ta polovina je sama přesným kořenem, a tak ho program zaokrouhlil na sudou poslední číslici, jako to dělá dělení.",
  AwayFromZero: "Program ho zaokrouhlil směrem od nuly, protože tam leží přesný kořen.",
  TowardZero: "Program ho zaokrouhlil směrem k nule, protože tam leží přesný kořen.",
};

function tieParagraphs(equation) {
  return equation.steps.ties.flatMap((tie, index) => (tie === "NoTie" ? [] : [[
    `Podíl pro x${index === 0 ? "₁" : "₂"} vyšel přesně v polovině mezi dvěma sousedními nejmenšími (subnormálními) ` +
    `čísly double. ${TIE_WORDS[tie]}`]]));
}

function realRootParagraphs(equation, n) {
  const { a, b, c, steps } = equation;
  const roots = [equation.x1, equation.x2];
  const twoA = row(mn("2"), mo("·"), n.inBrackets(a));
  const minusB = row(mo("−"), n.inBrackets(b));
  const general = ["Kořeny dává vzorec", formula(sub(mi("x"), mn("1,2")), mo("="), frac(row(mo("−"), mi("b"), mo("±"), root(mi("D"))),
    row(mn("2"), mi("a"))))];
  if (steps.path === "DominantB") {
    const large = steps.forms.indexOf("MinusBOverA");
    const small = 1 - large;
    const quotients = [
      formula(x(large + 1), mo("="), frac(row(mo("−"), mi("b")), mi("a")), mo("="), frac(minusB, n.number(a)), mo("="),
        n.number(roots[large])),
      formula(x(small + 1), mo("="), frac(row(mo("−"), mi("c")), mi("b")), mo("="), frac(row(mo("−"), n.inBrackets(c)),
        n.number(b)), mo("="), n.number(roots[small]))];
    if (large === 1) quotients.reverse();
    return [general, ["Při tak velkém b jsou kořeny podíly", ...quotients,
      "Oba program zaokrouhlil tak, jak se zaokrouhlují přesné kořeny."]];
  }
  const d = discriminantText(steps, n);
  if (b === 0) {
    return [general, ["Protože b = 0, nic se neodečítá:", formula(sub(mi("x"), mn("1,2")), mo("="), frac(row(mo("±"), root(mi("D"))),
      row(mn("2"), mi("a"))), mo("="), frac(row(mo("±"), root(mn(d))), twoA)),
    formula(x(1), mo("="), n.number(roots[0]), mo(","), x(2), mo("="), n.number(roots[1]))]];
  }
  const sumIndex = steps.forms.indexOf("SumOverTwoA");
  const other = 1 - sumIndex;
  const sign = b < 0 ? "+" : "−";
  const sum = row(mo("−"), mi("b"), mo(sign), root(mi("D")));
  const named = (index) => (index === 0 ? "x₁" : "x₂");
  return [general, [
    `Kořen ${named(sumIndex)} program spočítal podle tohoto vzorce se znaménkem ${sign}, u kterého mají −b a ${sign}√D ` +
    "stejné znaménko a sčítají se:", formula(x(sumIndex + 1), mo("="), frac(sum, row(mn("2"), mi("a"))), mo("="),
      frac(row(minusB, mo(sign), root(mn(d))), twoA), mo("="), n.number(roots[sumIndex])),
    `Kořen ${named(other)} spočítal z Vietova vztahu x₁·x₂ = c/a, jako podíl 2c a téhož součtu:`,
    formula(x(other + 1), mo("="), frac(row(mn("2"), mi("c")), sum), mo("="), frac(row(mn("2"), mo("·"), n.inBrackets(c)),
      row(minusB, mo(sign), root(mn(d)))), mo("="), n.number(roots[other])),
    "Ve vzorcích pro kořeny se tak nikdy neodečítají dvě skoro stejná čísla, čímž by se ztratily platné číslice."]];
}

function rootParagraphs(equation, n) {
  const { a, b, kind } = equation;
  const half = frac(row(mo("−"), mi("b")), row(mn("2"), mi("a")));
  const halfPutIn = frac(row(mo("−"), n.inBrackets(b)), row(mn("2"), mo("·"), n.inBrackets(a)));
  if (kind === "DoubleRoot") {
    return [["Dvojnásobný kořen je", formula(x(1), mo("="), half, mo("="), halfPutIn, mo("="), n.number(equation.x1))]];
  }
  if (kind === "ComplexRoots") {
    const imaginary = frac(root(row(mo("−"), mi("D"))), row(mn("2"), mi("a")));
    return [["Komplexně sdružené kořeny jsou", formula(sub(mi("x"), mn("1,2")), mo("="), half, mo("±"), imaginary,
      mo("·"), mi("i"), mo("="), n.number(equation.x1), mo("±"), n.number(Math.abs(equation.x2)), mo("·"), mi("i")),
    `Reálná část je −b/2a, imaginární √(−D)/2a${equation.x2 < 0 ? " (a < 0, proto je podíl záporný a píše se jeho velikost)" : ""}.`]];
  }
  return realRootParagraphs(equation, n);
}

function scalingParagraphs(equation, n) {
  const { steps } = equation;
  const m = steps.rootExponent;
  const k = steps.equationExponent;
  // Only the scaled formula scales: elsewhere both exponents are 0.
  if (m === 0 && k === 0) return [];
  const variable = m === 0 ? mi("x") : mi("y");
  // A coefficient with an exponent of its own is set apart from the variable it multiplies.
  const times = (value) => [n.number(value), ...(n.text(value).includes("e") ? [mo("·")] : [])];
  const scaled = formula(...times(steps.scaled.a), sup(variable, mn("2")), mo(steps.scaled.b < 0 ? "−" : "+"),
    ...times(Math.abs(steps.scaled.b)), variable, mo(steps.scaled.c < 0 ? "−" : "+"), mn(n.text(Math.abs(steps.scaled.c))),
    mo("="), mn("0"));
  const exact = "Násobení mocninou dvou je v číslech double přesné, takže kořeny se tím nemění, a b² ani 4ac přitom " +
    "nepřeteče ani nepodteče.";
  const back = m + k === 0 ? "" : ` Diskriminant výše je D této rovnice vynásobený 2${superscript(-2 * (m + k))}.`;
  const done = [...(m === 0 ? [] : [`dosadil x = 2${superscript(m)}·y`]), ...(k === 0 ? [] : [`rovnici vynásobil 2${superscript(k)}`])];
  const rootsBack = m === 0 ? "" : `Její kořeny y nakonec vynásobil 2${superscript(m)}. `;
  return [[`Program ${done.join(", ")} a počítal s rovnicí`, scaled, `${rootsBack}${exact}${back}`]];
}

function formParagraphs(equation, n) {
  const { a, b, kind } = equation;
  const quadratic = kind === "TwoRealRoots" || kind === "DoubleRoot" || kind === "ComplexRoots";
  const paragraphs = [];
  if (quadratic) {
    const top = vertex(equation);
    const [x0, y0] = [n.wideText(top.x), n.wideText(top.y)];
    const shift = y0.startsWith("-") ? [mo("−"), mn(y0.slice(1))] : [mo("+"), mn(y0)];
    paragraphs.push(["Vrcholový tvar:", formula(mi("a"), sup(bracketed(mi("x"), mo("−"), sub(mi("x"), mn("0"))), mn("2")), mo("+"),
      sub(mi("y"), mn("0")), mo("="), n.number(a), sup(bracketed(...minus(mi("x"), x0)), mn("2")), ...shift),
    `Vrchol paraboly je v bodě [${x0}; ${y0}].`]);
  }
  const factor = (value) => bracketed(...minus(mi("x"), n.text(value)));
  if (kind === "TwoRealRoots") {
    paragraphs.push(["Součinový tvar:", formula(mi("a"), bracketed(mi("x"), mo("−"), x(1)), bracketed(mi("x"), mo("−"), x(2)),
      mo("="), n.number(a), factor(equation.x1), factor(equation.x2))]);
  } else if (kind === "DoubleRoot") {
    paragraphs.push(["Součinový tvar:", formula(mi("a"), sup(bracketed(mi("x"), mo("−"), x(1)), mn("2")), mo("="),
      n.number(a), sup(factor(equation.x1), mn("2")))]);
  } else if (kind === "Linear") {
    paragraphs.push(["Součinový tvar:", formula(mi("b"), bracketed(mi("x"), mo("−"), x(1)), mo("="), n.number(b),
      factor(equation.x1))]);
  }
  return paragraphs;
}

function residualText(residual, n, name) {
  const said = `p(${name}) = ${n.text(residual.value)}`;
  if (residual.value === 0) return `${said}: kořen rovnici vyhovuje.`;
  if (!Number.isFinite(residual.largestTerm)) return `${said}, proti největšímu členu, který leží mimo rozsah čísel double.`;
  return `${said}, proti největšímu členu o velikosti ${n.text(residual.largestTerm)}.`;
}

function checkParagraphs(equation, n) {
  const { kind, steps: { check } } = equation;
  const paragraphs = [];
  if (kind === "TwoRealRoots" || kind === "DoubleRoot" || kind === "ComplexRoots") {
    const [sum, product] = kind === "ComplexRoots"
      ? [[mn("2"), mo("·"), mi("Re")], [sup(mi("Re"), mn("2")), mo("+"), sup(mi("Im"), mn("2"))]]
      : [[x(1), mo("+"), x(kind === "DoubleRoot" ? 1 : 2)], [x(1), mo("·"), x(kind === "DoubleRoot" ? 1 : 2)]];
    paragraphs.push(["Vietovy vztahy, součet a součin kořenů:",
      formula(...sum, mo("="), n.number(check.sum), apart, frac(row(mo("−"), mi("b")), mi("a")), mo("="), n.number(check.minusBOverA)),
      formula(...product, mo("="), n.number(check.product), apart, frac(mi("c"), mi("a")), mo("="), n.number(check.cOverA))]);
  }
  const real = { Linear: 1, DoubleRoot: 1, TwoRealRoots: 2 }[kind] ?? 0;
  if (real > 0) {
    const residuals = check.residuals.slice(0, real);
    const texts = residuals.map((residual, index) => residualText(residual, n, index === 0 ? "x₁" : "x₂"));
    const approximately = residuals.some((residual) => residual.value !== 0)
      ? " Kořen zaokrouhlený na číslo double rovnici splní jen přibližně; zbytek se srovná s největším ze členů ax², bx a c." : "";
    paragraphs.push([`Zkouška dosazením do p(x) = ax² + bx + c, vyčíslená v přesné aritmetice a zaokrouhlená až nakonec: ${texts.join(" ")}` +
      approximately]);
  }
  return paragraphs;
}

// A number as Czech text sets it: a decimal comma, the minus sign, an
// exponent as ×10 raised to it; never −0.
export function czechNumber(text) {
  const [mantissa, exponent] = text.replace(/^-0$/, "0").split("e");
  const said = mantissa.replace(".", ",").replace("-", "\u2212");
  return exponent === undefined ? said : `${said}×10${superscript(Number(exponent))}`;
}

// The equation as a textbook writes it: x² − 5x + 6 = 0, no coefficient 1,
// no term that is zero (0 = 0 where all are), a minus sign between terms.
export function typesetEquation({ a, b, c }, digits = DIGITS) {
  const terms = [];
  for (const [value, power] of [[a, "x²"], [b, "x"], [c, ""]]) {
    if (value === 0) continue;
    const magnitude = writtenWith(Math.abs(value), digits);
    const shown = power !== "" && magnitude === "1" ? power : `${czechNumber(magnitude)}${power}`;
    const sign = value < 0 ? "\u2212" : "+";
    terms.push(terms.length === 0 ? (value < 0 ? `\u2212${shown}` : shown) : `${sign} ${shown}`);
  }
  return `${terms.length === 0 ? "0" : terms.join(" ")} = 0`;
}

// The steps of one equation: { title, sections: [{ heading, paragraphs }] },
// each paragraph a list of texts and formulas ({ math, spoken }), numbers
// with `digits` significant digits (6 as the dialogue writes them, or 17).
export function stepsOf(equation, digits = DIGITS) {
  const n = numbering(digits);
  const quadratic = equation.steps.path !== "NotQuadratic";
  const sections = [{ heading: "Druh rovnice", paragraphs: kindParagraphs(equation, n) }];
  if (quadratic) {
    sections.push({ heading: "Diskriminant", paragraphs: discriminantParagraphs(equation, n) });
    const textbook = textbookParagraph(equation, n);
    sections.push({ heading: "Kořeny", paragraphs: [...rootParagraphs(equation, n), ...tieParagraphs(equation),
      ...(textbook ? [textbook] : [])] });
    const scaling = scalingParagraphs(equation, n);
    if (scaling.length > 0) sections.push({ heading: "Úprava rozsahu", paragraphs: scaling });
  }
  const forms = formParagraphs(equation, n);
  if (forms.length > 0) sections.push({ heading: "Tvary rovnice", paragraphs: forms });
  const check = checkParagraphs(equation, n);
  if (check.length > 0) sections.push({ heading: "Zkouška", paragraphs: check });
  return { title: `Postup pro rovnici č. ${equation.number}: ${typesetEquation(equation)}`, sections };
}

// A paragraph as plain text, formulas by their characters: for tests and the saved page.
export const plainText = (paragraph) => paragraph.map((piece) => (typeof piece === "string" ? piece : characters(piece.math))).join(" ");

function characters(tree) {
  const [name, ...children] = tree;
  if (name === "mn" || name === "mi" || name === "mo" || name === "mtext") return children[0];
  const parts = children.map(characters);
  if (name === "mfrac") return `(${parts[0]}) / (${parts[1]})`;
  if (name === "msqrt") return `√(${parts.join("")})`;
  if (name === "msup") return `${parts[0]}^${parts[1]}`;
  return parts.join("");
}
