#!/usr/bin/env python3
"""TORVA767 against radiosim ft767 in a real terminal: the start-up that switches the CAT on,
probes the band modules and switches it off, the frame with three-digit MHz frequencies, tones
and the module list, a Front Panel change written inside a CAT on/off bracket, a SnapShot of
this build's form saved and loaded back, and the way out. Then ports that cannot be opened (no
device; one another program holds): the timeout box at the start-up's CAT switch-on, the reason
line where there is one, and the program offline on its start values.
Then the radio lost in the middle of a push and a new one behind the same name: "Radio -> Image
Update" switches its CAT on before it reads.

    torva767_program.py PATH/TO/TORVA767
"""

import fcntl
import os
import sys

from programs import PROGRAMS, dismiss_timeout_box, quit_program
from torva980_session import STATUS_REQUEST, App, Radiosim, script
from torva980_files import snapshot_save_load
from two_vfo_program import radio_to_image_update

FT767_MENUS = PROGRAMS["TORVA767"].menus

CAT_ON = "00 00 00 00 00"
CAT_OFF = "00 01 00 00 00"
READ_STATUS = "01 00 00 00 00"
START_BLOCKS = 20  # ten commands with the 2 m module, each with its status request
STATUS_ROWS = {
    3: "\u2192VFO-A  014.200.00 USB 088.5",
    4: "\u2502VFO-B  007.050.00 LSB 123.0",
    7: "\u2502Tune Step\u2502VFO\u2502Mem\u2502Cov\u2502Clarifier     \u2502Split\u2502"
       "RX 014.200.00 USB 088.5\u2502HF -- 2m --\u2502",
    8: "\u250201.000.00\u2502 A \u2502 0 \u2502Ham\u2502Off 014.200.00\u2502 Off \u2502"
       "TX 014.200.00 USB 088.5\u2502+000.000.00\u2502",
}


def commands(blocks):
    """The blocks without the status requests that follow each."""
    return [b for b in blocks if b != STATUS_REQUEST]


def check_start(app, sim):
    app.wait_text("For Your Yaesu FT-767GX Transceiver", timeout=15)
    app.send("x")
    lines = app.wait_ready()
    for row, text in STATUS_ROWS.items():
        assert lines[row - 1].startswith(text), (row, lines[row - 1])
    sent = commands(sim.blocks())
    assert sent[0] == CAT_ON and sent[-1].startswith("00 01"), sent
    assert "08 14 50 00 00" in sent, sent  # the 2 m probe


def front_panel(app, sim):
    before = len(sim.blocks())
    app.open_menu("Radio")
    app.choose("Radio", "Front Panel Control")
    app.wait_cursor(9, 3)  # the VFO-A frequency
    app.tmux.send_text("01431000")
    app.tmux.wait_for(lambda _: "014.310.00" in app.highlighted(3), 5, "014.310.00 typed")
    app.send("Enter")
    app.wait_cursor(20, 3)
    app.send("Escape", "Escape")
    app.wait_text("RX 014.310.00 USB 088.5")
    # The CAT on (P2 to P4 as the last block left them), the VFO, its frequency, mode and tone,
    # the CAT off again.
    sent = commands(sim.blocks()[before:])
    assert sent[0].startswith("00 00") and sent[-1].startswith("00 01"), sent
    want = ["08 01 43 10 00", "0A 11 00 00 00", "0C 08 85 00 00"]
    assert [b for b in sent if b in want] == want, sent
    app.send("Escape")
    app.wait_gone("[RADIO]")


def snapshot(app, work):
    """Rows of a 10-character frequency text, the mode, the tone and 50 comment characters."""
    text = snapshot_save_load(app, work).decode("ascii")
    assert text.startswith("SnapShot  TORVA767/v0.95\r\n\x1a"), text[:40]
    rows = text.split("\r\n")
    assert rows[1] == "\x1a014.310.00,1,4," + " " * 50, rows[1]  # VFO-A: USB, 088.5
    assert rows[2].startswith("007.050.00,0,12,"), rows[2]  # VFO-B: LSB, 123.0
    assert rows[14] == " 01.000.00" and rows[15] == "  014.200.00", rows[14:16]  # step, clarifier


