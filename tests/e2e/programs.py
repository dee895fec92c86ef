"""What the terminal tests shared by every radio program need to know of each: its simulator,
title, menus, the kind of link its radio has, the first field of its Front Panel, and how it
starts. Used with torva980_session's App and Radiosim.
"""

import time
from pathlib import Path

from torva980_session import MENUS, TIMEOUT_TEXT

# The Radio pull-down of every program but TORVA980.
RADIO_ITEMS = ["Front Panel Control", "Repeater Operation", "Memory Channels",
               "SnapShot File Access", "Image Update", "Step-Tune VFO/MEM", "Copy VFO/MEM/ExM",
               "Swap VFO/MEM/ExM"]
SETTLE = 0.25  # seconds without a change after which the screen counts as settled
FIRST_FIELD = (9, 3)  # the cursor on the Front Panel's first field (its first frequency)

# The radio's answers on the link: each block echoed (and a status request after it), only the
# status request answered, or nothing at all.
ECHO, STATUS, SEND_ONLY = "echo", "status", "send-only"


class Program:
    """One radio program as the shared terminal tests drive it."""

    def __init__(self, name, model, radio, link, start_blocks, mhz_digits, menus=None,
                 exmem_items=None, update_items=None, notice=None, absent_box=False,
                 offline_box=True, kept=()):
        self.name, self.model, self.radio, self.link = name, model, radio, link
        # Blocks its start-up exchanges with a radio in the simulator's start state.
        self.start_blocks = start_blocks
        self.mhz_digits = mhz_digits  # the width of a frequency's MHz on the screen
        self.menus = dict(MENUS)
        if menus:
            self.menus["Radio"] = ("[RADIO]", menus)
        if exmem_items:
            self.menus["ExMem File"] = ("[ExMem File]", exmem_items)
        if update_items:
            self.menus["Update"] = ("[Update]", update_items)
        self.notice = notice  # a line of the notice after the title, shown until a key
        self.absent_box = absent_box  # a port that is not there shows the timeout box at start
        # Offline, a command shows the timeout box (else it changes the frames alone).
        self.offline_box = offline_box
        # What of radiosim's state file, (offset, mask) a byte, a push keeps at every step's
        # end and the program between commands: the VFOs a memory write works through and puts
        # back, which VFO is in use, the CAT switch where the program leaves it on or off. (A
        # push's memory write may end in memory operation; its last steps set VFO or memory.)
        self.kept = kept

    @property
    def title(self):
        return f"For Your Yaesu {self.radio} Transceiver"

    def freq_text(self, hz):
        """A frequency as the frames show it: 07.000.00, or 007.000.00 with three MHz digits."""
        return f"{hz // 1000000:0{self.mhz_digits}d}.{hz // 1000 % 1000:03d}.{hz // 10 % 100:02d}"

    @property
    def first_shown(self):
        """What the Front Panel tests type into the first frequency field."""
        return self.freq_text(FIRST_FREQ)

    @property
    def answers(self):
        return self.link != SEND_ONLY

    @property
    def reads_back(self):
        """Whether "Radio -> Image Update" is on its Update menu."""
        return "Radio -> Image Update" in self.menus["Update"][1]


FIRST_FREQ = 7000000


def kept_bytes(ranges):
    """Whole bytes of the state file: (offset, length) ranges."""
    return [(offset + i, 0xFF) for offset, length in ranges for i in range(length)]

