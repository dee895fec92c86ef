#!/usr/bin/env python3
"""A radio program against a faulty radiosim, in a real terminal: a radio off at the start; one
that falls silent in the middle of a command (Step-Tune), of a push (a Front Panel change) and
of a scan; wrong echoes, stale bytes ahead of every answer, cut-off replies; the device gone in
the middle of a push and another radio behind its name; the port held by another program; the
radio switched off and on (its CAT off again). Each fault shows the timeout box (or the port's
reason line) where the program cannot go on, or nothing where it can; after each the program
still runs and quits with status 0 and the terminal restored. A radio that answers nothing
cannot be seen to fall silent: there a change still goes out, without a box. A fault its link
cannot carry (a wrong echo where nothing is echoed, a cut reply where nothing replies) is left
out for that program.

    radio_faults.py PATH/TO/PROGRAM
"""

import fcntl
import os
import sys
import time

from programs import (ECHO, dismiss_timeout_box, front_panel_first, program_of,
                      quit_program, seven_mhz_sent, start_program, update_command, wait_title)
from torva980_session import TIMEOUT_TEXT, App, Radiosim, script

SCAN_TITLE = "AutoScan Exmems"
STEP_HINT = "<RETURN> accepts, <ESC> aborts."
CAT_ON = "00 00 00 00 00"  # the CAT switch of the radios that echo
OPENING_TRAFFIC = 0.5  # seconds by which a command's opening exchange has begun


def box_shown(app):
    return any(TIMEOUT_TEXT in line for line in app.screen())


def assert_no_box(app):
    assert not box_shown(app), "\n".join(app.screen())


def back_at_radio_menu(app, before):
    """After the box: the Radio pull-down over the screen as it was before the command."""
    app.tmux.wait_for(lambda _: app.colour_rows() == before, 5, "the Radio pull-down as before")
    app.send("Escape")
    app.wait_gone("[RADIO]")


def off_at_start(run):
    """No answer at the start: the box once, then the program is offline: a command sends
    nothing, and shows the box at once where the model says so."""
    app, sim, program = run.app, run.sim, run.program
    start_program(app, program, box=True)
    tried = sim.blocks()
    assert tried, "the start-up sent nothing"
    app.open_menu("Radio")
    front_panel_first(app, program)
    if program.offline_box:
        dismiss_timeout_box(app)
    else:
        app.wait_text("[RADIO]")
    assert sim.blocks() == tried, sim.blocks()
    app.send("Escape")
    app.wait_gone("[RADIO]")


def silent_command(run):
    """Silent from the first block of Step-Tune on: the box closes the window."""
    app, sim = run.app, run.sim
    start_program(app, run.program)
    app.open_menu("Radio")
    app.highlight("Radio", "Step-Tune VFO/MEM")
    before = app.colour_rows()
    sent = len(sim.blocks())
    app.send("Enter")
    app.wait_text(STEP_HINT)
    # Where opening the window starts no exchange, a step does. A key typed while the radio is
    # busy would be taken by the box.
    time.sleep(OPENING_TRAFFIC)
    if len(sim.blocks()) == sent:
        app.send_step("Up", lambda: len(sim.blocks()) > sent, "the step to go out")
    dismiss_timeout_box(app)
    assert STEP_HINT not in "".join(app.screen())
    back_at_radio_menu(app, before)


def silent_push(run):
    """Silent from the first block of a Front Panel change on: the box, the pull-down back."""
    app, sim, program = run.app, run.sim, run.program
    start_program(app, program)
    app.open_menu("Radio")
    before = app.colour_rows()
    front_panel_first(app, program)
    dismiss_timeout_box(app)
    assert not seven_mhz_sent(sim.blocks()[program.start_blocks + 1:]), sim.blocks()
    back_at_radio_menu(app, before)


def silent_scan(run):
    """Silent from the scan's first block on: the box closes the scan's box."""
    app = run.app
    start_program(app, run.program)
    app.open_menu("ExMem")
    app.choose("ExMem", "AutoScan ExMems")
    dismiss_timeout_box(app)
    app.wait_gone(SCAN_TITLE)
    app.send("Escape")
    app.wait_gone("[EXMEM]")


def failed_push(run):
    """A command that cannot be carried out shows the box and goes back to the menu."""
    app, program = run.app, run.program
    start_program(app, program)
    app.open_menu("Radio")
    front_panel_first(app, program)
    dismiss_timeout_box(app)
    app.send("Escape")
    app.wait_gone("[RADIO]")


def works_on(run):
    """The fault does not stop the link: the start and a change go through without a box."""
    app, sim, program = run.app, run.sim, run.program
    start_program(app, program)
    assert_no_box(app)
    app.open_menu("Radio")
    front_panel_first(app, program)
    app.tmux.wait_for(lambda _: seven_mhz_sent(sim.blocks()), 10, "the change on the wire")
    app.wait_text("[RADIO]")
    assert_no_box(app)
    app.send("Escape")
    app.wait_gone("[RADIO]")
    lines = app.wait_text(program.first_shown)
    assert program.first_shown in lines[2], lines[2]
    assert_no_box(app)


