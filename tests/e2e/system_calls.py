#!/usr/bin/env python3
"""What the program does when the system calls on its standard input and output
are interrupted, fail, write less than asked or would block.

    system_calls.py PROGRAM

One table of cases, each a whole session with its expected status and
transcript. Cases that need strace, to inject an error into one system call,
are skipped where it is not installed.
"""
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sessions import HEADING, RETRY, passes_for, session  # noqa: E402

WAIT_SECONDS = 30
COMPLETE_INPUT, COMPLETE_OUTPUT = session(2)
FIRST_PROMPT = HEADING + b"a= "
STRACE = shutil.which("strace")


class Skip(Exception):
    pass


def run_with_files(command, typed, folder, prepare=None):
    """Runs COMMAND with standard input and output in files: status, output, errors."""
    input_path = os.path.join(folder, "input")
    output_path = os.path.join(folder, "output")
    with open(input_path, "wb") as typed_file:
        typed_file.write(typed)
    with open(input_path, "rb") as stdin, open(output_path, "wb") as stdout:
        result = subprocess.run(command(input_path, output_path), stdin=stdin, stdout=stdout,
                                stderr=subprocess.PIPE, timeout=WAIT_SECONDS, preexec_fn=prepare, check=False)
    with open(output_path, "rb") as written:
        return result.returncode, written.read(), result.stderr


def with_injected(program, typed, folder, call, error, when):
    """Runs PROGRAM on TYPED with ERROR injected into the WHEN-th CALL on its
    input or output file: status, output, and errors, which tell when strace
    injected nothing."""
    if not STRACE:
        raise Skip("strace is not installed")
    log = os.path.join(folder, "strace.log")

    def command(input_path, output_path):
        path = input_path if call == "read" else output_path
        return [STRACE, "-qq", "-o", log, "-e", f"trace={call}", "-e", f"inject={call}:error={error}:when={when}",
                "-P", path, program]
    status, output, errors = run_with_files(command, typed, folder)
    with open(log, encoding="utf-8") as report:
        if not re.search(rf"= -1 {error} .*\(INJECTED\)", report.read()):
            errors += f"strace injected no {error} into {call}".encode()
    return status, output, errors


def check(status, output, errors, expected_status, expected_output=None):
    problems = []
    if status != expected_status:
        problems.append(f"status {status}, expected {expected_status}")
    if errors:
        problems.append(f"standard error: {errors[:200]!r}")
    if expected_output is not None and output != expected_output:
        at = next((i for i, (x, y) in enumerate(zip(output, expected_output)) if x != y),
                  min(len(output), len(expected_output)))
        problems.append(f"output of {len(output)} bytes differs from the expected {len(expected_output)} "
                        f"at byte {at}: {output[at:at + 60]!r}")
    return problems


def interrupted_first_read(program, folder):
    return check(*with_injected(program, COMPLETE_INPUT, folder, "read", "EINTR", 1), 0, COMPLETE_OUTPUT)


def interrupted_first_write(program, folder):
    return check(*with_injected(program, COMPLETE_INPUT, folder, "write", "EINTR", 1), 0, COMPLETE_OUTPUT)


def write_error_after_a_full_buffer(program, folder):
    typed, expected = session(passes_for(200_000))
    # The first write is the first prompt, the second the first full buffer.
    status, output, errors = with_injected(program, typed, folder, "write", "EIO", 3)
    problems = check(status, output, errors, 1)
    if not 64 * 1024 <= len(output) < len(expected):
        problems.append(f"{len(output)} bytes written before the error")
    return problems


def ignoring_file_size_signal(limit):
    def prepare():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    return prepare


def partial_write_then_failing_final_flush(program, folder):
    # All of the session after its first prompt is written by the flush at its
    # end: the limit cuts that write short, and the write of the rest fails.
    limit = 1024
    typed, expected = session(20)
    status, output, errors = run_with_files(lambda i, o: [program], typed, folder, ignoring_file_size_signal(limit))
    problems = check(status, output, errors, 1)
    if output != expected[:limit]:
        problems.append(f"{len(output)} bytes written, not the first {limit} of the transcript")
    return problems


