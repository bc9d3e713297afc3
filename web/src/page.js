// The page: the program's runs, with the dialogue's field and buttons, the
// plot and the steps beside them, printing and the link to a session. What
// the program writes, and what is typed as a terminal echoes it, go into the
// transcript (transcript.js); the line being typed is a text field right
// after the pending prompt, which names it, with its keys (field.js).
// Buttons do what a phone's keyboard cannot type: the end of input (Ctrl-D),
// an interrupt (Ctrl-C) and a new run (Znovu). The current run is window.rovnice, for the tests:
// `output` (what the program wrote), `status` (null while it runs),
// `restart()`, and the plot's sound (`soundPlaying`, `renderSound(parts)`).
import { fieldSet, listenToField } from "./field.js";
import { History, inserted } from "./line_discipline.js";
import { loadProgram } from "./loading.js";
import { typesetEquation } from "./numbers.js";
import { equationsFrom } from "./record.js";
import { fragmentOf, sessionIn } from "./share.js";
import { Plot } from "./plot_view.js";
import { Input, run } from "./runtime.js";
import { StepsPanel } from "./steps_view.js";
import { followViewport, workOffline } from "./surroundings.js";
import { Transcript } from "./transcript.js";

// The status of a run that the program ended by a trap, as a shell reports an abort.
const TRAP_STATUS = 134;
// The field's name where no prompt is pending.
const UNPROMPTED = "Vstup programu";

const byId = (id) => document.getElementById(id);
const screen = byId("screen");
const transcript = byId("transcript");
const field = byId("line");
const endButton = byId("end");
const interruptButton = byId("interrupt");
const againButton = byId("again");
const problem = byId("problem");
const problemText = byId("problem-text");
const problemDetail = byId("problem-detail");
const problemDetailText = byId("problem-detail-text");
const runState = byId("state");
const encoder = new TextEncoder();
const plot = new Plot({
  svg: byId("plot"),
  notes: byId("plot-notes"),
  points: byId("plot-points-body"),
  zoomIn: byId("zoom-in"),
  zoomOut: byId("zoom-out"),
  reset: byId("reset-view"),
  save: byId("save-plot"),
  play: byId("play-plot"),
  said: byId("plot-sound"),
});
const steps = new StepsPanel({ body: byId("steps-body"), digits: byId("all-digits") });
// Beside the plot on a wide screen the steps are open; on a phone they wait
// to be opened. On paper they are there either way.
if (matchMedia("(min-width: 60rem)").matches) byId("steps").open = true;

// On paper: the steps opened, and the equations on the first line, typeset
// as the plot's name and the steps' titles have them.
const printHeading = byId("print-heading");
window.addEventListener("beforeprint", () => (byId("steps").open = true));
byId("print").addEventListener("click", () => window.print());
byId("print").disabled = false;
function headPrint(equations) {
  printHeading.textContent = equations.map((equation) => `Rovnice č. ${equation.number}: ${typesetEquation(equation)}`).join("; ");
}

let program = null;
let current = null;
// What the page says while the program downloads; null once it is there.
let loading = null;
// Whether the last download failed, so that Znovu downloads again.
let loadFailed = false;

const kilobytes = (bytes) => `${Math.round(bytes / 1000)} kB`;

// The loading state, with the lines typed meanwhile, which wait for the program.
function sayLoading() {
  const waiting = current?.input.queued.length ?? 0;
  runState.textContent = waiting > 0 ? `${loading} Napsané řádky čekají na program: ${waiting}.` : loading;
}

function load() {
  loadFailed = false;
  loading = "Načítá se program…";
  program = loadProgram(document, "rovnice.wasm", (received, total) => {
    if (loading === null) return;
    loading = `Načítá se program: ${kilobytes(received)}${total ? ` z ${kilobytes(total)}` : ""}.`;
    sayLoading();
  });
  // A failure is said when a run needs the program; not an unhandled rejection before.
  program.then(() => (loading = null), () => (loadFailed = true));
}

// A problem in Czech, and the browser's own words, where there are any, behind Podrobnosti.
function showProblem(text, detail = "") {
  problemText.textContent = text;
  problemDetailText.textContent = detail;
  problemDetail.hidden = detail === "";
  problem.hidden = false;
}

// The field is named by the pending prompt.
const lines = new Transcript({ screen, transcript, prompted: (pending) => field.setAttribute("aria-label", pending || UNPROMPTED) });
const show = (text) => lines.show(text);

const setField = (value, cursor) => fieldSet(field, value, cursor);

const accepting = () => current !== null && current.status === null && !current.inputEnded;

// A line goes to the program with its LF; it shows once the program reads it.
function sendLine(line) {
  current.history.add(line);
  current.sent.push(line);
  current.input.give(encoder.encode(`${line}\n`));
  if (loading !== null) sayLoading();
}

function enter() {
  const line = field.value;
  setField("", 0);
  sendLine(line);
}

function insertText(text) {
  const { lines, value, cursor } = inserted(field.value, field.selectionStart, field.selectionEnd, text);
  for (const line of lines) sendLine(line);
  setField(value, cursor);
}

// Ctrl-D: the line goes without LF; on an empty line, the input ends.
function endOfInput() {
  const line = field.value;
  setField("", 0);
  if (line === "") {
    current.inputEnded = true;
    current.input.end();
  } else {
    current.input.give(encoder.encode(line));
  }
}

function interrupt() {
  show(`${field.value}^C\n`);
  setField("", 0);
  current.inputEnded = true;
  current.input.interrupt();
}