def power_cycled(run):
    """The radio was switched off and on after the start: a change still reaches it, the CAT of
    a radio that has one switched on again first."""
    works_on(run)
    if run.program.link == ECHO:
        assert CAT_ON in run.sim.blocks()[run.program.start_blocks:], run.sim.blocks()


def fails_at_start(run):
    """The start-up's read fails: the box, and the program goes on offline."""
    start_program(run.app, run.program, box=True)


def vanished(run):
    """The device goes away in the middle of a push: the box. Another radio comes up behind the
    same name, and the next update takes it."""
    app, program, work = run.app, run.program, run.work
    front = None
    start_program(app, program)
    try:
        app.open_menu("Radio")
        front_panel_first(app, program)
        dismiss_timeout_box(app)
        front = Radiosim(run.sim_path, work, model=program.model, log="again.log")
        os.symlink(front.device, work / "radio.new")
        os.replace(work / "radio.new", work / "radio")
        run.sim.stop()
        update_command(app, "Radio -> Image Update" if program.reads_back else
                       "Image -> Radio Update")
        if program.reads_back:
            front.wait_blocks(1)
        else:  # the update writes the frames' rows, the change among them
            app.tmux.wait_for(lambda _: seven_mhz_sent(front.blocks()), 15, "the rows written")
        app.tmux.wait_for(lambda lines: not lines[24].strip(), 15, "the update's end")
        app.send("Escape", "Escape")
        app.wait_gone("[RADIO]")
        assert_no_box(app)
    finally:
        if front:
            front.stop()


def held(run):
    """Another program holds the port: the reason line (after the box where a port that is not
    there shows it), the program offline, nothing sent."""
    app, sim, program = run.app, run.sim, run.program
    wait_title(app, program)
    if program.absent_box:
        dismiss_timeout_box(app)
    reason = f"{sim.device}: in use by another program"
    lines = app.wait_text(reason)
    assert lines[24].startswith(reason), lines[24]
    app.send("Right")
    app.wait_gone(reason)
    app.wait_ready()
    assert sim.blocks() == [], sim.blocks()


class Case:
    """A fault: radiosim's options for the program, the check, and for which radios it is. A
    radio that answers nothing cannot show a silent radio: its program goes on sending."""

    def __init__(self, name, check, options=lambda p: [], applies=lambda p: p.answers,
                 link=False, held=False, unanswered=None):
        self.name, self.options, self.applies = name, options, applies
        self.link = link  # the program opens the device through a link in the directory
        self.held = held  # another program holds the device
        self.checks = {True: check, False: unanswered or check}

    def check(self, run):
        self.checks[run.program.answers](run)


def after_start(option, blocks=0):
    """The option with the count of the start-up's blocks and as many more."""
    return lambda p: [option, str(p.start_blocks + blocks)]


def any_radio(_program):
    return True


CASES = [
    Case("off_at_start", off_at_start, lambda p: ["--silent"], any_radio, unanswered=works_on),
    Case("silent_in_a_command", silent_command, after_start("--silent-after", 1), any_radio,
         unanswered=works_on),
    Case("silent_in_a_push", silent_push, after_start("--silent-after", 1), any_radio,
         unanswered=works_on),
    Case("silent_in_a_scan", silent_scan, after_start("--silent-after", 1), any_radio,
         unanswered=works_on),
    Case("wrong_echo", failed_push, after_start("--wrong-echo-after"), lambda p: p.link == ECHO),
    Case("stale_bytes", works_on, lambda p: ["--stale", "3"], any_radio),
    Case("cut_reply", fails_at_start, lambda p: ["--cut-reply", "10"]),
    Case("vanished_and_back", vanished, after_start("--vanish-after", 1), any_radio, link=True),
    Case("port_held", held, applies=any_radio, held=True),
    # A radio that answers nothing cannot show it.
    Case("power_cycled", power_cycled,
         lambda p: ["--power-cycle-after", str(p.start_blocks)] if p.answers else [], any_radio),
]


class Run:
    """One case's program in tmux against its radiosim, in a directory of its own."""

    def __init__(self, program_file, sim_path, work, program):
        self.program, self.sim_path, self.work = program, sim_path, work
        self.program_file = program_file

    def __call__(self, case):
        self.sim = Radiosim(self.sim_path, self.work, *case.options(self.program),
                            model=self.program.model)
        device = self.sim.device
        if case.link:
            self.sim.reserve()
            os.symlink(self.sim.device, self.work / "radio")
            device = str(self.work / "radio")
        holder = None
        if case.held:
            holder = os.open(self.sim.device, os.O_RDWR | os.O_NOCTTY)
            fcntl.flock(holder, fcntl.LOCK_EX)
        self.app = App(self.work, self.program.menus).start(self.program_file, device)
        try:
            case.check(self)
            quit_program(self.app)
        finally:
            self.app.stop()
            self.sim.stop()
            if holder is not None:
                os.close(holder)


def main(program_file, sim_path, work):
    program = program_of(program_file)
    for case in CASES:
        if not case.applies(program):
            print(f"{case.name}: not for this radio's link")
            continue
        (work / case.name).mkdir()
        try:
            Run(program_file, sim_path, work / case.name, program)(case)
        except AssertionError as e:
            raise AssertionError(f"{case.name}: {e}") from None
        print(f"{case.name}: held")


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
