"""The real ser2net serving a device (radiosim's pseudo-terminal) in raw mode at 4800 baud 8N2 on a
free loopback port, from a configuration file written for it; started and stopped by the test.
The program's port is then TORVA_COM1=address."""

import shutil
import socket
import subprocess
import time
from pathlib import Path

# As the README has it: each byte passed on at once, both ways.
CONFIG = """connection: &radio
  accepter: tcp(nodelay),127.0.0.1,{port}
  connector: serialdev,{device},4800n82,local
  options:
    kickolduser: true
    chardelay: false
"""
LISTEN = "0A"  # the state of a listening socket in /proc/net/tcp


def ser2net_path():
    """The ser2net program, or None where it is not installed (it lives in /usr/sbin)."""
    return shutil.which("ser2net") or shutil.which("ser2net", path="/usr/sbin:/sbin")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def listening(port):
    """True once a socket listens on 127.0.0.1:port (without connecting to it: a connection
    would make the server open the device)."""
    local = f"0100007F:{port:04X}"
    rows = Path("/proc/net/tcp").read_text().splitlines()[1:]
    return any(row.split()[1] == local and row.split()[3] == LISTEN for row in rows)


class Ser2net:
    def __init__(self, device, workdir):
        self.workdir = Path(workdir)
        self.port = free_port()
        self.address = f"127.0.0.1:{self.port}"
        self.config = self.workdir / "ser2net.yaml"
        self.config.write_text(CONFIG.format(port=self.port, device=device))
        self.proc = None
        self.start()

    def start(self, timeout=10.0):
        """Starts the server (again, on the same port) and waits until it listens."""
        self.proc = subprocess.Popen(
            [ser2net_path(), "-n", "-u", "-c", str(self.config),
             "-P", str(self.workdir / "ser2net.pid")],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + timeout
        while not listening(self.port):
            if self.proc.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise AssertionError(f"ser2net did not listen on {self.address}")
            time.sleep(0.05)
        return self

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(timeout=5)
