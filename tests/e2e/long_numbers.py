#!/usr/bin/env python3
"""Numbers of 10^8 characters through a pipe: the program reads them in fixed
memory and by the reader's rules.

    long_numbers.py PROGRAM

Each case types one long number among the coefficients, then, while the
program waits at the last question, reads its peak resident memory
(VmHWM in /proc) before answering no. It fails when that passes 8 MiB or when
the transcript differs from what the reader's rules give.
"""
import os
import re
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cases  # noqa: E402
import processes  # noqa: E402
from sessions import (CHOOSE, EQUATION_HEADING, HEADING, NEXT_QUESTION, RETRY, SENTENCES,  # noqa: E402
                      SHOW_QUESTION, SHOWN)

LENGTH = 10**8
PEAK_LIMIT_KIB = 8 * 1024
WAIT_SECONDS = 60


def transcript(coefficients_output, equation_line, solution):
    return (HEADING + coefficients_output + EQUATION_HEADING % 2 + b"a= b= c= " + CHOOSE + b"i= " + SHOWN % 1
            + equation_line + b"\n\n" + SHOW_QUESTION + b"\n" + solution + b"\n\n" + NEXT_QUESTION)


CASES = {
    # Far beyond the largest double: rejected like text, once, then 1 is read.
    "ten_to_the_eighth_digits": (
        b"1" * LENGTH + b"\n1\n0\n2\n",
        transcript(b"a= " + RETRY + b"a=b= c= ", b"1x^2+0x+2=0",
                   SENTENCES["ComplexRoots"] + b"-0+1.41421i a -0-1.41421i")),
    # Below the smallest subnormal: it reads as 0.
    "ten_to_the_eighth_zeros_after_the_point": (
        b"1\n0." + b"0" * LENGTH + b"1\n-4\n",
        transcript(b"a= b= c= ", b"1x^2+0x-4=0", SENTENCES["TwoRealRoots"] + b"2 a -2")),
}


def peak_kib(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        return int(re.search(r"^VmHWM:\s+(\d+) kB", status.read(), re.MULTILINE).group(1))


def read_all(stream, received, waiting):
    """Reads STREAM to its end into RECEIVED, setting WAITING once what came
    so far ends with the last question, or once the stream ends."""
    while chunk := stream.read1(1 << 16):
        received.append(chunk)
        if b"".join(received[-2:]).endswith(NEXT_QUESTION):
            waiting.set()
    waiting.set()


def run(program, coefficients, expected):
    typed = coefficients + b"1 0 1\n1\na\n"
    received = []
    problems = []
    waiting = threading.Event()
    with processes.started([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE) as child:
        reader = threading.Thread(target=read_all, args=(child.stdout, received, waiting))
        reader.start()
        child.stdin.write(typed)
        child.stdin.flush()
        if not waiting.wait(WAIT_SECONDS):
            problems.append(f"the last question did not come within {WAIT_SECONDS} s")
        peak = peak_kib(child.pid)
        child.stdin.write(b"n\n")
        child.stdin.close()
        status = child.wait(timeout=WAIT_SECONDS)
        reader.join()
    if status != 0:
        problems.append(f"status {status}")
    if peak > PEAK_LIMIT_KIB:
        problems.append(f"peak memory {peak} KiB, more than {PEAK_LIMIT_KIB}")
    if b"".join(received) != expected:
        problems.append(f"transcript differs: {b''.join(received)[-300:]!r}")
    return peak, problems


def main():
    processes.end_on_termination()
    program = os.path.abspath(sys.argv[1])

    def checked(name, coefficients, expected):
        def case():
            peak, problems = run(program, coefficients, expected)
            print(f"{name}: peak memory {peak} KiB")
            return problems
        return case

    return cases.run([(name, checked(name, *case)) for name, case in CASES.items()])


if __name__ == "__main__":
    sys.exit(main())
