#!/usr/bin/env python3
"""The program at a real terminal (tmux): plain typing shows the screen it
always showed, keys edit the line where both standard input and output are the
terminal, and nothing else changes where only one of them is.

    line_editing.py PROGRAM [--without-line-editing] [--no-memory-limit]
    line_editing.py PROGRAM --write-screen FILE

--without-line-editing, for a program built without libedit, leaves out the
cases of the keys that only a line editor has; --no-memory-limit, for a
sanitizer's build, does not hold the long line's peak memory against its
limit. --write-screen keeps the
plainly typed session's screen in FILE instead of comparing it with
tests/e2e/fixtures/complete_run.screen.
"""
import functools
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import tmux_terminal  # noqa: E402
from cases import run as cases_run  # noqa: E402
from facts import LINE_LIMIT  # noqa: E402
from sessions import HEADING, NEXT_QUESTION, RETRY, SECOND_PROMPT, SHOW_QUESTION, shown_line  # noqa: E402

PEAK_LIMIT_KIB = 8 * 1024
# The retry's first word, whole on the screen even where a narrow window wraps the rest of it.
RETRY_WORD = RETRY.decode().split()[0]
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
SCREEN_FIXTURE = os.path.join(FIXTURES, "complete_run.screen")
FIRST_EQUATION = ["1", "-3", "2"]
SECOND_EQUATION = ["1", "0", "1"]
ANSWER_PROMPT = SHOW_QUESTION.decode().rstrip()
LAST_PROMPT = NEXT_QUESTION.decode().rstrip()


def lines_of(path):
    with open(path, encoding="ascii") as lines:
        return [line.rstrip("\n") for line in lines]


def prompting(shown):
    """Whether the screen's last line ends with one of the dialogue's prompts
    (a label's "a= ", a question's "(a/n): "), which the line editor draws
    once it is ready for the line: the program's own line before it, such as
    "Rovnice c.1:", is not one."""
    last = shown.split("\n")[-1]
    return last.endswith("=") or last.endswith("(a/n):")


def typed_plainly(terminal, lines):
    """Types each line, and Enter, once the screen shows the program waiting
    for it: each line's echo, then the next prompt after it (or the end)."""
    for line in lines:
        before = terminal.screen()
        terminal.type(line)
        echoed = terminal.wait_for(lambda shown, b=before: shown != b and shown.endswith(line),
                                   f"the echo of {line!r}")
        terminal.keys("Enter")
        terminal.wait_for(lambda shown, e=echoed: (shown != e and prompting(shown)) or terminal.ended(),
                          f"the prompt after {line!r}")


def ends_with(path, ending):
    """Whether the file at PATH is there and ends with ENDING."""
    if not os.path.exists(path):
        return False
    with open(path, "rb") as written:
        return written.read().endswith(ending)


def command_line(program, redirections=""):
    return f"{shlex.quote(program)} {redirections}".rstrip()


def plain_session(program, write_screen=None):
    """The whole fixture typed line by line, each when the program waits."""
    with tmux_terminal.prompted(command_line(program)) as terminal:
        typed_plainly(terminal, lines_of(os.path.join(FIXTURES, "complete_run.in")))
        status = terminal.status()
        shown = terminal.screen()
    problems = [] if status == 0 else [f"status {status}"]
    if write_screen:
        with open(write_screen, "w", encoding="ascii") as kept:
            kept.write(shown + "\n")
    elif shown + "\n" != open(SCREEN_FIXTURE, encoding="ascii").read():
        problems.append(f"the screen differs from {SCREEN_FIXTURE}:\n{shown}")
    return problems


