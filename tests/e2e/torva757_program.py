#!/usr/bin/env python3
"""TORVA757 against radiosim ft757 in a real terminal: the title and the start-up notice, frames
without mode fields, Step-Tune before any update stepping from the frames' VFO-A with the other
rows kept, the 8-channel Memory Channel frame, the three-entry Update menu whose "Image -> Radio
Update" writes both VFOs and all 8 channels with the bottom row counting channels 1 to 8, a
frequency the radio cannot tune refused with a word, and the way out. Then with a port whose
device is not there: the timeout box at the start and on an edit, until the device appears and
"Image -> Radio Update" takes it.

    torva757_program.py PATH/TO/TORVA757
"""

import re
import sys
import time

from programs import PROGRAMS, dismiss_timeout_box, quit_program, update_command
from torva980_session import TIMEOUT_TEXT, App, Radiosim, script
from two_vfo_program import front_panel_unchanged

FT757_MENUS = PROGRAMS["TORVA757"].menus

STATUS_ROWS = {
    3: "\u2192VFO-A  03.015.56" + " " * 11,
    4: "\u2502VFO-B  07.214.56" + " " * 11,
    5: "\u2502CH  1  11.000.00" + " " * 11,
    7: "\u2502Tune Step\u2502VFO\u2502Mem\u2502Cov\u2502Clarifier    \u2502Split          \u2502"
       "RX 03.015.56   ",
    8: "\u250201.000.00\u2502 A \u2502 1 \u2502Gen\u2502Off 07.214.56\u2502 Off +00.000.00\u2502"
       "TX 03.015.56   ",
}
NOTICE_BOX = (16, 10, 61, 16)  # the columns and rows of its border
NOTICE_LINES = ["Before using TORVA, make sure your", "FT-757GX is set to VFO-A, Channel 1,",
                "with SPLIT, CLARIFIER, and DLOCK off."]
STEP_HINT = "<RETURN> accepts, <ESC> aborts."
NOT_TAKEN = "Radio did not take: VFO-A"
PROGRESS_ROW = 25
PROGRESS = re.compile(r"Writing CH (\d) \((\d) of 8\)")
# The first update's frequencies: channels 1 to 8 at their start values, then VFO-A and VFO-B.
CHANNEL_BLOCKS = [f"0A 01 {n}0 00 00" for n in range(1, 9)]
VFO_B_BLOCK = "0A 00 72 14 56"
STEPPED_BLOCK = "0A 00 40 15 56"  # VFO-A 03.015.56 stepped up by 1 MHz


def set_freqs(blocks):
    return [b for b in blocks if b.startswith("0A")]


def check_start(app, sim):
    app.wait_text("For Your Yaesu FT-757GX Transceiver", timeout=15)
    app.send("x")
    check_notice(app.wait_text("FT-757GX is set to VFO-A, Channel 1,"))
    app.send("x")
    lines = app.wait_ready()
    for row, text in STATUS_ROWS.items():
        assert lines[row - 1].startswith(text), (row, lines[row - 1])
    assert sim.blocks() == [], "the start-up talked to a radio that cannot answer"


def check_notice(lines):
    """The notice's double-line box where the model puts it, each line centred in it."""
    left, top, right, bottom = NOTICE_BOX
    width = right - left - 1
    assert lines[top - 1][left - 1:right] == "\u2554" + "\u2550" * width + "\u2557", lines[top - 1]
    assert lines[bottom - 1][left - 1:right] == "\u255a" + "\u2550" * width + "\u255d", \
        lines[bottom - 1]
    for row, text in enumerate(NOTICE_LINES + ["", "Press a key to continue."], start=top + 1):
        line = lines[row - 1]
        assert line[left - 1] == line[right - 1] == "\u2551", (row, line)
        inside = line[left:right - 1]
        margins = len(inside) - len(inside.lstrip(" ")), len(inside) - len(inside.rstrip(" "))
        assert inside.strip() == text, (row, line)
        assert not text or abs(margins[0] - margins[1]) <= 1, (row, line)


def step_tune_first(app, sim):
    """Before any update the step starts from the VFO-A the frame shows; the other rows stay."""
    app.open_menu("Radio")
    app.choose("Radio", "Step-Tune VFO/MEM")
    app.wait_text(STEP_HINT)
    app.send_step("Up", lambda: sim.blocks() != [], "the step to go out")
    assert sim.wait_blocks(1) == [STEPPED_BLOCK], sim.blocks()
    app.send("Enter")
    app.wait_gone(STEP_HINT)
    app.send("Escape")
    app.wait_gone("[RADIO]")
    lines = app.wait_text("VFO-A  04.015.56")
    assert lines[3].startswith(STATUS_ROWS[4]), lines[3]
    assert lines[4].startswith(STATUS_ROWS[5]), lines[4]
    assert sim.blocks() == [STEPPED_BLOCK], sim.blocks()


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


