"""What the operator does in a radio program, each timed action measured from its last key to the
last change of the screen, with the blocks and answer bytes the radio got meanwhile."""

import socket
import time

from radios import line_ms

ALT = "\x1b"
ENTER = "\r"
ESC = "\x1b"
CTRL_W = "\x17"
RIGHT, LEFT = "\x1b[C", "\x1b[D"
ESC_WAIT = 0.15  # longer than the program's Esc timeout
QUIET = 1.0      # neither the screen nor the line has changed for this long: the work is over
TITLE = "For Your Yaesu"
NOTICE = "Press a key to continue."
DIALOG_HINT = "VALID DOS FILENAMES ONLY, PLEASE!"
ANSWER_TIMEOUT = 60.0


def traffic_since(radio, sim, before, ms):
    """A timed action's figures: its time, and the blocks and answer bytes since `before` (the
    simulator's traffic then) with the time the line needs for them."""
    blocks, answered = sim.traffic()
    log = sim.blocks()[before[0]:blocks]
    answer = answered - before[1]
    return {"ms": ms, "line_ms": line_ms(radio, log, answer), "blocks": len(log),
            "answer_bytes": answer, "log": log}


class Operator:
    """One program and its simulator."""

    def __init__(self, radio, run, sim):
        self.radio, self.run, self.sim = radio, run, sim

    def settle(self):
        return self.run.settle(QUIET, lambda: self.sim.quiet(QUIET))

    def timed(self, start, done):
        """From start() to the time done() returns, with the traffic meanwhile."""
        before = self.sim.traffic()
        at = start()
        end = done()
        return traffic_since(self.radio, self.sim, before, (end - at) * 1000)

    def wait(self, text, timeout=30.0):
        return self.run.read_until(lambda s: s.contains(text), timeout, repr(text))

    def keys(self, keys, then=None):
        self.run.send(keys)
        if then:
            self.wait(then)

    def escape(self, count=1):
        for _ in range(count):
            self.run.send(ESC)
            self.run.drain(ESC_WAIT)

    def pass_title(self):
        """The title's wait (and a notice's) cut short by a key as soon as it shows."""
        self.wait(TITLE)
        self.title_key_at = self.run.send("x")
        if not self.radio.reads:
            self.wait(NOTICE)
            self.run.send("x")

    def start_up(self):
        """From the key that ends the title's wait to the frames showing the radio's state, and
        the time from the program's start to that key."""
        def done():
            self.pass_title()
            self.wait(self.radio.shown)
            return self.settle()
        result = self.timed(lambda: self.run.started, done)
        title_ms = (self.title_key_at - self.run.started) * 1000
        result["ms"] -= title_ms
        return result, title_ms

    def snapshot_menu(self, item):
        self.keys(ALT + "o", "[OTHER]")
        self.keys("s" + ENTER, "[SnapShot]")
        self.keys(item, DIALOG_HINT)

    def snapshot_save(self, path):
        self.snapshot_menu("s" + ENTER)
        self.run.send(ENTER)
        deadline = time.monotonic() + 10
        while not path.exists() and time.monotonic() < deadline:
            self.run.drain(0.05)
        self.settle()

    def full_update(self):
        """A SnapShot that differs from the radio in every row: its load sends it all with
        "Image -> Radio Update"."""
        self.snapshot_menu("l" + ENTER)
        result = self.timed(lambda: self.run.send(ENTER), self.settle)
        self.escape(2)
        return result

    def edit_field(self, menu_item, to_field, row, digits):
        """An editor of the Radio menu: a frequency typed into a field, then Ctrl+W, which ends
        the editor keeping the field; its update is timed."""
        self.keys(ALT + "r", "[RADIO]")
        self.keys(menu_item + ENTER)
        self.run.drain(0.3)
        if to_field:
            self.keys(to_field)
            self.run.drain(0.2)
        typed = digits.rjust(self.radio.digits, "0")
        shown = self.radio.freq_text(typed)
        self.run.send(typed)
        self.run.read_until(lambda s: shown in s.highlighted(row), 10, f"{shown} typed")
        result = self.timed(lambda: self.run.send(CTRL_W), self.settle)
        self.escape()
        self.settle()
        return result, shown

    def front_panel(self, digits):
        row = 4 if self.radio.to_vfo else 3
        result, shown = self.edit_field("f", self.radio.to_vfo, row, digits)
        self.check(f"RX {shown}")
        return result

    def memory_channel(self, digits):
        result, shown = self.edit_field("m", "", 10, digits)
        self.check(f"CH  {self.radio.first_channel}  {shown}")
        return result

    def check(self, text):
        if not self.run.screen.contains(text):
            raise AssertionError(f"{text!r} not on the screen:\n" +
                                 "\n".join(self.run.screen.lines()))

    def key_cost(self, count):
        """Right and Left in turn on the menu bar, each waited for on the screen: CPU and
        bytes per key."""
        self.settle()
        cpu, sent = self.run.cpu_seconds(), self.run.bytes
        for i in range(count):
            title = "Log" if i % 2 == 0 else "Radio"
            self.run.send(RIGHT if i % 2 == 0 else LEFT)
            self.run.read_until(lambda s, t=title: s.highlighted(1) == t, 5, f"{title} lit")
        return ((self.run.cpu_seconds() - cpu) / count * 1e6,
                (self.run.bytes - sent) / count)

    def repaint(self):
        """A whole repaint (the terminal told its size again): bytes and CPU."""
        self.settle()
        cpu, sent = self.run.cpu_seconds(), self.run.bytes
        self.run.resize()
        self.run.drain(0.5)
        return self.run.bytes - sent, (self.run.cpu_seconds() - cpu) * 1000


class NetClient:
    """A client on the program's /NET port."""

    def __init__(self, port):
        deadline = time.monotonic() + 10
        while True:
            try:
                self.sock = socket.create_connection(("127.0.0.1", port), timeout=ANSWER_TIMEOUT)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)

    def ask(self, line):
        """Sends a line; (time of its one-line answer, its text)."""
        self.sock.sendall((line + "\n").encode())
        data = b""
        while not data.endswith(b"\n"):
            chunk = self.sock.recv(4096)
            if not chunk:
                raise ConnectionError("the program closed the connection")
            data += chunk
        return time.monotonic(), data.decode().strip()

    def close(self):
        self.sock.close()
