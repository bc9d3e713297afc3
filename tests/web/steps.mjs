// The Postup panel's steps under Node.js, from the records the program's own
// page channel makes (page_records.cpp, the solver's notes): the school way
// for school equations as whole texts, the computer's way where it changes
// something, and every number the panel claims checked against exact
// rational arithmetic on the stored doubles, at 6 and at 17 digits, over
// equations at both ends of the range and a seeded random draw.
//
//   node steps.mjs COMMAND ...     COMMAND runs page_records.cpp
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { test } from "node:test";
import { exactly, fromBits, nextBits } from "./doubles.mjs";
import { decimalOf, equal, exactOf, exactText, integer, quotient, rationalRoot } from "../../web/src/exact.js";
import { czechNumber, superscript, typesetEquation, writtenWith } from "../../web/src/numbers.js";
import { equationsFrom } from "../../web/src/record.js";
import { ALL_DIGITS, plainText, spoken, stepsOf } from "../../web/src/steps.js";

const [command, ...commandArguments] = process.argv.slice(2);

function records(typed) {
  const lines = execFileSync(command, [...commandArguments], { input: typed.join("\n") + "\n", encoding: "utf8" }).split("\n");
  return typed.map((_, index) => {
    const numbers = lines[2 * index].split(" ").map((text) => (text.includes("nan") ? NaN : Number(text.replace("inf", "Infinity"))));
    return equationsFrom(numbers, `${lines[2 * index + 1]}\n`)[0];
  });
}

const textOf = ({ sections }) => sections.flatMap(({ heading, paragraphs }) => [`## ${heading}`, ...paragraphs.map(plainText)]);

