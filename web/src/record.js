// What the program tells the page of each solved equation: its coefficients
// and solution, the solver's steps and the textbook formula's result, as
// numbers in the order and by the names of the program's page record; and the
// texts the dialogue writes. The names of the numbered kinds, paths, forms and
// ties are the solver's own (facts.js).
import { FORMS, KINDS, PATHS, RECORD_FIELDS, TIES } from "./facts.js";

// The equations from what the program told: RECORD_FIELDS.length numbers an
// equation, and a line of texts, the equation's and its roots' as the
// dialogue writes them, a tab before each.
export function equationsFrom(numbers, texts) {
  const lines = texts.split("\n");
  const size = RECORD_FIELDS.length;
  const equations = [];
  for (let at = 0; at + size <= numbers.length; at += size) {
    const field = Object.fromEntries(RECORD_FIELDS.map((name, index) => [name, numbers[at + index]]));
    const [text, ...roots] = lines[equations.length].split("\t");
    const steps = {
      path: PATHS[field.path], rootExponent: field.root_exponent, equationExponent: field.equation_exponent,
      scaled: { a: field.scaled_a, b: field.scaled_b, c: field.scaled_c },
      discriminant: field.discriminant_formed === 1 ? field.discriminant : null,
      forms: [FORMS[field.form_1], FORMS[field.form_2]], ties: [TIES[field.tie_1], TIES[field.tie_2]],
      textbook: { kind: KINDS[field.textbook_kind], x1: field.textbook_x1, x2: field.textbook_x2 },
    };
    equations.push({ number: equations.length + 1, a: field.a, b: field.b, c: field.c, kind: KINDS[field.kind],
      x1: field.x1, x2: field.x2, text, roots: roots.filter(Boolean), steps });
  }
  return equations;
}
