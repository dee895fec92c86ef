#!/usr/bin/env python3
"""TORVA757 against radiosim ft757 in a real terminal: the title and the start-up notice, frames
without mode fields, the 8-channel Memory Channel frame, the three-entry Update menu whose
"Image -> Radio Update" writes both VFOs and all 8 channels, and the way out.

    torva757_program.py PATH/TO/TORVA757
"""

import sys

from torva980_session import MENUS, App, Radiosim, script
from two_vfo_program import RADIO_ITEMS, quit_program

FT757_MENUS = dict(MENUS)
FT757_MENUS["Radio"] = ("[RADIO]", RADIO_ITEMS)
FT757_MENUS["Update"] = ("[Update]", ["Image -> Radio Update", "Automatic Update",
                                      "Delayed Update"])
FT757_MENUS["ExMem File"] = ("[ExMem File]", ["Load ExMems File", "Save ExMems File"])

STATUS_ROWS = {
    3: "\u2192VFO-A  03.015.56" + " " * 11,
    4: "\u2502VFO-B  07.214.56" + " " * 11,
    5: "\u2502CH  1  11.000.00" + " " * 11,
    7: "\u2502Tune Step\u2502VFO\u2502Mem\u2502Cov\u2502Clarifier    \u2502Split          \u2502"
       "RX 03.015.56   ",
    8: "\u250201.000.00\u2502 A \u2502 1 \u2502Gen\u2502Off 07.214.56\u2502 Off +00.000.00\u2502"
       "TX 03.015.56   ",
}


def check_start(app, sim):
    app.wait_text("For Your Yaesu FT-757GX Transceiver", timeout=15)
    app.send("x")
    lines = app.wait_text("FT-757GX is set to VFO-A, Channel 1,")
    assert any("with SPLIT, CLARIFIER, and DLOCK off." in line for line in lines), lines
    app.send("x")
    lines = app.wait_ready()
    for row, text in STATUS_ROWS.items():
        assert lines[row - 1].startswith(text), (row, lines[row - 1])
    assert sim.blocks() == [], "the start-up talked to a radio that cannot answer"


def memory_frame(app):
    app.open_menu("Frames")
    app.choose("Frames", "Memory Channel Frame")
    lines = app.wait_text("CH  8  18.000.00")
    for n in range(1, 9):  # column 1 holds the box side or the current channel's arrow
        assert lines[8 + n][1:].startswith(f"CH  {n}  1{n}.000.00 "), lines[8 + n]
    assert lines[17].startswith("\u2514\u2500"), lines[17]  # the box ends below channel 8
    assert lines[18].strip() == "", lines[18]
    app.send("Escape")
    app.wait_gone("[FRAMES]")


def image_to_radio(app, sim):
    app.open_menu("Radio")
    app.choose("Radio", "Image Update")
    app.wait_text("[Update]")
    app.choose("Update", "Image -> Radio Update")
    app.tmux.wait_for(lambda _: sum(b.startswith("0A") for b in sim.blocks()) == 10, 15,
                      "ten frequencies written")
    sent = sim.blocks()
    assert "0A 00 30 15 56" in sent and "0A 01 80 00 00" in sent, sent
    assert not any(b.startswith(("01", "09")) for b in sent), sent  # no toggle
    app.send("Escape", "Escape")
    app.wait_gone("[RADIO]")


def main(program, sim_path, work):
    sim = Radiosim(sim_path, work, model="ft757")
    app = App(work, FT757_MENUS).start(program, sim.device)
    try:
        check_start(app, sim)
        memory_frame(app)
        image_to_radio(app, sim)
        quit_program(app)
    finally:
        app.stop()
        sim.stop()


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