def resized_in_mid_line(program):
    """A resize while a long line is edited draws the prompt and the line
    once at the new width, with no stale copy of them, in the C locale and in
    a UTF-8 one; the line goes on being edited where it was."""
    problems = []
    typed = "1" * 119 + "\u010d"
    for locale in ("C", "C.UTF-8"):
        shown_line = "a= " + typed.replace("\u010d", "\\U+DCC4\\U+DC8D" if locale == "C" else "\u010d")
        with tmux_terminal.prompted(command_line(program), locale) as terminal:
            terminal.type(typed)
            terminal.wait_for_end(shown_line)
            terminal.keys("BSpace")
            terminal.wait_for_end(shown_line.replace("\\U+DC8D", "") if locale == "C" else shown_line[:-1])
            terminal.log_output()
            for drawn, width in enumerate((60, 90, tmux_terminal.WIDTH), start=1):
                terminal.resize(width)
                # The prompt drawn again is what follows the resize.
                terminal.wait_for_output(lambda output, d=drawn: output.count(b"a= ") == d,
                                         f"the line drawn again at {width} columns")
                shown = terminal.screen()
                if shown.count("a= ") != 1 or (locale == "C.UTF-8" and not shown.endswith("a= " + "1" * 119)):
                    problems.append(f"{locale}, {width} columns: the screen shows\n{shown}")
            terminal.keys("Home")
            terminal.wait_for_cursor(len("a= "))
            terminal.keys("C-k")
            terminal.type("7")
            terminal.wait_for(lambda shown: shown.count("a= ") == 1 and shown.endswith("a= 7"), "the line edited again")
            terminal.keys("Enter")
            terminal.wait_for_end("b= ")
            terminal.keys("C-d")
            status = terminal.status()
        if status != 0:
            problems.append(f"{locale}: status {status}")
    return problems


def end_of_line_keys(program):
    """Ctrl-D at the end of a line deletes nothing, in mid-line it deletes at
    the cursor and the screen shows it at once; each line starts with no key
    half read (ESC [ and Enter before it), so Alt-3 then 7 gives 7; Up goes
    back past three lines to the first."""
    with tmux_terminal.prompted(command_line(program)) as terminal:
        terminal.type("12")
        terminal.keys("C-d")
        terminal.keys("Home")
        terminal.wait_for_cursor(len("a= "))
        terminal.keys("Right")
        terminal.wait_for_cursor(len("a= 1"))
        terminal.type("3")
        terminal.keys("Left")
        terminal.wait_for_cursor(len("a= 1"))
        terminal.keys("C-d")
        terminal.wait_for_end("a= 12")
        terminal.keys("Enter")
        terminal.wait_for_end("b= ")
        terminal.type("1")
        terminal.paste(b"\x1b[\r")
        terminal.keys("Enter")
        terminal.wait_for_end("c= ")
        terminal.keys("M-3")
        terminal.type("7")
        terminal.wait_for_end("c= 7")
        terminal.keys("Enter")
        terminal.wait_for_end(SECOND_PROMPT)
        for _ in range(4):
            terminal.keys("Up")
        terminal.wait_for_end(SECOND_PROMPT + "12")
        terminal.keys("C-d")
        shown = terminal.screen()
        terminal.keys("C-u", "C-d")
        status = terminal.status()
    problems = [] if status == 0 else [f"status {status}"]
    if "b= 1" not in shown.split("\n"):
        problems.append(f"no line 'b= 1' on the screen:\n{shown}")
    return problems


def edited_lines(program):
    """Left, Ctrl-A and Up edit the line; what is accepted is what is read."""
    with tmux_terminal.prompted(command_line(program)) as terminal:
        typed_plainly(terminal, ["1"])
        terminal.type("5")
        terminal.keys("Left")
        terminal.type("4")
        terminal.wait_for_end("b= 45")
        terminal.keys("Enter")
        terminal.wait_for_end("c= ")
        terminal.type("2")
        terminal.keys("C-a")
        terminal.type("1")
        terminal.wait_for_end("c= 12")
        terminal.keys("Enter")
        terminal.wait_for_end(SECOND_PROMPT)
        terminal.keys("Up")  # the line typed before: 12
        terminal.wait_for(lambda shown: shown.endswith(SECOND_PROMPT + "12"), "a= 12 brought back by Up")
        terminal.keys("Enter")
        terminal.wait_for_end("b= ")
        typed_plainly(terminal, ["0", "1", "1", "a", "a", "2", "n", "n"])
        status = terminal.status()
        shown = terminal.screen()
    problems = [] if status == 0 else [f"status {status}"]
    for line in (shown_line(1) + "1x^2+45x+12=0", shown_line(2) + "12x^2+0x+1=0"):
        if line not in shown.split("\n"):
            problems.append(f"no line {line!r} on the screen:\n{shown}")
    return problems


