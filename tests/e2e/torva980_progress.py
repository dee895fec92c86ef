#!/usr/bin/env python3
"""TORVA980 keeps the terminal up to date while the radio is busy: a SnapShot that rewrites all
ten memory channels over the paced link closes its dialog before the radio traffic starts, the
bottom row tells which channel is being written and how far the load has got, the clock keeps
running, and the row is put back at the end. SIGTERM in the middle of such a load ends the
program only once the channel being written is stored and the radio is back where it was, with
the terminal restored.

    torva980_progress.py PATH/TO/TORVA980
"""

import os
import re
import subprocess
import sys
import time

from torva980_files import DIALOG_HINT, SIM_START, TAG, leave_menus, row
from torva980_session import App, Radiosim, script

PROGRESS_ROW = 25
PROGRESS = re.compile(r"Writing CH (\d) \((\d+) of 10\)")
CHANNELS = [(f"{2 + k:02d}.100.00", 1) for k in range(10)]  # all ten differ from the radio's


def snapshot():
    """The radio's VFOs and settings as they are, and ten new memory channels."""
    return (f"SnapShot  {TAG}\r\n".encode() + b"\x1a" +
            row("05.000.00", 1, "") + row("14.200.00", 1, "") + row(*CHANNELS[0], "") +
            b"".join(row(f, m, f"channel {k}") for k, (f, m) in enumerate(CHANNELS)) +
            b"01.000.00\r\n 14.200.00\r\n0,20,1,0,0,0")


def watch_load(app):
    """The bottom rows and the clock, from the load's Enter until the bottom row is empty again."""
    seen, clocks = [], set()
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        lines = app.tmux.capture(mask_clock=False)
        bottom = lines[PROGRESS_ROW - 1] if len(lines) >= PROGRESS_ROW else ""
        if seen and not bottom:
            return seen, clocks
        if bottom:
            assert not any(DIALOG_HINT in line for line in lines), \
                "the dialog is still shown while the radio is written:\n" + "\n".join(lines)
            if not seen or seen[-1] != bottom:
                seen.append(bottom)
            clocks.add(lines[0][63:])
        time.sleep(0.05)
    raise AssertionError(f"the load did not end; rows seen: {seen}")


def start_load(app, work):
    app.wait_ready_skipping_title()
    (work / "RADIO.SNP").write_bytes(snapshot())
    app.open_menu("Other")
    app.choose("Other", "SnapShot File Access")
    app.wait_text("[SnapShot]")
    app.highlight("SnapShot", "Load a SnapShot Image")
    app.send("Enter")
    app.wait_text(DIALOG_HINT)
    app.send("Enter")


def commands(blocks):
    return [b for b in blocks if b != "0B 00 00 00 00"]


def terminated_mid_load(program, sim_path, work):
    sim = Radiosim(sim_path, work, "--pace", *SIM_START, log="term.log")
    mark = f"term-test-{os.getpid()}"  # ignored by the program, names it for pkill alone
    app = App(work).start(program, sim.device, f"/COM1 {mark}")
    try:
        start_load(app, work)
        app.wait_text("Writing CH 1 (2 of 10)", timeout=30)
        subprocess.run(["pkill", "-TERM", "-f", f"{program} /COM1 {mark}$"], check=True)
        screen = app.wait_text("TTY-RESTORED", timeout=30)
        assert "EXIT=143" in screen, screen
        sent = commands(sim.blocks())
        first = sent.index("0A 00 00 00 00")  # channel 0's store sequence begins
        second = sent.index("0A 01 00 00 00")
        assert len(sent) - second == second - first, sent  # channel 1's ended as channel 0's
        assert sum(block.startswith("0A 29") for block in sent) == 4, sent
    finally:
        app.stop()
        sim.stop()


def main(program, sim_path, work):
    terminated_mid_load(program, sim_path, work)
    sim = Radiosim(sim_path, work, "--pace", *SIM_START)
    app = App(work).start(program, sim.device)
    try:
        start_load(app, work)
        seen, clocks = watch_load(app)

        steps = [PROGRESS.fullmatch(text) for text in seen]
        written = [m for m in steps if m]
        assert [int(m.group(2)) for m in written] == list(range(1, 11)), seen
        assert [int(m.group(1)) for m in written] == list(range(10)), seen
        assert len(clocks) > 1, f"the clock stood still during the load: {clocks}"
        # Every channel was stored on the radio, twice (frequency, then mode).
        assert sum(block.startswith("0A 29") for block in sim.blocks()) == 20, sim.blocks()
        app.tmux.wait_for(lambda lines: "[SnapShot]" in "".join(lines), 5, "the pull-down back")
        leave_menus(app, "[SnapShot]", "[OTHER]")
    finally:
        app.stop()
        sim.stop()


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
