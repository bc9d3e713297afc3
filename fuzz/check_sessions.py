#!/usr/bin/env python3
"""Runs the program on session files and checks what must hold for any input.

    check_sessions.py PROGRAM FILE_OR_FOLDER...

For every file: the program ends within a time that grows with the input's
size, exits with status 0, writes nothing to standard error (so no sanitizer
reported anything), and what it writes is the dialogue in its order, made of
its own texts (those of tests/e2e/sessions.py) and numbers: whole, or cut
short by the end of input right after a prompt and followed by a line end.
Prints one line per failing file and exits 1 if any failed.
"""
import pathlib
import re
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "e2e"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests"))
import processes  # noqa: E402
import sessions  # noqa: E402
from facts import EQUATION_COUNT  # noqa: E402

BASE_SECONDS = 2.0
SECONDS_PER_BYTE = 20e-6

NUMBER = r"-?(?:nan|inf|\d+(?:\.\d+)?(?:e[+-]\d+)?)"


def text(words):
    """One of the dialogue's texts (sessions.py), as a pattern that matches it alone."""
    return re.escape(words.decode())


RETRY = text(sessions.RETRY)


def prompt(label):
    """The prompt for a number, and again after every rejected text."""
    return rf"{label}= (?:{RETRY}{label}=)*"


def prefixes(parts):
    """The first of PARTS, optionally followed by the second, and so on."""
    pattern = parts[-1]
    for part in reversed(parts[:-1]):
        pattern = f"{part}(?:{pattern})?"
    return f"(?:{pattern})"


# The entry, cut where each of its reads waits.
ENTRY = [text(sessions.HEADING) + prompt("a"), prompt("b"), prompt("c"),
         text(sessions.EQUATION_HEADING % 2) + prompt("a"), prompt("b"), prompt("c")]
CHOOSE = text(sessions.CHOOSE) + prompt("i")
OUT_OF_RANGE = text(sessions.OUT_OF_RANGE)
SHOWN = "|".join(text(sessions.SHOWN % number) for number in range(1, EQUATION_COUNT + 1))
EQUATION = rf"(?:{SHOWN}){NUMBER}x\^2\+?{NUMBER}x\+?{NUMBER}=0\n\n"
COMPLEX = text(sessions.SENTENCES["ComplexRoots"]) + rf"({NUMBER})\+({NUMBER})i a ({NUMBER})-({NUMBER})i"
SOLUTION = "|".join([
    text(sessions.SENTENCES["NoSolution"]),
    text(sessions.SENTENCES["AllReals"]),
    text(sessions.SENTENCES["Linear"]) + NUMBER,
    text(sessions.SENTENCES["TwoRealRoots"]) + f"{NUMBER} a {NUMBER}",
    text(sessions.SENTENCES["DoubleRoot"]) + NUMBER,
    COMPLEX,
])
SHOW = text(sessions.SHOW_QUESTION)
NEXT = text(sessions.NEXT_QUESTION)
BROWSE_PASS = rf"{CHOOSE}(?:{OUT_OF_RANGE}|{EQUATION}{SHOW}(?:\n(?:{SOLUTION})\n\n)?{NEXT})"
# A whole dialogue ends with the answer to the last question; one cut short by
# the end of input ends right after a prompt, then the line end of the end.
WHOLE = re.compile("".join(ENTRY) + f"(?:{BROWSE_PASS})+")
CUT_SHORT = re.compile(
    f"(?:{prefixes(ENTRY)}|" + "".join(ENTRY) +
    rf"(?:{BROWSE_PASS})*{CHOOSE}(?:{EQUATION}{SHOW}(?:(?:\n(?:{SOLUTION})\n\n)?{NEXT})?)?)\n")
# The complex pair is one real part, plus and minus one imaginary part.
COMPLEX_PAIR = re.compile(COMPLEX)


def problem(program, session):
    """What is wrong with the program's run on one session file, or None."""
    typed = session.read_bytes()
    limit = BASE_SECONDS + SECONDS_PER_BYTE * len(typed)
    try:
        run = processes.run([program], limit, typed, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE)
    except subprocess.TimeoutExpired:
        return f"did not end within {limit:.1f} s"
    if run.returncode != 0:
        return f"exit status {run.returncode}"
    if run.stderr:
        return f"standard error: {run.stderr[:2000].decode(errors='replace')}"
    try:
        written = run.stdout.decode("ascii")
    except UnicodeDecodeError:
        return "output is not ASCII"
    if not WHOLE.fullmatch(written) and not CUT_SHORT.fullmatch(written):
        return f"the output is not a dialogue, whole or cut short by the end of input: ...{written[-300:]!r}"
    for pair in COMPLEX_PAIR.finditer(written):
        real, imaginary, same_real, same_imaginary = pair.groups()
        if (real, imaginary) != (same_real, same_imaginary):
            return f"a complex pair of two roots that are not conjugate: {pair.group()!r}"
    return None


def main():
    processes.end_on_termination()
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    program = sys.argv[1]
    sessions = []
    for argument in sys.argv[2:]:
        path = pathlib.Path(argument)
        sessions += sorted(p for p in path.iterdir() if p.is_file()) if path.is_dir() else [path]
    failures = 0
    for session in sessions:
        found = problem(program, session)
        if found:
            failures += 1
            print(f"{session}: {found}")
    print(f"{len(sessions)} sessions checked, {failures} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