def history_of_distinct_lines(program):
    """Up walks back through the lines typed before, each kept once: an empty
    line (which the dialogue reads past) is not kept, nor a line typed again
    right after itself."""
    with tmux_terminal.prompted(command_line(program)) as terminal:
        typed_plainly(terminal, ["1"])
        terminal.keys("Enter")  # an empty line: b is on the next one
        terminal.type("2")
        terminal.wait_for_end("b=\n2")
        terminal.keys("Enter")
        terminal.wait_for_end("c= ")
        typed_plainly(terminal, ["2"])
        terminal.wait_for_end(SECOND_PROMPT)
        terminal.keys("Up")
        terminal.wait_for_end(SECOND_PROMPT + "2")
        terminal.keys("Up")
        terminal.wait_for_end(SECOND_PROMPT + "1")
        terminal.keys("Enter")
        terminal.wait_for_end("b= ")
        typed_plainly(terminal, ["0", "1", "2", "n", "n"])
        status = terminal.status()
        shown = terminal.screen()
    problems = [] if status == 0 else [f"status {status}"]
    expected = shown_line(2) + "1x^2+0x+1=0"
    if expected not in shown.split("\n"):
        problems.append(f"no line '{expected}' on the screen:\n{shown}")
    return problems


def bytes_outside_ascii(program, line_editing=True):
    """A typed byte outside ASCII reaches the dialogue as it is, as without
    line editing: 1čπ reads 1, and the next prompt fails on the rest. In the
    C locale line editing shows each such byte as an escape, from \\U+DC80 to
    \\U+DCFF; in a UTF-8 one, and without line editing in both, the screen
    shows the characters."""
    problems = []
    # 1尵 (E5 B0 B5) would read 1e05 if a byte lost its high bit.
    for locale, typed in (("C", "1\u010d\u03c0"), ("C", "1\u5c35"), ("C.UTF-8", "1\u010d\u03c0")):
        escaped = line_editing and locale == "C"
        with tmux_terminal.prompted(command_line(program), locale) as terminal:
            terminal.type(typed)
            terminal.wait_for(lambda shown: shown.startswith(HEADING.decode() + "a= 1") and shown.count("\n") == 2,
                              "the echo of 1 and characters outside ASCII")
            terminal.wait_for_end("a= " + (escapes(typed) if escaped else typed))
            terminal.keys("Enter")
            terminal.wait_for_end("b= " + RETRY.decode().rstrip() + "\nb=")
            terminal.keys("C-d")
            status = terminal.status()
        if status != 0:
            problems.append(f"{locale}, {typed}: status {status}")
    return problems


def escapes(text):
    """TEXT as the line editor shows it in the C locale: each byte outside ASCII as \\U+DC80 to \\U+DCFF."""
    return "".join(character if character.isascii() else "".join(f"\\U+DC{byte:02X}" for byte in character.encode())
                   for character in text)


def czech_letters_edited(program):
    """In a UTF-8 locale the line editor takes a letter whole: Backspace rubs
    out π at once, Left moves over č, and the dialogue gets the bytes as typed
    (12č reads 12, and the next prompt fails on č). A byte that is not UTF-8
    (a pasted FF) stays an escape, as in the C locale."""
    with tmux_terminal.prompted(command_line(program), "C.UTF-8") as terminal:
        terminal.type("1\u010d\u03c0")
        terminal.wait_for_end("a= 1\u010d\u03c0")
        terminal.keys("BSpace")
        terminal.wait_for_end("a= 1\u010d")
        terminal.keys("Left")
        terminal.wait_for_cursor(len("a= 1"))
        terminal.type("2")
        terminal.wait_for_end("a= 12\u010d")
        terminal.keys("Enter")
        terminal.wait_for_end("b= " + RETRY.decode().rstrip() + "\nb=")
        terminal.paste(b"3\xff")
        terminal.wait_for_end("b=3\\U+DCFF")
        terminal.keys("BSpace")
        terminal.wait_for_end("b=3")
        terminal.keys("Enter")
        terminal.wait_for_end("c= ")
        terminal.keys("C-d")
        status = terminal.status()
    return [] if status == 0 else [f"status {status}"]


