"""Whole piped sessions of any length and the transcript the program writes for them.

The entry is the equations 1x^2-3x+2=0 and 1x^2+0x+1=0; each pass but the
last shows equation 2 and its solution and goes on, the last shows equation 1
and answers no.
"""

RETRY = b"Nespravny vstup (neni to cislo). Zkus to znovu. \n"
HEADING = b"Zadej 2 rovnic ve tvaru ax^2+bx+c=0 :\nRovnice c.1:\n"
# The line on standard error that a failed read or write ends with, before the error's text.
READ_ERROR = b"rovnice: standardni vstup nelze cist: "
WRITE_ERROR = b"rovnice: standardni vystup nelze zapsat: "
ENTRY = b"1\n-3\n2\n1\n0\n1\n"
ENTRY_OUTPUT = HEADING + b"a= b= c= Rovnice c.2:\na= b= c= "
PASS = b"2\na\na\n"
PASS_OUTPUT = (b"Zadej cislo rovnice, kterou chces vypsat:\ni= \nRovnice c. 2: 1x^2+0x+1=0\n\n"
               b"Chces vypsat reseni rovnice? (a/n): \n"
               b"Jedna se o kvadratickou rovnici. Ma dva komplexni koreny -0+1i a -0-1i\n\n"
               b"Chces vypsat dalsi rovnici? (a/n): ")
LAST_PASS = b"1\na\nn\n"
LAST_PASS_OUTPUT = (b"Zadej cislo rovnice, kterou chces vypsat:\ni= \nRovnice c. 1: 1x^2-3x+2=0\n\n"
                    b"Chces vypsat reseni rovnice? (a/n): \n"
                    b"Jedna se o kvadratickou rovnici. Ma dva realne koreny 2 a 1\n\n"
                    b"Chces vypsat dalsi rovnici? (a/n): ")


def session(passes):
    """The input of a session of PASSES passes, and its whole transcript."""
    return (ENTRY + PASS * (passes - 1) + LAST_PASS,
            ENTRY_OUTPUT + PASS_OUTPUT * (passes - 1) + LAST_PASS_OUTPUT)


def passes_for(output_bytes):
    """The fewest passes whose transcript is longer than OUTPUT_BYTES."""
    return output_bytes // len(PASS_OUTPUT) + 2
