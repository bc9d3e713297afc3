#!/usr/bin/env python3
"""The line editor at a real terminal (tmux) as people who use bash expect
it: every letter typed reaches the dialogue, the line is drawn once after a
resize or a stop, characters are passed over and rubbed out whole, and Home,
End, Delete, Ctrl-W and Ctrl-U do what a shell does with them.

    shell_keys.py PROGRAM

PROGRAM is built with line editing.
"""
import os
import shlex
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tmux_terminal  # noqa: E402
from cases import run as cases_run  # noqa: E402
from sessions import HEADING, RETRY, SECOND_HEADING, SECOND_PROMPT, shown_line  # noqa: E402

RETRIED = "\n" + RETRY.decode().rstrip() + "\nb="
# Each bound first and last: U+0080, a control character, which libedit shows
# as ^ and U+00C0, and ÿ.
LATIN_1_LETTERS = "\u00e1\u00e9\u00ed\u00f3\u00fa\u00fd\u00a7\u00a0\u00ff\u0080"


def escaped(text):
    """TEXT as the line editor shows it in the C locale: each byte outside ASCII as \\U+DC80 to \\U+DCFF."""
    return "".join(character if character.isascii() else "".join(f"\\U+DC{byte:02X}" for byte in character.encode())
                   for character in text)


def rejected_at_b(terminal):
    """Enter after what was typed at a=, where the dialogue reads a number and leaves
    the rest for b=: whether b= then fails on it, as through a pipe, and the
    input ends there with status 0."""
    return ended_at_b(terminal, RETRIED.lstrip("\n")) == []


def ended_at_b(terminal, shown_after_b=""):
    """Enter, then Ctrl-D once b= shows with SHOWN_AFTER_B: the problem with
    the exit status, if there is one."""
    terminal.keys("Enter")
    terminal.wait_for_end("b= " + shown_after_b)
    terminal.keys("C-d")
    return tmux_terminal.status_problems(terminal)


def latin_1_letters(program):
    """á, é, í, ó, ú, ý, §, a no-break space, ÿ and U+0080 (U+0080 to U+00FF,
    which libedit's key map would take for keys with Meta) are kept as typed,
    in a UTF-8 locale and in the C one: 1á reads 1, and b= fails on á."""
    problems = []
    for locale in ("C.UTF-8", "C"):
        for letter in LATIN_1_LETTERS:
            typed = "1" + letter
            with tmux_terminal.prompted(shlex.quote(program), locale) as terminal:
                terminal.type(typed)
                shown = typed.replace("\u0080", "^\u00c0") if locale == "C.UTF-8" else escaped(typed)
                terminal.wait_for(lambda screen, s=shown: screen.endswith(("a= " + s).rstrip()),
                                  f"the echo of {typed!r}")
                if not rejected_at_b(terminal):
                    problems.append(f"{locale}, {typed!r}: b= did not fail on the letter, or the status was not 0")
    return problems


def line_rows(terminal, start):
    """The rows from the last that starts with START on: the line as the screen shows it."""
    rows = terminal.rows()
    first = max(index for index, row in enumerate(rows) if row.startswith(start))
    return first, rows[first:]


def stopped_and_continued(terminal, drawn):
    """Sends the program SIGTSTP, then its process group SIGCONT, each once
    the line drawn again after the one before (DRAWN times before them, in
    the output logged). In the window's process group, of which no process
    has a parent outside it, SIGTSTP stops nothing; the read is interrupted
    all the same, and each signal draws the line again."""
    program_pid = terminal.program_pid()
    os.kill(program_pid, signal.SIGTSTP)
    terminal.wait_for_output(lambda output: output.count(b"a= ") == drawn + 1, "the line drawn again after SIGTSTP")
    os.killpg(os.getpgid(program_pid), signal.SIGCONT)
    terminal.wait_for_output(lambda output: output.count(b"a= ") == drawn + 2, "the line drawn again after SIGCONT")