def port_unusable(program, work, device, reason):
    """The switch-on cannot open the port: the timeout box, then the reason line where the
    device is there but cannot be used, and the program offline on its start values."""
    app = App(work, FT767_MENUS).start(program, device)
    try:
        app.wait_text("For Your Yaesu FT-767GX Transceiver", timeout=15)
        app.send("x")
        dismiss_timeout_box(app)
        lines = app.wait_ready()
        assert lines[2].startswith("\u2192VFO-A  003.015.56 AM"), lines[2]
        if reason is None:
            assert lines[24].strip() == "", lines[24]
        else:
            lines = app.wait_text(f"{device}: {reason}")
            assert lines[24].startswith(f"{device}: {reason}"), lines[24]
            app.send("Right")
            app.wait_gone(reason)
        quit_program(app)
    finally:
        app.stop()


def ports_unusable(program, sim_path, work):
    port_unusable(program, work, str(work / "missing"), None)
    sim = Radiosim(sim_path, work, model="ft767", log="held.log")
    held = os.open(sim.device, os.O_RDWR | os.O_NOCTTY)
    try:
        fcntl.flock(held, fcntl.LOCK_EX)
        port_unusable(program, work, sim.device, "in use by another program")
        assert sim.blocks() == [], sim.blocks()
    finally:
        os.close(held)
        sim.stop()


def enter_vfo_a(app, digits, shown):
    app.open_menu("Radio")
    app.choose("Radio", "Front Panel Control")
    app.wait_cursor(9, 3)
    app.tmux.send_text(digits)
    app.tmux.wait_for(lambda _: shown in app.highlighted(3), 5, f"{shown} typed")
    app.send("Enter")
    app.wait_cursor(20, 3)
    app.send("Escape", "Escape")


def reconnect(program, sim_path, work):
    """The device goes away once the push's CAT switch-on and VFO select are answered; a new
    radio, its CAT off, comes up behind the same name."""
    name = work / "radio"
    lost = Radiosim(sim_path, work, "--modules", "2m", "--vanish-after", str(START_BLOCKS + 4),
                    model="ft767", log="lost.log")
    lost.reserve()
    os.symlink(lost.device, name)
    app = App(work, FT767_MENUS).start(program, str(name))
    again = None
    try:
        app.wait_ready_skipping_title()
        enter_vfo_a(app, "01431000", "014.310.00")
        dismiss_timeout_box(app)
        assert commands(lost.blocks()[START_BLOCKS:]) == [CAT_ON, "09 00 00 00 00"], lost.blocks()
        lost.stop()
        again = Radiosim(sim_path, work, "--modules", "2m", model="ft767", log="again.log")
        os.unlink(name)
        os.symlink(again.device, name)
        app.send("Escape")
        app.wait_gone("[RADIO]")
        radio_to_image_update(app)
        want = [CAT_ON, STATUS_REQUEST, READ_STATUS, STATUS_REQUEST, CAT_OFF, STATUS_REQUEST]
        assert again.wait_blocks(len(want)) == want, again.blocks()
        app.send("Escape", "Escape")
        app.wait_gone("[RADIO]")
        app.wait_text("VFO-A  014.200.00 USB")  # the typed 014.310.00 never reached a radio
    finally:
        app.stop()
        lost.stop()
        if again:
            again.stop()


def main(program, sim_path, work):
    sim = Radiosim(sim_path, work, "--modules", "2m", model="ft767")
    app = App(work, FT767_MENUS).start(program, sim.device)
    try:
        check_start(app, sim)
        front_panel(app, sim)
        snapshot(app, work)
        quit_program(app)
    finally:
        app.stop()
        sim.stop()
    ports_unusable(program, sim_path, work)
    reconnect(program, sim_path, work)


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
