#!/usr/bin/env python3
"""TORVA980 as the station's rig server: Hamlib's own client (rigctl, NET rigctl model 2) reads
and sets the frequency and mode through the program's /NET listener while it runs against
radiosim; the change shows on the screen and on the simulator's log, and the keyboard still
answers. Skipped (77) without rigctl.

    torva980_rigctl.py PATH/TO/TORVA980
"""

import shutil
import socket
import subprocess
import sys

from torva980_session import App, Radiosim, script

SIM_START = ("--mode", "vfo", "--band", "ham", "--ham-freq", "14.200.00", "--vfo-mode", "USB")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def rigctl(port, *commands):
    done = subprocess.run(["rigctl", "-m", "2", "-r", f"127.0.0.1:{port}", *commands],
                          capture_output=True, text=True, timeout=30)
    assert done.returncode == 0, (commands, done.stdout, done.stderr)
    return done.stdout.split()


def main(program, sim_path, work):
    port = free_port()
    sim = Radiosim(sim_path, work, *SIM_START)
    app = App(work).start(program, sim.device, f"/COM1 /NET:{port}")
    try:
        app.wait_ready_skipping_title()
        app.wait_text("HAM  14.200.00 USB")
        assert rigctl(port, "f", "m") == ["14200000", "USB", "2400"]
        rigctl(port, "F", "14250000")
        app.wait_text("RX 14.250.00 USB")
        assert "08 01 42 50 00" in sim.blocks(), sim.blocks()
        rigctl(port, "M", "LSB", "0")
        app.wait_text("RX 14.250.00 LSB")
        assert rigctl(port, "f", "m") == ["14250000", "LSB", "2400"]
        # The operator's keys are still served.
        app.open_menu("Radio")
        app.send("Escape")
        app.wait_gone("[RADIO]")
    finally:
        app.stop()
        sim.stop()


if __name__ == "__main__":
    if shutil.which("rigctl") is None:
        print("rigctl not installed (Debian package libhamlib-utils)")
        sys.exit(77)
    sys.exit(script(main, __doc__))