// The school equations, as a Czech textbook solves them: nothing of the computer's numbers.
const SCHOOL = [
  ["1 -5 6", [
    "## Druh rovnice",
    "Koeficient a není nulový: je to kvadratická rovnice: x^2−5x+6=0",
    "## Diskriminant",
    "D=b^2−4ac=(−5)^2−4·1·6=25−24=1",
    "D > 0: rovnice má dva různé reálné kořeny.",
    "## Kořeny",
    "Kořeny dává vzorec x1,2=(−b±√(D))/(2a)=(5±√(1))/(2)=(5±1)/(2) x1=(5+1)/(2)=(6)/(2)=3 x2=(5−1)/(2)=(4)/(2)=2",
    "## Tvary rovnice",
    "Vrcholový tvar: a(x−x0)^2+y0=(x−2,5)^2−0,25 Vrchol paraboly je V=[2,5; −0,25]",
    "Součinový tvar: a(x−x1)(x−x2)=(x−3)(x−2)",
    "## Zkouška",
    "Zkouška dosazením do levé strany L a pravé strany P = 0: L(3)=3^2−5·3+6=9−15+6=0=P(3) L(2)=2^2−5·2+6=4−10+6=0=P(2) Oba kořeny rovnici vyhovují.",
    "Vietovy vztahy: x1+x2=3+2=5=(−b)/(a)=(5)/(1) x1·x2=3·2=6=(c)/(a)=(6)/(1) Součet i součin kořenů souhlasí.",
  ]],
  ["1 -4 0", [
    "## Druh rovnice",
    "Koeficient a není nulový: je to kvadratická rovnice bez absolutního členu: x^2−4x=0",
    "## Kořeny",
    "Vytkneme x: x(x−4)=0 Součin je nulový, právě když je nulový některý z činitelů: x1=(−b)/(a)=(4)/(1)=4 x2=0",
    "## Tvary rovnice",
    "Vrcholový tvar: a(x−x0)^2+y0=(x−2)^2−4 Vrchol paraboly je V=[2; −4]",
    "Součinový tvar: a(x−x1)(x−x2)=x(x−4)",
    "## Zkouška",
    "Zkouška dosazením do levé strany L a pravé strany P = 0: L(4)=4^2−4·4=16−16=0=P(4) L(0)=0^2−4·0=0=0=P(0) Oba kořeny rovnici vyhovují.",
    "Vietovy vztahy: x1+x2=4+0=4=(−b)/(a)=(4)/(1) x1·x2=4·0=0=(c)/(a)=(0)/(1) Součet i součin kořenů souhlasí.",
  ]],
  ["1 0 -4", [
    "## Druh rovnice",
    "Koeficient a není nulový: je to kvadratická rovnice bez lineárního členu (ryze kvadratická): x^2−4=0",
    "## Kořeny",
    "Rovnici upravíme na x^2=(−c)/(a)=(4)/(1)=4 a odmocníme: x1,2=±2 x1=2 x2=−2",
    "## Tvary rovnice",
    "Vrcholový tvar: a(x−x0)^2+y0=x^2−4 Vrchol paraboly je V=[0; −4]",
    "Součinový tvar: a(x−x1)(x−x2)=(x−2)(x+2)",
    "## Zkouška",
    "Zkouška dosazením do levé strany L a pravé strany P = 0: L(2)=2^2−4=4−4=0=P(2) L(−2)=(−2)^2−4=4−4=0=P(−2) Oba kořeny rovnici vyhovují.",
    "Vietovy vztahy: x1+x2=2+(−2)=0=(−b)/(a)=(0)/(1) x1·x2=2·(−2)=−4=(c)/(a)=(−4)/(1) Součet i součin kořenů souhlasí.",
  ]],
  ["1 0 4", [
    "## Druh rovnice",
    "Koeficient a není nulový: je to kvadratická rovnice bez lineárního členu (ryze kvadratická): x^2+4=0",
    "## Kořeny",
    "Rovnici upravíme na x^2=(−c)/(a)=(−4)/(1)=−4 Druhá mocnina reálného čísla není záporná, a tak v oboru reálných čísel rovnice nemá řešení. V oboru komplexních čísel jsou kořeny x1,2=±2i",
    "## Tvary rovnice",
    "Vrcholový tvar: a(x−x0)^2+y0=x^2+4 Vrchol paraboly je V=[0; 4]",
    "## Zkouška",
    "Zkouška dosazením do levé strany L a pravé strany P = 0: L(2i)=(2i)^2+4=−4+4=0=P(2i) L(−2i)=(−2i)^2+4=−4+4=0=P(−2i) Oba kořeny rovnici vyhovují.",
    "Vietovy vztahy: x1+x2=(2i)+(−2i)=0=(−b)/(a)=(0)/(1) x1·x2=(2i)·(−2i)=4=(c)/(a)=(4)/(1) Součet i součin kořenů souhlasí.",
  ]],
  ["1 -6 9", [
    "## Druh rovnice",
    "Koeficient a není nulový: je to kvadratická rovnice: x^2−6x+9=0",
    "## Diskriminant",
    "D=b^2−4ac=(−6)^2−4·1·9=36−36=0",
    "D = 0: rovnice má jeden dvojnásobný kořen.",
    "## Kořeny",
    "Dvojnásobný kořen je x1=x2=(−b)/(2a)=(6)/(2)=3",
    "## Tvary rovnice",
    "Vrcholový tvar: a(x−x0)^2+y0=(x−3)^2 Vrchol paraboly je V=[3; 0]",
    "Součinový tvar: a(x−x1)^2=(x−3)^2",
    "## Zkouška",
    "Zkouška dosazením do levé strany L a pravé strany P = 0: L(3)=3^2−6·3+9=9−18+9=0=P(3) Kořen rovnici vyhovuje.",
    "Vietovy vztahy: x1+x2=3+3=6=(−b)/(a)=(6)/(1) x1·x2=3·3=9=(c)/(a)=(9)/(1) Součet i součin kořenů souhlasí.",
  ]],
  ["2 4 2", [
    "## Druh rovnice",
    "Koeficient a není nulový: je to kvadratická rovnice: 2x^2+4x+2=0",
    "## Diskriminant",
    "D=b^2−4ac=4^2−4·2·2=16−16=0",
    "D = 0: rovnice má jeden dvojnásobný kořen.",
    "## Kořeny",
    "Dvojnásobný kořen je x1=x2=(−b)/(2a)=(−4)/(4)=−1",
    "## Tvary rovnice",
    "Vrcholový tvar: a(x−x0)^2+y0=2(x+1)^2 Vrchol paraboly je V=[−1; 0]",
    "Součinový tvar: a(x−x1)^2=2(x+1)^2",
    "## Zkouška",
    "Zkouška dosazením do levé strany L a pravé strany P = 0: L(−1)=2·(−1)^2+4·(−1)+2=2−4+2=0=P(−1) Kořen rovnici vyhovuje.",
    "Vietovy vztahy: x1+x2=(−1)+(−1)=−2=(−b)/(a)=(−4)/(2) x1·x2=(−1)·(−1)=1=(c)/(a)=(2)/(2) Součet i součin kořenů souhlasí.",
  ]],
  ["0 2 -4", [
    "## Druh rovnice",
    "Koeficient a je nulový: je to lineární rovnice: 2x−4=0 Člen bez x převedeme na druhou stranu a rovnici vydělíme koeficientem u x: 2x=4 x1=(−c)/(b)=(4)/(2)=2",
    "## Tvary rovnice",
    "Součinový tvar: b(x−x1)=2(x−2)",
    "## Zkouška",
    "Zkouška dosazením do levé strany L a pravé strany P = 0: L(2)=2·2−4=4−4=0=P(2) Kořen rovnici vyhovuje.",
  ]],
  ["0 0 0", [
    "## Druh rovnice",
    "Koeficienty a, b i c jsou nulové, a tak rovnice zní 0=0 To platí pro každé x: každé reálné číslo je řešením.",
  ]],
  ["0 0 5", [
    "## Druh rovnice",
    "Koeficienty a i b jsou nulové, a tak rovnice zní 5=0 To neplatí pro žádné x: rovnice nemá řešení.",
  ]],
];

test("school equations read as a textbook solves them, with nothing about the computer", () => {
  const equations = records(SCHOOL.map(([typed]) => typed));
  for (const [index, [typed, expected]] of SCHOOL.entries()) assert.deepEqual(textOf(stepsOf(equations[index])), expected, typed);
});

