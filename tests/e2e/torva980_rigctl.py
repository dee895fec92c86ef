#!/usr/bin/env python3
"""TORVA980 as the station's rig server: Hamlib's own client (rigctl, NET rigctl model 2) reads
and sets the frequency and mode through the program's /NET listener while it runs against
radiosim; the change shows on the screen and on the simulator's log, and the keyboard still
answers. With a pull-down open a set shows in the frame beneath it, the pull-down stays as it
was and its keys go on working; in Step-Tune a set is refused and nothing reaches the radio.
Skipped (77) without rigctl.

    torva980_rigctl.py PATH/TO/TORVA980
"""

import shutil
import subprocess
import sys

from torva980_session import App, Radiosim, free_port, script

SIM_START = ("--mode", "vfo", "--band", "ham", "--ham-freq", "14.200.00", "--vfo-mode", "USB")


def rigctl(port, *commands):
    done = subprocess.run(["rigctl", "-m", "2", "-r", f"127.0.0.1:{port}", *commands],
                          capture_output=True, text=True, timeout=30)
    assert done.returncode == 0, (commands, done.stdout, done.stderr)
    return done.stdout.split()


def rigctl_refused(port, *commands):
    """rigctl says a refusal in its output; its exit status stays 0."""
    done = subprocess.run(["rigctl", "-m", "2", "-r", f"127.0.0.1:{port}", *commands],
                          capture_output=True, text=True, timeout=30)
    assert "Command rejected by the rig" in done.stdout + done.stderr, (done.stdout, done.stderr)


def pulldown_rows(screen):
    """The rows of the Other pull-down (columns 37 to 58 of rows 2 to 7)."""
    return [line[36:58] for line in screen[1:7]]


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

        # A set while a pull-down is open: the frame beneath changes, the pull-down does not.
        app.open_menu("Other")
        before = app.screen()
        rigctl(port, "F", "14300000")
        after = app.wait_text("TX 14.300.00 LSB")  # RX is under the pull-down
        assert pulldown_rows(after) == pulldown_rows(before), after
        assert rigctl(port, "f") == ["14300000"]
        app.send("Down")
        app.send("Escape")
        app.wait_gone("[OTHER]")
        app.wait_text("RX 14.300.00 LSB")

        # In Step-Tune the radio is the operator's: the set is refused, nothing is sent.
        app.open_menu("Radio")
        app.choose("Radio", "Step-Tune VFO/MEM")
        app.wait_text("<RETURN> accepts, <ESC> aborts.")
        sent = len(sim.blocks())
        rigctl_refused(port, "F", "7074000")
        assert rigctl(port, "f") == ["14300000"]
        assert len(sim.blocks()) == sent, sim.blocks()[sent:]
        app.send("Enter")
        app.wait_gone("<RETURN> accepts, <ESC> aborts.")
    finally:
        app.stop()
        sim.stop()


if __name__ == "__main__":
    if shutil.which("rigctl") is None:
        print("rigctl not installed (Debian package libhamlib-utils)")
        sys.exit(77)
    sys.exit(script(main, __doc__))
