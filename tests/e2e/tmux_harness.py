#!/usr/bin/env python3
"""Drives full-screen programs in a private tmux server and reads their screen.

Used as a library by the terminal tests (class Tmux), and run as a script it is
the self-test of the terminal console:

    tmux_harness.py PATH/TO/term_probe

Exit status 0 passed, 1 failed, 77 skipped (no tmux).
"""

import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ESC_WAIT = 0.15  # longer than the console's Esc timeout (30 ms), with room to spare
CLOCK_ROW, CLOCK_FIRST, CLOCK_LAST = 1, 64, 80  # 1-based, inclusive
HERE = Path(__file__).resolve().parent


class Tmux:
    """One tmux server on a socket of its own, holding one 80x25 session."""

    def __init__(self, workdir):
        self.socket = f"torva-e2e-{os.getpid()}-{time.monotonic_ns()}"
        self.workdir = Path(workdir)
        self.env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8",
                        TMUX_TMPDIR=str(self.workdir))
        self.env.pop("TMUX", None)
        self.target = "e2e"

    def tmux(self, *args, check=True):
        return subprocess.run(["tmux", "-L", self.socket, "-f", os.devnull, *args],
                              env=self.env, check=check, capture_output=True, text=True,
                              cwd=self.workdir)

    def start(self, command, cols=80, rows=25):
        """Starts the session running a shell command line, with TERM=tmux-256color
        and LANG=C.UTF-8 in the program's environment."""
        line = f"env TERM=tmux-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 {command}"
        self.tmux("new-session", "-d", "-s", self.target, "-x", str(cols), "-y", str(rows), line)
        self.tmux("set-option", "-t", self.target, "remain-on-exit", "on")

    def kill(self):
        self.tmux("kill-server", check=False)

    def send(self, *keys):
        """Sends tmux key names (M-x, F1, C-Left, Enter). An Escape goes alone,
        followed by a pause longer than the Esc timeout, or it would become Alt+key."""
        batch = []
        for key in keys:
            if key == "Escape":
                self._send_batch(batch)
                batch = []
                self._send_batch(["Escape"])
                time.sleep(ESC_WAIT)
            else:
                batch.append(key)
        self._send_batch(batch)

    def send_together(self, *keys):
        """Sends keys in one call, so that the program reads them in one go."""
        self._send_batch(list(keys))

    def send_text(self, text):
        self.tmux("send-keys", "-t", self.target, "-l", text)

    def _send_batch(self, keys):
        if keys:
            self.tmux("send-keys", "-t", self.target, *keys)

    def resize(self, cols, rows):
        self.tmux("resize-window", "-t", self.target, "-x", str(cols), "-y", str(rows))

    def capture(self, colours=False, mask_clock=True):
        """The screen as a list of lines, trailing blanks removed; the clock masked."""
        args = ["capture-pane", "-p", "-t", self.target] + (["-e"] if colours else [])
        lines = self.tmux(*args).stdout.split("\n")[:-1]
        if mask_clock and not colours and len(lines) >= CLOCK_ROW:
            lines[CLOCK_ROW - 1] = mask_clock_row(lines[CLOCK_ROW - 1])
        return [line.rstrip() for line in lines]

    def display(self, fmt):
        return self.tmux("display-message", "-p", "-t", self.target, fmt).stdout.strip()

    def wait_for(self, predicate, timeout=10.0, what="the expected screen", mask_clock=True):
        """Polls the screen until predicate(lines) holds; returns the lines."""
        deadline = time.monotonic() + timeout
        while True:
            lines = self.capture(mask_clock=mask_clock)
            if predicate(lines):
                return lines
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {what}; screen:\n" + "\n".join(lines))
            time.sleep(0.05)

    def wait_text(self, text, timeout=10.0):
        return self.wait_for(lambda lines: any(text in line for line in lines), timeout,
                             repr(text))

    def wait_row(self, row, text, timeout=10.0, mask_clock=True):
        """Waits until the 1-based row reads exactly text (trailing blanks aside)."""
        return self.wait_for(lambda lines: len(lines) >= row and lines[row - 1] == text, timeout,
                             f"row {row} to read {text!r}", mask_clock)


def mask_clock_row(line):
    line = line.ljust(CLOCK_LAST)
    return line[:CLOCK_FIRST - 1] + "#" * (CLOCK_LAST - CLOCK_FIRST + 1) + line[CLOCK_LAST:]


def expected_screen(name):
    """An expected screen kept as text beside the test, rows as tmux shows them."""
    return [line.rstrip() for line in (HERE / name).read_text(encoding="utf-8").split("\n")][:25]