// Each row: the coefficients as typed, and what its steps must say (plain
// text, formulas by their characters), and must not.
const ROWS = [
  { typed: "1 -3 1", says: ["x1=(3+√(5))/(2)≐2,61803", "(x−2,61803)(x−0,381966) s kořeny zaokrouhlenými",
    "Kořeny, které počítač uloží, jsou zaokrouhlené, a tak levá strana vyjde jen skoro nula."], never: ["Jak počítal počítač", "=P(", "mimo rozsah"] },
  // One root rounded, the other exact: the forms are said rounded, the check not satisfied by both.
  { typed: "9 -1 -10", says: ["9(x−1,11111)(x+1) s kořeny zaokrouhlenými", "L(−1)=9·(−1)^2−(−1)−10=9+1−10=0=P(−1) Kořen, který počítač uloží, " +
    "je zaokrouhlený, a tak levá strana vyjde jen skoro nula."], never: ["vyhovují"] },
  { typed: "-7 8 4", says: ["(−8±√(176))/(−14)"], never: ["mimo rozsah"] },
  // The zero root is x1 here, as the dialogue gives it.
  { typed: "6 10 0", says: ["x1=0 x2=(−b)/(a)=(−10)/(6)=−1,66667"] },
  { typed: "1 2 5", says: ["√(−16)=4i", "=(−2±4i)/(2) x1=−1+2i,x2=−1−2i", "L(−1+2i)=(−1+2i)^2+2·(−1+2i)+5=(−3−4i)+(−2+4i)+5=0=P(−1+2i)",
    "x1·x2=(−1+2i)·(−1−2i)=5=(c)/(a)"], never: ["Součinový tvar", "Re", "Im"] },
  { typed: "-1 -2 -5", says: ["x1=−1+2i,x2=−1−2i"] },
  { typed: "1 -0 -0", says: ["Z rovnice x^2=0 plyne jediný, dvojnásobný kořen x1=x2=0", "Vrcholový tvar: a(x−x0)^2+y0=x^2"] },
  { typed: "2 0 -8", says: ["2x^2−8", "V=[0; −8]"] },
  { typed: "-1 1 0", says: ["x(−x+1)=0"] },
  { typed: "0.1 0.6 0.9", says: ["0,1; 0,6 a 0,9 neuloží přesně", "0,1 uloží jako 0,1000000000000000055511151…",
    "S přesně zadanými čísly by vyšlo D = 0 a dvojnásobný kořen, s uloženými D < 0."] },
  // Kahan's: the computed D is 0, the exact one of the stored doubles 7.5625.
  { typed: "94906265.625 -189812534 94906268.375", says: ["=7,5625", "jemu tak vyšlo D=0 místo přesné hodnoty 7,5625",
    "Přesná hodnota D má jiné znaménko", "S D, jak ho vyčíslil počítač (viz níže), vyšlo x1≐1",
    "Druh rovnice program určil podle tohoto D: D = 0"], never: ["x2≐", "neuloží přesně"] },
  // D as computed differs from the exact in its 17th digit only; its sign and the decimals' agree.
  { typed: "3.54 9.6 -88.5", never: ["Jak počítal počítač"],
    says17: ["jemu tak vyšlo D=1345,3200000000002 místo přesné hodnoty 1345,32."], never17: ["Druh rovnice program určil", "neuloží přesně"] },
  { typed: "1 1e200 1", says: ["(1×10²⁰⁰)^2", "vyšlo by x₁ = číslo mimo rozsah, x₂ = číslo mimo rozsah; program dal x₁ = −1×10⁻²⁰⁰",
    "Součin b² by vyšel větší, než počítač zapíše (přetekl by). Program D nepočítá: b² je víc než 2¹⁰⁹krát větší než 4ac"] },
  { typed: "1 -1e9 1", says: ["vyšlo by x₁ = 1×10⁹, x₂ = 0; program dal x₁ = 1×10⁹, x₂ = 1×10⁻⁹. Ve vzorci by se odečetla dvě skoro stejná čísla",
    "a druhý z Vietova vztahu"] },
  // b² and 4ac subnormal: they add, and the loss is the subnormals' rounding, not a cancellation.
  { typed: "1e-160 1e-160 -1e-160", says: ["=1×10⁻³²⁰+4×10⁻³²⁰=5×10⁻³²⁰", "Součiny b² i 4ac by vyšly tak malé",
    "Program proto rovnici vynásobil 2⁵³², aby mezivýsledky zůstaly v rozsahu. Násobení mocninou dvou je přesné"], never: ["odečetla"] },
  { typed: "1.0715086071862673e301 2.1430172143725346e301 1.0715086071862673e301",
    says: ["nevyšlo by mu číslo; program dal x₁ = x₂ = −1. Součiny b² i 4ac by vyšly větší, než počítač zapíše (přetekly by)",
      "vynásobil 2⁻¹⁰⁰⁰"] },
  { typed: "4.9e-324 1 1", says: ["Kořen x₂ leží mimo rozsah čísel, které počítač zapíše.", "Součinový tvar se s kořenem", "L(−1)=", "ani Vietovy vztahy udělat nejde"] },
  { typed: "0 1e-300 1e300", says: ["=−1×10⁶⁰⁰ Kořen x₁ leží mimo rozsah",
    "Zkoušku s kořenem, který leží mimo rozsah čísel, které počítač zapíše, udělat nejde."] },
  { typed: "1 1 0.3", says: ["√(−0,2)=i√(0,2)", "x1≐−0,5+0,223607i"] },
  { typed: "1 0 -5", says: ["x1,2=±√(5) x1≐2,23607 x2≐−2,23607"] },
  { typed: "1 0 5", says: ["x1,2=±√(5)i≐±2,23607i"] },
  // A textbook writes i, not 1i.
  { typed: "1 0 1", says: ["x1,2=±i", "L(i)=i^2+1=−1+1=0=P(i)", "x1·x2=i·(−i)=1"], never: ["1i"] },
  // (2i)² is not 2i².
  { typed: "1 0 4", says: ["L(2i)=(2i)^2+4=−4+4=0=P(2i)"] },
  { typed: "1 1 0.5", says: ["√(−1)=i", "(−1±i)/(2)"], never: ["1i"] },
  // Roots beyond the doubles: said so, never written as the largest double.
  { typed: "4.9e-324 0 1.7e308", says: ["x1,2=±√(3,44084×10⁶³¹)i Jejich imaginární část leží mimo rozsah",
    "Zkoušku s kořeny, jejichž část leží mimo rozsah čísel, které počítač zapíše, udělat nejde."], never: ["1,79769×10³⁰⁸"] },
  { typed: "4.9e-324 0 -1.7e308", says: ["x1,2=±√(3,44084×10⁶³¹) Kořen x₁ leží mimo rozsah"], never: ["1,79769×10³⁰⁸"] },
  { typed: "4.9e-324 1e-300 1.7e308", says: ["/(9,88131×10⁻³²⁴) Část kořenů leží mimo rozsah"], never: ["1,79769×10³⁰⁸"] },
  { typed: "1 -0 -0", says: ["bez lineárního i absolutního členu"] },
  { typed: "1 5 6", says: ["x1=(−5+1)/(2)=(−4)/(2)=−2 x2=(−5−1)/(2)=(−6)/(2)=−3"] },
  { typed: "-1 5 -6", says: ["x1=(−5+1)/(−2)=(−4)/(−2)=2 x2=(−5−1)/(−2)=(−6)/(−2)=3", "Vrcholový tvar: a(x−x0)^2+y0=−(x−2,5)^2+0,25"] },
  // −1/3 is rounded: the same at six digits, another at 17.
  { typed: "0 3 1", says: ["x1=(−c)/(b)=(−1)/(3)=−0,333333"], never: ["uloží zaokrouhlený"],
    says17: ["=−0,33333333333333333 Počítač ho uloží zaokrouhlený: x1≐−0,33333333333333331"] },
  // One typed decimal not stored exactly; typed and stored D of one sign, the kind of another; D < 0 both ways.
  { typed: "0.18 9 112.5", says: ["a tak 0,18 neuloží přesně (0,18 uloží jako 0,1799999999999999933386619…). S přesně zadanými čísly by " +
    "vyšlo D = 0 a dvojnásobný kořen, s uloženými D > 0."] },
  { typed: "0.83 0.049800000000000004 0.000747", says: ["S přesně zadanými čísly by vyšlo D > 0 a dva různé reálné kořeny, s uloženými D > 0."] },
  { typed: "0.022 0.11879999999999999 0.16038", says: ["S přesně zadanými čísly by vyšlo D < 0 a žádný reálný kořen, s uloženými D < 0."] },
  // D = 0 from the decimals as typed, −3.3×10⁻¹⁸ from the doubles stored, 0 as computed.
  { typed: "3 0.3 0.0075", says: ["=0,09−0,09=−3,33067×10⁻¹⁸", "Přesná hodnota D má jiné znaménko, než s jakým počítal počítač",
    "S D, jak ho vyčíslil počítač (viz níže), vyšlo x1≐−0,05", "0,3 a 0,0075 neuloží přesně",
    "S přesně zadanými čísly by vyšlo D = 0 a dvojnásobný kořen, s uloženými D < 0.", "jemu tak vyšlo D=0 místo přesné hodnoty −3,33067×10⁻¹⁸"] },
  // 4ac beyond the range: scaled in x and in the equation, exactly; and where a scaled coefficient is rounded.
  { typed: "-1.8646995486839926e+265 -7.203013870787597e+81 1.676247697843388e+133",
    says: ["Součin 4ac by vyšel větší, než počítač zapíše (přetekl by). Program proto dosadil x = 2⁻²¹⁹·y a rovnici vynásobil 2⁻⁴⁴², aby " +
      "mezivýsledky zůstaly v rozsahu. Násobení mocninou dvou je přesné", "Součet a součin kořenů souhlasí jen po zaokrouhlení kořenů."] },
  { typed: "-7.076658770981676e+155 -4.375383748150062e-254 -3.108276541922058e+170",
    says: ["vyšlo by x₁,₂ s reálnou částí 0 a imaginární částí mimo rozsah; program dal x₁,₂ = 0 ± 2,09578×10⁷i",
      "Přitom se některý koeficient zaokrouhlil"], never: ["Násobení mocninou dvou je přesné"] },
  // (1, 2^1023, 5·2^−52): −c/b is 2.5 units of the smallest subnormal.
  { typed: "1 8.98846567431158e307 1.1102230246251565e-15", says: ["Podíl pro x₁ vyšel přesně v polovině", "směrem od nuly"] },
  { typed: "-5.486124068793689e303 0.00011693996898650718 4.8e-322", says: ["Podíl pro x₂ vyšel", "směrem k nule"] },
  { typed: "8.98846567431158e307 0.9683183096485084 -2.295567959501625e-308", says: ["Ta polovina je sama přesným kořenem"] },
  // Why the textbook formula differs, each product named only where it is the reason: b = −0 and c = 0 make no product.
  { typed: "-4.378261860676014e-265 -0 -6.998950180956924e-202",
    says: ["Součin 4ac by vyšel tak malý, že by se zaokrouhlil na nulu nebo by mu zbylo jen málo platných číslic."], never: ["odečetla"] },
  { typed: "-10 -4.546394370753377e-209 0", says: ["Součin b² by vyšel tak malý, že by se zaokrouhlil na nulu"] },
  { typed: "2.3e-322 -1.0018840153777474e+261 -3.614603273106125e+47", says: ["Součin b² by vyšel větší, než počítač zapíše (přetekl by)."] },
  { typed: "-1.8557e-320 -7.700371464786104e-178 -3.799422345174229e-152", says: ["Součiny b², 4ac i 2a by vyšly tak malé"] },
  // The textbook formula's kind differs here, from products below the normal range: said so, not as a sign changed by rounding.
  { typed: "-1.5368172455442423e-258 1.1629340599734968e-203 3.030662260574e-311", says: ["Součiny b² i 4ac by vyšly tak malé"] },
  { typed: "-280003748548313100 -5.97389125930892e-273 1.9905127147715216e-174",
    says17: ["Součin b² by vyšel tak malý, že by se zaokrouhlil na nulu nebo by mu zbylo jen málo platných číslic."] },
  // The last digit alone, neither a cancellation nor a range (the scaling by 2⁻¹ is not the reason); then a
  // cancellation with b > 0.
  { typed: "1 8 2", says17: ["Liší se jen zaokrouhlením v posledních číslicích."] },
  { typed: "7 5 -3", says17: ["Liší se jen zaokrouhlením v posledních číslicích. Program jeden kořen spočítal"], never17: ["Program proto"] },
  { typed: "-1 7 1", says17: ["Ve vzorci by se odečetla dvě skoro stejná čísla"] },
  { typed: "3 -4 3", says: ["=(−0,333333+2,98142i)+(−2,66667−2,98142i)+3=3,54789×10⁻¹⁸−1,65502×10⁻¹⁶i"],
    says17: ["Součet a součin kořenů souhlasí jen po zaokrouhlení kořenů."] },
];

