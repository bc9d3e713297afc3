"""Runs the program under test so that it does not outlive its test: each run
is a process group of its own, killed whole when the run is left, whether it
ended, failed or ran out of time, or the test was terminated (SIGTERM)."""
import contextlib
import os
import signal
import subprocess
import sys


@contextlib.contextmanager
def started(command, **options):
    """subprocess.Popen(COMMAND, **OPTIONS) in a session of its own."""
    child = subprocess.Popen(command, start_new_session=True, **options)
    try:
        yield child
    finally:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(child.pid, signal.SIGKILL)
        with child:
            pass  # closes its pipes and reaps it


def run(command, timeout, typed=None, **options):
    """subprocess.run(COMMAND) with its time limit: raises TimeoutExpired after
    TIMEOUT seconds, with the whole group killed."""
    with started(command, **options) as child:
        output, errors = child.communicate(typed, timeout=timeout)
        return subprocess.CompletedProcess(command, child.returncode, output, errors)


def end_on_termination():
    """Turns SIGTERM, which a test runner may send at its own time limit, into
    an exit that leaves every run above, so that their groups are killed too."""
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(f"terminated by signal {number}"))
