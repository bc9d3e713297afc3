// The dialogue's text field: as wide as what it holds, and its keys as a
// terminal's line discipline has them (Enter, Up and Down for the lines typed
// before, Ctrl-D, Ctrl-C, Ctrl-H and Ctrl-U), with the line ends of a paste,
// a drop or a keyboard's insertText; what goes to the program is the page's.
import { rubbedOut } from "./line_discipline.js";

// The field as wide as what it holds, a character to spare, in the
// transcript's monospace characters; the style keeps it within the screen.
const FIELD_LEAST_WIDTH = 12;
function fitField(field) {
  field.style.width = `${Math.max(FIELD_LEAST_WIDTH, [...field.value].length + 1)}ch`;
}

// The field holding `value`, the cursor at `cursor`.
export function fieldSet(field, value, cursor) {
  field.value = value;
  field.setSelectionRange(cursor, cursor);
  fitField(field);
}

// The letter of a key with Ctrl, on any layout: where the layout gives no
// Latin letter, the key's place on the keyboard.
function controlLetter(event) {
  if (!event.ctrlKey || event.altKey || event.metaKey) return "";
  if (/^[a-z]$/i.test(event.key)) return event.key.toLowerCase();
  return event.code.startsWith("Key") ? event.code.slice(3).toLowerCase() : "";
}

const plain = (event) => !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;

// The field's keys and line ends, while the run `accepting()` input: Enter
// gives `enter()`, Ctrl-D `endOfInput()`, Ctrl-C `interrupt()` (unless text
// is selected, which it copies), text with line ends `insertText(text)`; Up
// and Down bring back lines from `history()`, Ctrl-H rubs out and Ctrl-U
// drops the line.
export function listenToField(field, { accepting, enter, endOfInput, interrupt, insertText, history }) {
  const set = (value, cursor) => fieldSet(field, value, cursor);
  const hasSelection = () => field.selectionStart !== field.selectionEnd || String(getSelection()) !== "";
  // A line brought back by Up or Down, the cursor at its end.
  const bringBack = (line) => set(line, line.length);
  // What each key does, where it does more than edit the field.
  const keys = {
    Enter: enter,
    ArrowUp: () => bringBack(history().previous(field.value)),
    ArrowDown: () => bringBack(history().next(field.value)),
  };
  const controlKeys = {
    d: endOfInput,
    c: interrupt,
    h: () => {
      const { value, cursor } = rubbedOut(field.value, field.selectionStart, field.selectionEnd);
      set(value, cursor);
    },
    u: () => set("", 0),
  };
  field.addEventListener("input", () => fitField(field));
  field.addEventListener("keydown", (event) => {
    if (event.isComposing || !accepting()) return;
    const letter = controlLetter(event);
    const action = letter ? (letter === "c" && hasSelection() ? null : controlKeys[letter]) : plain(event) && keys[event.key];
    if (action) {
      event.preventDefault();
      action();
    }
  });
  // Text with line ends, however it arrives, is taken line by line; a field alone would drop the line ends.
  field.addEventListener("beforeinput", (event) => {
    if (!accepting()) return;
    if (event.inputType === "insertLineBreak" || event.inputType === "insertParagraph") {
      event.preventDefault();
      enter();
      return;
    }
    const text = event.data ?? event.dataTransfer?.getData("text/plain") ?? "";
    if (/[\r\n]/.test(text)) {
      event.preventDefault();
      insertText(text);
    }
  });
}
