// How the page's text field hands lines to the program, as a terminal in
// canonical mode does: a line goes with its LF, text that holds line ends (a
// paste) is taken line by line with the last partial line left to be edited,
// and Up and Down walk this run's lines as the terminal build's line editor
// does. Nothing here needs a page: the tests run it under Node.js.
// As many lines as the terminal build's line editor keeps.
import { HISTORY_SIZE } from "./facts.js";

const LINE_END = /\r\n|\r|\n/;
// Text with line ends in it, split into the lines it completes and the rest
// after the last line end.
export function splitLines(text) {
  const lines = text.split(LINE_END);
  const rest = lines.pop();
  return { lines, rest };
}

// Text put into a field at its selection (start, end), the field's value
// before it: the lines that this completes, and the field's value and
// cursor after.
export function inserted(value, start, end, text) {
  const { lines, rest } = splitLines(value.slice(0, start) + text);
  return { lines, value: rest + value.slice(end), cursor: rest.length };
}

// A field's value and cursor after one character before the cursor is rubbed
// out (Backspace, Ctrl-H), or the selection where there is one. A character
// is a code point: a letter outside the Basic Multilingual Plane goes whole.
export function rubbedOut(value, start, end) {
  if (start !== end) return { value: value.slice(0, start) + value.slice(end), cursor: start };
  if (start === 0) return { value, cursor: 0 };
  const last = value.codePointAt(start - 2);
  const width = start >= 2 && last > 0xffff ? 2 : 1;
  return { value: value.slice(0, start - width) + value.slice(end), cursor: start - width };
}

// The lines of one run, for Up and Down. An empty line is not kept, nor a
// line the same as the one before it; the line being typed when Up is first
// pressed comes back below the newest.
export class History {
  constructor() {
    this.lines = [];
    this.position = 0;
    this.draft = "";
  }

  add(line) {
    if (line !== "" && line !== this.lines.at(-1)) {
      this.lines.push(line);
      if (this.lines.length > HISTORY_SIZE) this.lines.shift();
    }
    this.position = this.lines.length;
    this.draft = "";
  }

  // The line before the one shown (Up), `current` being what the field holds.
  previous(current) {
    if (this.position === this.lines.length) this.draft = current;
    if (this.position > 0) this.position -= 1;
    return this.lines[this.position] ?? current;
  }

  // The line after the one shown (Down).
  next(current) {
    if (this.position >= this.lines.length) return current;
    this.position += 1;
    return this.position === this.lines.length ? this.draft : this.lines[this.position];
  }
}
