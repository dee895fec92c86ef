#!/usr/bin/env python3
"""TORVA980 with a port it cannot use: a device held by another program and a path that is no
serial device each give one line on the bottom row naming the device and the reason, until the
next key, and so do a serial server that refuses the connection and a name that is neither a
path nor HOST:PORT; a device that is not there is the silent absent port. A listener port another
program holds is such a line too.

    torva980_port.py PATH/TO/TORVA980
"""

import fcntl
import os
import socket

from torva980_session import App, Radiosim, script


def bottom_row(app):
    return app.screen()[24] if len(app.screen()) >= 25 else ""


def check(program, work, device, reason, args="/COM1", shown=None):
    app = App(work).start(program, device, args)
    try:
        app.wait_ready_skipping_title()
        if reason is None:
            assert bottom_row(app).strip() == "", bottom_row(app)
            return
        shown = shown or f"{device}: {reason}"
        screen = app.wait_text(shown)
        assert screen[24].startswith(shown), screen[24]
        app.send("Right")
        app.wait_gone(reason)
    finally:
        app.stop()


def main(program, sim_path, work):
    sim = Radiosim(sim_path, work)
    held = os.open(sim.device, os.O_RDWR | os.O_NOCTTY)
    try:
        fcntl.flock(held, fcntl.LOCK_EX)
        check(program, work, sim.device, "in use by another program")
    finally:
        os.close(held)
        sim.stop()
    plain = work / "not-a-port"
    plain.write_text("")
    check(program, work, str(plain), "not a serial device")
    check(program, work, str(work / "missing"), None)
    # A serial server that refuses the connection, and a name that is neither path nor server.
    with socket.socket() as closed:
        closed.bind(("127.0.0.1", 0))
        refused = f"127.0.0.1:{closed.getsockname()[1]}"
    check(program, work, refused, "Connection refused")
    check(program, work, "ttyUSB0", "neither a device path nor HOST:PORT")
    with socket.socket() as taken:
        taken.bind(("127.0.0.1", 0))
        taken.listen()
        port = taken.getsockname()[1]
        check(program, work, str(work / "missing"), "Address already in use", f"/COM1 /NET:{port}",
              f"NET: port {port}: Address already in use; no network clients this run")


if __name__ == "__main__":
    raise SystemExit(script(main, __doc__))
