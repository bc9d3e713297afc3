#!/usr/bin/env python3
"""Benchmark: what does a browse pass of a long scripted session cost?

    python3 bench/long_sessions.py [--counted-only] [PROGRAM]     (default build/release/rovnice)

Runs the program on generated well-formed sessions of 10, 1,000 and 100,000
browse passes, input through a pipe and output to a pipe. For every length it
counts write calls of every kind (strace), instructions (valgrind's
callgrind), heap allocations (valgrind's memcheck: the one at start-up is the
standard library's) and peak resident memory (GNU time), and reports them per
pass, with start-up left out: (X(N) - X(10)) / (N - 10). It also reports the
peak memory of the two sessions with numbers of 10^8 characters that
tests/e2e/long_numbers.py types. The peak memory of a session of 1,000,000
passes, against one of 1,000, tells whether memory grows with the session.

Unless --counted-only is given, it then builds bench/stdio_dialogue.c, the
same dialogue in plain C stdio, as a yardstick, times both on the same
sessions, taking turns, and reports the median time per pass of each and the
median of the ratios of the two within a round, which a change in the
machine's load affects least. Times depend on how busy the machine is, so
they are printed for information only.

Checks, exiting 1 when one fails (all on counted figures):
- at most 0.01 write calls per pass;
- the instructions per pass at 100,000 passes within 1% of those at 1,000,
  and at most 5,000;
- no heap allocation in any pass;
- at most 8 MiB of peak memory with either long number;
- the peak memory at 1,000,000 passes at most 4 MiB above that at 1,000 (by
  then both 64 KiB buffers of the terminal are in use): a growth of 4 bytes a
  pass, while the resident size of one session moves by a few hundred KiB
  from run to run, and one allocation kept by each pass adds at least 16;
- as many heap allocations per typed line at a terminal (a pty, where the
  line editor reads) in the C locale as in C.UTF-8, within 0.1: the count
  moves by an allocation or two from run to run on a busy machine, while one
  allocation a character, as a locale made for each would be, adds several a
  line;
- the executable imports no allocation function by name (nm); this shows
  that no code of its own calls one directly, while that no pass allocates
  is what memcheck's count shows.

Both pipes are made large enough for a whole run's input and for the output
to be drained in large pieces, and the output is drained by a reader that
polls rather than waits, so the program never has to wake a partner process:
what is measured is the program's own work, not the scheduler's.
"""
import contextlib
import fcntl
import os
import pathlib
import pty
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

LENGTHS = (10, 1_000, 100_000)
ROUNDS = 21  # per round each program runs every length once
MAX_WRITES_PER_PASS = 0.01
MAX_INSTRUCTIONS_PER_PASS = 5_000
INSTRUCTION_TOLERANCE = 0.01
MEMORY_GROWTH_PASSES = (1_000, 1_000_000)
MAX_MEMORY_GROWTH_KIB = 4 * 1024
PIPE_BYTES = 1 << 20
YARDSTICK_SOURCE = pathlib.Path(__file__).with_name("stdio_dialogue.c")
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "e2e"))
import long_numbers  # noqa: E402
import sessions  # noqa: E402

ALLOCATORS = re.compile(r"^(malloc|calloc|realloc|aligned_alloc|posix_memalign|_Znw\w*|_Zna\w*)(@|$)")


def session(passes):
    return sessions.session(passes)[0]


def drain(fd, received):
    """Reads a pipe to its end, looking every millisecond instead of waiting."""
    while True:
        try:
            chunk = os.read(fd, PIPE_BYTES)
            if not chunk:
                return
            received.append(chunk)
        except BlockingIOError:
            time.sleep(0.001)


def run_once(command, typed):
    """Wall seconds and output of one run, with input and output through pipes."""
    input_read, input_write = os.pipe()
    output_read, output_write = os.pipe()
    for fd in (input_write, output_write):
        fcntl.fcntl(fd, fcntl.F_SETPIPE_SZ, PIPE_BYTES)
    os.write(input_write, typed)
    os.close(input_write)
    os.set_blocking(output_read, False)
    received = []
    reader = threading.Thread(target=drain, args=(output_read, received))
    reader.start()
    started = time.perf_counter()
    child = subprocess.Popen(command, stdin=input_read, stdout=output_write)
    os.close(input_read)
    os.close(output_write)
    status = child.wait()
    elapsed = time.perf_counter() - started
    reader.join()
    os.close(output_read)
    if status != 0:
        sys.exit(f"{command[-1]} exited with status {status}")
    return elapsed, b"".join(received)


def with_report(command, typed, parse):
    """Runs COMMAND (given a report file) on TYPED; the number that PARSE reads from the report."""
    with tempfile.NamedTemporaryFile("r") as report, tempfile.TemporaryFile() as source:
        source.write(typed)
        source.seek(0)
        subprocess.run(command(report.name), stdin=source, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=True)
        return parse(report.read())


