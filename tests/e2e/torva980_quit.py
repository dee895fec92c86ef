#!/usr/bin/env python3
"""TORVA980's "Quit to DOS" in a real terminal: "No" and the double Esc keep it running, "Yes"
ends it with exit code 0, the terminal restored and nothing sent to the radio.

    torva980_quit.py PATH/TO/TORVA980
"""

import sys

from torva980_session import App, Radiosim, script

QUESTION = "Exit TORVA...are you sure? Yes"


def open_dialog(app):
    app.send("M-o")
    app.wait_text("[OTHER]")
    app.send("M-q")
    lines = app.wait_text("Exit TORVA...are you sure?")
    assert lines[7][9:9 + len(QUESTION)] == QUESTION, lines[7]  # preset to "Yes"
    assert lines[1][4] == "\u2554" and lines[13][43] == "\u255d", (lines[1], lines[13])


def main(program, sim_path, work):
    sim = Radiosim(sim_path, work, "--ham-freq", "21.200.00")
    app = App(work).start(program, sim.device)
    try:
        app.wait_ready()
        app.wait_text("HAM  21.200.00")
        app.send("M-o")
        app.wait_text("[OTHER]")
        app.send("q")  # highlights "Quit to DOS" (row 6)
        app.tmux.wait_for(lambda _: app.highlighted(6) == "Quit to DOS", 5, "Quit to DOS")
        before = app.colour_rows()
        app.send("Enter")
        assert "[OTHER]" not in "".join(app.wait_text("Exit TORVA"))
        # "No" closes the dialog and the Other menu comes back over the same screen.
        app.send("Left", "Enter")
        app.wait_gone("Exit TORVA")
        app.tmux.wait_for(lambda _: app.colour_rows() == before, 5, "the screen as before")
        app.send("Escape")
        app.wait_gone("[OTHER]")
        # The double Esc leaves it too.
        open_dialog(app)
        app.send("Escape", "Escape")
        app.wait_gone("Exit TORVA")
        app.send("Escape")
        app.wait_gone("[OTHER]")
        # "Yes" ends the program.
        sent = sim.blocks()
        open_dialog(app)
        app.send("Enter")
        app.wait_text("TTY-RESTORED")
        lines = app.tmux.capture(mask_clock=False)
        assert "EXIT=0" in lines, lines
        assert not any("Radio   Log" in line for line in lines), "program screen left behind"
        state = app.tmux.display("#{alternate_on} #{cursor_flag}")
        assert state == "0 1", f"alternate screen and cursor flag: {state}"
        assert sim.blocks() == sent, "the shut-down talked to the radio"
    finally:
        app.stop()
        sim.stop()


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