# Lines typed before Ctrl-D, which then comes at each kind of prompt.
TYPED_BEFORE_END = {
    "a= ": [],
    "b= ": ["1"],
    "a= after a bad line": ["x"],
    "i= ": FIRST_EQUATION + SECOND_EQUATION,
    ANSWER_PROMPT: FIRST_EQUATION + SECOND_EQUATION + ["1"],
    LAST_PROMPT: FIRST_EQUATION + SECOND_EQUATION + ["1", "a"],
}


def end_of_input_at_every_prompt(program):
    """Ctrl-D on an empty line ends the dialogue where it is, with status 0,
    the prompt's line finished and the terminal in the mode it had."""
    problems = []
    for prompt, typed in TYPED_BEFORE_END.items():
        with tmux_terminal.prompted(command_line(program)) as terminal:
            typed_plainly(terminal, typed)
            before = terminal.screen()
            terminal.keys("C-d")
            status = terminal.status()
            shown = terminal.screen()
            before_mode, after_mode = terminal.modes()
        if status != 0 or shown != before or before_mode != after_mode:
            problems.append(f"Ctrl-D at {prompt!r}: status {status}, mode kept: {before_mode == after_mode}, "
                            f"screen:\n{shown}")
    return problems


def interrupted(program):
    """Ctrl-C ends the run as the shell's 130, the terminal in its own mode again."""
    with tmux_terminal.prompted(command_line(program)) as terminal:
        typed_plainly(terminal, ["1"])
        terminal.type("5")
        terminal.wait_for_end("b= 5")
        terminal.keys("C-c")
        status = terminal.status()
        before_mode, after_mode = terminal.modes()
    problems = [] if status == 130 else [f"status {status}, expected 130"]
    if before_mode != after_mode:
        problems.append(f"the terminal's mode was {before_mode.strip()}, is {after_mode.strip()}")
    return problems


# Errors injected into the first read, and how the program tells them: EPERM
# is below EINTR, EIO above it.
READ_ERRORS = {"EIO": "Input/output error", "EPERM": "Operation not permitted"}


def read_error(program):
    """A read of the terminal that fails ends the run with status 1 and its
    own error on standard error, the terminal in its own mode again."""
    if not shutil.which("strace"):
        return None  # skipped: strace injects the error
    problems = []
    for error, told in READ_ERRORS.items():
        # LeakSanitizer cannot run under strace's ptrace; the other cases check leaks.
        traced = ("ASAN_OPTIONS=detect_leaks=0 strace -qq -o /dev/null -P \"$(tty)\" -e trace=read "
                  f"-e inject=read:error={error}:when=1 " + command_line(program))
        with tmux_terminal.window(traced) as terminal:
            status = terminal.status()
            shown = terminal.screen()
            before_mode, after_mode = terminal.modes()
        if status != 1:
            problems.append(f"{error}: status {status}, expected 1")
        if not shown.endswith(f"a=\nrovnice: standardni vstup nelze cist: {told}"):
            problems.append(f"{error}: the screen shows:\n{shown}")
        if before_mode != after_mode:
            problems.append(f"{error}: the terminal's mode was {before_mode.strip()}, is {after_mode.strip()}")
    return problems