const rowEquations = records(ROWS.map((row) => row.typed));

test("edge equations: the computer's way where it changes something, with the true reason", () => {
  for (const [index, row] of ROWS.entries()) {
    const text = textOf(stepsOf(rowEquations[index])).join("\n");
    for (const words of row.says ?? []) assert.ok(text.includes(words), `${row.typed}: "${words}" in\n${text}`);
    for (const words of row.never ?? []) assert.ok(!text.includes(words), `${row.typed}: no "${words}" in\n${text}`);
    const all = textOf(stepsOf(rowEquations[index], ALL_DIGITS)).join("\n");
    for (const words of row.says17 ?? []) assert.ok(all.includes(words), `${row.typed}: "${words}" with 17 digits in\n${all}`);
    for (const words of row.never17 ?? []) assert.ok(!all.includes(words), `${row.typed}: no "${words}" with 17 digits in\n${all}`);
  }
});

// The exact oracle: a double as a fraction (from doubles.mjs, not the page's
// own arithmetic), sums and products of fractions, and a written number
// (−1,25×10⁻¹⁶⁰) read back as a fraction.
const fraction = (value) => {
  const { n, e } = exactly(value);
  return e >= 0 ? { n: n << BigInt(e), d: 1n } : { n, d: 1n << BigInt(-e) };
};
const add = (p, q) => ({ n: p.n * q.d + q.n * p.d, d: p.d * q.d });
const mul = (p, q) => ({ n: p.n * q.n, d: p.d * q.d });
const neg = (p) => ({ n: -p.n, d: p.d });
const div = (p, q) => (q.n < 0n ? { n: -p.n * q.d, d: p.d * -q.n } : { n: p.n * q.d, d: p.d * q.n });
const F = (value) => ({ n: BigInt(value), d: 1n });
const FROM_RAISED = Object.fromEntries([..."⁻⁰¹²³⁴⁵⁶⁷⁸⁹"].map((raised, index) => [raised, "-0123456789"[index]]));

