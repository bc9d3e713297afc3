#!/usr/bin/env python3
"""The program must end, not hang, when the reader of its output goes away.

Its output goes to a pipe whose reading end is closed at once, and its input is
a session long enough to fill any pipe. With SIGPIPE at its default the signal
ends it; with SIGPIPE ignored the failed write must end it with status 1.

A reader that takes the first prompt and then goes away, before the input
ends, loses the line end written at the end of input: with SIGPIPE ignored
that too must end the program with status 1, not be reported as success.
"""
import os
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import processes  # noqa: E402
from sessions import HEADING, WRITE_ERROR, session  # noqa: E402

PASSES = 20000
WAIT_SECONDS = 20
BROKEN_PIPE = WRITE_ERROR + b"Broken pipe\n"


def run(program, typed_file, ignore_sigpipe):
    reading, writing = os.pipe()
    os.close(reading)

    def prepare():
        signal.signal(signal.SIGPIPE, signal.SIG_IGN if ignore_sigpipe else signal.SIG_DFL)

    with processes.started([program], stdin=typed_file, stdout=writing, stderr=subprocess.PIPE,
                           preexec_fn=prepare) as child:
        os.close(writing)
        try:
            _, errors = child.communicate(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            sys.exit(f"still running after {WAIT_SECONDS} s (SIGPIPE ignored: {ignore_sigpipe})")
    return child.returncode, errors


def reader_leaves_before_end_of_input(program):
    def prepare():
        signal.signal(signal.SIGPIPE, signal.SIG_IGN)

    with processes.started([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           preexec_fn=prepare) as child:
        first_prompt = HEADING + b"a= "
        received = b""
        while len(received) < len(first_prompt):
            chunk = os.read(child.stdout.fileno(), 4096)
            if not chunk:
                break
            received += chunk
        if received != first_prompt:
            sys.exit(f"the first prompt was {received!r}")
        # Both closed here, so that communicate only reads standard error.
        child.stdout.close()
        child.stdin.close()
        child.stdout = child.stdin = None
        try:
            _, errors = child.communicate(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            sys.exit(f"still running after {WAIT_SECONDS} s with its input ended")
        status = child.returncode
    if status != 1 or errors != BROKEN_PIPE:
        sys.exit(f"input ended after the reader went away: status {status}, expected 1, standard error {errors!r}")


def main():
    processes.end_on_termination()
    program = sys.argv[1]
    with tempfile.TemporaryFile() as session_file:
        session_file.write(session(PASSES)[0])
        # Killed by SIGPIPE, or, with it ignored, status 1 and the error.
        expected = {False: (-signal.SIGPIPE, b""), True: (1, BROKEN_PIPE)}
        for ignore_sigpipe, (status, error) in expected.items():
            session_file.seek(0)
            returncode, errors = run(program, session_file, ignore_sigpipe)
            if returncode != status or errors != error:
                sys.exit(f"SIGPIPE ignored: {ignore_sigpipe}: status {returncode}, expected {status}, "
                         f"standard error {errors!r}")
    reader_leaves_before_end_of_input(program)


if __name__ == "__main__":
    main()
