// The page's keys, as a terminal in canonical mode takes them: each row is
// what xterm delivers (one string a key, or one for a whole paste), what the
// program is then given, what the screen shows, and how the input ended.
//
//   node line_discipline.mjs
import { LineDiscipline } from "../../web/src/line_discipline.js";

const ROWS = [
  { name: "a typed line, with Enter", keys: ["1", "2", "\r"], given: ["12\n"], echoed: "12\r\n" },
  { name: "Backspace rubs out the last character", keys: ["1", "x", "\x7f", "\r"], given: ["1\n"], echoed: "1x\b \b\r\n" },
  { name: "Backspace stops at the line's start", keys: ["\x7f", "\b", "5", "\r"], given: ["5\n"], echoed: "5\r\n" },
  { name: "Ctrl-U drops the line", keys: ["1", "2", "\x15", "3", "\r"], given: ["3\n"], echoed: "12\b \b\b \b3\r\n" },
  { name: "Ctrl-D sends the line without LF", keys: ["n", "\x04", "\x04"], given: ["n"], echoed: "n", ended: true },
  { name: "Ctrl-D on an empty line ends the input", keys: ["\x04", "1", "\r"], given: [], echoed: "", ended: true },
  { name: "Ctrl-C ends the run", keys: ["1", "\x03", "2"], given: [], echoed: "1^C\r\n", interrupted: true },
  { name: "a pasted block is taken line by line", keys: ["1 -3\r2\r"], given: ["1 -3\n", "2\n"], echoed: "1 -3\r\n2\r\n" },
  { name: "arrows and other control keys are ignored", keys: ["\x1b[D", "\x01", "7", "\r"], given: ["7\n"], echoed: "7\r\n" },
  { name: "a key outside ASCII is sent as UTF-8", keys: ["\u010d", "\r"], given: ["\xc4\x8d\n"], echoed: "\u010d\r\n" },
];

let failed = 0;
for (const row of ROWS) {
  const given = [];
  let echoed = "";
  let ended = false;
  let interrupted = false;
  const discipline = new LineDiscipline({
    echo: (text) => (echoed += text),
    give: (bytes) => given.push(String.fromCharCode(...bytes)),
    end: () => (ended = true),
    interrupt: () => (interrupted = true),
  });
  for (const key of row.keys) discipline.key(key);
  const problems = [];
  if (JSON.stringify(given) !== JSON.stringify(row.given)) problems.push(`given ${JSON.stringify(given)}`);
  if (echoed !== row.echoed) problems.push(`echoed ${JSON.stringify(echoed)}`);
  if (ended !== Boolean(row.ended)) problems.push(`ended: ${ended}`);
  if (interrupted !== Boolean(row.interrupted)) problems.push(`interrupted: ${interrupted}`);
  for (const problem of problems) console.log(`FAILED ${row.name}: ${problem}`);
  if (problems.length === 0) console.log(`passed ${row.name}`);
  failed += problems.length > 0 ? 1 : 0;
}
console.log(`${ROWS.length - failed} passed, ${failed} failed`);
process.exitCode = failed > 0 ? 1 : 0;