function readBack(text) {
  const [mantissa, raised = ""] = text.replace("\u2212", "-").split("×10");
  const exponent = Number([...raised].map((character) => FROM_RAISED[character]).join("") || "0");
  const [whole, part = ""] = mantissa.replace(",", ".").split(".");
  const power = exponent - part.length;
  const n = BigInt(whole + part);
  const value = power >= 0 ? { n: n * 10n ** BigInt(power), d: 1n } : { n, d: 10n ** BigInt(-power) };
  const significant = (whole + part).replace(/^-?0*/, "");
  // The power of ten of the first significant digit.
  return { value, significant: significant.length || 1, leading: power + significant.length - 1 };
}

// Whether `text` is the exact value rounded to `digits` significant digits:
// within half a unit of the last digit it may have.
function roundsTo(text, exact, digits) {
  const { value, significant, leading } = readBack(text);
  if (significant > digits) return false;
  if (exact.n === 0n || value.n === 0n) return exact.n === value.n;
  const size = (n) => (n < 0n ? -n : n);
  const error = add(value, neg(exact));
  // Half a unit of the last digit: 5·10^(leading − digits).
  const power = leading - digits;
  const half = power >= 0 ? { n: 5n * 10n ** BigInt(power), d: 1n } : { n: 5n, d: 10n ** BigInt(-power) };
  // |error| ≤ half, cross-multiplied.
  return size(error.n) * half.d <= half.n * error.d;
}

// inf, NaN or −0 as a number (−0² is the term −x² at 0), x − 0.
const BAD = /\b(?:inf|nan)\b|NaN|Infinity|undefined|−0(?![,\d^])|x[−+]0(?![,\d])/;
const NUMBER = "−?\\d+(?:,\\d+)?(?:×10[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+)?";

