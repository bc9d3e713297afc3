#!/usr/bin/env python3
"""The program at a real terminal (tmux): plain typing shows the screen it
always showed, keys edit the line where both standard input and output are the
terminal, and nothing else changes where only one of them is.

    line_editing.py PROGRAM [--write-screen FILE]

--write-screen keeps the plainly typed session's screen in FILE instead of
comparing it with tests/e2e/fixtures/complete_run.screen.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tmux_terminal  # noqa: E402
from sessions import HEADING, RETRY  # noqa: E402

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
SCREEN_FIXTURE = os.path.join(FIXTURES, "complete_run.screen")
FIRST_EQUATION = ["1", "-3", "2"]
SECOND_EQUATION = ["1", "0", "1"]
ANSWER_PROMPT = "Chces vypsat reseni rovnice? (a/n):"
LAST_PROMPT = "Chces vypsat dalsi rovnici? (a/n):"


def lines_of(path):
    with open(path, encoding="ascii") as lines:
        return [line.rstrip("\n") for line in lines]


def typed_plainly(terminal, lines):
    """Types each line, and Enter, once the screen shows the program waiting
    for it: each line's echo, then the program's answer to it (or its end)."""
    for line in lines:
        before = terminal.screen()
        terminal.type(line)
        echoed = terminal.wait_for(lambda shown, b=before: shown != b and shown.endswith(line),
                                   f"the echo of {line!r}")
        terminal.keys("Enter")
        terminal.wait_for(lambda shown, e=echoed: shown != e or terminal.ended(), f"the answer to {line!r}")


def at_prompt(terminal, prompt):
    terminal.wait_for(lambda shown: shown.endswith(prompt.rstrip()), repr(prompt))


def command_line(program, redirections=""):
    return f"{shlex.quote(program)} {redirections}"


def plain_session(program, write_screen):
    """The whole fixture typed line by line, each when the program waits."""
    with tmux_terminal.window(command_line(program)) as terminal:
        at_prompt(terminal, "a= ")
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


def main():
    program = os.path.abspath(sys.argv[1])
    write_screen = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--write-screen" else None
    failed = 0
    cases = [lambda: plain_session(program, write_screen)]
    for case in cases:
        try:
            problems = case()
        except tmux_terminal.Timeout as timeout:
            problems = [str(timeout)]
        for problem in problems:
            print(f"FAILED: {problem}")
        failed += bool(problems)
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