def prompt_not_written(program):
    """Where the write of the lines before the first prompt fails, or that of
    the prompt itself, which the line editor draws, the program reads nothing
    more: it ends at once with status 1 and its one line on standard error,
    the terminal in its own mode again, and strace sees no read of the
    terminal after the failed write. Each write fails with an error of its
    own, which the line names."""
    if not shutil.which("strace"):
        return None  # skipped: strace injects the error
    problems = []
    for write, error, told, what in ((1, "EIO", "Input/output error", "the lines before the prompt"),
                                     (2, "ENOSPC", "No space left on device", "the prompt")):
        with tempfile.TemporaryDirectory() as folder:
            log = os.path.join(folder, "strace.log")
            traced = (f"ASAN_OPTIONS=detect_leaks=0 strace -qq -o {shlex.quote(log)} -P \"$(tty)\" "
                      f"-e trace=read,write -e inject=write:error={error}:when={write} " + command_line(program))
            with tmux_terminal.window(traced) as terminal:
                status = terminal.status()
                shown = terminal.screen()
                before_mode, after_mode = terminal.modes()
            with open(log, encoding="utf-8", errors="replace") as calls:
                after_failure = calls.read().partition("(INJECTED)")[2]
        if status != 1:
            problems.append(f"{what}: status {status}, expected 1")
        if shown.split("\n")[-1] != f"rovnice: standardni vystup nelze zapsat: {told}":
            problems.append(f"{what}: the screen shows:\n{shown}")
        if "read(" in after_failure:
            problems.append(f"{what}: the terminal was read after the failed write:{after_failure}")
        if before_mode != after_mode:
            problems.append(f"{what}: the terminal's mode was {before_mode.strip()}, is {after_mode.strip()}")
    return problems


def hang_up(program):
    """A read of the terminal that gives 0 bytes (a hang-up) ends the dialogue
    as the end of input does, with status 0 and no error, even where the
    solver has left an error number behind (a subnormal root, ERANGE)."""
    if not shutil.which("strace"):
        return None  # skipped: strace injects the empty read
    typed = ["1e-320", "1", "1", "1", "0", "1"]
    # One read for each byte typed, line ends too; the next is the hang-up at i=.
    hang_up_read = sum(len(line) + 1 for line in typed) + 1
    traced = ("ASAN_OPTIONS=detect_leaks=0 strace -qq -o /dev/null -P \"$(tty)\" -e trace=read "
              f"-e inject=read:retval=0:when={hang_up_read} " + command_line(program))
    with tmux_terminal.prompted(traced) as terminal:
        typed_plainly(terminal, typed)
        status = terminal.status()
        shown = terminal.screen()
        before_mode, after_mode = terminal.modes()
    problems = [] if status == 0 else [f"status {status}, expected 0"]
    if not shown.endswith("i=") or "rovnice:" in shown:
        problems.append(f"the screen shows:\n{shown}")
    if before_mode != after_mode:
        problems.append(f"the terminal's mode was {before_mode.strip()}, is {after_mode.strip()}")
    return problems


def hang_up_after_a_stop(program):
    """A hang-up after Ctrl-Z and fg ends the dialogue too, with status 0: the
    interrupted read's EINTR, still in errno, does not make the read of 0
    bytes after it an interruption, which would read again for ever."""
    if not shutil.which("strace"):
        return None  # skipped: strace injects the empty read
    # Reads: 1 and Enter at a=, 5 at b=, the one that Ctrl-Z interrupts; the next is the hang-up.
    traced = ("ASAN_OPTIONS=detect_leaks=0 strace -qq -o /dev/null -P \"$(tty)\" -e trace=read "
              f"-e inject=read:retval=0:when=5 {shlex.quote(program)}; printf 'E%sD\\n' $?")
    with tmux_terminal.shell_window() as terminal:
        terminal.wait_for_end("$ ")
        terminal.type("sh -c " + shlex.quote(traced))
        terminal.keys("Enter")
        terminal.wait_for_end("a= ")
        typed_plainly(terminal, ["1"])
        terminal.type("5")
        terminal.wait_for_end("b= 5")
        terminal.keys("C-z")
        terminal.wait_for_end("$ ")
        terminal.type("fg")
        terminal.keys("Enter")
        shown = terminal.wait_for(lambda screen: re.search(r"^E\d+D$", screen, re.MULTILINE), "the program's end")
    status = re.search(r"^E(\d+)D$", shown, re.MULTILINE).group(1)
    return [] if status == "0" else [f"status {status}, expected 0"]