def redrawn_in_place(program):
    """A change of the window's height alone, and a stop and continue
    (SIGTSTP, then SIGCONT, with no shell to tell of them), draw the prompt
    and a line of two rows again from the prompt's first row: one copy on the
    screen, the cursor where it was, and the line edited on from there."""
    typed = "1" * 100 + "2345"
    with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8", width=80, height=24) as terminal:
        terminal.type(typed)
        terminal.wait_for(lambda screen: screen.endswith("2345"), "the line typed")
        terminal.keys("Left", "Left")
        terminal.wait_for_cursor(len("a= " + typed) - 80 - 2)
        terminal.log_output()
        problems = []

        def check(what, drawn, line=typed):
            terminal.wait_for_output(lambda output: output.count(b"a= ") == drawn, f"the line drawn again after {what}")
            first, rows = line_rows(terminal, "a= 1")
            copies = sum(row.startswith("a= 1") for row in terminal.rows())
            if copies != 1 or rows[:2] != ["a= " + line[:77], line[77:]]:
                problems.append(f"after {what}, the line's rows are {rows!r}, with {copies} copies")
            if terminal.cursor_position() != (len("a= " + line) - 80 - 2, first + 1):
                problems.append(f"after {what}, the cursor is at {terminal.cursor_position()}, its row from {first}")

        terminal.resize(80, 30)
        check("a change of height", 1)
        stopped_and_continued(terminal, 1)
        # The 7 typed after the signals shows once they have drawn the line.
        terminal.type("7")
        terminal.wait_for_output(lambda output: output.endswith(b"745\b\b"), "the 7 typed")
        check("a stop and continue", 3, typed[:-2] + "7" + typed[-2:])
        problems += ended_at_b(terminal)
    return problems


def rewrapped_narrower(program):
    """A line of 100 columns with its prompt, and one with double-width
    characters that wrap early, rewrapped by the terminal at narrower and
    wider widths (100 a multiple of some): the row above the line stays, the
    line is drawn once, and it is edited on at its end."""
    problems = []
    for typed, widths in (("1" * 97, (20, 25, 50, 100)), ("1" * 40 + "\u6570" * 30, (37, 20, 25, 50, 80, 33))):
        with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8", width=80, height=40) as terminal:
            for line, next_prompt in (("1", "b= "), ("-3", "c= "), ("2", SECOND_PROMPT)):
                terminal.type(line)
                terminal.keys("Enter")
                terminal.wait_for_end(next_prompt)
            terminal.type(typed)
            terminal.wait_for(lambda screen, t=typed: screen.replace(" ", "").endswith(t[-20:]), "the line typed")
            terminal.log_output()
            for count, width in enumerate(widths, start=1):
                terminal.resize(width)
                terminal.wait_for_output(lambda output, c=count: output.count(b"a= ") == c,
                                         f"the line drawn again at {width} columns")
                rows = terminal.rows()
                first, line = line_rows(terminal, "a= 11")
                copies = sum(row.startswith("a= 11") for row in rows)
                if rows[first - 1] != SECOND_HEADING or copies != 1 or "".join(line).replace(" ", "") != "a=" + typed:
                    problems.append(f"{typed[-1]} at {width} columns: the rows are {rows[first - 1:]!r}")
            terminal.type("5")
            terminal.wait_for(lambda screen, t=typed: screen.replace(" ", "").endswith(t[-10:] + "5"),
                              "the 5 typed at the end")
    return problems


def whole_characters(program):
    """é typed as e and a combining acute, and 数, two columns wide, are
    passed over and rubbed out whole, as bash does: 1, e, U+0301, Left twice
    and 7 gives 71é, and one Backspace at the end then rubs out é, so that the
    dialogue gets 71 (libedit's drawing of a combining mark is its own, and
    differs from version to version: the dialogue tells). 1数数2, Left three
    times: columns 8, 6 and 4, Right: 6; Ctrl-A, 7 shows 71数数2, and Enter
    gives the dialogue 71, b= failing on the rest."""
    problems = []
    with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8") as terminal:
        terminal.type("1e\u0301")
        terminal.wait_for_cursor(5)
        terminal.keys("Left", "Left")
        terminal.wait_for_cursor(3)
        terminal.type("7")
        terminal.keys("End", "BSpace")
        terminal.wait_for_cursor(5)
        problems += first_equation_problems(terminal, "71", "1, e, U+0301, Left twice, 7, End, Backspace")
    with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8") as terminal:
        terminal.type("1\u6570\u65702")
        terminal.wait_for_cursor(9)
        for column in (8, 6, 4):
            terminal.keys("Left")
            terminal.wait_for_cursor(column)
        terminal.keys("Right")
        terminal.wait_for_cursor(6)
        terminal.keys("C-a")
        terminal.wait_for_cursor(3)
        terminal.type("7")
        terminal.wait_for_cursor(4)
        if not terminal.screen().endswith("a= 71\u6570\u65702"):
            problems.append(f"the screen shows:\n{terminal.screen()}")
        if not rejected_at_b(terminal):
            problems.append("b= did not fail on 数数2, or the status was not 0")
    return problems


