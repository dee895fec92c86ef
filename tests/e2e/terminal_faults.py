#!/usr/bin/env python3
"""A radio program's terminal faults in tmux, with radiosim: started in a terminal smaller than
80x25 (a line says so until it is large enough, then the program starts); made smaller and
large again with a pull-down and with an editor open (the screen comes back as it was, the keys
typed meanwhile dropped, the editor still at work); the terminal closed (SIGHUP) and SIGTERM in
the middle of a command (Step-Tune) and of a push (a SnapShot load over the paced link). After
each end the port's line settings are as they were before the program opened it, the radio is
left as the program leaves it between commands, and after SIGTERM the terminal is restored.

    terminal_faults.py PATH/TO/PROGRAM
"""

import os
import signal
import sys
import termios
import time

from programs import FIRST_FIELD, program_of, quit_program, seven_mhz_sent, start_program
from torva980_files import DIALOG_HINT, leave_menus
from torva980_session import App, Radiosim, script

TOO_SMALL = "Terminal too small: need 80x25, have {}x{}"
STEP_HINT = "<RETURN> accepts, <ESC> aborts."
WRITING = "Writing"  # the progress row during a push
FRAMES_SHOWN = "\u2514\u2500"  # the bottom of the status frame
LAST_BLOCK_TIME = 1.0  # seconds for a block sent at the program's end to be acted on