def image_to_radio_menu(app):
    app.open_menu("Radio")
    update_command(app, "Image -> Radio Update")


def watch_progress(app, sim, count):
    """The bottom row's texts until the radio holds `count` frequencies and the row is empty."""
    seen = []
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        lines = app.screen()
        bottom = lines[PROGRESS_ROW - 1].strip() if len(lines) >= PROGRESS_ROW else ""
        if bottom and (not seen or seen[-1] != bottom):
            seen.append(bottom)
        if not bottom and len(set_freqs(sim.blocks())) >= count:
            return seen
        time.sleep(0.03)
    raise AssertionError(f"the update did not end; rows seen: {seen}")


def image_to_radio(app, sim):
    before = sim.blocks()
    image_to_radio_menu(app)
    seen = watch_progress(app, sim, len(set_freqs(before)) + 10)
    sent = sim.blocks()[len(before):]
    assert set_freqs(sent) == CHANNEL_BLOCKS + [STEPPED_BLOCK, VFO_B_BLOCK], sent
    assert not any(b.startswith(("01", "09")) for b in sent), sent  # no toggle
    written = [m.groups() for m in map(PROGRESS.fullmatch, seen) if m]
    assert written == [(str(n), str(n)) for n in range(1, 9)], seen
    app.send("Escape", "Escape")
    app.wait_gone("[RADIO]")


def out_of_range(app, sim):
    """31.000.00 typed for VFO-A: nothing goes out, the box says so, the frame shows VFO-A."""
    sent = sim.blocks()
    app.open_menu("Radio")
    app.choose("Radio", "Front Panel Control")
    app.wait_cursor(9, 3)
    app.send("3", "1", "0", "0", "0", "0", "0", "Enter", "Escape", "Escape")
    lines = app.wait_text(NOT_TAKEN)
    assert lines[2].startswith("\u2192VFO-A  04.015.56"), lines[2]
    app.send("x")
    app.wait_gone(NOT_TAKEN)
    app.send("Escape")
    app.wait_gone("[RADIO]")
    app.wait_text("VFO-A  04.015.56")
    assert sim.blocks() == sent, sim.blocks()


def offline(program, sim_path, work):
    """The port's device appears only after the start, under the name the program was given."""
    sim = Radiosim(sim_path, work, model="ft757", log="offline.log")
    port = work / "port"
    app = App(work, FT757_MENUS).start(program, str(port))
    try:
        app.wait_text("For Your Yaesu FT-757GX Transceiver", timeout=15)
        app.send("x")
        app.wait_text("FT-757GX is set to VFO-A, Channel 1,")
        app.send("x")
        dismiss_timeout_box(app)  # the start-up's
        lines = app.wait_ready()
        for row, text in STATUS_ROWS.items():
            assert lines[row - 1].startswith(text), (row, lines[row - 1])
        # An edit's update fails at once with the box.
        front_panel_unchanged(app)
        dismiss_timeout_box(app)
        app.send("Escape")
        app.wait_gone("[RADIO]")
        port.symlink_to(sim.device)
        image_to_radio_menu(app)
        app.tmux.wait_for(lambda _: len(set_freqs(sim.blocks())) == 10, 15,
                          "ten frequencies written")
        assert set_freqs(sim.blocks()) == CHANNEL_BLOCKS + ["0A 00 30 15 56", VFO_B_BLOCK], \
            sim.blocks()
        assert not any(TIMEOUT_TEXT in line for line in app.screen())
        app.send("Escape", "Escape")
        app.wait_gone("[RADIO]")
        quit_program(app)
    finally:
        app.stop()
        sim.stop()


def main(program, sim_path, work):
    sim = Radiosim(sim_path, work, model="ft757")
    app = App(work, FT757_MENUS).start(program, sim.device)
    try:
        check_start(app, sim)
        step_tune_first(app, sim)
        memory_frame(app)
        image_to_radio(app, sim)
        out_of_range(app, sim)
        quit_program(app)
    finally:
        app.stop()
        sim.stop()
    offline(program, sim_path, work)


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
