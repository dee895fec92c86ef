#!/usr/bin/env python3
"""A radio program's /NET listener against bad clients, in a real terminal with radiosim: one
that floods it with reads and sets, one that never reads its answers, one that sends garbage
and a line too long, many that hang up in the middle of their answers; meanwhile another
client's reads are answered and the operator's keys are served. Then a set while each kind of
window is open: in a pull-down (also the one below it) it is carried out beneath it, the
pull-downs left as they were; in an editor, a dialog, Step-Tune, a scan, a message or error box
and the quit dialog it is refused at once (RPRT -9), nothing goes to the radio and the screen
stays as it was. At the end the program quits with status 0 and the terminal restored.

    client_faults.py PATH/TO/PROGRAM
"""

import socket
import struct
import sys
import threading
import time

from programs import close_pulldowns, program_of, quit_program, start_program
from torva980_session import App, Radiosim, free_port, script

ANSWER_TIMEOUT = 5.0
KEY_TIMEOUT = 2.0  # the longest the operator may wait for a pull-down while clients misbehave
PULLDOWN_FREQ, NESTED_FREQ = 7000000, 7100000  # set from the pull-downs; the second stays
SET = f"F {NESTED_FREQ}"  # a set that changes nothing once the second is made
FLOOD_LINES, FLOOD_SET_EVERY = 1000, 100
HANG_UPS_BETWEEN_READS = 10  # fewer than the sixteen connections the listener keeps


class Client:
    """One connection to the listener, read line by line."""

    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=ANSWER_TIMEOUT)
        self.data = b""

    def lines(self, count, timeout=ANSWER_TIMEOUT):
        """The next count answer lines."""
        deadline = time.monotonic() + timeout
        while self.data.count(b"\n") < count:
            self.sock.settimeout(max(0.01, deadline - time.monotonic()))
            chunk = self.sock.recv(65536)
            if not chunk:
                raise AssertionError(f"closed after {self.data[-200:]!r}")
            self.data += chunk
        *taken, self.data = self.data.split(b"\n", count)
        return [line.decode(errors="replace") for line in taken]

    def ask(self, line, count=1):
        self.sock.sendall((line + "\n").encode())
        return self.lines(count)

    def closed(self, timeout=ANSWER_TIMEOUT):
        """Whether the listener closes the connection; what it still sends is read first."""
        deadline = time.monotonic() + timeout
        try:
            while time.monotonic() < deadline:
                self.sock.settimeout(max(0.01, deadline - time.monotonic()))
                if not self.sock.recv(65536):
                    return True
        except ConnectionResetError:
            return True
        except socket.timeout:
            pass
        return False

    def close(self):
        self.sock.close()


class Session:
    """The program with its listener, the simulator, and a client that watches the frequency."""

    def __init__(self, program, app, sim, port):
        self.program, self.app, self.sim, self.port = program, app, sim, port
        self.watcher = None

    def served(self):
        """The operator's keys and the watching client are served at once."""
        self.app.send("M-o")
        self.app.tmux.wait_for(lambda lines: "[OTHER]" in "".join(lines), KEY_TIMEOUT,
                               "the Other pull-down")
        self.app.send("Escape")
        self.app.wait_gone("[OTHER]")
        assert self.watcher.ask("f") == [str(NESTED_FREQ)], "the watching client's read"


def boxes(screen):
    """The text of each double-line box on the screen (the pull-downs), row by row."""
    found = []
    for top, line in enumerate(screen):
        for left in (i for i, c in enumerate(line) if c == "\u2554"):
            right = line.index("\u2557", left)
            bottom = next(r for r in range(top, len(screen))
                          if screen[r][left:left + 1] == "\u255a")
            found.append([row[left:right + 1] for row in screen[top:bottom + 1]])
    return found


def set_in_pulldowns(s):
    """In the Radio pull-down, and in the Update pull-down below it, a set is carried out: the
    frames beneath show it, the pull-downs stay as they were."""
    app = s.app
    for hz, nested in ((PULLDOWN_FREQ, False), (NESTED_FREQ, True)):
        app.open_menu("Radio")
        if nested:
            app.choose("Radio", "Image Update")
            app.wait_text("[Update]")
        pulldowns = boxes(app.screen())
        assert s.watcher.ask(f"F {hz}") == ["RPRT 0"], (hz, s.sim.blocks()[-6:])
        lines = app.wait_text(f"TX {s.program.freq_text(hz)}")
        assert boxes(lines) == pulldowns, "\n".join(lines)
        assert s.watcher.ask("f") == [str(hz)]
        app.send(*["Escape"] * (2 if nested else 1))
        app.wait_gone("[RADIO]")


def flood(s):
    """Reads and sets as fast as the connection takes them: every line is answered in order,
    and the keys and the other client are served meanwhile."""
    flooder = Client(s.port)
    lines = [SET if i % FLOOD_SET_EVERY == 0 else "f" for i in range(FLOOD_LINES)]
    threading.Thread(target=flooder.sock.sendall, args=(("\n".join(lines) + "\n").encode(),),
                     daemon=True).start()
    s.served()
    answers = flooder.lines(FLOOD_LINES, timeout=60)
    want = ["RPRT 0" if line == SET else str(NESTED_FREQ) for line in lines]
    assert answers == want, [(i, a) for i, (a, w) in enumerate(zip(answers, want)) if a != w][:5]
    flooder.close()