class Port:
    """The radio's device with line settings of its own (9600 baud) before the program opens
    it, so that the settings it puts back at its end can be told from its own."""

    def __init__(self, device):
        self.device = device
        fd = os.open(device, os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
        try:
            attrs = termios.tcgetattr(fd)
            attrs[4] = attrs[5] = termios.B9600
            termios.tcsetattr(fd, termios.TCSANOW, attrs)
            self.settings = termios.tcgetattr(fd)
        finally:
            os.close(fd)

    def restored(self):
        fd = os.open(self.device, os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
        try:
            return termios.tcgetattr(fd) == self.settings
        finally:
            os.close(fd)


def state(sim):
    return bytes.fromhex(sim.state.read_text().strip())


def kept(program, sim):
    """What the radio shows of the program's hand between commands and steps."""
    image = state(sim)
    return [image[offset] & mask for offset, mask in program.kept]


def shown(lines, text):
    return any(text in line for line in lines)


def ended(app, pid, timeout=30.0):
    deadline = time.monotonic() + timeout
    while os.path.exists(f"/proc/{pid}"):
        if time.monotonic() > deadline:
            raise AssertionError("the program did not end; screen:\n" + "\n".join(app.screen()))
        time.sleep(0.05)


def check_sound(program, sim, port, before):
    """After the program's end: the port's settings back, the radio as between commands."""
    assert port.restored(), "the port's line settings were not put back"
    deadline = time.monotonic() + LAST_BLOCK_TIME  # the program's last block reaches the radio
    while (after := kept(program, sim)) != before and time.monotonic() < deadline:
        time.sleep(0.02)
    assert after == before, f"the radio left as {after}, not {before}"


def too_small(run):
    """Started at 70x20: the line until the terminal is large enough, then the program."""
    app = run.start(cols=70, rows=20)
    app.tmux.wait_row(1, TOO_SMALL.format(70, 20), mask_clock=False)
    app.send("x")  # typed blind: dropped
    time.sleep(0.3)
    app.tmux.resize(80, 25)
    program = run.program
    # The title box waits its time even while it cannot be shown: what follows it may be up.
    marks = [program.title, program.notice or FRAMES_SHOWN]
    lines = app.tmux.wait_for(lambda lines: any(shown(lines, mark) for mark in marks), 15,
                              "the title, the notice or the frames")
    if shown(lines, program.title):
        start_program(app, program)
    elif program.notice and shown(lines, program.notice):
        app.send("x")
    app.wait_ready()
    quit_program(app)


def resized(app, cols, rows):
    """Smaller, a key typed blind, large again."""
    app.tmux.resize(cols, rows)
    app.tmux.wait_row(1, TOO_SMALL.format(cols, rows), mask_clock=False)
    app.send("Escape")  # dropped: it would close what is open
    time.sleep(0.3)
    app.tmux.resize(80, 25)


def resized_in_pulldown(run):
    """A pull-down open: it comes back as it was and its keys still work."""
    app = run.start()
    start_program(app, run.program)
    app.open_menu("Radio")
    before = app.colour_rows()
    resized(app, 79, 25)
    app.tmux.wait_for(lambda _: app.colour_rows() == before, 5, "the pull-down as before")
    app.highlight("Radio", "Memory Channels")
    app.send("Escape")
    app.wait_gone("[RADIO]")
    quit_program(app)


def resized_in_editor(run):
    """The Front Panel editor open, a frequency half typed: the screen comes back, the rest of
    the frequency is typed, and leaving the editor sends it."""
    app = run.start()
    start_program(app, run.program)
    app.open_menu("Radio")
    app.choose("Radio", "Front Panel Control")
    app.wait_cursor(*FIRST_FIELD)
    digits = run.program.first_shown.replace(".", "")
    app.tmux.send_text(digits[:3])
    app.tmux.wait_for(lambda _: app.cursor()[0] > FIRST_FIELD[0] + 2, 5, "three digits typed")
    time.sleep(0.2)
    before, cursor = app.colour_rows(), app.cursor()
    resized(app, 80, 24)
    app.tmux.wait_for(lambda _: app.colour_rows() == before, 5, "the editor as before")
    app.wait_cursor(*cursor)
    app.tmux.send_text(digits[3:])
    app.tmux.wait_for(lambda _: run.program.first_shown in app.highlighted(FIRST_FIELD[1]), 5,
                      "the frequency typed")
    app.send("Enter", "Escape", "Escape")
    app.tmux.wait_for(lambda _: seven_mhz_sent(run.sim.blocks()), 15, "the change sent")
    app.wait_text("[RADIO]")
    app.send("Escape")
    app.wait_gone("[RADIO]")
    quit_program(app)


def in_step_tune(run):
    """The program in Step-Tune: the radio is the command's."""
    app = run.start()
    start_program(app, run.program)
    before = kept(run.program, run.sim)
    app.open_menu("Radio")
    app.choose("Radio", "Step-Tune VFO/MEM")
    app.wait_text(STEP_HINT)
    time.sleep(0.5)  # the command's opening exchange, where it has one, is over
    return app, before


def hung_up_in_command(run):
    """The terminal closed in the middle of a command."""
    app, before = in_step_tune(run)
    pid = app.pid()
    app.stop()  # the terminal goes: the program has its hang-up
    ended(app, pid)
    check_sound(run.program, run.sim, run.port, before)


def terminated(app, run, before):
    os.kill(app.pid(), signal.SIGTERM)
    screen = app.wait_text("TTY-RESTORED", timeout=30)
    assert "EXIT=143" in app.tmux.capture(mask_clock=False), screen
    check_sound(run.program, run.sim, run.port, before)


def terminated_in_command(run):
    """SIGTERM in the middle of a command."""
    app, before = in_step_tune(run)
    terminated(app, run, before)


def snapshot_command(app, item):
    """A SnapShot load or save from the Other menu under the name the dialog offers."""
    app.open_menu("Other")
    app.choose("Other", "SnapShot File Access")
    app.wait_text("[SnapShot]")
    app.choose("SnapShot", item)
    app.wait_text(DIALOG_HINT)
    app.send("Enter")


def terminated_in_push(run):
    """SIGTERM while a SnapShot load writes the radio over the paced link. The SnapShot is one
    saved offline, with the program's start values, which differ from the radio's."""
    offline = App(run.work, run.program.menus).start(run.program_file, str(run.work / "none"))
    try:
        start_program(offline, run.program, box=run.program.absent_box)
        snapshot_command(offline, "Save a SnapShot Image")
        offline.wait_gone(DIALOG_HINT)
        offline.wait_text("[SnapShot]")
        leave_menus(offline, "[SnapShot]", "[OTHER]")
        quit_program(offline)
    finally:
        offline.stop()
    (run.work / "program.pid").unlink()
    app = run.start()
    start_program(app, run.program)
    before = kept(run.program, run.sim)
    snapshot_command(app, "Load a SnapShot Image")
    app.tmux.wait_for(lambda lines: WRITING in lines[24] and "(2 of" in lines[24], 30,
                      "the second write of the load")
    terminated(app, run, before)


class Run:
    """One case: the program in tmux against a paced radiosim with a state file, the port's
    settings made its own."""

    def __init__(self, program_file, sim_path, work):
        self.program_file, self.program, self.work = program_file, program_of(program_file), work
        self.sim = Radiosim(sim_path, work, "--pace", "--state", str(work / "state"),
                            model=self.program.model)
        self.sim.state = work / "state"
        self.port = Port(self.sim.device)
        self.apps = []

    def start(self, cols=80, rows=25):
        app = App(self.work, self.program.menus).start(self.program_file, self.sim.device,
                                                       cols=cols, rows=rows)
        self.apps.append(app)
        return app

    def stop(self):
        for app in self.apps:
            app.stop()
        self.sim.stop()


CASES = [too_small, resized_in_pulldown, resized_in_editor, hung_up_in_command,
         terminated_in_command, terminated_in_push]


def main(program_file, sim_path, work):
    for case in CASES:
        (work / case.__name__).mkdir()
        run = Run(program_file, sim_path, work / case.__name__)
        try:
            case(run)
        except AssertionError as e:
            raise AssertionError(f"{case.__name__}: {e}") from None
        finally:
            run.stop()
        print(f"{case.__name__}: held")


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