def retyped_after_a_resize(program):
    """A resize types the line again as it was, which the dialogue tells by
    the first equation it writes: a quoted DEL stays a character (1, 2,
    Ctrl-V, DEL, 3, then a resize and Enter: a= 12, b= failing on the rest
    and asked again), and the cursor goes back over whole characters (1, 5,
    U+0301, 2, Left twice, a resize, X and Enter: 1X5́2, which reads 1)."""
    problems = []
    for typed, keys, after, a in [("12", ["C-v", "BSpace"], "3", "12"), ("15\u03012", ["Left", "Left"], "", "1")]:
        with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8", width=80, height=24) as terminal:
            terminal.type(typed)
            terminal.wait_for(lambda screen, end=typed[-1]: screen.endswith(end), "the line typed")
            typed_end = terminal.cursor()
            terminal.keys(*keys)
            terminal.type(after)
            if after:
                terminal.wait_for(lambda screen, end=after: screen.endswith(end), f"the {after} typed")
            else:
                terminal.wait_for(lambda screen, t=terminal: t.cursor() <= typed_end - 2, "the cursor moved left")
            terminal.log_output()
            terminal.resize(60)
            terminal.wait_for_output(lambda output: b"a= " in output, "the line drawn again")
            if not after:
                terminal.type("X")
            problems += first_equation_problems(terminal, a, f"{typed!r}, {' '.join(keys)}, {after!r}")
    return problems


def whole_characters_deleted(program):
    """Delete and Right take a character whole, its combining marks with it,
    and a byte that breaks a UTF-8 sequence stays a character of its own, as
    the dialogue tells by the first equation it writes: 5, U+0301, 1, Home,
    Delete gives a= 1; the same, Home, Right, Delete gives a= 5 (b= then fails
    on the mark, and is asked again); the bytes c3 35, Home, Delete, a= 5."""
    problems = []
    for typed, keys, a in [("5\u03011", ["Home", "DC"], "1"), ("5\u03011", ["Home", "Right", "DC"], "5"),
                           (b"\xc3\x35", ["Home", "DC"], "5")]:
        with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8") as terminal:
            if isinstance(typed, bytes):
                terminal.paste(typed)
            else:
                terminal.type(typed)
            last = "5" if isinstance(typed, bytes) else typed[-1]
            terminal.wait_for(lambda screen, end=last: screen.endswith(end), f"the {last} shown")
            for key in keys:
                terminal.keys(key)
            problems += first_equation_problems(terminal, a, f"{typed!r}, {' '.join(keys)}")
    return problems


def wide_characters_after_the_cursor(program):
    """A character typed, rubbed out or deleted before wide ones (数, two
    columns) leaves the cursor where readline leaves it, and typing goes on
    there: 12 数, Left 10 times (column 7), X at column 8; 1数数2, Left 3 times
    (column 4), Backspace at column 3; 1数数数数, Left 4 times (column 4),
    Ctrl-D at column 4; each then Y a column on."""
    problems = []
    for text, lefts, keys, moved, done in [("\u6570" * 12, 10, ["X"], 7, 8), ("1\u6570\u65702", 3, ["BSpace"], 4, 3),
                                           ("1" + "\u6570" * 4, 4, ["C-d"], 4, 4)]:
        with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8") as terminal:
            terminal.type(text)
            terminal.wait_for_cursor(3 + sum(2 if character == "\u6570" else 1 for character in text))
            terminal.keys(*["Left"] * lefts)
            terminal.wait_for_cursor(moved)
            terminal.keys(*keys)
            terminal.wait_for_cursor(done)
            terminal.type("Y")
            terminal.wait_for_cursor(done + 1)
            shown = terminal.screen().split("\n")[-1]
            if "Y" not in shown:
                problems.append(f"{text!r}: the line shows {shown!r}")
    return problems


