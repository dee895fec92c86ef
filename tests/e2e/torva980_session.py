"""A radio program in a private tmux server, with radiosim as its radio.

Used by the terminal tests of the programs (torva980_*.py, torva747_*.py). Each test script
takes the path of its program (radiosim is the program beside it) and exits 0 passed, 1 failed,
77 skipped (no tmux). The menus and wire details here are the FT-980's unless a model's own are
given.
"""

import os
import re
import shlex
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from tmux_harness import Tmux, expected_screen, script_main

SGR = re.compile(r"\x1b\[([0-9;]*)m")
HIGHLIGHT_BG = 47  # attribute 0x70: black on light grey
TIMEOUT_TEXT = "ERROR: CAT system TIMEOUT"
STATUS_REQUEST = "0B 00 00 00 00"
# The CAT switch of start-up to a radio that does not answer: it is not sent again blindly, the
# status reads that would tell whether the radio carried it out take the other two tries.
UNANSWERED_CAT_SWITCH = ["00 00 00 00 00", "01 00 00 00 00", "01 00 00 00 00"]

# The pull-downs: title and items; every one hangs from row 3, item i on row 3 + i.
MENUS = {
    "Radio": ("[RADIO]", ["Front Panel Control", "Repeater Control", "Memory Channels",
                          "SnapShot File Access", "Image Update", "Step-Tune VFO/MEM",
                          "Copy VFO/MEM/ExM", "Swap VFO/MEM/ExM"]),
    "Log": ("[LOG]", ["Create Log Entry", "Modify Log Entry", "Update Log Entry",
                      "Write Log Entry", "View A Log File", "Search A Log File"]),
    "ExMem": ("[EXMEM]", ["Edit ExMem Entry", "File Access", "Copy VFO/MEM/ExM",
                          "Swap VFO/MEM/ExM", "AutoScan ExMems", "ManualScan ExMems",
                          "Clear ExMem List"]),
    "Frames": ("[FRAMES]", ["Menu Bar Only", "Radio Status Frame", "Memory Channel Frame",
                            "QuickLog Frame", "Extended Memory Frame"]),
    "Other": ("[OTHER]", ["Information", "SnapShot File Access", "ExMem File Access",
                          "Quit to DOS"]),
    "SnapShot": ("[SnapShot]", ["Load a SnapShot Image", "Save a SnapShot Image"]),
    "Update": ("[Update]", ["Image -> Radio Update", "Radio -> Image Update",
                            "Automatic Update", "Delayed Update"]),
    "ExMem File": ("[ExMem File]", ["Load ExMem File", "Save ExMem File"]),
}
MENU_FIRST_ROW = 3