// Every claim the panel makes of numbers, checked: D's value, the vertex, each
// real root's substitution and whether it is said to satisfy, the scaling's
// exactness, and no inf, NaN or −0 anywhere.
function faultsOf(equation, digits) {
  const text = textOf(stepsOf(equation, digits)).join("\n");
  const faults = [];
  const [a, b, c] = [equation.a, equation.b, equation.c].map(fraction);
  if (BAD.test(text)) faults.push(`inf, NaN or −0 shown: ${text.match(new RegExp(`.{0,20}${BAD.source}.{0,5}`))[0]}`);
  const discriminant = add(mul(b, b), neg(mul(F(4), mul(a, c))));
  // D = b² − 4ac = …put in… = b² − 4ac's values = D: each value, the terms that are 0 left out.
  const d = text.match(new RegExp(`D=b\\^2−4ac=[^ \\n]*=((?:[−+]?${NUMBER})+)=(${NUMBER})\\n`));
  if (d) {
    if (!roundsTo(d[2], discriminant, digits)) faults.push(`D shown ${d[2]}`);
    const terms = [mul(b, b), neg(mul(F(4), mul(a, c)))].filter((term) => term.n !== 0n);
    const shown = [...d[1].matchAll(new RegExp(`([−+]?)(${NUMBER.replace("−?", "")})`, "g"))].map(([, sign, number]) => `${sign === "−" ? "−" : ""}${number}`);
    if (shown.length !== Math.max(terms.length, 1) || !terms.every((term, index) => roundsTo(shown[index], term, digits))) {
      faults.push(`b² and 4ac shown ${d[1]}`);
    }
  }
  const vertex = text.match(new RegExp(`V=\\[(${NUMBER});\\s?(${NUMBER})\\]`));
  if (vertex) {
    const twoA = mul(F(2), a);
    const x0 = div(neg(b), twoA);
    const y0 = add(c, neg(div(mul(b, b), mul(F(4), a))));
    if (!roundsTo(vertex[1], x0, digits) || !roundsTo(vertex[2], y0, digits)) faults.push(`vertex [${vertex[1]}; ${vertex[2]}]`);
  }
  const real = { Linear: 1, DoubleRoot: 1, TwoRealRoots: 2 }[equation.kind] ?? 0;
  for (const x of [equation.x1, equation.x2].slice(0, real).filter(Number.isFinite)) {
    const at = fraction(x);
    const residual = add(add(mul(a, mul(at, at)), mul(b, at)), c);
    const claim = [...text.matchAll(new RegExp(`L\\((${NUMBER})\\)=[^ \\n]*?=(${NUMBER})(=P\\(${NUMBER}\\))?(?=[ \\n])`, "g"))]
      .find((match) => roundsTo(match[1], at, digits));
    if (!claim) faults.push(`no substitution of ${x}`);
    else if (!roundsTo(claim[2], residual, digits) || (claim[3] !== undefined) !== (residual.n === 0n)) faults.push(`L(${claim[1]}) = ${claim[2]}`);
  }
  // The formula's roots: x1 with +√D, x2 with −√D, which puts x1 on the side of x2 that a's sign gives
  // ((−b + √D)/(2a) − (−b − √D)/(2a) = √D/a).
  const signs = [...text.matchAll(/x([12])=\([^()]*?([+−])√/g)].map(([, index, operator]) => `${index}${operator}`);
  if (equation.kind === "TwoRealRoots" && signs.length > 0) {
    const ordered = equation.x1 === equation.x2 || (equation.x1 > equation.x2) === (equation.a > 0);
    if (signs.join(" ") !== "1+ 2−" || !ordered) faults.push(`the formula's signs ${signs.join(" ")} for x1 ${equation.x1}, x2 ${equation.x2}`);
  }
  // Complex roots as the solver gave them: x1 = re + im·i (or ±im·i where b = 0), or words where a part is beyond the doubles.
  if (equation.kind === "ComplexRoots") {
    const finite = [equation.x1, equation.x2].every(Number.isFinite);
    const imaginary = `(${NUMBER.replace("−?", "")})?i`;
    // x1 = re + im·i, its real part left out where it is 0, or x1,2 = ±im·i (after the root it rounds, where it does).
    const sum = text.match(new RegExp(`x1[=≐](?:(${NUMBER})\\+)?${imaginary}(?=[ ,\\n])`));
    const pure = text.match(new RegExp(`x1,2=±(?:[^ \\n]*?[=≐]±)?${imaginary}(?=[ ,\\n])`));
    const claim = sum ? { shown: sum[0], re: sum[1] ?? "0", im: sum[2] ?? "1" } : pure && { shown: pure[0], re: "0", im: pure[1] ?? "1" };
    if (!finite && (!/mimo rozsah/.test(text) || claim)) faults.push("a complex root beyond the doubles written as a number");
    if (finite && claim && !(roundsTo(claim.re, fraction(equation.x1), digits) && roundsTo(claim.im, fraction(Math.abs(equation.x2)), digits))) {
      faults.push(`complex roots ${claim.shown}`);
    }
    if (finite && !claim) faults.push("no complex root written");
  }
  // Vieta's: x₁ + x₂ = … = the roots' sum (=|,) −b/a = … (= −b/a's value, where it differs), and so for the product.
  if ((equation.kind === "TwoRealRoots" || equation.kind === "DoubleRoot") && [equation.x1, equation.x2].every(Number.isFinite)) {
    const [first, second] = [equation.x1, equation.kind === "DoubleRoot" ? equation.x1 : equation.x2].map(fraction);
    for (const [name, value, formulaName, formulaValue] of [["x1+x2", add(first, second), "\\(−b\\)/\\(a\\)", div(neg(b), a)],
      ["x1·x2", mul(first, second), "\\(c\\)/\\(a\\)", div(c, a)]]) {
      const claim = text.match(new RegExp(`${name.replace("+", "\\+")}=[^ \\n]*?=(${NUMBER})([=,])${formulaName}=\\([^)]*\\)/\\([^)]*\\)(?:=(${NUMBER}))?(?=[ \\n])`));
      if (!claim) continue;
      const same = value.n * formulaValue.d === formulaValue.n * value.d;
      if (!roundsTo(claim[1], value, digits) || (claim[2] === "=") !== same || (!same && !roundsTo(claim[3], formulaValue, digits))) {
        faults.push(`${name} = ${claim[1]}${claim[2]} ${claim[3] ?? ""}`);
      }
    }
  }
  // The quotients the school way takes a root or x² from: the numbers put in and the value.
  const twoA = mul(F(2), a);
  for (const [general, numerator, denominator] of [["x1=\\(−c\\)/\\(b\\)", neg(c), b], ["x\\d=\\(−b\\)/\\(a\\)", neg(b), a],
    ["x1=x2=\\(−b\\)/\\(2a\\)", neg(b), twoA], ["x\\^2=\\(−c\\)/\\(a\\)", neg(c), a]]) {
    const claim = text.match(new RegExp(`${general}=\\((${NUMBER})\\)/\\((${NUMBER})\\)=(${NUMBER})(?=[ \\n])`));
    if (claim && !(roundsTo(claim[1], numerator, digits) && roundsTo(claim[2], denominator, digits) &&
      roundsTo(claim[3], div(numerator, denominator), digits))) faults.push(`${claim[0]}`);
    if (!claim && new RegExp(general).test(text) && general !== "x\\d=\\(−b\\)/\\(a\\)") faults.push(`no value after ${general}`);
  }
  if (text.includes("Násobení mocninou dvou je přesné")) {
    const { rootExponent: m, equationExponent: k, scaled } = equation.steps;
    const power = (e) => (e >= 0 ? F(2n ** BigInt(e)) : { n: 1n, d: 2n ** BigInt(-e) });
    const same = (p, q) => p.n * q.d === q.n * p.d;
    if (!same(fraction(scaled.a), mul(a, power(2 * m + k))) || !same(fraction(scaled.b), mul(b, power(m + k))) ||
      !same(fraction(scaled.c), mul(c, power(k)))) faults.push("a scaling said exact is not");
  }
  return faults;
}

// Coefficients across the whole range of doubles: random bit patterns,
// small integers and decimals, subnormals beside any double, and patterns
// scaled to one size, where the three meet.
function drawn(count) {
  const typed = [];
  const finite = () => {
    for (;;) {
      const value = fromBits(nextBits());
      if (Number.isFinite(value)) return value;
    }
  };
  const small = () => Number((Number(nextBits() % 2001n) - 1000) / 10 ** Number(nextBits() % 3n));
  const rotated = (values, by) => [...values.slice(by), ...values.slice(0, by)];
  // A subnormal: the bits of a double with its exponent field 0.
  const subnormal = () => fromBits(nextBits() & 0x800fffffffffffffn);
  for (let index = 0; index < count; index += 1) {
    const kind = index % 4;
    const triple = kind === 0 ? [finite(), finite(), finite()] : kind === 1 ? [small(), small(), small()]
      : kind === 2 ? rotated([subnormal(), finite(), subnormal()], Number(nextBits() % 3n))
        : [finite(), finite(), finite()].map((value) => value / 2 ** Math.round(Math.log2(Math.abs(value) || 1)) * 2 ** (Number(nextBits() % 2000n) - 1000));
    typed.push(triple.map(String).join(" "));
  }
  return typed;
}

test("every number the panel claims is the exact value on the stored doubles, at 6 and 17 digits", () => {
  const typed = [...ROWS.map((row) => row.typed), ...SCHOOL.map(([row]) => row), ...drawn(320)];
  const equations = records(typed);
  const faults = [];
  for (const [index, equation] of equations.entries()) {
    for (const digits of [6, ALL_DIGITS]) faults.push(...faultsOf(equation, digits).map((fault) => `${typed[index]} (${digits}): ${fault}`));
  }
  assert.deepEqual(faults, []);
});

test("the textbook formula's kind is the program's wherever its b² and 4ac are normal doubles, as the panel's reasons take it", () => {
  // Kahan's, with b² and 4ac a few units apart, and 2000 drawn across the range as above.
  const typed = ["94906265.625 -189812534 94906268.375", ...drawn(2000)];
  const normal = (value) => Number.isFinite(value) && Math.abs(value) >= 2 ** -1022;
  const differing = records(typed).filter(({ a, b, c, kind, steps }) => a !== 0 && normal(b * b) && normal(4 * a * c) &&
    kind !== steps.textbook.kind);
  assert.deepEqual(differing.map(({ a, b, c }) => `${a} ${b} ${c}`), []);
});

test("the roots are the dialogue's, with six digits", () => {
  for (const equation of [...rowEquations, ...records(SCHOOL.map(([typed]) => typed))]) {
    const real = { Linear: 1, DoubleRoot: 1, TwoRealRoots: 2 }[equation.kind] ?? 0;
    const text = textOf(stepsOf(equation)).join("\n");
    for (const [index, root] of equation.roots.slice(0, real).entries()) {
      if (root.includes("inf")) continue;
      const written = czechNumber(root).replace(/[+×]/g, "\\$&");
      assert.match(text, new RegExp(`x${index + 1}[^ ]*[=≐]${written}(?![\\d,×])`), `${equation.text}: x${index + 1} = ${root}`);
    }
  }
});

test("exact fractions: a double's value, the decimal it is typed as, rational square roots, %g of the exact value", () => {
  // Against the page's %g of doubles (toExponential with its own tie check) on random doubles, subnormals included.
  const faults = [];
  for (let index = 0; index < 3000; index += 1) {
    const value = fromBits(nextBits());
    if (!Number.isFinite(value)) continue;
    for (const digits of [1, 2, 6, 17]) {
      const expected = writtenWith(value, digits).replace(/^-0$/, "0");
      if (exactText(exactOf(value), digits) !== expected) faults.push(`${value} at ${digits}: ${exactText(exactOf(value), digits)}`);
    }
  }
  assert.deepEqual(faults, []);
  // Halfway cases round to even; a carry adds a digit to the exponent; beyond the doubles' range.
  for (const [value, digits, text] of [[2.5, 1, "2"], [3.5, 1, "4"], [-2.5, 1, "-2"], [0.125, 2, "0.12"], [0.375, 2, "0.38"],
    [9.5, 1, "1e+01"], [99.95, 3, "100"], [0, 6, "0"]]) assert.equal(exactText(exactOf(value), digits), text, `${value} at ${digits}`);
  assert.equal(exactText(quotient(integer(10n ** 400n), integer(3)), 6), "3.33333e+399");
  assert.equal(exactText(quotient(integer(-2), integer(10n ** 330n * 3n)), 6), "-6.66667e-331");
  const fraction = (n, d) => quotient(integer(n), integer(d));
  for (const [value, decimal] of [[0.1, fraction(1, 10)], [-2.5e-7, fraction(-25, 10n ** 8n)], [1e21, integer(10n ** 21n)],
    [123.456, fraction(123456, 1000)], [5e-324, fraction(5, 10n ** 324n)], [-0, integer(0)]]) {
    assert.ok(equal(decimalOf(value), decimal), String(value));
  }
  assert.ok(!equal(exactOf(0.1), decimalOf(0.1)) && equal(exactOf(0.5), decimalOf(0.5)));
  for (const [value, root] of [[2.25, fraction(3, 2)], [0.0625, fraction(1, 4)], [0, integer(0)], [5e-324, fraction(1, 2n ** 537n)]]) {
    assert.ok(equal(rationalRoot(exactOf(value)), root), String(value));
  }
  for (const value of [2, -4, 0.125, 1e-323]) assert.equal(rationalRoot(exactOf(value)), null, String(value));
});

// MathML Core's elements the steps use, and how many children each has (null: any).
const ELEMENTS = { mrow: null, msqrt: null, msup: 2, msub: 2, mfrac: 2, mi: 1, mn: 1, mo: 1, mtext: 1 };

function treeFaults([name, ...children]) {
  if (!(name in ELEMENTS)) return [`<${name}>`];
  const leaf = ELEMENTS[name] === 1;
  if (leaf) return typeof children[0] === "string" && children[0].trim().length > 0 && children.length === 1 ? [] : [`<${name}> ${children}`];
  if (ELEMENTS[name] !== null && children.length !== ELEMENTS[name]) return [`<${name}> of ${children.length}`];
  // A minus after an operator is a prefix: in a row of its own with what it negates, as a browser spaces it then.
  const prefix = children.findIndex((child, at) => at > 0 && child[0] === "mo" && child[1] === "\u2212" && children[at - 1][0] === "mo" &&
    children[at - 1][1] !== ")");
  if (prefix > 0) return [`"${children[prefix - 1][1]} \u2212" in one row`];
  // Nor does an operator stand before "=" (a term lost): "− =".
  const lost = children.findIndex((child, at) => at > 0 && child[0] === "mo" && child[1] === "=" && children[at - 1][0] === "mo" &&
    children[at - 1][1] !== ")");
  if (lost > 0) return [`"${children[lost - 1][1]} =" in one row`];
  return children.flatMap((child) => (Array.isArray(child) ? treeFaults(child) : [`<${name}> holds "${child}"`]));
}

test("the steps are well formed at both digit counts: headings, whole sentences, MathML Core trees, Czech readings", () => {
  for (const [index, row] of ROWS.entries()) {
    for (const digits of [6, ALL_DIGITS]) {
      const { title, sections } = stepsOf(rowEquations[index], digits);
      const faults = [];
      if (!title) faults.push("no title");
      for (const { heading, paragraphs } of sections) {
        if (!heading) faults.push("a section without a heading");
        if (paragraphs.length === 0) faults.push(`${heading}: empty`);
        for (const paragraph of paragraphs) {
          if (paragraph.length === 0) faults.push(`${heading}: an empty paragraph`);
          for (const [at, piece] of paragraph.entries()) {
            if (typeof piece === "string") {
              // Two texts side by side would run together on the page, without a space.
              if (typeof paragraph[at + 1] === "string") faults.push(`"${piece}" beside another text`);
              if (piece.trim() !== piece || piece.length === 0 || /\s\s/.test(piece)) faults.push(`"${piece}" spaced`);
              if (/[^\s\d]\.[^\s\d,;)…]/u.test(piece)) faults.push(`"${piece}" runs on`);
              if (at === paragraph.length - 1 && !piece.endsWith(".")) faults.push(`"${piece}" ends no sentence`);
            } else {
              faults.push(...treeFaults(piece.math));
              if (piece.spoken.trim() !== piece.spoken || /\s\s|undefined|[=^·±√≐\u2212×]/.test(piece.spoken)) faults.push(`reading "${piece.spoken}"`);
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
    [["mn", "\u22122,5"], "minus 2,5"], [["mn", "1×10³⁰⁰"], "1 krát deset na 300"], [["mn", "\u22124,9×10⁻⁵"], "minus 4,9 krát deset na minus 5"],
    [["msub", ["mi", "x"], ["mn", "1"]], "x jedna"], [["msub", ["mi", "x"], ["mn", "1,2"]], "x jedna, dva"],
    [["msub", ["mi", "y"], ["mn", "0"]], "y nula"], [["msup", ["mi", "y"], ["mn", "3"]], "y na 3"], [["msup", ["mi", "x"], ["mn", "2"]], "x na druhou"],
    [["mfrac", ["mi", "c"], ["mi", "a"]], "zlomek c lomeno a, konec zlomku"],
    [["msqrt", ["mn", "4"], ["mo", "\u2212"], ["mi", "D"]], "odmocnina z 4 minus D, konec odmocniny"],
    [["mrow", ["mo", "("], ["mo", "\u2250"], ["mo", "<"], ["mo", ">"], ["mo", "≠"], ["mo", ")"]],
      "závorka se přibližně rovná je menší než je větší než není rovno konec závorky"],
    [["mrow", ["mi", "x"], ["mo", "±"], ["mo", "+"], ["mo", "·"]], "x plus minus plus krát"],
  ]) assert.equal(spoken(tree), words, JSON.stringify(tree));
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
