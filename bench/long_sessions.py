#!/usr/bin/env python3
"""Benchmark: does a long scripted session cost the same per step at every length?

    python3 bench/long_sessions.py [PROGRAM]     (default build/release/rovnice)

Runs the program on generated well-formed sessions of 10, 1,000 and 100,000
browse passes, input through a pipe and output to a pipe, several times each,
the lengths taking turns. For every length it reports the median wall time and
the median peak resident memory; the time per pass leaves start-up out:
(T(N) - T(10)) / (N - 10).

Checks, exiting 1 when one fails:
- the time per pass at 100,000 passes is within 10% of that at 1,000;
- the peak memory at 100,000 passes is within 5% of that at 10;
- the executable imports no allocation function, so the program's own code
  cannot allocate heap memory at all.
Where valgrind and strace are installed it also counts, at 10 and 1,000
passes, instructions, heap allocations (the standard library's) and write
calls, and reports them per pass.

Both pipes are made large enough for a whole run's input and for the output
to be drained in large pieces, and the output is drained by a reader that
polls rather than waits, so the program never has to wake a partner process:
what is measured is the program's own work, not the scheduler's.
"""
import fcntl
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

LENGTHS = (10, 1_000, 100_000)
ROUNDS = 45  # the two short lengths run in every round, the longest in every fifth
TIME_TOLERANCE = 0.10
MEMORY_TOLERANCE = 0.05
PIPE_BYTES = 1 << 20

ENTRY = b"1\n-3\n2\n1\n0\n1\n"
PASS = b"2\na\na\n"  # equation 2, show its solution, go on
LAST_PASS = b"1\na\nn\n"
ALLOCATORS = re.compile(r"^(malloc|calloc|realloc|aligned_alloc|posix_memalign|_Znw\w*|_Zna\w*)(@|$)")


def session(passes):
    return ENTRY + PASS * (passes - 1) + LAST_PASS


def drain(fd):
    """Reads a pipe to its end, looking every millisecond instead of waiting."""
    while True:
        try:
            if not os.read(fd, PIPE_BYTES):
                return
        except BlockingIOError:
            time.sleep(0.001)


def run_once(program, typed):
    """Wall seconds and peak resident KiB of one run."""
    input_read, input_write = os.pipe()
    output_read, output_write = os.pipe()
    for fd in (input_write, output_write):
        fcntl.fcntl(fd, fcntl.F_SETPIPE_SZ, PIPE_BYTES)
    os.write(input_write, typed)
    os.close(input_write)
    os.set_blocking(output_read, False)
    reader = threading.Thread(target=drain, args=(output_read,))
    reader.start()
    # GNU time reports the peak of the program alone; a child started straight
    # from Python would count Python's own memory as its peak.
    with tempfile.NamedTemporaryFile("r") as peak:
        started = time.perf_counter()
        child = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", peak.name, program],
                                 stdin=input_read, stdout=output_write)
        os.close(input_read)
        os.close(output_write)
        status = child.wait()
        elapsed = time.perf_counter() - started
        memory = int(peak.read().split()[-1])
    reader.join()
    os.close(output_read)
    if status != 0:
        sys.exit(f"the program exited with status {status}")
    return elapsed, memory


def measure(program):
    sessions = {n: session(n) for n in LENGTHS}
    runs = {n: [] for n in LENGTHS}
    for round_number in range(ROUNDS):
        for passes in LENGTHS:
            if passes != LENGTHS[-1] or round_number % 5 == 0:
                runs[passes].append(run_once(program, sessions[passes]))
    return {n: (statistics.median(t for t, _ in r), statistics.median(m for _, m in r)) for n, r in runs.items()}


def own_allocations(program):
    """The allocation functions that the executable itself calls."""
    symbols = subprocess.run(["nm", "-D", "--undefined-only", "--format=just-symbols", program],
                             capture_output=True, text=True, check=True).stdout.split()
    return [s for s in symbols if ALLOCATORS.match(s)]


def counted(command, program, typed, pattern):
    """Runs PROGRAM under COMMAND (given a report file) on TYPED; a count from the report."""
    with tempfile.NamedTemporaryFile("r") as report, tempfile.TemporaryFile() as source:
        source.write(typed)
        source.seek(0)
        subprocess.run(command(report.name) + [program], stdin=source, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        found = re.search(pattern, report.read(), re.MULTILINE)
    return int(found.group(1).replace(",", "")) if found else 0


COUNTERS = {
    "instructions": ("valgrind", lambda report: ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                                                 f"--log-file={report}"], r"Collected : (\d+)"),
    "heap allocations": ("valgrind", lambda report: ["valgrind", f"--log-file={report}"],
                         r"total heap usage: ([\d,]+) allocs"),
    "write calls": ("strace", lambda report: ["strace", "-c", "-e", "trace=write", "-o", report],
                    r"^\s*[\d.]+\s+[\d.]+\s+\d+\s+(\d+)\s+(?:\d+\s+)?write$"),
}


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/release/rovnice"
    medians = measure(program)
    base_time, base_memory = medians[10]
    per_pass = {n: (medians[n][0] - base_time) / (n - 10) for n in LENGTHS[1:]}

    print(f"{'passes':>8} {'median time':>12} {'time per pass':>14} {'peak memory':>12}")
    for passes in LENGTHS:
        seconds, memory = medians[passes]
        step = f"{per_pass[passes] * 1e6:.2f} us" if passes in per_pass else "-"
        print(f"{passes:>8} {seconds * 1e3:>9.2f} ms {step:>14} {memory:>8} KiB")

    failures = []
    time_ratio = per_pass[100_000] / per_pass[1_000]
    memory_ratio = medians[100_000][1] / base_memory
    print(f"time per pass at 100,000 / at 1,000: {time_ratio:.3f}; peak memory at 100,000 / at 10: {memory_ratio:.3f}")
    if abs(time_ratio - 1) > TIME_TOLERANCE:
        failures.append("the time per pass differs by more than 10%")
    if abs(memory_ratio - 1) > MEMORY_TOLERANCE:
        failures.append("the peak memory differs by more than 5%")

    allocators = own_allocations(program)
    print(f"allocation functions the executable calls: {', '.join(allocators) or 'none'}")
    if allocators:
        failures.append("the program's own code allocates heap memory")

    for name, (tool, command, pattern) in COUNTERS.items():
        if not shutil.which(tool):
            print(f"{name}: not counted, {tool} is not installed")
            continue
        counts = {n: counted(command, program, session(n), pattern) for n in (10, 1_000)}
        print(f"{name}: {counts[10]} at 10 passes, {counts[1_000]} at 1,000: "
              f"{(counts[1_000] - counts[10]) / 990:.3f} per pass")

    for failure in failures:
        print(f"FAILED: {failure}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
