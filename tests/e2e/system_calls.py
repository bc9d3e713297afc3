#!/usr/bin/env python3
"""What the program does when the system calls on its standard input and output
are interrupted, fail, write less than asked or would block.

    system_calls.py PROGRAM

One table of cases, each a whole session with its expected status, transcript
and standard error. Cases that need strace, to inject an error into one system
call or to see what a call returned, are skipped where it is not installed.
Every run is killed, with all it started, when it outlives its time limit.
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
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cases  # noqa: E402
import processes  # noqa: E402
from sessions import HEADING, READ_ERROR, RETRY, WRITE_ERROR, passes_for, session  # noqa: E402

WAIT_SECONDS = 20
COMPLETE_INPUT, COMPLETE_OUTPUT = session(2)
FIRST_PROMPT = HEADING + b"a= "
STRACE = shutil.which("strace")


# A case that cannot run here.
Skip = unittest.SkipTest


def run_with_files(command, typed, folder, prepare=None):
    """Runs COMMAND with standard input and output in files: status, output, errors."""
    input_path = os.path.join(folder, "input")
    output_path = os.path.join(folder, "output")
    with open(input_path, "wb") as typed_file:
        typed_file.write(typed)
    with open(input_path, "rb") as stdin, open(output_path, "wb") as stdout:
        result = processes.run(command(input_path, output_path), WAIT_SECONDS, stdin=stdin, stdout=stdout,
                               stderr=subprocess.PIPE, preexec_fn=prepare)
    with open(output_path, "rb") as written:
        return result.returncode, written.read(), result.stderr


def require_strace():
    if not STRACE:
        raise Skip("strace is not installed")


def injected(log, call, fault):
    """What standard error should have besides, when strace did not inject
    FAULT into CALL: an error's name, or the digits of a value it returns."""
    returned = fault if fault.isdigit() else f"-1 {fault}"
    with open(log, encoding="utf-8") as report:
        if not re.search(rf"= {returned}( .*)? \(INJECTED\)", report.read()):
            return f"strace injected no {fault} into {call}".encode()
    return b""


def traced(program, folder, calls, injection=None, path=None):
    """PROGRAM under strace, tracing CALLS, with INJECTION if it is given, on
    the file at PATH alone if it is given: the command and strace's log."""
    require_strace()
    log = os.path.join(folder, "strace.log")
    command = [STRACE, "-qq", "-o", log, "-e", f"trace={calls}"]
    if injection:
        command += ["-e", f"inject={injection}"]
    if path:
        command += ["-P", path]
    return command + [program], log


def with_injected(program, typed, folder, call, fault, when):
    """Runs PROGRAM on TYPED with FAULT (an error's name, or the digits of a
    value returned in place of the call) injected into the WHEN-th CALL on its
    input or output file: status, output, and errors, which tell when strace
    injected nothing."""
    log = None
    injection = f"retval={fault}" if fault.isdigit() else f"error={fault}"

    def command(input_path, output_path):
        nonlocal log
        path = input_path if call == "read" else output_path
        traced_command, log = traced(program, folder, call, f"{call}:{injection}:when={when}", path)
        return traced_command
    status, output, errors = run_with_files(command, typed, folder)
    return status, output, errors + injected(log, call, fault)


def check(status, output, errors, expected_status, expected_output=None, expected_errors=b""):
    problems = []
    if status != expected_status:
        problems.append(f"status {status}, expected {expected_status}")
    if errors != expected_errors:
        problems.append(f"standard error: {errors[:200]!r}, expected {expected_errors!r}")
    if expected_output is not None and output != expected_output:
        at = next((i for i, (x, y) in enumerate(zip(output, expected_output)) if x != y),
                  min(len(output), len(expected_output)))
        problems.append(f"output of {len(output)} bytes differs from the expected {len(expected_output)} "
                        f"at byte {at}: {output[at:at + 60]!r}")
    return problems


def interrupted_first_read(program, folder):
    return check(*with_injected(program, COMPLETE_INPUT, folder, "read", "EINTR", 1), 0, COMPLETE_OUTPUT)


def interrupted_first_read_of_a_short_input(program, folder):
    """The end of input comes after an interrupted read: the read that finds it
    returns 0 while errno still holds EINTR, and that 0 is the end."""
    status, output, errors = with_injected(program, b"1\n", folder, "read", "EINTR", 1)
    return check(status, output, errors, 0, FIRST_PROMPT + b"b= \n")


def read_error(program, folder):
    status, output, errors = with_injected(program, COMPLETE_INPUT, folder, "read", "EIO", 1)
    return check(status, output, errors, 1, FIRST_PROMPT + b"\n", READ_ERROR + b"Input/output error\n")


def first_write_not_permitted(program, folder):
    """An error numbered below EINTR (EPERM) is an error, not retried."""
    status, output, errors = with_injected(program, COMPLETE_INPUT, folder, "write", "EPERM", 1)
    return check(status, output, errors, 1, b"", WRITE_ERROR + b"Operation not permitted\n")


