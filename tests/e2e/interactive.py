#!/usr/bin/env python3
"""Types at the program through pipes as a person would.

    interactive.py [WRAPPER ...] PROGRAM

Before each answer it waits, within a time limit, until exactly the expected
prompt has arrived. A prompt that is not flushed before the program waits for
input never arrives, and the test fails.
"""
import os
import selectors
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import processes  # noqa: E402
from sessions import (CHOOSE, EQUATION_HEADING, HEADING, NEXT_QUESTION, OUT_OF_RANGE, RETRY,  # noqa: E402
                      SENTENCES, SHOW_QUESTION, SHOWN)

# Only a prompt that never comes (it was not flushed) is waited for this long;
# under wine or qemu on a loaded machine one that comes can take seconds.
WAIT_SECONDS = 60.0

# (what the screen must show since the last answer, what the person then types)
STEPS = [
    (HEADING.decode() + "a= ", "1\n"),
    ("b= ", "-3\n"),
    ("c= ", "2\n"),
    ((EQUATION_HEADING % 2).decode() + "a= ", "x\n"),
    (RETRY.decode() + "a=", "1\n"),
    ("b= ", "0\n"),
    ("c= ", "1\n"),
    (CHOOSE.decode() + "i= ", "3\n"),
    ((OUT_OF_RANGE + CHOOSE).decode() + "i= ", "2\n"),
    ((SHOWN % 2).decode() + "1x^2+0x+1=0\n\n" + SHOW_QUESTION.decode(), "a\n"),
    ("\n" + SENTENCES["ComplexRoots"].decode() + "-0+1i a -0-1i\n\n" + NEXT_QUESTION.decode(), "n\n"),
]


def read_until(program, selector, expected):
    """Reads the program's output until it is exactly `expected`, or fails."""
    received = b""
    wanted = expected.encode()
    deadline = time.monotonic() + WAIT_SECONDS
    while received != wanted:
        if not wanted.startswith(received):
            sys.exit(f"expected {expected!r}, got {received.decode(errors='replace')!r}")
        remaining = deadline - time.monotonic()
        if remaining <= 0 or not selector.select(remaining):
            sys.exit(f"waited {WAIT_SECONDS} s for {expected!r}, got only {received.decode(errors='replace')!r}")
        chunk = os.read(program.stdout.fileno(), 4096)
        if not chunk:
            sys.exit(f"the program closed its output after {received.decode(errors='replace')!r}")
        received += chunk


def main():
    processes.end_on_termination()
    with processes.started(sys.argv[1:], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE) as program:
        selector = selectors.DefaultSelector()
        selector.register(program.stdout, selectors.EVENT_READ)
        for prompt, typed in STEPS:
            read_until(program, selector, prompt)
            program.stdin.write(typed.encode())
            program.stdin.flush()
        try:
            rest, errors = program.communicate(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            sys.exit(f"still running {WAIT_SECONDS} s after the last answer")
        status = program.returncode
    if status != 0 or rest or errors:
        sys.exit(f"status {status}, further output {rest!r}, standard error {errors!r}")


if __name__ == "__main__":
    main()
