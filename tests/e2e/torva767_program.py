#!/usr/bin/env python3
"""TORVA767 against radiosim ft767 in a real terminal: the start-up that switches the CAT on,
probes the band modules and switches it off, the frame with three-digit MHz frequencies, tones
and the module list, a Front Panel change written inside a CAT on/off bracket, a SnapShot of
this build's form saved and loaded back, and the way out.

    torva767_program.py PATH/TO/TORVA767
"""

import sys

from torva980_session import MENUS, STATUS_REQUEST, App, Radiosim, script
from torva980_files import snapshot_save_load
from two_vfo_program import RADIO_ITEMS, quit_program

FT767_MENUS = dict(MENUS)
FT767_MENUS["Radio"] = ("[RADIO]", RADIO_ITEMS)

CAT_ON = "00 00 00 00 00"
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


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
