#!/usr/bin/env python3
"""Runs the program on session files and checks what must hold for any input.

    check_sessions.py PROGRAM FILE_OR_FOLDER...

For every file: the program ends within a time that grows with the input's
size, exits with status 0, writes nothing to standard error (so no sanitizer
reported anything), and every line it writes is made of the dialogue's own
texts and numbers. Prints one line per failing file and exits 1 if any failed.
"""
import pathlib
import re
import subprocess
import sys

BASE_SECONDS = 2.0
SECONDS_PER_BYTE = 20e-6

NUMBER = r"-?(?:nan|inf|\d+(?:\.\d+)?(?:e[+-]\d+)?)"
# Texts that end without a line end: the person answers on the same line, so
# several of them can follow one another when answers come ahead of time.
PROMPT = r"(?:[abci]= ?|Chces vypsat reseni rovnice\? \(a/n\): |Chces vypsat dalsi rovnici\? \(a/n\): )"
LINE_TEXTS = [
    r"Zadej 2 rovnic ve tvaru ax\^2\+bx\+c=0 :",
    r"Rovnice c\.[12]:",
    r"Nespravny vstup \(neni to cislo\)\. Zkus to znovu\. ",
    r"Zadej cislo rovnice, kterou chces vypsat:",
    r"Nezadal jsi cislo mezi 1 a 2\. Zkus to znovu\.",
    rf"Rovnice c\. [12]: {NUMBER}x\^2\+?{NUMBER}x\+?{NUMBER}=0",
    r"Rovnice nema reseni\.",
    r"Resenim rovnice jsou vsechna realna cisla\.",
    rf"Jedna se o linerni rovnici\. Ma reseni: {NUMBER}",
    rf"Jedna se o kvadratickou rovnici\. Ma dva realne koreny {NUMBER} a {NUMBER}",
    rf"Jedna se o kvadratickou rovnici\. Ma jeden dvojnasobny realny koren {NUMBER}",
    rf"Jedna se o kvadratickou rovnici\. Ma dva komplexni koreny ({NUMBER})\+({NUMBER})i a \1-\2i",
]
LINE = re.compile(rf"{PROMPT}*(?:{'|'.join(LINE_TEXTS)})?")


def problem(program, session):
    """What is wrong with the program's run on one session file, or None."""
    typed = session.read_bytes()
    limit = BASE_SECONDS + SECONDS_PER_BYTE * len(typed)
    try:
        run = subprocess.run([program], input=typed, capture_output=True, timeout=limit, check=False)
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
    for number, line in enumerate(written.split("\n"), start=1):
        if not LINE.fullmatch(line):
            return f"output line {number} is not the dialogue's: {line[:200]!r}"
    return None


def main():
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
