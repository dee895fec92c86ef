"""A radio program on a pseudo-terminal of 80x25 whose output this side reads as it comes, each
chunk with its time, into a TermScreen; and the simulator it talks to."""

import fcntl
import os
import pty
import select
import signal
import struct
import subprocess
import termios
import time
from pathlib import Path

from term_screen import COLS, ROWS, TermScreen

CLOCK_AREA = (0, 63, 79)  # row 1, columns 64 to 80: the running clock
SIGTERM_WAIT = 5.0


class Radiosim:
    """One paced simulator with its block log."""

    def __init__(self, path, model, log, options=(), pace=True):
        self.log = Path(log)
        self.log.unlink(missing_ok=True)
        pacing = ["--pace"] if pace else []
        self.proc = subprocess.Popen([str(path), model, *pacing, "--log", str(self.log),
                                      *options], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        self.device = self.proc.stdout.readline().strip()
        if not self.device:
            raise RuntimeError(f"radiosim {model} did not start")

    def blocks(self):
        return self.log.read_text().splitlines() if self.log.exists() else []

    def answer_bytes(self):
        """What the radio has sent so far: all it wrote but its log."""
        with open(f"/proc/{self.proc.pid}/io") as f:
            written = next(int(line.split()[1]) for line in f if line.startswith("wchar:"))
        return written - (self.log.stat().st_size if self.log.exists() else 0)

    def traffic(self):
        """(blocks received, bytes answered) so far."""
        return len(self.blocks()), self.answer_bytes()

    def quiet(self, seconds):
        """Nothing received for that long."""
        return not self.log.exists() or time.time() - self.log.stat().st_mtime >= seconds

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(timeout=5)


class ProgramRun:
    """The program's terminal: keys in, the screen out, and how much it wrote and when."""

    def __init__(self, program, device, args=(), cwd=None):
        self.screen = TermScreen(quiet=[CLOCK_AREA])
        self.bytes = 0
        self.last_change = None  # when a cell outside the clock last changed
        self.started = self.last_at = time.monotonic()
        pid, fd = pty.fork()
        if pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
            if cwd:
                os.chdir(cwd)
            env = dict(os.environ, TORVA_COM1=device, TERM="xterm-256color", LANG="C.UTF-8",
                       LC_ALL="C.UTF-8")
            os.execve(program, [program, "/COM1", *args], env)
        self.pid, self.fd = pid, fd

    def send(self, keys):
        """Writes the keys; returns the time they were written."""
        os.write(self.fd, keys.encode() if isinstance(keys, str) else keys)
        return time.monotonic()

    def read_until(self, done, timeout, what):
        """Reads until done(screen) holds; returns the time of the chunk that made it hold."""
        deadline = time.monotonic() + timeout
        while not done(self.screen):
            if not self._read(deadline):
                raise TimeoutError(f"timed out waiting for {what}; screen:\n" +
                                   "\n".join(self.screen.lines()))
        return self.last_at

    def settle(self, quiet, also=lambda: True, timeout=120.0):
        """Reads until no cell outside the clock has changed for `quiet` seconds and also()
        holds; returns the time of the last change."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            since = self.last_change if self.last_change is not None else self.started
            end = since + quiet
            if time.monotonic() >= end and also():
                return self.last_change
            self._read(max(end, time.monotonic() + 0.05))
        raise TimeoutError("the screen did not settle")

    def drain(self, seconds):
        end = time.monotonic() + seconds
        while self._read(end):
            pass

    def cpu_seconds(self):
        """CPU time used so far (on the processor, from the scheduler's count)."""
        with open(f"/proc/{self.pid}/schedstat") as f:
            return int(f.read().split()[0]) / 1e9

    def peak_rss_kib(self):
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def resize(self):
        """The same size again: the program repaints the whole screen."""
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
        os.kill(self.pid, signal.SIGWINCH)
        return time.monotonic()

    def stop(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        deadline = time.monotonic() + SIGTERM_WAIT
        while time.monotonic() < deadline:
            done, _ = os.waitpid(self.pid, os.WNOHANG)
            if done:
                break
            self._read(time.monotonic() + 0.05)
        else:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
        os.close(self.fd)

    def _read(self, deadline):
        left = deadline - time.monotonic()
        if left <= 0:
            return False
        ready, _, _ = select.select([self.fd], [], [], left)
        if not ready:
            return False
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            data = b""
        if not data:
            time.sleep(min(0.05, max(deadline - time.monotonic(), 0)))
            return False
        self.last_at = time.monotonic()
        self.bytes += len(data)
        if self.screen.feed(data):
            self.last_change = self.last_at
        return True