def first_equation_problems(terminal, a, what):
    """Enter after the line edited at a=, then b= 0 (asked again where the
    line's rest failed at it), c= 1, the second equation and the browse: the
    first equation the dialogue writes must be A·x² + 1 = 0."""
    terminal.keys("Enter")
    terminal.wait_for_end("b= ")
    typed_plainly(terminal, ["0", "1", "1", "0", "1", "1", "n"])
    shown = terminal.screen()
    expected = f"{shown_line(1)}{a}x^2+0x+1=0"
    return [] if expected in shown.split("\n") else [f"{what}: no line '{expected}' on the screen:\n{shown}"]


def typed_plainly(terminal, lines):
    """Types each line and Enter, each once the program waits for it: the
    screen changed, and ends with the next prompt (its blank not shown)."""
    for line in lines:
        before = terminal.screen()
        terminal.type(line)
        terminal.keys("Enter")
        terminal.wait_for(lambda screen, b=before: screen != b and screen.endswith(("=", ":")),
                          f"the prompt after {line!r}")


def quoted_control_character_kept(program):
    """1, Ctrl-V Ctrl-A, 2, Ctrl-V Ctrl-_, 3 shows 1^A2^_3, and after Ctrl-Z
    and fg and after a resize the line is still that (no control character
    typed again as a key): Enter gives the dialogue 1, and b= fails on the
    rest."""
    with tmux_terminal.shell_window() as terminal:
        terminal.wait_for_end("$ ")
        terminal.type(shlex.quote(program))
        terminal.keys("Enter")
        terminal.wait_for_end("a= ")
        terminal.type("1")
        terminal.keys("C-v", "C-a")
        terminal.type("2")
        terminal.keys("C-v", "C-_")
        terminal.type("3")
        terminal.wait_for_end("a= 1^A2^_3")
        terminal.keys("C-z")
        terminal.wait_for_end("$ ")
        terminal.type("fg")
        terminal.keys("Enter")
        terminal.wait_for_end(f"fg\n{shlex.quote(program)}\na= 1^A2^_3")
        terminal.log_output()
        terminal.resize(60)
        terminal.wait_for_output(lambda output: b"a= " in output, "the line drawn again after the resize")
        terminal.wait_for_end("a= 1^A2^_3")
        terminal.keys("Enter")
        terminal.wait_for_end("b= " + RETRIED.lstrip("\n"))
        terminal.keys("C-d")
        terminal.wait_for_end("$ ")
    return []


def no_width_told(program):
    """Where the terminal tells no width (stty cols 0), a stop and continue
    draws the line again at the width libedit drew it, its terminfo entry's:
    the rows above the line stay, and the line is drawn once."""
    with tmux_terminal.prompted("stty cols 0; " + shlex.quote(program), "C.UTF-8", width=80) as terminal:
        terminal.type("12345")
        terminal.wait_for_end("a= 12345")
        terminal.log_output()
        stopped_and_continued(terminal, 0)
        terminal.type("6")
        terminal.wait_for_end("a= 123456")
        shown = terminal.screen()
        problems = ended_at_b(terminal)
    if not shown.startswith(HEADING.decode()) or shown.count("a= ") != 1:
        problems.append(f"the screen shows:\n{shown}")
    return problems


def home_end_delete(program):
    """Home, End and Delete as tmux sends them (ESC [1~, ESC [4~, ESC [3~), under
    TERM=xterm-256color, tmux-256color and linux, whose terminfo says other
    sequences, and dumb, which says none: 123, Left Left, Home, End, Home, Delete leaves 23,
    the cursor at its start."""
    problems = []
    for term in ("xterm-256color", "tmux-256color", "linux", "dumb"):
        with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8", term=term) as terminal:
            terminal.type("123")
            terminal.keys("Left", "Left")
            terminal.wait_for_cursor(4)
            terminal.keys("Home")
            terminal.wait_for_cursor(3)
            terminal.keys("End")
            terminal.wait_for_cursor(6)
            terminal.keys("Home")
            terminal.wait_for_cursor(3)
            terminal.keys("DC")
            terminal.wait_for(lambda screen: screen.endswith("a= 23") or "~" in screen, "2 and 3 after Delete")
            if not terminal.screen().endswith("a= 23") or terminal.cursor() != 3:
                problems.append(f"{term}: the screen shows, the cursor in column {terminal.cursor()}:\n"
                                f"{terminal.screen()}")
            problems += [f"{term}: {problem}" for problem in ended_at_b(terminal)]
    return problems


