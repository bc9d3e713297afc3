// The page: the program's run in a terminal (xterm.js), fitted to the
// window's width, with the keys of a terminal in canonical mode. The current
// run is window.rovnice: `output` (what the program wrote), `status` (null
// while it runs) and `restart()`.
import "@xterm/xterm/css/xterm.css";
import { FitAddon } from "@xterm/addon-fit";
import { Terminal } from "@xterm/xterm";
import { LineDiscipline } from "./line_discipline.js";
import { Input, run } from "./runtime.js";

const terminal = new Terminal({ convertEol: true, screenReaderMode: true, cursorBlink: true, scrollback: 5000 });
const fit = new FitAddon();
terminal.loadAddon(fit);
terminal.open(document.getElementById("terminal"));
fit.fit();
addEventListener("resize", () => fit.fit());
const again = document.getElementById("again");
const program = WebAssembly.compileStreaming(fetch("rovnice.wasm"));

let current = null;

async function start() {
  const input = new Input();
  const decoder = new TextDecoder();
  const state = { output: "", status: null };
  const discipline = new LineDiscipline({
    echo: (text) => terminal.write(text),
    give: (bytes) => input.give(bytes),
    end: () => input.end(),
    interrupt: () => input.interrupt(),
  });
  current = { state, discipline, input };
  window.rovnice = {
    get output() {
      return state.output;
    },
    get status() {
      return state.status;
    },
    restart,
  };
  again.hidden = true;
  const write = (bytes) => {
    state.output += decoder.decode(bytes, { stream: true });
    terminal.write(bytes);
  };
  const status = await run(await program, input, write, (bytes) => terminal.write(bytes));
  state.status = status;
  terminal.write(`\r\n[Beh skoncil s navratovou hodnotou ${status}. Enter nebo tlacitko Znovu spusti novy.]\r\n`);
  again.hidden = false;
}

function restart() {
  if (current && current.state.status === null) {
    current.input.interrupt();
  }
  // A full reset, written after whatever is still queued for the screen.
  terminal.write("\x1bc");
  terminal.focus();
  start();
}

terminal.onData((data) => {
  if (current.state.status === null) {
    current.discipline.key(data);
  } else if (data === "\r") {
    restart();
  }
});
again.addEventListener("click", restart);
terminal.focus();
start();