def interrupted_first_write(program, folder):
    return check(*with_injected(program, COMPLETE_INPUT, folder, "write", "EINTR", 1), 0, COMPLETE_OUTPUT)


def first_write_fails(program, folder):
    """The first prompt cannot be written: nothing after it is written either,
    and the run ends with status 1 and the error."""
    status, output, errors = with_injected(program, COMPLETE_INPUT, folder, "write", "EIO", 1)
    return check(status, output, errors, 1, b"", WRITE_ERROR + b"Input/output error\n")


def first_write_writes_nothing(program, folder):
    """A write that returns 0 has written nothing and set no errno: the output
    has failed, with EIO, not with whatever errno held before."""
    status, output, errors = with_injected(program, COMPLETE_INPUT, folder, "write", "0", 1)
    return check(status, output, errors, 1, b"", WRITE_ERROR + b"Input/output error\n")


def write_error_after_a_full_buffer(program, folder):
    typed, expected = session(passes_for(200_000))
    # The first write is the first prompt, the second the first full buffer.
    status, output, errors = with_injected(program, typed, folder, "write", "EIO", 3)
    problems = check(status, output, errors, 1, None, WRITE_ERROR + b"Input/output error\n")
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
    problems = check(status, output, errors, 1, None, WRITE_ERROR + b"File too large\n")
    if output != expected[:limit]:
        problems.append(f"{len(output)} bytes written, not the first {limit} of the transcript")
    return problems