def never_reads(s):
    """A client that sends without ever reading holds up nobody (the listener closes it once
    64 KiB of its answers wait, or after ten minutes without a line)."""
    silent = Client(s.port)
    silent.sock.setblocking(False)
    data = b"\\dump_state\n" * 20000
    sent, deadline = 0, time.monotonic() + 2
    while sent < len(data) and time.monotonic() < deadline:
        try:
            sent += silent.sock.send(data[sent:])
        except BlockingIOError:
            time.sleep(0.01)
        except (BrokenPipeError, ConnectionResetError):
            break
    s.served()
    silent.close()


def garbage(s):
    """Bytes that make no command are refused; a line too long ends the connection."""
    noise = Client(s.port)
    assert noise.ask("\x00\x01\xff\x7f\x1b[2J zz") == ["RPRT -1"]
    noise.sock.sendall(bytes(b for b in range(256) if b != 10) * 8 + b"\n")
    assert noise.lines(1) == ["RPRT -1"]
    assert noise.closed(), "a line of 2 KiB did not end the connection"
    noise.close()
    s.served()


def hang_ups(s):
    """Clients that go in the middle of their answers, every other one with a reset. The
    watching client reads now and then: the listener gives the place of the connection silent
    longest to a seventeenth, and those gone may not all be noticed yet."""
    for i in range(30):
        quitter = Client(s.port)
        quitter.sock.sendall(b"\\dump_state\n" * 20 + b"f\n" * 20)
        if i % 2:
            quitter.sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        quitter.close()
        if i % HANG_UPS_BETWEEN_READS == HANG_UPS_BETWEEN_READS - 1:
            assert s.watcher.ask("f") == [str(NESTED_FREQ)]
    s.served()


class Window:
    """A kind of window the operator may have open: the pull-down path to it (menu, item
    pairs), keys after that, a text that shows it is open (else: its pull-down gone), and the
    keys that leave it."""

    def __init__(self, name, path, shown=None, keys=(), leave=("Escape", "Escape")):
        self.name, self.path, self.shown, self.keys = name, path, shown, keys
        self.leave = leave


def refused_in(s, window):
    """The set is refused, the read answered, nothing sent, the screen as it was; then the
    window is left, and the pull-downs it leaves open are closed."""
    app = s.app
    app.open_menu(window.path[0][0])
    for menu, item in window.path:
        app.wait_text(app.menus[menu][0])
        app.choose(menu, item)
    app.send(*window.keys)
    if window.shown:
        app.wait_text(window.shown)
    else:
        app.wait_gone(app.menus[window.path[-1][0]][0])
    time.sleep(0.3)  # the command's opening exchange, where it has one, is over
    before, sent = app.colour_rows(), len(s.sim.blocks())
    answer = s.watcher.ask(SET)
    assert answer == ["RPRT -9"], (window.name, answer)
    assert s.watcher.ask("f")[0].isdigit(), window.name  # a scan tunes the radio elsewhere
    assert app.colour_rows() == before, f"{window.name}: the screen changed"
    assert len(s.sim.blocks()) == sent, f"{window.name}: {s.sim.blocks()[sent:]}"
    app.send(*window.leave)
    close_pulldowns(app)


def repeater_item(program):
    return program.menus["Radio"][1][1]


def windows(program):
    snapshot = ("Other", "SnapShot File Access")
    return [
        Window("Front Panel editor", [("Radio", "Front Panel Control")]),
        Window("Memory Channels editor", [("Radio", "Memory Channels")]),
        Window("Step-Tune", [("Radio", "Step-Tune VFO/MEM")], "<RETURN> accepts, <ESC> aborts.",
               leave=["Enter"]),
        Window("Copy dialog", [("Radio", "Copy VFO/MEM/ExM")], "[ COPY ]"),
        Window("message box", [("Radio", repeater_item(program))], "is not implemented.",
               leave=["x"]),
        Window("file name dialog", [snapshot, ("SnapShot", "Save a SnapShot Image")],
               "VALID DOS FILENAMES ONLY"),
        Window("error box", [snapshot, ("SnapShot", "Load a SnapShot Image")],
               "No such file or directory", ["Enter"], ["x"]),
        Window("QuickLog editor", [("Log", "Create Log Entry")], "Station Worked"),
        Window("ExMem editor", [("ExMem", "Edit ExMem Entry")], "EM 00"),
        Window("scan box", [("ExMem", "AutoScan ExMems")], "AutoScan Exmems", leave=["Escape"]),
        Window("quit dialog", [("Other", "Quit to DOS")], "Exit TORVA...are you sure?"),
    ]


def main(program_file, sim_path, work):
    program = program_of(program_file)
    port = free_port()
    sim = Radiosim(sim_path, work, model=program.model)
    app = App(work, program.menus).start(program_file, sim.device, f"/COM1 /NET:{port}")
    s = Session(program, app, sim, port)
    try:
        start_program(app, program)
        s.watcher = Client(port)
        set_in_pulldowns(s)
        print("sets in the pull-downs: held")
        for bad in (flood, never_reads, garbage, hang_ups):
            bad(s)
            print(f"{bad.__name__}: held")
        for window in windows(program):
            refused_in(s, window)
            print(f"a set in the {window.name}: refused")
        quit_program(app)
    finally:
        if s.watcher:
            s.watcher.close()
        app.stop()
        sim.stop()


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