def dumb_terminal_resized(program):
    """Under TERM=dumb a resize draws the line again with a carriage return
    and the line's text alone: no escape sequence, which such a terminal
    would show as it is."""
    with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8", term="dumb") as terminal:
        terminal.type("12345")
        terminal.wait_for_end("a= 12345")
        terminal.keys("Left", "Left")
        terminal.wait_for_cursor(6)
        terminal.log_output()
        terminal.resize(60)
        terminal.wait_for_output(lambda output: b"a= 12345" in output, "the line drawn again")
        terminal.resize(60, 30)
        terminal.wait_for_output(lambda output: output.count(b"a= 12345") == 2, "the line drawn again")
        output = terminal.output()
        terminal.keys("C-d")
    if b"\x1b" in output:
        return [f"the resizes wrote {output!r}"]
    return []


def shell_words(program):
    """Ctrl-W rubs out back to the blank before the word: -2.5e+3, +4 and 1,5
    each whole; Ctrl-U what stands before the cursor; Alt-Backspace the
    letters and digits before the cursor, 5 of -2.5."""
    problems = []
    with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8") as terminal:
        for typed, left in (("1 -2.5e+3", "1 "), ("x +4", "x "), ("7 1,5  ", "7 ")):
            terminal.type(typed)
            terminal.wait_for_end("a= " + typed.rstrip())
            terminal.keys("C-w")
            terminal.wait_for_cursor(len("a= " + left))
            if not terminal.screen().endswith("a= " + left.rstrip()):
                problems.append(f"Ctrl-W after {typed!r}: the screen shows\n{terminal.screen()}")
            terminal.keys("End", "C-u")
            terminal.wait_for_cursor(3)
        terminal.type("12 34")
        terminal.keys("Left", "Left")
        terminal.wait_for_cursor(6)
        terminal.keys("C-u")
        terminal.wait_for_cursor(3)
        if not terminal.screen().endswith("a= 34"):
            problems.append(f"Ctrl-U before 34: the screen shows\n{terminal.screen()}")
        terminal.keys("End")
        terminal.type(" -2.5")
        terminal.keys("M-BSpace")
        terminal.wait_for_end("a= 34 -2.")
        terminal.keys("C-u", "C-d")
        if terminal.status() != 0:
            problems.append(f"status {terminal.status()}")
    return problems


def unbound_keys_dropped(program):
    """Keys the editor has no command for (PgUp ESC [5~, PgDn, Shift-Home
    ESC [1;2H, F5 ESC [15~, Shift-F1 ESC [1;2P) are read whole and dropped, as
    readline drops them: 12, the key, X34 gives 12X34, where the tail of the
    key's sequence (~, 2H) used to be typed into the line."""
    problems = []
    for key in ("PPage", "NPage", "S-Home", "F5", "S-F1"):
        with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8") as terminal:
            terminal.type("12")
            terminal.wait_for_end("a= 12")
            terminal.keys(key)
            terminal.type("X34")
            terminal.wait_for_cursor(len("a= 12X34"))
            if not terminal.screen().endswith("a= 12X34"):
                problems.append(f"12, {key}, X34: the screen shows\n{terminal.screen()}")
            problems += [f"{key}: {problem}" for problem in ended_at_b(terminal, RETRIED.lstrip("\n"))]
    return problems


