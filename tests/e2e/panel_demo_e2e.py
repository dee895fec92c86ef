#!/usr/bin/env python3
"""The panel demonstration in tmux: real box characters, a pull-down that opens
and closes, a window with fields, the not-implemented box, and a clean exit.

    panel_demo_e2e.py PATH/TO/panel_demo

Exit status 0 passed, 1 failed, 77 skipped (no tmux).
"""

import shlex
import sys
import tempfile

from tmux_harness import Tmux, script_main

MENU_TOP = " ───╔════[DEMO]═════╗" + "─" * 58


def run(demo):
    with tempfile.TemporaryDirectory(prefix="torva-e2e-") as work:
        t = Tmux(work)
        try:
            t.start("sh -c " + shlex.quote(f"{shlex.quote(str(demo))}; echo EXIT=$?; exec sleep 600"))
            menu_open = t.wait_row(2, MENU_TOP)
            assert menu_open[2] == "    ║Edit Fields    ║", menu_open[2]
            assert menu_open[5] == "    ╚═══════════════╝", menu_open[5]
            assert menu_open[17].startswith("┌───") and menu_open[17].endswith("┐")

            # A command closes the pull-down; the box it shows goes away after a key
            # and the pull-down comes back exactly as it was.
            t.send("Down", "Enter")
            boxed = t.wait_text("This command is not implemented.")
            assert "[DEMO]" not in boxed[1], "the pull-down closed for the command"
            assert boxed[10] == " " * 19 + "╔" + "═" * 40 + "╗", boxed[10]
            t.send("x")
            again = t.wait_for(lambda lines: "not implemented" not in "".join(lines)
                               and lines[1] == MENU_TOP)
            assert again == menu_open, "screen restored under the box"

            # A window with fields: type into the frequency, leave with Esc Esc.
            t.send("Up", "Enter")
            t.wait_text("Frequency  14.310.00")
            t.send_text("07")
            t.wait_text("Frequency  07.310.00")
            t.send("Escape", "Escape")
            assert t.wait_row(2, MENU_TOP)[17] == menu_open[17]

            # Esc Esc in the menu ends the program with status 0.
            t.send("Escape", "Escape")
            t.wait_text("EXIT=0")
        finally:
            t.kill()


if __name__ == "__main__":
    sys.exit(script_main(sys.argv, __doc__, run, "panel demo end-to-end test passed"))