def stopped_and_continued(program):
    """Ctrl-Z stops the program at a shell with job control; after fg the
    prompt and the line are drawn again, the cursor where it was, each time,
    and Ctrl-D still ends the input afterwards."""
    with tmux_terminal.shell_window() as terminal:
        terminal.wait_for_end("$ ")
        terminal.type(shlex.quote(program))
        terminal.keys("Enter")
        terminal.wait_for_end("a= ")
        typed_plainly(terminal, ["1"])
        for key, line in (("5", "b= 5"), ("6", "b= 56")):
            terminal.type(key)
            terminal.wait_for(lambda shown, expected=line: shown.endswith(expected), line)
            if key == "6":
                terminal.keys("Left")
                terminal.wait_for_cursor(len("b= 5"))
            terminal.keys("C-z")
            terminal.wait_for_end("$ ")
            terminal.type("fg")
            terminal.keys("Enter")
            terminal.wait_for(lambda shown, expected=line: shown.endswith(f"fg\n{shlex.quote(program)}\n{expected}"),
                              f"{line} drawn again after fg")
        terminal.type("7")
        terminal.wait_for_end("b= 576")
        terminal.keys("Enter")
        terminal.wait_for_end("c= ")
        typed_plainly(terminal, ["2", "1", "0", "1", "1", "n"])
        terminal.wait_for_end(LAST_PROMPT + " ")
        terminal.keys("C-d")
        terminal.wait_for_end("$ ")
        shown = terminal.screen()
    expected = shown_line(1) + "1x^2+576x+2=0"
    if expected not in shown.split("\n"):
        return [f"no line '{expected}' on the screen:\n{shown}"]
    return []


def peak_kib_of_child(terminal):
    """The peak resident memory of the program that the window's shell runs."""
    with open(f"/proc/{terminal.program_pid()}/status", encoding="ascii") as status:
        return int(re.search(r"^VmHWM:\s+(\d+) kB", status.read(), re.MULTILINE).group(1))


def long_pasted_line(program, memory_limit=True):
    """A pasted line of 1 MiB keeps its first LINE_LIMIT characters and drops
    the rest, in bounded memory: a number far beyond the largest double,
    refused like text. Up brings the whole line back."""
    refused = RETRY.decode().rstrip("\n").rstrip() + "\na="
    with tmux_terminal.prompted(command_line(program)) as terminal:
        terminal.paste(b"1" * (1 << 20))
        terminal.keys("Enter")
        terminal.wait_for_end(refused)
        shown = terminal.screen()
        peak = peak_kib_of_child(terminal)
        terminal.keys("Up")
        terminal.wait_for(lambda now: now.rsplit(refused, 1)[-1].count("1") == LINE_LIMIT,
                          "the whole line brought back by Up")
        terminal.keys("Enter")
        terminal.wait_for(lambda now: now.count(refused) == 2, "the line refused again")
        terminal.keys("C-d")
        status = terminal.status()
    problems = [] if status == 0 else [f"status {status}"]
    line = shown.split("a= ", 1)[-1].split("\n" + RETRY_WORD, 1)[0]
    ones = len(line.replace("\n", ""))
    if ones != LINE_LIMIT:
        problems.append(f"{ones} characters of the pasted line shown, not {LINE_LIMIT}")
    if memory_limit and peak > PEAK_LIMIT_KIB:
        problems.append(f"peak memory {peak} KiB, more than {PEAK_LIMIT_KIB}")
    return problems