def word_moves(program):
    """Ctrl-Left and Ctrl-Right move over letters and digits, as readline's
    backward-word and forward-word: in 1.5 -23, back to 23, 5 and 1, then
    forward past 1, 5 and 23; a key typed there goes in at the cursor."""
    with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8") as terminal:
        terminal.type("1.5 -23")
        terminal.wait_for_end("a= 1.5 -23")
        for key, column in (("C-Left", 8), ("C-Left", 5), ("C-Left", 3), ("C-Left", 3), ("C-Right", 4),
                            ("C-Right", 6), ("C-Right", 10), ("C-Right", 10)):
            terminal.keys(key)
            terminal.wait_for_cursor(column)
        terminal.keys("C-Left")
        terminal.wait_for_cursor(8)
        terminal.type("9")
        terminal.wait_for_end("a= 1.5 -923")
        # a= reads 1.5 and b= -923 from the line.
        terminal.keys("Enter")
        terminal.wait_for_end("b= c= ")
        terminal.keys("C-d")
        return tmux_terminal.status_problems(terminal)


def quoted_escape(program):
    """Ctrl-V then Esc puts an ESC in the line, shown as ^[, and the digit
    after it is a digit: 12, Ctrl-V Esc, 3 gives the dialogue 12, and b= fails
    on the ESC. ESC and a digit used to be taken as Alt with a digit, and
    the Enter after them quoted."""
    with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8") as terminal:
        terminal.type("12")
        terminal.keys("C-v", "Escape")
        terminal.type("3")
        terminal.wait_for_end("a= 12^[3")
        return [] if rejected_at_b(terminal) else ["b= did not fail on the ESC, or the status was not 0"]


def redrawn_on_the_top_row(program):
    """With the prompt on the screen's top row (after Ctrl-L), a resize draws
    the line again without clearing the whole screen, which tmux's
    scroll-on-clear would copy into its history: the history keeps no stale
    copy of the line, and the screen shows it once."""
    with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8", width=80, height=24) as terminal:
        terminal.type("12345")
        terminal.keys("C-l")
        terminal.wait_for(lambda screen: screen.startswith("a= 12345"), "the prompt on the top row")
        terminal.log_output()
        history = terminal.rows()
        for drawn, (width, height) in enumerate(((70, 24), (80, 20), (90, 24)), start=1):
            terminal.resize(width, height)
            terminal.wait_for_output(lambda output, n=drawn: output.count(b"a= 12345") == n, "the line drawn again")
        terminal.wait_for_cursor(len("a= 12345"))
        rows = terminal.rows()
        problems = [] if rows == history else [f"the history and screen were {history!r}, then {rows!r}"]
        return problems + ended_at_b(terminal)


def kills_joined(program):
    """Kills one right after another are yanked back together, as readline
    has them: 11 22 33, Ctrl-W twice, then Ctrl-Y gives 11 22 33 again; a key
    between two kills parts them (Ctrl-W, Left, Ctrl-W, End, Ctrl-Y gives the
    last alone, 22); Ctrl-K and Ctrl-U kill too."""
    problems = []
    with tmux_terminal.prompted(shlex.quote(program), "C.UTF-8") as terminal:
        cases = ((["C-w", "C-w", "C-y"], "a= 11 22 33"), (["C-w", "Left", "C-w", "End", "C-y"], "a= 11  22"),
                 (["C-a", "C-k", "C-y", "C-y"], "a= 11 22 3311 22 33"), (["Left", "C-u", "C-y"], "a= 11 22 33"))
        for keys, shown in cases:
            terminal.type("11 22 33")
            terminal.wait_for_end("a= 11 22 33")
            terminal.keys(*keys)
            terminal.wait_for_cursor(len(shown) - (1 if keys[0] == "Left" else 0))
            if not terminal.screen().endswith(shown.rstrip()):
                problems.append(f"{' '.join(keys)}: the screen shows\n{terminal.screen()}")
            terminal.keys("End", "C-u")
            terminal.wait_for_end("a= ")
        terminal.keys("C-d")
        return problems + tmux_terminal.status_problems(terminal)


CASES = [latin_1_letters, redrawn_in_place, rewrapped_narrower, whole_characters, quoted_control_character_kept,
         no_width_told, home_end_delete, dumb_terminal_resized, shell_words, unbound_keys_dropped, word_moves,
         quoted_escape, redrawn_on_the_top_row, kills_joined, wide_characters_after_the_cursor,
         whole_characters_deleted, retyped_after_a_resize]


def main():
    program = os.path.abspath(sys.argv[1])

    return cases_run([(case.__name__, tmux_terminal.timeouts_as_problems(case, program)) for case in CASES])


if __name__ == "__main__":
    sys.exit(main())