def directory_as_input(program, folder):
    directory = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)
    try:
        result = processes.run([program], WAIT_SECONDS, stdin=directory, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    finally:
        os.close(directory)
    return check(result.returncode, result.stdout, result.stderr, 1, FIRST_PROMPT + b"\n",
                 READ_ERROR + b"Is a directory\n")


def closed_input(program, folder):
    result = processes.run([program], WAIT_SECONDS, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           preexec_fn=lambda: os.close(0))
    return check(result.returncode, result.stdout, result.stderr, 1, FIRST_PROMPT + b"\n",
                 READ_ERROR + b"Bad file descriptor\n")


def first_byte_ff(program, folder):
    expected = COMPLETE_OUTPUT.replace(FIRST_PROMPT, FIRST_PROMPT + RETRY + b"a=", 1)
    return check(*run_with_files(lambda i, o: [program], b"\xff\n" + COMPLETE_INPUT, folder), 0, expected)


def drain(fd, received, before):
    """Reads FD to its end into RECEIVED, once BEFORE() has returned where it is given."""
    if before is not None:
        before()
    while chunk := os.read(fd, 1 << 16):
        received.append(chunk)


EAGAIN_READ = re.compile(r"^read\(0, .*= -1 EAGAIN", re.MULTILINE)
EAGAIN_WRITE = re.compile(r"^write\(1, .*= -1 EAGAIN", re.MULTILINE)


def shown_by(log, call):
    """Waits until strace's LOG shows the CALL (a pattern) that said to try
    again (EAGAIN), after which the program waits: whether it came within the
    time limit."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        if os.path.exists(log):
            with open(log, encoding="utf-8") as report:
                if call.search(report.read()):
                    return True
        time.sleep(0.01)
    return False


def feed(fd, typed, after, ended, keep_open):
    """Writes TYPED to FD, once AFTER() has returned if it is given, and then,
    where KEEP_OPEN says so, keeps FD open until ENDED is set: the program must
    read what is there without waiting for the end of input."""
    if after is not None:
        after()
    try:
        with os.fdopen(fd, "wb") as typed_file:
            typed_file.write(typed)
            typed_file.flush()
            if keep_open:
                ended.wait(WAIT_SECONDS)
    except BrokenPipeError:
        pass  # the program ended before it read everything; its output tells


def through_pipes(command, typed, input_blocking=True, output_blocking=True, read_after=None, after=None,
                  keep_open=True):
    """Runs COMMAND with both ends on pipes, typing only once AFTER() has
    returned, and then keeping the input open unless KEEP_OPEN is false, where
    AFTER is given, and reading the output only once READ_AFTER() has returned,
    where it is given: status, output, errors."""
    input_read, input_write = os.pipe()
    output_read, output_write = os.pipe()
    os.set_blocking(input_read, input_blocking)
    os.set_blocking(output_write, output_blocking)
    received = []
    ended = threading.Event()
    reader = threading.Thread(target=drain, args=(output_read, received, read_after))
    reader.start()
    feeder = threading.Thread(target=feed, args=(input_write, typed, after, ended, after is not None and keep_open))
    try:
        with processes.started(command, stdin=input_read, stdout=output_write, stderr=subprocess.PIPE) as child:
            os.close(input_read)
            os.close(output_write)
            feeder.start()
            _, errors = child.communicate(timeout=WAIT_SECONDS)
    finally:
        ended.set()
        reader.join(WAIT_SECONDS)
        feeder.join(WAIT_SECONDS)
        os.close(output_read)
    return child.returncode, b"".join(received), errors


def typed_while_waiting(program, folder, injection=None, typed=COMPLETE_INPUT, keep_open=True):
    """PROGRAM on a non-blocking empty input, under strace with INJECTION, given
    TYPED only once a read has found nothing there: status, output, errors."""
    command, log = traced(program, folder, "read,poll", injection)
    return through_pipes(command, typed, input_blocking=False, after=lambda: shown_by(log, EAGAIN_READ),
                         keep_open=keep_open), log


def input_closed_while_waiting(program, folder):
    """A non-blocking input that ends after a wait: the read that finds the end
    returns 0 while errno still holds EAGAIN, and that 0 is the end."""
    (status, output, errors), _ = typed_while_waiting(program, folder, typed=b"1\n", keep_open=False)
    return check(status, output, errors, 0, FIRST_PROMPT + b"b= \n")


def non_blocking_empty_input(program, folder):
    """A non-blocking input that is empty when the program reads it: the read
    says to try again, and the program waits until something comes."""
    result, log = typed_while_waiting(program, folder)
    problems = check(*result, 0, COMPLETE_OUTPUT)
    with open(log, encoding="utf-8") as report:
        calls = report.read()
    if not EAGAIN_READ.search(calls):
        problems.append("no read of the input returned EAGAIN")
    # A wait without a time limit never times out; one that did would be
    # spinning on the processor instead of waiting.
    if re.search(r"^poll\(.*= 0 \(Timeout\)", calls, re.MULTILINE):
        problems.append("a wait for input timed out: the program polled instead of waiting")
    return problems


def interrupted_wait_for_input(program, folder):
    (status, output, errors), log = typed_while_waiting(program, folder, "poll:error=EINTR:when=1")
    return check(status, output, errors + injected(log, "poll", "EINTR"), 0, COMPLETE_OUTPUT)


def failing_wait_for_input(program, folder):
    (status, output, errors), log = typed_while_waiting(program, folder, "poll:error=ENOMEM:when=1")
    return check(status, output, errors, 1, FIRST_PROMPT + b"\n",
                 READ_ERROR + b"Cannot allocate memory\n" + injected(log, "poll", "ENOMEM"))


def non_blocking_output_read_slowly(program, folder):
    """A non-blocking output that its reader drains only once a write has
    found the pipe full (EAGAIN): the program waits for room on standard
    output (not on another descriptor, where it would spin or wait in vain)
    and writes the rest."""
    typed, expected = session(passes_for(600_000))
    command, log = traced(program, folder, "write,poll")
    full = through_pipes(command, typed, output_blocking=False, read_after=lambda: shown_by(log, EAGAIN_WRITE))
    problems = check(*full, 0, expected)
    with open(log, encoding="utf-8") as report:
        calls = report.read()
    if not EAGAIN_WRITE.search(calls):
        problems.append("no write of the output returned EAGAIN")
    waits = re.findall(r"^poll\(\[\{fd=(\d+), events=(\w+)", calls, re.MULTILINE)
    if not waits or any(wait != ("1", "POLLOUT") for wait in waits):
        problems.append(f"the waits for room were not on standard output: {sorted(set(waits))}")
    return problems


def long_piped_session(program, folder):
    typed, expected = session(passes_for(128 * 1024 + 1))
    return check(*through_pipes([program], typed), 0, expected)


def write_calls_of_twenty_passes(program, folder):
    command, log = traced(program, folder, "write,writev,pwrite64,pwritev,pwritev2")
    typed, expected = session(20)
    problems = check(*run_with_files(lambda i, o: command, typed, folder), 0, expected)
    with open(log, encoding="utf-8") as report:
        calls = len(re.findall(r"^\w+\(1,", report.read(), re.MULTILINE))
    if calls > 2:
        problems.append(f"{calls} write calls, at most 2 expected")
    return problems


CASES = [
    interrupted_first_read,
    interrupted_first_read_of_a_short_input,
    read_error,
    interrupted_first_write,
    first_write_not_permitted,
    first_write_fails,
    first_write_writes_nothing,
    write_error_after_a_full_buffer,
    partial_write_then_failing_final_flush,
    directory_as_input,
    closed_input,
    first_byte_ff,
    non_blocking_empty_input,
    input_closed_while_waiting,
    interrupted_wait_for_input,
    failing_wait_for_input,
    non_blocking_output_read_slowly,
    long_piped_session,
    write_calls_of_twenty_passes,
]


def main():
    processes.end_on_termination()
    program = os.path.abspath(sys.argv[1])

    def in_a_folder(case):
        def run():
            with tempfile.TemporaryDirectory() as folder:
                try:
                    return case(program, folder)
                except subprocess.TimeoutExpired:
                    return [f"still running after {WAIT_SECONDS} s, killed"]
        return run

    return cases.run([(case.__name__, in_a_folder(case)) for case in CASES])


if __name__ == "__main__":
    sys.exit(main())