def keys_at_a_full_line(program):
    """A full line drops printable characters, a space among them, but not the
    bytes of a key such as Home (ESC [ 1 ~); Ctrl-D deletes the character at
    the cursor, which makes room for one more."""
    with tmux_terminal.prompted(command_line(program)) as terminal:
        terminal.paste(b"23" + b"1" * (LINE_LIMIT - 2))
        terminal.wait_for(lambda shown: len(shown.split("a= ", 1)[-1].replace("\n", "")) == LINE_LIMIT,
                          "the pasted line")
        terminal.keys("Home")
        terminal.type("9 ")
        terminal.keys("C-d")
        terminal.type("5")
        terminal.type("6 ")
        terminal.keys("Enter")
        terminal.wait_for_end(RETRY.decode().rstrip() + "\na=")
        shown = terminal.screen()
        terminal.keys("C-d")
        status = terminal.status()
    problems = [] if status == 0 else [f"status {status}"]
    line = shown.split("a= ", 1)[-1].split("\n" + RETRY_WORD, 1)[0].replace("\n", "")
    expected = "53" + "1" * (LINE_LIMIT - 2)
    if line != expected:
        problems.append(f"the line read was {line[:20]!r}... ({len(line)} characters), "
                        f"not {expected[:20]!r}... ({len(expected)})")
    return problems


FULL_LINE = "23" + "1" * (LINE_LIMIT - 2)
# What comes before a 9 at a full line (tmux key names, or bytes pasted as
# they stand), and the line then read: a key's bytes are never dropped, its
# printable ones included, so the 9 after it is; Backspace makes room for it.
KEYS_BEFORE_A_DIGIT = {
    "Ctrl-A": (["Home", "C-a"], FULL_LINE),
    "Alt-Shift-A": (["Home", "M-A"], FULL_LINE),
    "ESC [ @": (["Home", b"\x1b[@"], FULL_LINE),
    "Right as ESC O C": (["Home", b"\x1bOC"], FULL_LINE),
    "Backspace": (["BSpace"], FULL_LINE[:-1] + "9"),
    # Ctrl-V Ctrl-A inserts one beyond the limit, which goes before the next
    # key with the cursor left after it: Ctrl-D deletes the 2, the 9 comes in.
    "a quoted Ctrl-A, Ctrl-D": (["Home", "C-v", "C-a", "C-d"], "^A93" + "1" * (LINE_LIMIT - 3)),
}


def keys_then_a_digit_at_a_full_line(program):
    """See KEYS_BEFORE_A_DIGIT."""
    problems = []
    for name, (keys, expected) in KEYS_BEFORE_A_DIGIT.items():
        with tmux_terminal.prompted(command_line(program)) as terminal:
            terminal.paste(FULL_LINE.encode())
            terminal.wait_for(lambda shown: len(shown.split("a= ", 1)[-1].replace("\n", "")) == LINE_LIMIT,
                              "the pasted line")
            for key in keys:
                terminal.paste(key) if isinstance(key, bytes) else terminal.keys(key)
            terminal.type("9")
            terminal.keys("Enter")
            terminal.wait_for(lambda shown: "\nb=" in shown or "\na=" in shown.split("a= ", 1)[-1], "the line read")
            shown = terminal.screen()
            terminal.keys("C-d")
            terminal.status()
        line = re.split(f"\n(?:b=|{RETRY_WORD})", shown.split("a= ", 1)[-1], maxsplit=1)[0].replace("\n", "")
        if line != expected:
            problems.append(f"{name}: the line read was {line[:20]!r}...{line[-5:]!r} ({len(line)} characters), "
                            f"not {expected[:20]!r}...{expected[-5:]!r} ({len(expected)})")
    return problems


def repeat_counts_dropped(program):
    """Alt with a digit, which starts a repeat count that the digits after it
    extend, up to a million repeats of the next key, is dropped whole: Alt-5,
    99, Alt-0, Alt-9, then 1, reads 991."""
    with tmux_terminal.prompted(command_line(program)) as terminal:
        terminal.keys("M-5")
        terminal.type("99")
        terminal.keys("M-0")
        terminal.keys("M-9")
        terminal.type("1")
        terminal.wait_for_end("a= 991")
        terminal.keys("Enter")
        terminal.wait_for_end("a= 991\nb= ")
        terminal.keys("C-d")
        status = terminal.status()
    return [] if status == 0 else [f"status {status}"]