// The field's keys and line ends go to the run.
listenToField(field, { accepting, enter, endOfInput, interrupt, insertText, history: () => current.history });

// A tap or click on the transcript goes on typing, unless it selects text.
screen.addEventListener("click", () => {
  if (accepting() && String(getSelection()) === "") field.focus();
});

// Nothing more can be typed into the run on screen.
function stopped() {
  field.hidden = true;
  // With the field gone, the transcript itself takes the focus, so that keys can scroll it.
  screen.tabIndex = 0;
  endButton.disabled = true;
  interruptButton.disabled = true;
}

// A run's end; `fault`, where given, is what to say of it and the browser's words.
function ended(thisRun, status, fault) {
  thisRun.status = status;
  if (thisRun !== current) return;
  stopped();
  if (fault) showProblem(...fault);
  runState.textContent = `Běh skončil s návratovou hodnotou ${status}.`;
  // The transcript keeps the focus, not Znovu: an Enter pressed once more
  // after the last answer must not wipe the finished run.
  if (!fault) screen.focus();
}

async function start() {
  const thisRun = { input: null, output: "", status: null, inputEnded: false, history: new History(), sent: [] };
  // What the program reads shows where it reads it, as a terminal echoes it.
  const echoDecoder = new TextDecoder();
  thisRun.input = new Input((bytes) => thisRun === current && show(echoDecoder.decode(bytes, { stream: true })));
  current = thisRun;
  window.rovnice = {
    get output() {
      return thisRun.output;
    },
    get status() {
      return thisRun.status;
    },
    get soundPlaying() {
      return plot.playing !== null;
    },
    renderSound: (parts) => plot.renderedSound(parts),
    restart,
  };
  lines.clear();
  show("");
  plot.clear();
  steps.clear();
  headPrint([]);
  setField("", 0);
  field.hidden = false;
  screen.removeAttribute("tabindex");
  endButton.disabled = false;
  interruptButton.disabled = false;
  againButton.disabled = false;
  problem.hidden = true;
  if (loading === null) runState.textContent = "Program běží.";
  else sayLoading();
  field.focus();

  const decoder = new TextDecoder();
  const errorDecoder = new TextDecoder();
  const write = (bytes) => {
    if (thisRun !== current) return;
    const text = decoder.decode(bytes, { stream: true });
    thisRun.output += text;
    show(text);
  };
  const writeError = (bytes) => thisRun === current && show(errorDecoder.decode(bytes, { stream: true }));
  let module;
  try {
    module = await program;
  } catch (error) {
    if (thisRun === current) {
      stopped();
      showProblem(error.message, error.detail);
      runState.textContent = "Program se nepodařilo načíst.";
      againButton.focus();
    }
    return;
  }
  if (thisRun === current) runState.textContent = "Program běží.";
  try {
    // What the program solved, and the equation it shows, drawn beside the
    // dialogue once the program waits: a fault of the plot's is not the program's.
    const later = (draw) => queueMicrotask(() => thisRun === current && draw());
    const told = {
      solved: (numbers, texts) => later(() => {
        const equations = equationsFrom(numbers, texts);
        plot.solved(equations);
        steps.solved(equations);
        headPrint(equations);
      }),
      shown: (number) => later(() => {
        plot.follow(number - 1);
        steps.follow(number - 1);
      }),
    };
    ended(thisRun, await run(module, thisRun.input, write, writeError, told));
  } catch (error) {
    ended(thisRun, TRAP_STATUS, ["Program skončil chybou.", error.message]);
  }
}

function restart() {
  current?.input.interrupt();
  start();
}

// A session from the page's address: its lines typed ahead, as a paste would
// type them, or the one sentence that says why it cannot be used.
const linkState = byId("link-state");
function typeAhead(fragment) {
  const { lines, problem } = sessionIn(fragment);
  linkState.textContent = problem ?? "";
  if (lines && lines.length > 0) insertText(`${lines.join("\n")}\n`);
}
// An address of another session opened in the same page starts it anew; the
// address that Sdílet odkaz wrote, or none, leaves the run as it is.
window.addEventListener("hashchange", () => {
  const { lines } = sessionIn(location.hash);
  if (lines && lines.join("\n") === current.sent.join("\n")) return;
  if (lines) restart();
  typeAhead(location.hash);
});

// The lines typed so far, in the page's address (a new entry of the
// browser's history, so that Back goes to the one before) and copied.
const shareButton = byId("share");
shareButton.addEventListener("click", async () => {
  const address = new URL(location.href);
  address.hash = fragmentOf(current.sent);
  try {
    if (address.href !== location.href) history.pushState(null, "", address);
    await navigator.clipboard.writeText(address.href);
    linkState.textContent = "Odkaz s napsanými řádky je v adrese stránky a ve schránce.";
  } catch {
    linkState.textContent = location.href === address.href
      ? "Odkaz s napsanými řádky je v adrese stránky; do schránky ho prohlížeč zkopírovat nedovolil."
      : "Prohlížeč nedovolil dát odkaz s napsanými řádky do adresy stránky.";
  }
});
shareButton.disabled = false;

endButton.addEventListener("click", () => {
  if (accepting()) endOfInput();
  if (accepting()) field.focus();
});
interruptButton.addEventListener("click", () => accepting() && interrupt());
// After a failed download, a new run downloads the program again.
againButton.addEventListener("click", () => {
  if (loadFailed) load();
  restart();
});

followViewport(() => lines.scrollToEnd());
workOffline();

// Where this script runs, the page works: the note for a page that cannot is not needed.
byId("from-disk")?.remove();
load();
start();
typeAhead(location.hash);
