// What the program tells the page of each solved equation: its coefficients
// and solution, the solver's steps, the textbook formula's result and the
// check of the roots, as numbers; and the texts the dialogue writes. The
// names of the numbered kinds, paths, forms and ties are the solver's own.

export const KINDS = ["NoSolution", "AllReals", "Linear", "TwoRealRoots", "DoubleRoot", "ComplexRoots"];
export const PATHS = ["NotQuadratic", "UnscaledFormula", "DominantB", "ScaledFormula"];
export const FORMS = ["None", "MinusCOverB", "MinusBOverTwoA", "SumOverTwoA", "TwoCOverSum", "MinusBOverA",
  "RootOfMinusDOverTwoA"];
export const TIES = ["NoTie", "AtTheRoot", "AwayFromZero", "TowardZero"];
export const RECORD_FIELDS = 29;

// The equations from what the program told: RECORD_FIELDS numbers an
// equation, and a line of texts, the equation's and its roots' as the
// dialogue writes them, a tab before each.
export function equationsFrom(numbers, texts) {
  const lines = texts.split("\n");
  const equations = [];
  for (let at = 0; at + RECORD_FIELDS <= numbers.length; at += RECORD_FIELDS) {
    const [a, b, c, kind, x1, x2, path, rootExponent, equationExponent, scaledA, scaledB, scaledC, formed, discriminant,
      form1, form2, tie1, tie2, textbookKind, textbookX1, textbookX2, sum, minusBOverA, product, cOverA,
      residual1, largest1, residual2, largest2] = numbers.slice(at, at + RECORD_FIELDS);
    const [text, ...roots] = lines[equations.length].split("\t");
    const steps = {
      path: PATHS[path], rootExponent, equationExponent, scaled: { a: scaledA, b: scaledB, c: scaledC },
      discriminant: formed === 1 ? discriminant : null, forms: [FORMS[form1], FORMS[form2]], ties: [TIES[tie1], TIES[tie2]],
      textbook: { kind: KINDS[textbookKind], x1: textbookX1, x2: textbookX2 },
      check: { sum, minusBOverA, product, cOverA,
        residuals: [{ value: residual1, largestTerm: largest1 }, { value: residual2, largestTerm: largest2 }] },
    };
    equations.push({ number: equations.length + 1, a, b, c, kind: KINDS[kind], x1, x2, text, roots: roots.filter(Boolean), steps });
  }
  return equations;
}
