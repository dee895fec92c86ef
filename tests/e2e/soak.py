#!/usr/bin/env python3
"""A soak of one radio program in tmux against radiosim: random operator keys (menus, dialogs,
editors, Step-Tune, scans, quit and restart) while a NET rigctl client reads and sets at random.
The program must never end by a signal or with an error status, the client's answers must keep
coming, and at the end SIGTERM ends it with the terminal restored.

    soak.py PATH/TO/PROGRAM MODEL

TORVA_SOAK_SECONDS sets the length (30 by default), TORVA_SOAK_SEED the random seed (from the
clock by default; printed, so that a failure can be replayed). Exit 0 held, 1 failed, 77 skipped
(no tmux).
"""

import os
import random
import shlex
import socket
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from tmux_harness import Tmux, script_main
from torva980_session import free_port

KEYS = ["Up", "Down", "Left", "Right", "Enter", "Enter", "Escape", "Escape", "Tab", "PageUp",
        "PageDown", "Home", "End", "M-r", "M-l", "M-e", "M-f", "M-o", "C-w", "C-Left", "C-Right",
        "BSpace", "DC", "1", "4", "7", "0", "a", "y", "n", "Space"]
READS = ["f", "m", "v", "s", "t", "\\dump_state", "+f", "+m", "\\chk_vfo", "\\get_powerstat"]
SETS = ["F {hz}", "+F {hz}", "M USB 2400", "M LSB 0", "M CW 500", "M AM 6000", "V VFOA",
        "S 0 VFOA", "F", "M", "bogus"]
ANSWER_TIMEOUT = 8.0  # the longest a reply may take: a set behind a slow push


class Client(threading.Thread):
    """Reads and sets at random; stops at the first answer that does not come."""

    def __init__(self, port, rng):
        super().__init__(daemon=True)
        self.port, self.rng = port, rng
        self.asked = self.answered = 0
        self.failure = None
        self.running = True

    def connect(self, seconds=15.0):
        deadline = time.monotonic() + seconds
        while self.running and time.monotonic() < deadline:
            try:
                return socket.create_connection(("127.0.0.1", self.port), timeout=ANSWER_TIMEOUT)
            except OSError:
                time.sleep(0.2)
        return None

    def ask(self, conn, line):
        """Sends one line and waits for its whole answer (an RPRT line, a value, or dump_state's
        "done")."""
        conn.sendall((line + "\n").encode())
        self.asked += 1
        data = b""
        while True:
            chunk = conn.recv(4096)
            if not chunk:
                raise ConnectionError("closed")
            data += chunk
            text = data.decode(errors="replace")
            if not text.endswith("\n"):
                continue
            extended = line.startswith("+")
            if ("dump_state" in line and "done\n" in text) or "RPRT" in text or \
                    (not extended and "dump_state" not in line and
                     text.count("\n") >= (2 if line == "s" or line == "m" else 1)):
                self.answered += 1
                return text

    def run(self):
        conn = None
        while self.running:
            conn = conn or self.connect()
            if conn is None:
                self.failure = "the listener did not take a connection"
                return
            line = self.rng.choice(READS + SETS).format(
                hz=self.rng.choice([7074000, 14074000, 14250000, 21074000, 50000000, 3500000]))
            try:
                self.ask(conn, line)
            except (OSError, ConnectionError):
                conn.close()
                conn = None  # the program restarts after a quit: connect again
                if not self.running:
                    return
                time.sleep(0.5)
                continue
            time.sleep(self.rng.uniform(0.05, 1.0))


def soak(program, model, seconds, rng):
    with tempfile.TemporaryDirectory(prefix="torva-soak-") as work:
        work = Path(work)
        sim_log = work / "sim.log"
        sim = subprocess.Popen([str(program.parent / "radiosim"), model, "--log", str(sim_log)],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
        device = sim.stdout.readline().strip()
        port = free_port()
        t = Tmux(work)
        # A quit through the menus (status 0) starts the program again.
        script = (f"stty -g > before; while :; do TORVA_COM1={shlex.quote(device)} "
                  f"{shlex.quote(str(program))} /COM1 /NET:{port}; s=$?; echo $s > status; "
                  f"[ $s = 0 ] || break; done; stty -g > after; "
                  f"cmp -s before after && echo TTY-RESTORED; exec sleep 600")

        def status():
            path = work / "status"
            return path.read_text().strip() if path.exists() else None

        client = Client(port, random.Random(rng.random()))
        t.start("sh -c " + shlex.quote(script))
        client.start()
        keys = 0
        try:
            end = time.monotonic() + seconds
            while time.monotonic() < end:
                for _ in range(rng.randint(1, 4)):
                    t.send(rng.choice(KEYS))
                    keys += 1
                code = status()
                if code not in (None, "0"):
                    raise AssertionError(f"the program ended with status {code} after {keys} keys "
                                         f"and {client.asked} client lines")
                if client.failure:
                    raise AssertionError(client.failure)
                time.sleep(rng.uniform(0.02, 0.3))
            # The answers still come, and the menus still answer the keyboard.
            before = client.answered
            deadline = time.monotonic() + 2 * ANSWER_TIMEOUT
            while client.answered == before and time.monotonic() < deadline:
                time.sleep(0.1)
            assert client.answered > before, (
                f"the client's answers stopped after {client.answered} of {client.asked}")
            client.running = False
            subprocess.run(["pkill", "-TERM", "-f", f"/NET:{port}$"], check=False)
            t.wait_text("TTY-RESTORED", timeout=20)
            assert status() == "143", f"ended by SIGTERM with status {status()}"
            print(f"{keys} keys, {client.asked} client lines, {client.answered} answered")
        finally:
            client.running = False
            t.kill()
            sim.terminate()
            sim.wait(timeout=5)


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    seconds = float(os.environ.get("TORVA_SOAK_SECONDS", "30"))
    seed = int(os.environ.get("TORVA_SOAK_SEED", str(time.time_ns() % 1000000)))
    print(f"soak of {Path(argv[1]).name} for {seconds:g} s, seed {seed}")
    rng = random.Random(seed)
    return script_main(argv[:2], __doc__,
                       lambda program: soak(program, argv[2], seconds, rng), "held")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
