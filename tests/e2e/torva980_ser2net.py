#!/usr/bin/env python3
"""TORVA980 with its port a connection to the real ser2net, which serves radiosim's
pseudo-terminal: start-up and a command reach the radio byte for byte as over the device. The
server going away is the timeout box and the program runs on offline; once the server is back,
"Radio -> Image Update" connects again. Skipped (77) where ser2net is not installed.

    torva980_ser2net.py PATH/TO/TORVA980
"""

import sys

from ser2net_server import Ser2net, ser2net_path
from torva980_radio import SIM_START, START_UP, leave_field, type_ham_frequency, wait_timeout_box
from torva980_session import TIMEOUT_TEXT, App, Radiosim, exchange, script

# The HAM row's VFO selected, its frequency, its mode (see torva980_radio.py).
HAM_CHANGE = exchange("0A 22 00 00 00") + exchange("08 01 42 50 00") + exchange("0A 11 00 00 00")
STATUS_READ = exchange("01 00 00 00 00")


def image_update(app):
    app.open_menu("Radio")
    app.choose("Radio", "Image Update")
    app.wait_text("[Update]")
    app.choose("Update", "Radio -> Image Update")


def back_to_menu_bar(app):
    app.send("Escape", "Escape")
    app.wait_gone("[RADIO]")


def main(program, sim_path, work):
    sim = Radiosim(sim_path, work, *SIM_START)
    server = Ser2net(sim.device, work)
    app = App(work).start(program, server.address)
    try:
        app.wait_ready_skipping_title()
        app.wait_text("HAM  14.200.00 USB")
        assert sim.blocks() == START_UP, sim.blocks()

        app.open_menu("Radio")
        type_ham_frequency(app, "1425000")
        leave_field(app)
        app.send("Escape", "Escape")
        app.wait_text("[RADIO]")
        want = START_UP + HAM_CHANGE
        assert sim.wait_blocks(len(want)) == want, sim.blocks()
        app.wait_text("RX 14.250.00 USB")
        app.send("Escape")
        app.wait_gone("[RADIO]")

        # The server goes away: the command ends in the timeout box, nothing reaches the radio.
        server.stop()
        image_update(app)
        wait_timeout_box(app)
        app.send("x")
        app.wait_gone(TIMEOUT_TEXT)
        back_to_menu_bar(app)
        assert sim.blocks() == want, sim.blocks()

        server.start()
        image_update(app)
        want += STATUS_READ
        assert sim.wait_blocks(len(want)) == want, sim.blocks()
        back_to_menu_bar(app)
        lines = app.wait_text("HAM  14.250.00 USB")
        assert not any(TIMEOUT_TEXT in line for line in lines)
        assert sim.blocks() == want, sim.blocks()
    finally:
        app.stop()
        server.stop()
        sim.stop()


if __name__ == "__main__":
    if ser2net_path() is None:
        print("ser2net not found: skipped", file=sys.stderr)
        sys.exit(77)
    sys.exit(script(main, __doc__))
