"""The FT-980 program in a private tmux server, with radiosim as its radio.

Used by the torva980_*.py terminal tests. Each test script takes the path of TORVA980 (radiosim
is the program beside it) and exits 0 passed, 1 failed, 77 skipped (no tmux).
"""

import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

from tmux_harness import Tmux, expected_screen, script_main

SGR = re.compile(r"\x1b\[([0-9;]*)m")
HIGHLIGHT_BG = 47  # attribute 0x70: black on light grey


class Radiosim:
    """One radiosim process; its device path, and its block log."""

    def __init__(self, path, workdir, *options):
        self.log = Path(workdir) / "sim.log"
        self.proc = subprocess.Popen([str(path), "ft980", "--log", str(self.log), *options],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        self.device = self.proc.stdout.readline().strip()
        if not self.device:
            raise AssertionError("radiosim did not start")

    def blocks(self):
        return self.log.read_text().splitlines() if self.log.exists() else []

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(timeout=5)


class App:
    """TORVA980 running in tmux, in a shell that reports its exit code and whether the
    terminal's line settings came back as they were."""

    def __init__(self, workdir):
        self.tmux = Tmux(workdir)

    def start(self, program, device, args="/COM1"):
        script = (f"stty -g > before; TORVA_COM1={shlex.quote(device)} "
                  f"{shlex.quote(str(program))} {args}; echo EXIT=$?; stty -g > after; "
                  "cmp -s before after && echo TTY-RESTORED; exec sleep 600")
        self.tmux.start("sh -c " + shlex.quote(script))
        return self

    def stop(self):
        self.tmux.kill()

    def send(self, *keys):
        self.tmux.send(*keys)

    def screen(self):
        return self.tmux.capture()

    def wait_text(self, text, timeout=10.0):
        return self.tmux.wait_text(text, timeout)

    def wait_gone(self, text, timeout=10.0):
        return self.tmux.wait_for(lambda lines: not any(text in line for line in lines), timeout,
                                  f"{text!r} to go")

    def wait_ready(self, timeout=15.0):
        """Waits for the menu loop: the status frame drawn and the clock running."""
        return self.tmux.wait_for(
            lambda lines: len(lines) > 8 and lines[8].startswith("\u2514") and
            "Version 0.95" not in "".join(lines) and "Press a key" not in "".join(lines),
            timeout, "the menu loop")

    def colour_rows(self):
        """Rows 2-25 with their colours (row 1 holds the running clock)."""
        return self.tmux.capture(colours=True)[1:]

    def highlighted(self, row=1):
        """The text drawn in the highlight attribute on a row (1-based)."""
        line = self.tmux.capture(colours=True)[row - 1]
        out, bg, pos = [], None, 0
        for m in SGR.finditer(line + "\x1b[m"):
            if bg == HIGHLIGHT_BG:
                out.append(line[pos:m.start()])
            params = [int(p) if p else 0 for p in m.group(1).split(";")] if m.group(1) else [0]
            for p in params:
                if p == 0 or p == 49:
                    bg = None
                elif 40 <= p <= 47:
                    bg = p
            pos = m.end()
        return "".join(out).strip()


def offline_screen():
    return expected_screen("torva980_offline_screen.txt")


def script(test, doc):
    """The script's main: test(program, radiosim, workdir) in a fresh directory."""
    def run(program):
        with tempfile.TemporaryDirectory(prefix="torva980-e2e-") as work:
            test(program, program.parent / "radiosim", Path(work))
    return script_main(sys.argv, doc, run, f"{Path(sys.argv[0]).name} passed")