def found(pattern):
    """A parser: the number that PATTERN's first group matches, 0 where it does not."""
    def parse(report):
        match = re.search(pattern, report, re.MULTILINE)
        return int(match.group(1).replace(",", "")) if match else 0
    return parse


WRITE_CALLS = ("write", "writev", "pwrite64", "pwritev", "pwritev2")


def write_calls(report):
    """How many calls of any kind of write an strace report lists."""
    return len(re.findall(rf"^(?:{'|'.join(WRITE_CALLS)})\(", report, re.MULTILINE))


COUNTERS = {
    "write calls": ("strace", lambda program, report: ["strace", "-e", f"trace={','.join(WRITE_CALLS)}", "-o",
                                                       report, program], write_calls),
    "instructions": ("valgrind", lambda program, report: ["valgrind", "--tool=callgrind",
                                                          "--callgrind-out-file=/dev/null", f"--log-file={report}",
                                                          program], found(r"Collected : (\d+)")),
    "heap allocations": ("valgrind", lambda program, report: ["valgrind", f"--log-file={report}", program],
                         found(r"total heap usage: ([\d,]+) allocs")),
    "peak KiB": ("/usr/bin/time", lambda program, report: ["/usr/bin/time", "-f", "%M", "-o", report, program],
                 found(r"(\d+)\s*\Z")),
}


def counted(name, program, passes):
    """What the counter NAME counts of PROGRAM in a session of PASSES passes."""
    _, command, parse = COUNTERS[name]
    return with_report(lambda report: command(program, report), session(passes), parse)


def count(program):
    """Every counter at every length; a counter whose tool is not installed is left out."""
    counts = {}
    for name, (tool, _, _) in COUNTERS.items():
        if not shutil.which(tool):
            print(f"{name}: not counted, {tool} is not installed")
            continue
        counts[name] = {n: counted(name, program, n) for n in LENGTHS}
    return counts


TERMINAL_PASSES = (10, 50)
TERMINAL_LOCALES = ("C", "C.UTF-8")
# Heap allocations a typed line may differ by between the two locales.
LOCALE_ALLOCATION_TOLERANCE = 0.1


def typed_at_a_terminal(program, locale, passes):
    """The heap allocations, as memcheck counts them, of a session of PASSES
    typed at a terminal (a pty) in LOCALE, and how many lines it types."""
    typed = session(passes)
    with tempfile.TemporaryDirectory() as folder:
        report = os.path.join(folder, "report")
        child, terminal = pty.fork()
        if child == 0:
            os.execvpe("valgrind", ["valgrind", f"--log-file={report}", program],
                       {**os.environ, "LC_ALL": locale, "TERM": "xterm"})
        received = []

        def read_all():
            with contextlib.suppress(OSError):  # EIO once the program has ended
                while chunk := os.read(terminal, 65536):
                    received.append(chunk)
        reader = threading.Thread(target=read_all)
        reader.start()
        os.write(terminal, typed)
        _, status = os.waitpid(child, 0)
        reader.join()
        os.close(terminal)
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"{program} at a terminal in {locale} exited with status {os.waitstatus_to_exitcode(status)}")
        with open(report, encoding="utf-8") as counted:
            return found(r"total heap usage: ([\d,]+) allocs")(counted.read()), typed.count(b"\n")


def allocations_per_line_at_a_terminal(program):
    """The heap allocations per typed line at a terminal in each locale, start-up left out."""
    per_line = {}
    for locale in TERMINAL_LOCALES:
        (fewer, fewer_lines), (more, more_lines) = (typed_at_a_terminal(program, locale, n) for n in TERMINAL_PASSES)
        per_line[locale] = (more - fewer) / (more_lines - fewer_lines)
    return per_line


def per_pass(values):
    return {n: (values[n] - values[LENGTHS[0]]) / (n - LENGTHS[0]) for n in LENGTHS[1:]}


def build_yardstick(folder):
    yardstick = os.path.join(folder, "stdio_dialogue")
    compiler = shutil.which("cc") or shutil.which("gcc") or shutil.which("clang")
    if not compiler:
        return None
    subprocess.run([compiler, "-O2", "-std=c11", str(YARDSTICK_SOURCE), "-lm", "-o", yardstick], check=True)
    return yardstick


def time_both(program, yardstick):
    """Seconds of each run, by program and length, the programs taking turns."""
    commands = {"rovnice": [program]}
    if yardstick:
        commands["stdio yardstick"] = [yardstick]
    sessions = {n: session(n) for n in LENGTHS}
    runs = {name: {n: [] for n in LENGTHS} for name in commands}
    for _ in range(ROUNDS):
        for passes in LENGTHS:
            outputs = set()
            for name, command in commands.items():
                elapsed, output = run_once(command, sessions[passes])
                runs[name][passes].append(elapsed)
                outputs.add(output)
            if len(outputs) != 1:
                sys.exit(f"the yardstick's output differs from the program's at {passes} passes")
    return runs


