"""The manual page's example is what the program writes for what the example
shows typed: its lines with a prompt (a=, b=, c=, i=, (a/n):) hold the
typed line after it, which piped in give the rest (a line's trailing blanks
aside, which a page, like a screen, does not keep).

    man_example.py PROGRAM MAN_PAGE
"""
import re
import subprocess
import sys

PROMPTED = re.compile(r"^([abci]= ?|.*\(a/n\): )(.*)$")


def example(page):
    """The example's lines, as the page shows them."""
    with open(page, encoding="ascii") as source:
        text = source.read()
    block = text[text.index(".SH PRIKLAD"):]
    block = block[block.index(".nf\n.RS\n") + len(".nf\n.RS\n"):block.index(".RE\n.fi")]
    return block.replace("\\-", "-").split("\n")[:-1]


def typed_and_written(lines):
    """What the example shows typed, and what it shows the program write."""
    typed, written = [], []
    for line in lines:
        prompted = PROMPTED.match(line)
        if prompted:
            typed.append(prompted.group(2) + "\n")
            written.append(prompted.group(1))
        else:
            written.append(line + "\n")
    return "".join(typed), "".join(written)


def unblanked(text):
    return re.sub(r" +\n", "\n", text)


def main(program, page):
    typed, written = typed_and_written(example(page))
    run = subprocess.run([program], input=typed.encode(), capture_output=True, timeout=30)
    if run.returncode != 0 or unblanked(run.stdout.decode("ascii")) != unblanked(written):
        print(f"status {run.returncode}; the page's example, typed lines taken out:\n{written}\n"
              f"the program wrote:\n{run.stdout.decode('ascii', 'replace')}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