def free_port():
    """A loopback port no one listens on now, for a program's /NET listener."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Radiosim:
    """One radiosim process; its device path, and its block log."""

    def __init__(self, path, workdir, *options, log="sim.log", model="ft980"):
        self.log = Path(workdir) / log
        self.proc = subprocess.Popen([str(path), model, "--log", str(self.log), *options],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        self.device = self.proc.stdout.readline().strip()
        if not self.device:
            raise AssertionError("radiosim did not start")
        self.reserved = None

    def reserve(self):
        """Keeps the device's number from other pseudo-terminals until stop(), also after the
        device vanished: a program that opens its name again then finds nothing there, not the
        terminal of a test running beside this one."""
        self.reserved = os.open(self.device, os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)

    def blocks(self):
        return self.log.read_text().splitlines() if self.log.exists() else []

    def wait_blocks(self, count, timeout=10.0):
        """Polls the log until it holds at least count blocks; returns them all."""
        deadline = time.monotonic() + timeout
        while len(blocks := self.blocks()) < count:
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {count} blocks; log: {blocks}")
            time.sleep(0.05)
        return blocks

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(timeout=5)
        if self.reserved is not None:
            os.close(self.reserved)
            self.reserved = None


class App:
    """TORVA980 running in tmux, in a shell that reports its exit code and whether the
    terminal's line settings came back as they were."""

    def __init__(self, workdir, menus=None):
        self.tmux = Tmux(workdir)
        self.menus = menus or MENUS

    def start(self, program, device, args="/COM1", cols=80, rows=25, cwd=None):
        """Starts the program in a terminal of the size given, in cwd (by default the working
        directory); its process id goes into program.pid in the working directory."""
        before, after, pid = (shlex.quote(str(self.tmux.workdir / name))
                              for name in ("before", "after", "program.pid"))
        run = shlex.quote(f'echo $$ > {pid}; exec "$0" "$@"')
        into = f"cd {shlex.quote(str(cwd))} && " if cwd else ""
        script = (f"stty -g > {before}; {into}TORVA_COM1={shlex.quote(device)} "
                  f"sh -c {run} {shlex.quote(str(program))} {args}; echo EXIT=$?; "
                  f"stty -g > {after}; cmp -s {before} {after} && echo TTY-RESTORED; "
                  "exec sleep 600")
        self.tmux.start("sh -c " + shlex.quote(script), cols, rows)
        return self

    def pid(self, timeout=5.0):
        """The program's process id."""
        path = self.tmux.workdir / "program.pid"
        deadline = time.monotonic() + timeout
        while not (path.exists() and path.read_text().strip()):
            if time.monotonic() > deadline:
                raise AssertionError("the program did not start")
            time.sleep(0.05)
        return int(path.read_text())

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

    def cursor(self):
        """The cursor's screen position, (column, row) 1-based."""
        x, y = self.tmux.display("#{cursor_x} #{cursor_y}").split()
        return int(x) + 1, int(y) + 1

    def wait_cursor(self, column, row, timeout=5.0):
        return self.tmux.wait_for(lambda _: self.cursor() == (column, row), timeout,
                                  f"the cursor at ({column},{row})")

    def colour_rows(self):
        """Rows 2-25 with their colours (row 1 holds the running clock)."""
        return self.tmux.capture(colours=True)[1:]

    def highlighted(self, row=1):
        """The text drawn in the highlight attribute on a row (1-based)."""
        return self.highlights()[row - 1]

    def highlights(self):
        """The highlighted text of every row, from one capture."""
        return [highlighted_text(line) for line in self.tmux.capture(colours=True)]

    def open_menu(self, name):
        """Opens a menu-bar pull-down with Alt and its initial letter."""
        title = self.menus[name][0]
        self.send("M-" + name[0].lower())
        return self.wait_text(title)

    def highlight(self, menu, item):
        """In the open pull-down, moves the highlight to the item with its initial letter."""
        items = self.menus[menu][1]
        rows = slice(MENU_FIRST_ROW - 1, MENU_FIRST_ROW - 1 + len(items))
        row = MENU_FIRST_ROW + items.index(item)
        for _ in range(len(items) + 1):
            marks = self.highlights()
            if item in marks[row - 1]:
                return
            self.send(item[0].lower())
            self.tmux.wait_for(lambda _: self.highlights()[rows] != marks[rows], 5,
                               f"the highlight to move towards {item!r}")
        raise AssertionError(f"{item!r} cannot be highlighted in {menu}")

    def choose(self, menu, item):
        """Highlights the item in the open pull-down and accepts it with Enter."""
        self.highlight(menu, item)
        self.send("Enter")

    def wait_ready_skipping_title(self, timeout=15.0):
        """Ends the title box's wait with a key the menu bar ignores, then waits for the menu
        loop."""
        self.wait_text("Version 0.95", timeout)
        self.send("x")
        return self.wait_ready(timeout)

    def send_step(self, key, took, what, retry_after=2.0, timeout=10.0):
        """Sends a key to a command that discards keys typed ahead while the radio is busy
        (Step-Tune, manual scan), and sends it again when took() stays false: a key that
        arrived during that moment was thrown away on purpose."""
        deadline = time.monotonic() + timeout
        while True:
            self.send(key)
            resend = min(time.monotonic() + retry_after, deadline)
            while not took():
                if time.monotonic() >= resend:
                    break
                time.sleep(0.05)
            else:
                return
            if time.monotonic() >= deadline:
                raise AssertionError(f"timed out waiting for {what}; screen:\n" +
                                     "\n".join(self.screen()))


def highlighted_text(line):
    """The text of one captured row (with colours) drawn in the highlight attribute."""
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


def exchange(block):
    """A command block as the radio logs it, followed by the status request the program sends
    after its echo."""
    return [block, STATUS_REQUEST]


def offline_screen():
    return expected_screen("torva980_offline_screen.txt")


def script(test, doc):
    """The script's main: test(program, radiosim, workdir) in a fresh directory."""
    def run(program):
        with tempfile.TemporaryDirectory(prefix="torva-e2e-") as work:
            test(program, program.parent / "radiosim", Path(work))
    return script_main(sys.argv, doc, run, f"{Path(sys.argv[0]).name} passed")