def quoted_characters_past_the_limit(program):
    """Ctrl-V then a control character inserts it even into a full line; what
    it adds goes before the next key, so the line read is the full line: its
    number is refused once, and no rest of the line is refused after it."""
    with tmux_terminal.prompted(command_line(program)) as terminal:
        terminal.paste(b"1" * LINE_LIMIT + b"\x16\x01" * 1000)
        terminal.keys("Enter")
        terminal.wait_for_end(RETRY.decode().rstrip() + "\na=")
        shown = terminal.screen()
        terminal.keys("C-d")
        status = terminal.status()
    problems = [] if status == 0 else [f"status {status}"]
    refused = shown.count(RETRY.decode().rstrip())
    if refused != 1:
        problems.append(f"{refused} lines refused, not 1:\n{shown[-600:]}")
    return problems


def output_not_a_terminal(program):
    """Input from the terminal, output to a file: no line editor, so the keys
    arrive as the terminal's own mode gives them, Left as its escape sequence."""
    with tempfile.TemporaryDirectory() as folder:
        written = os.path.join(folder, "output")
        keys = ["1", "Enter", "5", "Left", "4", "Enter", "2", "Enter", "C-d"]
        with tmux_terminal.window(command_line(program, f"> {shlex.quote(written)}")) as terminal:
            # The program has started, and waits, once its first prompt is in the file.
            terminal.wait_for(lambda _: ends_with(written, b"a= "), "the first prompt in the output file")
            for key in keys:
                terminal.keys(key)
            status = terminal.status()
        with open(written, "rb") as output:
            got = output.read()
    # The same bytes through a pipe: the line ends with the arrow's ESC [ D.
    expected = subprocess.run([program], input=b"1\n5\x1b[D4\n2\n", capture_output=True, check=True).stdout
    problems = [] if status == 0 else [f"status {status}"]
    if got != expected:
        problems.append(f"output {got!r}, expected {expected!r}")
    return problems


def input_not_a_terminal(program):
    """Input from a file, output to the terminal: no line editor, the screen
    shows the dialogue's output and nothing else."""
    session = os.path.join(FIXTURES, "complete_run")
    with tmux_terminal.window(command_line(program, f"< {shlex.quote(session + '.in')}")) as terminal:
        status = terminal.status()
        shown = terminal.screen()
    with open(session + ".out", encoding="ascii") as expected:
        wanted = "\n".join(line.rstrip() for line in expected.read().split("\n")).rstrip("\n")
    problems = [] if status == 0 else [f"status {status}"]
    if shown != wanted:
        problems.append(f"the screen differs from {session}.out:\n{shown}")
    return problems


CASES = [plain_session, bytes_outside_ascii, end_of_input_at_every_prompt, interrupted, read_error, hang_up,
         output_not_a_terminal, input_not_a_terminal]
LINE_EDITOR_CASES = [czech_letters_edited, prompt_not_written, resized_in_mid_line, keys_then_a_digit_at_a_full_line,
                     end_of_line_keys, edited_lines, history_of_distinct_lines, stopped_and_continued,
                     hang_up_after_a_stop, long_pasted_line, keys_at_a_full_line, repeat_counts_dropped,
                     quoted_characters_past_the_limit]


def main():
    program = os.path.abspath(sys.argv[1])
    options = sys.argv[2:]
    if options[:1] == ["--write-screen"]:
        return 1 if plain_session(program, options[1]) else 0
    if "--without-line-editing" in options:
        cases = [functools.partial(case, line_editing=False) if case is bytes_outside_ascii else case
                 for case in CASES]
    else:
        cases = CASES + LINE_EDITOR_CASES
    if "--no-memory-limit" in options:
        cases = [functools.partial(case, memory_limit=False) if case is long_pasted_line else case
                 for case in cases]

    named = [(getattr(case, "func", case).__name__, tmux_terminal.timeouts_as_problems(case, program))
             for case in cases]
    return cases_run(named, "strace is not installed")


if __name__ == "__main__":
    sys.exit(main())