def assert_screen(actual, expected, skip_rows=()):
    wrong = [f"row {i + 1}: want {e!r}\n        got  {a!r}"
             for i, (a, e) in enumerate(zip(actual, expected))
             if i + 1 not in skip_rows and a != e]
    if wrong or len(actual) != len(expected):
        raise AssertionError("screen differs:\n" + "\n".join(wrong) +
                             f"\n({len(actual)} rows, want {len(expected)})")


# The self-test of the terminal console, driving term_probe.

KEYS_ROW = 12


def probe_selftest(probe):
    with tempfile.TemporaryDirectory(prefix="torva-e2e-") as work:
        work = Path(work)
        pidfile = work / "probe.pid"
        # The shell runs the probe twice, the second time after a line is typed,
        # and after each run reports its exit status and whether the terminal's
        # line settings came back as they were.
        run = (f"{shlex.quote(str(probe))} {shlex.quote(str(pidfile))}; echo EXIT$1=$?; "
               "stty -g > after; cmp -s before after && echo TTY-RESTORED$1")
        script = f"stty -g > before; run() {{ {run}; }}; run 1; read go; run 2; exec sleep 600"
        t = Tmux(work)
        try:
            t.start("sh -c " + shlex.quote(script))
            check_probe(t)
            # A termination signal: the restore runs from the signal handler.
            os.kill(int(pidfile.read_text()), signal.SIGTERM)
            check_restored(t, "1", 128 + signal.SIGTERM)
            # A normal exit with the console still open: the restore runs at exit.
            t.send("Enter")
            t.wait_row(KEYS_ROW, "keys:")
            t.send("q")
            check_restored(t, "2", 0)
        finally:
            t.kill()


def check_probe(t):
    screen = t.wait_row(KEYS_ROW, "keys:")
    assert_screen(screen, expected_screen("probe_screen.txt"))
    check_colours(t)

    t.send("M-x")
    t.wait_row(KEYS_ROW, "keys: 301")
    t.send("F1", "C-Left")
    t.wait_row(KEYS_ROW, "keys: 301 315 371")
    t.send("Escape")
    t.wait_row(KEYS_ROW, "keys: 301 315 371 27")
    t.send_together("Escape", "Escape")  # arriving together: still two Esc keys
    t.wait_row(KEYS_ROW, "keys: 301 315 371 27 27 27")
    t.send("M-R", "C-w", "BSpace", "Enter", "Home", "End", "PPage", "NPage", "IC", "DC", "F10",
           "C-Right", "Up")
    keys = "keys: 301 315 371 27 27 27 275 23 8 13 327 335 329 337 338 339 324 372 328"
    t.wait_row(KEYS_ROW, keys)

    t.resize(60, 20)
    t.wait_row(1, "Terminal too small: need 80x25, have 60x20", mask_clock=False)
    t.send("F1")  # typed blind: dropped
    time.sleep(0.3)
    t.resize(80, 25)
    screen = t.wait_row(KEYS_ROW, keys)
    assert_screen(screen, expected_screen("probe_screen.txt"), skip_rows=(KEYS_ROW,))
    t.send("Home")
    t.wait_for(lambda lines: lines[KEYS_ROW - 1].endswith(" 328 327"), what="Home after Up alone")


def check_restored(t, run, status):
    screen = t.wait_text(f"TTY-RESTORED{run}")
    assert f"EXIT{run}={status}" in screen, screen
    assert not any("keys:" in line for line in screen), "probe screen left behind"
    state = t.display("#{alternate_on} #{cursor_flag}")
    assert state == "0 1", f"alternate screen and cursor flag: {state}"


def check_colours(t):
    """Bright white on blue for attribute 0x1F: the BIOS blue must not turn red."""
    box_row = t.capture(colours=True)[3]
    assert "\x1b[97m\x1b[44m" in box_row or "\x1b[97;44m" in box_row, repr(box_row)
    single_row = t.capture(colours=True)[4]
    assert "\x1b[93m\x1b[41m" in single_row or "\x1b[93;41m" in single_row, repr(single_row)


def script_main(argv, doc, run, passed):
    """The command line of a terminal test: one program path; 0 passed, 1 failed,
    2 misused, 77 skipped (no tmux)."""
    if len(argv) != 2:
        print(doc, file=sys.stderr)
        return 2
    if shutil.which("tmux") is None:
        print("tmux not found: skipped", file=sys.stderr)
        return 77
    try:
        run(Path(argv[1]).resolve())
    except AssertionError as e:
        print(f"FAILED: {e}", file=sys.stderr)
        return 1
    print(passed)
    return 0


if __name__ == "__main__":
    sys.exit(script_main(sys.argv, __doc__, probe_selftest, "terminal console self-test passed"))
