// The keys of a terminal in canonical mode, for the page: typed characters
// are echoed and collected into a line, which goes to the program when it
// ends. Enter sends it with LF; Backspace rubs out its last character, never
// past its start; Ctrl-U drops it; Ctrl-D sends it without LF, and on an
// empty line ends the input; Ctrl-C ends the run. Other keys (arrows, function
// keys) and other control characters are ignored. A pasted block is taken
// character by character, as if typed.
const ENTER = "\r";
const LINE_FEED = "\n";
const BACKSPACES = new Set(["\x7f", "\b"]);
const END_OF_INPUT = "\x04";
const KILL_LINE = "\x15";
const INTERRUPT = "\x03";
const ESCAPE = "\x1b";
const TAB = "\t";
const RUB_OUT = "\b \b";

export class LineDiscipline {
  // `echo(text)` shows text on the screen, `give(bytes)` sends bytes to the
  // program, `end()` ends its input and `interrupt()` its run.
  constructor({ echo, give, end, interrupt }) {
    this.echo = echo;
    this.give = give;
    this.end = end;
    this.interrupt = interrupt;
    this.line = [];
    this.encoder = new TextEncoder();
    this.finished = false;
  }

  // What a key or a paste sent (xterm's onData).
  key(data) {
    if (data.startsWith(ESCAPE)) {
      return;
    }
    for (const character of data) {
      if (this.finished) {
        return;
      }
      this.character(character);
    }
  }

  character(character) {
    if (character === ENTER || character === LINE_FEED) {
      this.echo("\r\n");
      this.send(LINE_FEED);
    } else if (BACKSPACES.has(character)) {
      if (this.line.length > 0) {
        this.line.pop();
        this.echo(RUB_OUT);
      }
    } else if (character === KILL_LINE) {
      this.echo(RUB_OUT.repeat(this.line.length));
      this.line = [];
    } else if (character === END_OF_INPUT) {
      if (this.line.length === 0) {
        this.finished = true;
        this.end();
      } else {
        this.send("");
      }
    } else if (character === INTERRUPT) {
      this.echo("^C\r\n");
      this.finished = true;
      this.interrupt();
    } else if (character >= " " || character === TAB) {
      this.line.push(character);
      this.echo(character);
    }
  }

  send(ending) {
    this.give(this.encoder.encode(this.line.join("") + ending));
    this.line = [];
  }
}