PROGRAMS = {p.name: p for p in [
    Program("TORVA980", "ft980", "FT-980", ECHO, 2, 2, offline_box=False,
            kept=kept_bytes([(26, 1), (38, 10)])),
    Program("TORVA747", "ft747", "FT-747GX", STATUS, 2, 2, RADIO_ITEMS,
            ["Load ExMems File", "Save ExMems File"], absent_box=True,
            kept=[(0, 0x08)] + kept_bytes([(7, 16)])),
    Program("TORVAMK2", "ft757ii", "FT-757GX/II", STATUS, 2, 2, RADIO_ITEMS,
            ["Load ExMem File", "Save ExMem File"], absent_box=True,
            kept=[(0, 0x08)] + kept_bytes([(10, 10)])),
    Program("TORVA757", "ft757", "FT-757GX", SEND_ONLY, 0, 2, RADIO_ITEMS,
            ["Load ExMems File", "Save ExMems File"],
            ["Image -> Radio Update", "Automatic Update", "Delayed Update"],
            notice="FT-757GX is set to VFO-A, Channel 1,", absent_box=True,
            kept=[(0, 0x04)] + kept_bytes([(2, 8)])),
    Program("TORVA767", "ft767", "FT-767GX", ECHO, 18, 3, RADIO_ITEMS,
            absent_box=True, offline_box=False, kept=[(0, 0x90)] + kept_bytes([(14, 12)])),
]}


def program_of(path):
    return PROGRAMS[Path(path).name]


def wait_title(app, program):
    """The title box, ended with a key the menu bar ignores; the notice after it likewise."""
    app.wait_text(program.title, timeout=15)
    app.send("x")
    if program.notice:
        app.wait_text(program.notice)
        app.send("x")
        app.wait_gone(program.notice)


def dismiss_timeout_box(app):
    app.wait_text(TIMEOUT_TEXT, timeout=15)
    app.send("x")
    app.wait_gone(TIMEOUT_TEXT)


def start_program(app, program, box=False):
    """From the title to the menu loop; box: the start-up shows the timeout box."""
    wait_title(app, program)
    if box:
        dismiss_timeout_box(app)
    return app.wait_ready()


def quit_program(app):
    """Other, "Quit to DOS", Yes: status 0 and the terminal as it was."""
    app.send("M-o")
    app.wait_text("[OTHER]")
    app.send("M-q")
    app.wait_text("Exit TORVA...are you sure?")
    app.send("Enter")
    app.wait_text("TTY-RESTORED")
    screen = app.tmux.capture(mask_clock=False)
    assert "EXIT=0" in screen, screen


def front_panel_first(app, program, hz=FIRST_FREQ):
    """In the Radio pull-down: Front Panel Control, the first frequency typed and left with
    Enter, the editor left with Esc Esc (which sends what changed)."""
    shown = program.freq_text(hz)
    app.choose("Radio", "Front Panel Control")
    app.wait_cursor(*FIRST_FIELD)
    app.tmux.send_text(shown.replace(".", ""))
    app.tmux.wait_for(lambda _: shown in app.highlighted(FIRST_FIELD[1]), 5, f"{shown} typed")
    app.send("Enter")
    app.tmux.wait_for(lambda _: app.cursor() != FIRST_FIELD, 5, "the next field")
    app.send("Escape", "Escape")


def settled(app):
    """The screen once it stays the same for a moment, with no progress on the bottom row."""
    screen = app.screen()
    while True:
        time.sleep(SETTLE)
        again = app.screen()
        if again == screen and not (len(screen) == 25 and screen[24].strip()):
            return screen
        screen = again


def close_pulldowns(app):
    """Once the screen has settled, Esc until no pull-down (no double-line box) is left."""
    for _ in range(4):
        if not any("\u2554" in line for line in settled(app)[1:]):
            return
        app.send("Escape")
    raise AssertionError("the pull-downs did not close:\n" + "\n".join(app.screen()))


def update_command(app, item):
    """In the Radio pull-down: Image Update, then the item of the Update menu."""
    app.choose("Radio", "Image Update")
    app.wait_text("[Update]")
    app.choose("Update", item)


def seven_mhz_sent(blocks):
    """Whether a block setting 07.000.00 went out (every radio logs it as .. 00 70 00 00)."""
    return any(b.endswith(" 00 70 00 00") for b in blocks)
