#!/usr/bin/env python3
"""A two-VFO radio's program (TORVA747, TORVAMK2) against its radiosim model in a real
terminal: its title, frame labels and menu texts, a Front Panel Control change with the blocks
it puts on the wire, and the way out with the terminal restored. Then against a radio that
never answers: after the failed start every command shows the timeout box without traffic,
until "Radio -> Image Update" tries the radio again and leaves the link active.

    two_vfo_program.py PATH/TO/PROGRAM
"""

import sys
from pathlib import Path

from programs import PROGRAMS, dismiss_timeout_box, quit_program, update_command
from torva980_session import App, Radiosim, script


class Build:
    """What differs between the programs beyond programs.py: the name in the title box and the
    coverage shown at the start."""

    def __init__(self, name, title, coverage):
        program = PROGRAMS[name]
        self.model, self.radio, self.menus = program.model, program.radio, program.menus
        self.title, self.coverage = title, coverage


BUILDS = {
    "TORVA747": Build("TORVA747", "TORVA747", "Gen"),
    "TORVAMK2": Build("TORVAMK2", "TORVA757II", "Ham"),
}

# Blocks as radiosim logs them: opcode, then P1 to P4.
SERIES_START = ["0E 00 00 00 00", "10 00 00 00 00"]  # the status read that opens a series


def status_rows(build):
    """The status frame at the start, both radios simulated in the same start state."""
    return {
        3: "\u2192VFO-A  14.200.00 USB",
        4: "\u2502VFO-B  07.050.00 LSB",
        5: "\u2502CH  0  01.850.00 LSB",
        7: "\u2502Tune Step\u2502VFO\u2502Mem\u2502Cov\u2502Clarifier    \u2502Split",
        8: f"\u250201.000.00\u2502 A \u2502 0 \u2502{build.coverage}\u2502Off 14.200.00\u2502"
           " Off +00.000.00\u2502TX 14.200.00 USB",
    }


def check_start(app, sim, build):
    lines = app.wait_text(f"For Your Yaesu {build.radio} Transceiver", timeout=15)
    assert any(line.strip("\u2551 ") == build.title for line in lines), lines
    app.send("x")
    lines = app.wait_ready()
    for row, text in status_rows(build).items():
        assert lines[row - 1].startswith(text), (row, lines[row - 1])
    assert sim.blocks() == SERIES_START, sim.blocks()


def check_menu_texts(app, build):
    app.open_menu("Radio")
    lines = app.screen()
    assert "Repeater Operation" in lines[3], lines[3]
    app.send("Escape")
    app.wait_gone("[RADIO]")
    app.open_menu("Other")
    app.choose("Other", "ExMem File Access")
    lines = app.wait_text("[ExMem File]")
    for item in build.menus["ExMem File"][1]:
        assert item in "".join(lines), (item, lines)
    app.send("Escape")
    app.wait_gone("[ExMem File]")
    app.send("Escape")
    app.wait_gone("[OTHER]")


def front_panel(app, sim):
    app.open_menu("Radio")
    app.choose("Radio", "Front Panel Control")
    app.wait_cursor(9, 3)  # the VFO-A frequency
    app.tmux.send_text("1431000")
    app.tmux.wait_for(lambda _: "14.310.00" in app.highlighted(3), 5, "14.310.00 typed")
    app.send("Enter")  # the field taken, on to the mode
    app.wait_cursor(19, 3)
    app.send("Escape", "Escape")
    app.wait_text("[RADIO]")
    # A new series, the clarifier off, VFO-A selected, its frequency, its mode.
    want = SERIES_START + SERIES_START + ["09 00 00 00 00", "05 00 00 00 00", "0A 01 43 10 00",
                                          "0C 01 00 00 00"]
    assert sim.wait_blocks(len(want)) == want, sim.blocks()
    app.wait_text("RX 14.310.00 USB")
    app.send("Escape")
    app.wait_gone("[RADIO]")
    lines = app.wait_text("VFO-A  14.310.00 USB")
    assert sim.blocks() == want, sim.blocks()


def front_panel_unchanged(app):
    app.open_menu("Radio")
    app.choose("Radio", "Front Panel Control")
    app.wait_cursor(9, 3)
    app.send("Escape", "Escape")


def radio_to_image_update(app):
    app.open_menu("Radio")
    update_command(app, "Radio -> Image Update")


def offline(program, sim_path, work, build):
    sim = Radiosim(sim_path, work, "--silent", model=build.model, log="silent.log")
    app = App(work, build.menus).start(program, sim.device)
    try:
        app.wait_text(f"For Your Yaesu {build.radio} Transceiver", timeout=15)
        app.send("x")
        dismiss_timeout_box(app)  # the start-up's
        app.wait_ready()
        tried = sim.blocks()
        assert tried, "the start-up sent nothing"
        # Offline: the push shows the box at once, nothing goes out.
        front_panel_unchanged(app)
        dismiss_timeout_box(app)
        assert sim.blocks() == tried, sim.blocks()
        # The update tries the radio again, fails, and leaves the link active.
        app.send("Escape")
        app.wait_gone("[RADIO]")
        radio_to_image_update(app)
        dismiss_timeout_box(app)
        again = sim.wait_blocks(len(tried) + 1)
        assert again[:len(tried)] == tried and again[len(tried)] == "0E 00 00 00 00", again
        app.send("Escape", "Escape")
        app.wait_gone("[RADIO]")
        front_panel_unchanged(app)
        dismiss_timeout_box(app)
        assert len(sim.wait_blocks(len(again) + 1)) > len(again), "the radio was not tried"
    finally:
        app.stop()
        sim.stop()


def main(program, sim_path, work):
    build = BUILDS[Path(program).name]
    sim = Radiosim(sim_path, work, model=build.model)
    app = App(work, build.menus).start(program, sim.device)
    try:
        check_start(app, sim, build)
        check_menu_texts(app, build)
        front_panel(app, sim)
        quit_program(app)
    finally:
        app.stop()
        sim.stop()
    offline(program, sim_path, work, build)


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