def seconds_per_pass(by_length, index):
    """The time per pass of one round, start-up left out."""
    return (by_length[LENGTHS[-1]][index] - by_length[LENGTHS[0]][index]) / (LENGTHS[-1] - LENGTHS[0])


def own_allocations(program):
    """The allocation functions that the executable itself calls."""
    symbols = subprocess.run(["nm", "-D", "--undefined-only", "--format=just-symbols", program],
                             capture_output=True, text=True, check=True).stdout.split()
    return [s for s in symbols if ALLOCATORS.match(s)]


def main():
    arguments = [argument for argument in sys.argv[1:] if argument != "--counted-only"]
    counted_only = len(arguments) < len(sys.argv) - 1
    program = os.path.abspath(arguments[0] if arguments else "build/release/rovnice")
    failures = []

    counts = count(program)
    print(f"{'passes':>8}" + "".join(f" {name:>18}" for name in counts))
    for passes in LENGTHS:
        print(f"{passes:>8}" + "".join(f" {counts[name][passes]:>18,}" for name in counts))
    for passes in LENGTHS[1:]:
        print(f"{'per pass':>8}" + "".join(f" {per_pass(counts[name])[passes]:>18.3f}" for name in counts)
              + f"   (from 10 to {passes:,} passes)")

    if "write calls" in counts:
        writes = per_pass(counts["write calls"])
        if max(writes.values()) > MAX_WRITES_PER_PASS:
            failures.append(f"more than {MAX_WRITES_PER_PASS} write calls per pass")
    if "instructions" in counts:
        instructions = per_pass(counts["instructions"])
        if abs(instructions[100_000] / instructions[1_000] - 1) > INSTRUCTION_TOLERANCE:
            failures.append("the instructions per pass grow with the length of the session")
        if max(instructions.values()) > MAX_INSTRUCTIONS_PER_PASS:
            failures.append(f"more than {MAX_INSTRUCTIONS_PER_PASS:,} instructions per pass")
    if "heap allocations" in counts:
        if len(set(counts["heap allocations"].values())) != 1:
            failures.append("browse passes allocate heap memory")
    if "peak KiB" in counts:
        shorter, longer = MEMORY_GROWTH_PASSES
        peaks = {n: counted("peak KiB", program, n) for n in MEMORY_GROWTH_PASSES}
        print(f"peak memory at {shorter:,} passes: {peaks[shorter]:,} KiB, at {longer:,}: {peaks[longer]:,} KiB")
        if peaks[longer] - peaks[shorter] > MAX_MEMORY_GROWTH_KIB:
            failures.append("the peak memory grows with the length of the session")

    if shutil.which("valgrind"):
        per_line = allocations_per_line_at_a_terminal(program)
        print("heap allocations per typed line at a terminal: "
              + ", ".join(f"{per_line[locale]:.2f} in {locale}" for locale in TERMINAL_LOCALES))
        if max(per_line.values()) - min(per_line.values()) > LOCALE_ALLOCATION_TOLERANCE:
            failures.append("a line typed at a terminal allocates more in one locale than in the other")

    allocators = own_allocations(program)
    print(f"allocation functions the executable calls: {', '.join(allocators) or 'none'}")
    if allocators:
        failures.append("the program's own code allocates heap memory")

    for name, (coefficients, expected) in long_numbers.CASES.items():
        peak, problems = long_numbers.run(program, coefficients, expected)
        print(f"peak memory with {name.replace('_', ' ')}: {peak:,} KiB")
        failures.extend(f"{name}: {problem}" for problem in problems)

    if counted_only:
        report(failures)
    with tempfile.TemporaryDirectory() as folder:
        runs = time_both(program, build_yardstick(folder))
    print(f"\nmedian wall time of {ROUNDS} runs, for information:")
    print(f"{'':>16}" + "".join(f" {n:>10,} passes" for n in LENGTHS) + "   per pass (10 to 100,000)")
    for name, by_length in runs.items():
        step = statistics.median(seconds_per_pass(by_length, index) for index in range(ROUNDS))
        print(f"{name:>16}" + "".join(f" {statistics.median(by_length[n]) * 1e3:>13.2f} ms" for n in LENGTHS)
              + f"   {step * 1e6:.3f} us")
    if len(runs) == 2:
        ratios = sorted(seconds_per_pass(runs["rovnice"], index) / seconds_per_pass(runs["stdio yardstick"], index)
                        for index in range(ROUNDS))
        print(f"time per pass, rovnice / stdio yardstick: median {statistics.median(ratios):.2f} "
              f"of {ROUNDS} rounds (from {ratios[0]:.2f} to {ratios[-1]:.2f})")

    report(failures)


def report(failures):
    for failure in failures:
        print(f"FAILED: {failure}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
