"""A person at a real terminal: the program runs in a tmux window of its own,
keys are sent with send-keys, and the screen is read with capture-pane.

Each window runs a shell line that records the terminal's mode (stty -g)
before and after the program and the program's exit status, so that a test
can tell how the run ended and whether the terminal was left as it was found.
A whole tmux server of its own, on a socket in a scratch folder, is killed when
the window is left; where the test is killed before it can do that (a time
limit), a watchdog outside its process group kills the server once the test
is gone.
"""
import contextlib
import os
import shlex
import subprocess
import tempfile
import time

WAIT_SECONDS = 30
WIDTH = 100
HEIGHT = 60


class Timeout(Exception):
    pass


class Window:
    def __init__(self, folder):
        self.folder = folder
        self.socket = os.path.join(folder, "tmux.socket")

    def tmux(self, *arguments, **options):
        return subprocess.run(["tmux", "-S", self.socket, "-f", "/dev/null", *arguments], check=True,
                              capture_output=True, timeout=WAIT_SECONDS, **options).stdout

    def path(self, name):
        return os.path.join(self.folder, name)

    def keys(self, *keys):
        """Sends tmux key names (Enter, Left, C-a, ...)."""
        self.tmux("send-keys", "-t", "main", *keys)

    def type(self, text):
        """Sends TEXT literally, as typed."""
        self.tmux("send-keys", "-t", "main", "-l", "--", text)

    def paste(self, data):
        """Pastes DATA at once, as a terminal's paste does."""
        buffer = self.path("paste")
        with open(buffer, "wb") as pasted:
            pasted.write(data)
        self.tmux("load-buffer", "-b", "pasted", buffer)
        self.tmux("paste-buffer", "-d", "-b", "pasted", "-t", "main")

    def resize(self, width, height=None):
        """Makes the window WIDTH columns wide (and HEIGHT rows high, where
        given), as a person resizing a terminal does."""
        self.tmux("resize-window", "-t", "main", "-x", str(width), *(["-y", str(height)] if height else []))

    def log_output(self):
        """From now on, keeps what the program writes to the terminal, which output() gives."""
        self.tmux("pipe-pane", "-t", "main", f"cat >{shlex.quote(self.path('output'))}")

    def output(self):
        """The bytes written to the terminal since log_output()."""
        with open(self.path("output"), "rb") as written:
            return written.read()

    def wait_for_output(self, predicate, what):
        """Waits until PREDICATE(output()) holds; raises Timeout naming WHAT."""
        deadline = time.monotonic() + WAIT_SECONDS
        while not (os.path.exists(self.path("output")) and predicate(self.output())):
            if time.monotonic() > deadline:
                raise Timeout(f"waited {WAIT_SECONDS} s for {what}; the screen shows:\n{self.screen()}")
            time.sleep(0.02)

    def program_pid(self):
        """The process ID of the program that the window's shell runs."""
        shell = self.tmux("display-message", "-p", "-t", "main", "#{pane_pid}").decode().strip()
        with open(f"/proc/{shell}/task/{shell}/children", encoding="ascii") as children:
            return int(children.read().split()[0])

    def screen(self):
        """The window's lines as the person sees them, trailing blanks and empty lines left out."""
        lines = self.tmux("capture-pane", "-p", "-J", "-t", "main").decode("utf-8", "replace").split("\n")
        lines = [line.rstrip() for line in lines]
        while lines and not lines[-1]:
            lines.pop()
        return "\n".join(lines)

    def wait_for(self, predicate, what):
        """Waits until PREDICATE(screen) holds; raises Timeout naming WHAT with the screen."""
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            shown = self.screen()
            if predicate(shown):
                return shown
            if time.monotonic() > deadline:
                raise Timeout(f"waited {WAIT_SECONDS} s for {what}; the screen shows:\n{shown}")
            time.sleep(0.02)

    def cursor(self):
        """The cursor's column, from 0."""
        return int(self.tmux("display-message", "-p", "-t", "main", "#{cursor_x}").decode().strip())

    def cursor_position(self):
        """The cursor's column, and its row counted from the scrollback's first, as rows() counts them."""
        place = self.tmux("display-message", "-p", "-t", "main", "#{cursor_x} #{cursor_y} #{history_size}").decode()
        column, row, history = (int(number) for number in place.split())
        return column, history + row

    def rows(self):
        """The window's rows as they are, not joined where they wrap, the scrollback's first."""
        history = self.tmux("display-message", "-p", "-t", "main", "#{history_size}").decode().strip()
        shown = self.tmux("capture-pane", "-p", "-S", f"-{history}", "-t", "main").decode("utf-8", "replace")
        return [row.rstrip() for row in shown.rstrip("\n").split("\n")]

    def wait_for_cursor(self, column):
        """Waits until the cursor is in COLUMN (counted from 0)."""
        deadline = time.monotonic() + WAIT_SECONDS
        while self.cursor() != column:
            if time.monotonic() > deadline:
                raise Timeout(f"waited {WAIT_SECONDS} s for the cursor in column {column}, it is in {self.cursor()}")
            time.sleep(0.02)

    def wait_for_end(self, ending):
        """Waits until the screen ends with ENDING (the cursor's line included)."""
        return self.wait_for(lambda shown: shown.endswith(ending.rstrip()), repr(ending))

    def ended(self):
        return os.path.exists(self.path("done"))

    def status(self):
        """The program's exit status, once it has ended."""
        deadline = time.monotonic() + WAIT_SECONDS
        while not self.ended():
            if time.monotonic() > deadline:
                raise Timeout(f"the program did not end within {WAIT_SECONDS} s; the screen shows:\n{self.screen()}")
            time.sleep(0.02)
        with open(self.path("status"), encoding="ascii") as status:
            return int(status.read())

    def modes(self):
        """The terminal's mode before the program and after it, as stty -g wrote them."""
        self.status()
        with open(self.path("mode.before"), encoding="ascii") as before, \
                open(self.path("mode.after"), encoding="ascii") as after:
            return before.read(), after.read()


