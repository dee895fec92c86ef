#!/usr/bin/env python3
"""TORVA980 start-up against radiosim: online, offline and with a radio that never answers.

    torva980_startup.py PATH/TO/TORVA980
"""

import sys

from tmux_harness import assert_screen
from torva980_session import UNANSWERED_CAT_SWITCH, App, Radiosim, offline_screen, script

TIMEOUT_TEXT = "ERROR: CAT system TIMEOUT"
CAT_SWITCH = "00 00 00 00 00"


def online(program, sim_path, work):
    sim = Radiosim(sim_path, work, "--ham-freq", "14.250.00", "--gen-freq", "06.123.45",
                   "--vfo-mode", "CWN", "--mem", "0=03.525.00/CWW")
    app = App(work)
    try:
        app.start(program, sim.device)
        lines = app.wait_ready()
        assert "GEN  06.123.45 CWN" in lines[2], lines[2]
        assert "HAM  14.250.00 CWN" in lines[3], lines[3]
        assert "CH  0  03.525.00 CWW" in lines[4], lines[4]
        assert "RX 14.250.00 CWN" in lines[6], lines[6]
        assert not any("Version 0.95" in line for line in lines), "title box left behind"
        # The CAT switch and its status request went out once each: no retries.
        assert sim.blocks()[:2] == [CAT_SWITCH, "0B 00 00 00 00"], sim.blocks()
    finally:
        app.stop()
        sim.stop()


def offline(program, _sim_path, work):
    app = App(work)
    try:
        app.start(program, "/nonexistent")
        app.wait_text("Version 0.95", timeout=5)  # the title box first
        assert_screen(app.wait_ready(), offline_screen())
        assert not any(TIMEOUT_TEXT in line for line in app.screen())
    finally:
        app.stop()


def silent(program, sim_path, work):
    sim = Radiosim(sim_path, work, "--silent")
    app = App(work)
    try:
        app.start(program, sim.device)
        lines = app.wait_text(TIMEOUT_TEXT, timeout=20)
        assert lines[13].index(TIMEOUT_TEXT) == 26, lines[13]  # column 27 of row 14
        assert sim.blocks() == UNANSWERED_CAT_SWITCH, sim.blocks()  # three tries, then the box
        app.send("x")
        assert_screen(app.wait_ready(), offline_screen())
        # Offline from now on: a menu and back sends nothing and shows no second box.
        app.send("M-f")
        app.wait_text("[FRAMES]")
        app.send("Escape")
        app.wait_gone("[FRAMES]")
        assert not any(TIMEOUT_TEXT in line for line in app.screen())
        assert sim.blocks() == UNANSWERED_CAT_SWITCH, sim.blocks()
    finally:
        app.stop()
        sim.stop()


def main(program, sim_path, work):
    for case in (online, offline, silent):
        (work / case.__name__).mkdir()
        case(program, sim_path, work / case.__name__)


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
