"""The dialogue's texts, the one home of them for the Python tests and the
fuzzer's checker; whole piped sessions of any length and the transcript the
program writes for them.

The entry is the equations 1x^2-3x+2=0 and 1x^2+0x+1=0; each pass but the
last shows equation 2 and its solution and goes on, the last shows equation 1
and answers no.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from facts import EQUATION_COUNT  # noqa: E402

# The texts as the program writes them; %d where it writes a number.
RETRY = b"Nespravny vstup (neni to cislo). Zkus to znovu. \n"
TITLE = b"Zadej %d rovnic ve tvaru ax^2+bx+c=0 :\n" % EQUATION_COUNT
EQUATION_HEADING = b"Rovnice c.%d:\n"
CHOOSE = b"Zadej cislo rovnice, kterou chces vypsat:\n"
OUT_OF_RANGE = b"Nezadal jsi cislo mezi 1 a %d. Zkus to znovu.\n" % EQUATION_COUNT
SHOWN = b"\nRovnice c. %d: "
SHOW_QUESTION = b"Chces vypsat reseni rovnice? (a/n): "
NEXT_QUESTION = b"Chces vypsat dalsi rovnici? (a/n): "
# The solution's sentence of each kind, up to its roots.
SENTENCES = {
    "NoSolution": b"Rovnice nema reseni.",
    "AllReals": b"Resenim rovnice jsou vsechna realna cisla.",
    "Linear": b"Jedna se o linerni rovnici. Ma reseni: ",
    "TwoRealRoots": b"Jedna se o kvadratickou rovnici. Ma dva realne koreny ",
    "DoubleRoot": b"Jedna se o kvadratickou rovnici. Ma jeden dvojnasobny realny koren ",
    "ComplexRoots": b"Jedna se o kvadratickou rovnici. Ma dva komplexni koreny ",
}
HEADING = TITLE + EQUATION_HEADING % 1
# The line on standard error that a failed read or write ends with, before the error's text.
READ_ERROR = b"rovnice: standardni vstup nelze cist: "
WRITE_ERROR = b"rovnice: standardni vystup nelze zapsat: "
ENTRY = b"1\n-3\n2\n1\n0\n1\n"
ENTRY_OUTPUT = HEADING + b"a= b= c= " + EQUATION_HEADING % 2 + b"a= b= c= "
PASS = b"2\na\na\n"
PASS_OUTPUT = (CHOOSE + b"i= " + SHOWN % 2 + b"1x^2+0x+1=0\n\n" + SHOW_QUESTION + b"\n"
               + SENTENCES["ComplexRoots"] + b"-0+1i a -0-1i\n\n" + NEXT_QUESTION)
LAST_PASS = b"1\na\nn\n"
LAST_PASS_OUTPUT = (CHOOSE + b"i= " + SHOWN % 1 + b"1x^2-3x+2=0\n\n" + SHOW_QUESTION + b"\n"
                    + SENTENCES["TwoRealRoots"] + b"2 a 1\n\n" + NEXT_QUESTION)


def session(passes):
    """The input of a session of PASSES passes, and its whole transcript."""
    return (ENTRY + PASS * (passes - 1) + LAST_PASS,
            ENTRY_OUTPUT + PASS_OUTPUT * (passes - 1) + LAST_PASS_OUTPUT)


def passes_for(output_bytes):
    """The fewest passes whose transcript is longer than OUTPUT_BYTES."""
    return output_bytes // len(PASS_OUTPUT) + 2


# The same texts as a terminal's screen shows them, for the tests at one.
SECOND_HEADING = (EQUATION_HEADING % 2).decode().rstrip("\n")
SECOND_PROMPT = SECOND_HEADING + "\na= "


def shown_line(number):
    """The start of the line that writes out equation NUMBER: "Rovnice c. 1: "."""
    return (SHOWN % number).decode().lstrip("\n")