def reaped_with_this_process(window):
    """Starts the watchdog: in a session of its own, so that a signal to the
    test's process group spares it, it kills WINDOW's server once this
    process is gone, and ends by itself once the server has gone."""
    socket = shlex.quote(window.socket)
    subprocess.Popen(["sh", "-c", f"while kill -0 {os.getpid()} 2>/dev/null && [ -S {socket} ]; do sleep 1; done; "
                      f"[ -S {socket} ] && tmux -S {socket} kill-server"],
                     start_new_session=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


@contextlib.contextmanager
def session(width, height, environment, command):
    """A tmux server of its own, on a socket in a scratch folder, with one
    window WIDTH by HEIGHT that runs COMMAND(window), a list of arguments,
    under ENVIRONMENT (env's NAME=VALUE): the Window, its server killed when
    the block is left, or by the watchdog once this process is gone."""
    with tempfile.TemporaryDirectory() as folder:
        shown = Window(folder)
        shown.tmux("new-session", "-d", "-s", "main", "-x", str(width), "-y", str(height),
                   "env", *environment, *command(shown))
        reaped_with_this_process(shown)
        try:
            yield shown
        finally:
            with contextlib.suppress(subprocess.SubprocessError, OSError):
                shown.tmux("kill-server")


def shell_window():
    """A tmux window with an interactive shell of its own, which has job
    control (Ctrl-Z, fg), its prompt "$ "."""
    return session(WIDTH, HEIGHT, ["TERM=screen", "LC_ALL=C", "PS1=$ ", "ENV="], lambda _: ["sh", "-i"])


def window(command_line, locale="C", term="screen", width=WIDTH, height=HEIGHT):
    """A tmux window WIDTH by HEIGHT that runs the shell line COMMAND_LINE
    (whose standard input and output are the terminal unless it redirects
    them), with LC_ALL set to LOCALE and TERM to TERM."""
    def script(shown):
        # The shell outlives a Ctrl-C, which the terminal sends to its whole
        # process group, as an interactive shell does; the program takes it.
        return ["sh", "-c", f"trap : INT; stty -g >{shlex.quote(shown.path('mode.before'))}; {command_line}; "
                f"echo $? >{shlex.quote(shown.path('status'))}; "
                f"stty -g >{shlex.quote(shown.path('mode.after'))}; "
                f": >{shlex.quote(shown.path('done'))}; exec sleep 600"]
    return session(width, height, [f"TERM={term}", f"LC_ALL={locale}"], script)


@contextlib.contextmanager
def prompted(command_line, *arguments, **options):
    """The window() of COMMAND_LINE once the program in it shows its first prompt, a= ."""
    with window(command_line, *arguments, **options) as shown:
        shown.wait_for_end("a= ")
        yield shown


def status_problems(terminal, expected=0):
    """The problem with the program's exit status, once it has ended: none, or a list of one."""
    status = terminal.status()
    return [] if status == expected else [f"status {status}, expected {expected}"]


def timeouts_as_problems(case, program):
    """CASE(PROGRAM) as a case of cases.py, a Timeout one of the problems it found."""
    def run():
        try:
            return case(program)
        except Timeout as timeout:
            return [str(timeout)]
    return run
