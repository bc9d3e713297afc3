#!/usr/bin/env python3
"""The program must end, not hang, when the reader of its output goes away.

Its output goes to a pipe whose reading end is closed at once, and its input is
a session long enough to fill any pipe. With SIGPIPE at its default the signal
ends it; with SIGPIPE ignored the failed write must end it with status 1.
"""
import os
import signal
import subprocess
import sys
import tempfile

PASSES = 20000
WAIT_SECONDS = 20


def run(program, session, ignore_sigpipe):
    reading, writing = os.pipe()
    os.close(reading)

    def prepare():
        signal.signal(signal.SIGPIPE, signal.SIG_IGN if ignore_sigpipe else signal.SIG_DFL)

    with subprocess.Popen([program], stdin=session, stdout=writing, stderr=subprocess.PIPE,
                          preexec_fn=prepare) as child:
        os.close(writing)
        try:
            _, errors = child.communicate(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            child.kill()
            sys.exit(f"still running after {WAIT_SECONDS} s (SIGPIPE ignored: {ignore_sigpipe})")
    return child.returncode, errors


def main():
    program = sys.argv[1]
    with tempfile.TemporaryFile() as session:
        session.write(b"1\n-3\n2\n1\n0\n1\n" + b"1\na\na\n" * PASSES + b"1\na\nn\n")
        expected = {False: -signal.SIGPIPE, True: 1}
        for ignore_sigpipe, status in expected.items():
            session.seek(0)
            returncode, errors = run(program, session, ignore_sigpipe)
            if returncode != status or errors:
                sys.exit(f"SIGPIPE ignored: {ignore_sigpipe}: status {returncode}, expected {status}, "
                         f"standard error {errors!r}")


if __name__ == "__main__":
    main()
