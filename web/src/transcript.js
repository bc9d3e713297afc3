// The transcript: what the program writes and what is typed, as a terminal's
// screen shows it, scrolled to its end; a word with a hyphen or a slash inside
// (-0-1i, (a/n):) kept whole, since browsers break lines after either. It
// tells what follows its last line end, the pending prompt, which names the
// field.
export class Transcript {
  constructor({ screen, transcript, prompted }) {
    this.screen = screen;
    this.transcript = transcript;
    this.prompted = prompted;
    this.clear();
  }

  clear() {
    this.shown = "";
    // The last word, which may go on in the next text shown.
    this.lastWord = document.createTextNode("");
    this.transcript.replaceChildren(this.lastWord);
  }

  show(text) {
    this.shown += text;
    const words = this.lastWord.data + text;
    const whole = Math.max(words.lastIndexOf(" "), words.lastIndexOf("\n")) + 1;
    this.lastWord.before(...nodesOf(words.slice(0, whole)));
    this.lastWord.data = words.slice(whole);
    this.prompted(this.shown.slice(this.shown.lastIndexOf("\n") + 1).trim());
    this.scrollToEnd();
  }

  scrollToEnd() {
    this.screen.scrollTop = this.screen.scrollHeight;
  }
}

function nodesOf(text) {
  return text.split(/(\S*\S[-/]\S*)/).map((part, index) => {
    if (index % 2 === 0) return document.createTextNode(part);
    return Object.assign(document.createElement("span"), { className: "word", textContent: part });
  });
}
