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
from sessions import HEADING, RETRY  # noqa: E402

# Only a prompt that never comes (it was not flushed) is waited for this long;
# under wine or qemu on a loaded machine one that comes can take seconds.
WAIT_SECONDS = 60.0

# (what the screen must show since the last answer, what the person then types)
STEPS = [
    (HEADING.decode() + "a= ", "1\n"),
    ("b= ", "-3\n"),
    ("c= ", "2\n"),
    ("Rovnice c.2:\na= ", "x\n"),
    (RETRY.decode() + "a=", "1\n"),
    ("b= ", "0\n"),
    ("c= ", "1\n"),
    ("Zadej cislo rovnice, kterou chces vypsat:\ni= ", "3\n"),
    ("Nezadal jsi cislo mezi 1 a 2. Zkus to znovu.\nZadej cislo rovnice, kterou chces vypsat:\ni= ", "2\n"),
    ("\nRovnice c. 2: 1x^2+0x+1=0\n\nChces vypsat reseni rovnice? (a/n): ", "a\n"),
    ("\nJedna se o kvadratickou rovnici. Ma dva komplexni koreny -0+1i a -0-1i\n\n"
     "Chces vypsat dalsi rovnici? (a/n): ", "n\n"),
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
