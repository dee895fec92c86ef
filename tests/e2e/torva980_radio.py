#!/usr/bin/env python3
"""TORVA980 controlling radiosim: Front Panel Control with Delayed and Automatic Update,
Step-Tune, a radio that stops answering in the middle of a command, and "Radio -> Image Update"
bringing an offline program back online. Checks the screen and the blocks on the wire.

    torva980_radio.py PATH/TO/TORVA980
"""

import os
import sys

from tmux_harness import assert_screen
from torva980_session import (TIMEOUT_TEXT, UNANSWERED_CAT_SWITCH, App, Radiosim, exchange,
                              offline_screen, script)

# Blocks as radiosim logs them: opcode, then the four parameter bytes. Parameter bytes 1 to 3
# keep what the last command left in them.
START_UP = exchange("00 00 00 00 00")  # the CAT switch
HAM_ROW, RX_ROW, TX_ROW = 4, 7, 8
STEP_HINT = "<RIGHT> or <UP> to tune up."  # a line of the Step-Tune window in VFO operation
SIM_START = ("--mode", "vfo", "--band", "ham", "--ham-freq", "14.200.00", "--gen-freq",
             "05.000.00", "--vfo-mode", "USB")


def type_ham_frequency(app, digits):
    """Front Panel Control from the Radio pull-down: down to the HAM frequency and type the
    digits into it."""
    app.choose("Radio", "Front Panel Control")
    app.wait_cursor(9, 3)  # the first field: the GEN frequency
    app.send("Down", "Down", "Down")  # past the GEN mode and comment
    app.wait_cursor(9, HAM_ROW)
    app.tmux.send_text(digits)
    typed = f"{digits[:2]}.{digits[2:5]}.{digits[5:]}"
    app.tmux.wait_for(lambda _: typed in app.highlighted(HAM_ROW), 5, f"{typed} typed")


def leave_field(app):
    """Enter: from the HAM frequency to the HAM mode choice."""
    app.send("Enter")
    app.wait_cursor(19, HAM_ROW)


def delayed_update(app, sim):
    app.open_menu("Radio")
    type_ham_frequency(app, "1425000")
    leave_field(app)
    assert sim.blocks() == START_UP, sim.blocks()  # nothing before the editor ends
    app.send("Escape", "Escape")
    app.wait_text("[RADIO]")
    # Only the HAM row differs: its VFO selected, the frequency, the row's mode. The clarifier
    # is off already, so switching it off sends nothing.
    want = START_UP + exchange("0A 22 00 00 00") + exchange("08 01 42 50 00") + \
        exchange("0A 11 00 00 00")
    assert sim.wait_blocks(len(want)) == want, sim.blocks()
    lines = app.wait_text("RX 14.250.00 USB")
    assert "TX 14.250.00 USB" in lines[TX_ROW - 1], lines[TX_ROW - 1]


def automatic_update(app, sim):
    app.choose("Radio", "Image Update")
    app.wait_text("[Update]")
    app.choose("Update", "Automatic Update")
    app.send("Escape")
    app.wait_gone("[Update]")
    sent = sim.blocks()
    type_ham_frequency(app, "1430000")
    assert sim.blocks() == sent, "moving through unchanged fields or typing sent something"
    leave_field(app)
    # Leaving the HAM frequency field sent it at once, with the editor still running.
    want = sent + exchange("0A 22 00 00 00") + exchange("08 01 43 00 00") + \
        exchange("0A 11 00 00 00")
    assert sim.wait_blocks(len(want)) == want, sim.blocks()
    app.wait_text("RX 14.300.00 USB")
    assert "[RADIO]" not in "".join(app.screen()), "the editor ended"
    app.send("Escape", "Escape")
    app.wait_text("[RADIO]")
    assert sim.blocks() == want, "the end of the editor sent again"


def step_tune(app, sim):
    sent = sim.blocks()
    app.choose("Radio", "Step-Tune VFO/MEM")
    lines = app.wait_text(STEP_HINT)
    assert lines[14][10:23] == "Step-Tune VFO", lines[14]
    assert lines[TX_ROW - 1][1:10] == "01.000.00", "not the default tune step"
    for mhz in (15, 16, 17):
        app.send_step("Up", lambda mhz=mhz: f"RX {mhz}.300.00 USB" in app.screen()[RX_ROW - 1],
                      f"RX {mhz}.300.00")
        sent += exchange(f"08 01 {mhz - 10}3 00 00")
        assert sim.wait_blocks(len(sent)) == sent, sim.blocks()
    app.send("Escape")
    app.wait_gone(STEP_HINT)
    sent += exchange("08 01 43 00 00")  # back to the frequency the VFO had
    assert sim.wait_blocks(len(sent)) == sent, sim.blocks()
    app.wait_text("RX 14.300.00 USB")
    app.send("Escape")
    app.wait_gone("[RADIO]")
    lines = app.wait_text("HAM  14.300.00 USB")
    assert lines[HAM_ROW - 1].startswith("\u2192"), "the HAM VFO lost its arrow"
    assert sim.blocks() == sent, sim.blocks()