def directory_as_input(program, folder):
    directory = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)
    try:
        result = subprocess.run([program], stdin=directory, capture_output=True, timeout=WAIT_SECONDS, check=False)
    finally:
        os.close(directory)
    return check(result.returncode, result.stdout, result.stderr, 0, FIRST_PROMPT + b"\n")


def first_byte_ff(program, folder):
    expected = COMPLETE_OUTPUT.replace(FIRST_PROMPT, FIRST_PROMPT + RETRY + b"a=", 1)
    return check(*run_with_files(lambda i, o: [program], b"\xff\n" + COMPLETE_INPUT, folder), 0, expected)


def drain(fd, received, delay):
    time.sleep(delay)
    while chunk := os.read(fd, 1 << 16):
        received.append(chunk)


def through_pipes(program, typed, input_blocking=True, output_blocking=True, input_delay=0.0, output_delay=0.0):
    """Runs PROGRAM with both ends on pipes: status, output, errors."""
    input_read, input_write = os.pipe()
    output_read, output_write = os.pipe()
    os.set_blocking(input_read, input_blocking)
    os.set_blocking(output_write, output_blocking)
    received = []
    reader = threading.Thread(target=drain, args=(output_read, received, output_delay))
    reader.start()
    with subprocess.Popen([program], stdin=input_read, stdout=output_write, stderr=subprocess.PIPE) as child:
        os.close(input_read)
        os.close(output_write)
        time.sleep(input_delay)
        try:
            with os.fdopen(input_write, "wb") as feed:
                feed.write(typed)
        except BrokenPipeError:
            pass  # the program ended before it read everything; its output tells
        errors = child.stderr.read()
        status = child.wait(timeout=WAIT_SECONDS)
    reader.join()
    os.close(output_read)
    return status, b"".join(received), errors


def non_blocking_empty_input(program, folder):
    return check(*through_pipes(program, COMPLETE_INPUT, input_blocking=False, input_delay=0.3), 0, COMPLETE_OUTPUT)


def non_blocking_output_read_slowly(program, folder):
    typed, expected = session(passes_for(600_000))
    return check(*through_pipes(program, typed, output_blocking=False, output_delay=0.5), 0, expected)


def long_piped_session(program, folder):
    typed, expected = session(passes_for(128 * 1024 + 1))
    return check(*through_pipes(program, typed), 0, expected)


def write_calls_of_twenty_passes(program, folder):
    if not STRACE:
        raise Skip("strace is not installed")
    typed, expected = session(20)
    log = os.path.join(folder, "strace.log")
    command = [STRACE, "-qq", "-o", log, "-e", "trace=write,writev,pwrite64,pwritev,pwritev2", program]
    problems = check(*run_with_files(lambda i, o: command, typed, folder), 0, expected)
    with open(log, encoding="utf-8") as report:
        calls = len(re.findall(r"^\w+\(1,", report.read(), re.MULTILINE))
    if calls > 2:
        problems.append(f"{calls} write calls, at most 2 expected")
    return problems


CASES = [
    interrupted_first_read,
    interrupted_first_write,
    write_error_after_a_full_buffer,
    partial_write_then_failing_final_flush,
    directory_as_input,
    first_byte_ff,
    non_blocking_empty_input,
    non_blocking_output_read_slowly,
    long_piped_session,
    write_calls_of_twenty_passes,
]


def main():
    program = os.path.abspath(sys.argv[1])
    counts = {"passed": 0, "failed": 0, "skipped": 0}
    for case in CASES:
        with tempfile.TemporaryDirectory() as folder:
            try:
                problems = case(program, folder)
            except Skip as reason:
                print(f"SKIPPED {case.__name__}: {reason}")
                counts["skipped"] += 1
                continue
        for problem in problems:
            print(f"FAILED {case.__name__}: {problem}")
        counts["failed" if problems else "passed"] += 1
        if not problems:
            print(f"passed {case.__name__}")
    print(f"{counts['passed']} passed, {counts['failed']} failed, {counts['skipped']} skipped")
    return 1 if counts["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