def front_panel(program, sim_path, work):
    sim = Radiosim(sim_path, work, *SIM_START)
    app = App(work).start(program, sim.device)
    try:
        app.wait_ready_skipping_title()
        app.wait_text("HAM  14.200.00 USB")
        assert sim.blocks() == START_UP, sim.blocks()
        delayed_update(app, sim)
        automatic_update(app, sim)
        step_tune(app, sim)
    finally:
        app.stop()
        sim.stop()


def wait_timeout_box(app):
    lines = app.wait_text(TIMEOUT_TEXT, timeout=15)
    assert lines[13].index(TIMEOUT_TEXT) == 26, lines[13]  # centred on row 14
    return lines


def stops_answering(program, sim_path, work):
    # Blocks 1 to 4 are answered: the start-up and the first command of the update.
    sim = Radiosim(sim_path, work, *SIM_START, "--silent-after", "4")
    app = App(work).start(program, sim.device)
    try:
        app.wait_ready_skipping_title()
        app.open_menu("Radio")
        before = app.colour_rows()
        type_ham_frequency(app, "1425000")
        leave_field(app)
        app.send("Escape", "Escape")
        wait_timeout_box(app)
        # Three tries of the frequency, then the box; nothing after the failing step.
        want = START_UP + exchange("0A 22 00 00 00") + ["08 01 42 50 00"] * 3
        assert sim.blocks() == want, sim.blocks()
        app.send("x")
        app.wait_gone(TIMEOUT_TEXT)
        app.tmux.wait_for(lambda _: app.colour_rows() == before, 5,
                          "the Radio pull-down over the screen as before")

        # A command with a window of its own: abandoned, its window closed on the way back.
        app.highlight("Radio", "Step-Tune VFO/MEM")
        before = app.colour_rows()
        app.send("Enter")
        app.wait_text(STEP_HINT)
        app.send_step("Up", lambda: len(sim.blocks()) > len(want), "the step to go out")
        wait_timeout_box(app)
        want += ["08 01 52 00 00"] * 3  # the image still holds 14.200.00
        assert sim.blocks() == want, sim.blocks()
        app.send("x")
        app.wait_gone(TIMEOUT_TEXT)
        app.tmux.wait_for(lambda _: app.colour_rows() == before, 5,
                          "the Radio pull-down without the Step-Tune window")
        # The change that was not sent stays in the frame.
        app.send("Escape")
        app.wait_gone("[RADIO]")
        app.wait_text("HAM  14.250.00 USB")
    finally:
        app.stop()
        sim.stop()


def back_online(program, sim_path, work):
    """The port is a link to the simulator's device. A silent radio at start leaves the program
    offline; then that radio goes away and a working one takes its place under the same name,
    as when a radio is switched on. "Radio -> Image Update" finds it."""
    port = work / "radio"
    silent = Radiosim(sim_path, work, "--silent", log="silent.log")
    radio = None
    os.symlink(silent.device, port)
    app = App(work).start(program, str(port))
    try:
        app.wait_text("Version 0.95")
        app.send("x")  # ends the title box's wait, long before the timeout box
        wait_timeout_box(app)
        assert silent.blocks() == UNANSWERED_CAT_SWITCH, silent.blocks()
        app.send("x")
        assert_screen(app.wait_ready(), offline_screen())
        silent.stop()
        radio = Radiosim(sim_path, work, "--ham-freq", "21.200.00", "--gen-freq", "06.123.45",
                         "--vfo-mode", "CWN", "--mem", "0=03.525.00/CWW")
        os.symlink(radio.device, work / "radio.new")
        os.replace(work / "radio.new", port)
        app.open_menu("Radio")
        app.choose("Radio", "Image Update")
        app.wait_text("[Update]")
        app.choose("Update", "Radio -> Image Update")
        # One status read (the parameter bytes are still those of the CAT switch); the radio was
        # just switched on, its CAT off, so the CAT is switched on.
        want = exchange("01 00 00 00 00") + exchange("00 00 00 00 00")
        assert radio.wait_blocks(len(want)) == want, radio.blocks()
        app.send("Escape", "Escape")
        app.wait_gone("[RADIO]")
        lines = app.wait_text("HAM  21.200.00 CWN")
        assert "GEN  06.123.45 CWN" in lines[2], lines[2]
        assert "CH  0  03.525.00 CWW" in lines[4], lines[4]
        assert "RX 21.200.00 CWN" in lines[6], lines[6]
        assert not any(TIMEOUT_TEXT in line for line in lines)
        assert radio.blocks() == want, radio.blocks()
    finally:
        app.stop()
        silent.stop()
        if radio:
            radio.stop()


def main(program, sim_path, work):
    for case in (front_panel, stops_answering, back_online):
        (work / case.__name__).mkdir()
        case(program, sim_path, work / case.__name__)


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
