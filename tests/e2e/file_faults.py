#!/usr/bin/env python3
"""A radio program's SnapShot, ExMem and session-log files when they are damaged or cannot be
written, in a real terminal with radiosim, in a working directory of their own. A SnapShot or
ExMem file that is truncated, empty, of another program or kind, or binary noise is refused with
a box naming the file and why; the file stays as it was, nothing goes to the radio, and a save
afterwards writes what was saved before, byte for byte. "Write Log Entry" appends its record
whole to such a session log, whatever it held. Then the directory read-only, and full: every
save and the log entry fail with the system's reason in the box, and each file holds what it
held before, byte for byte. Read-only and full need a tmpfs of its own (as root); elsewhere the
read-only case uses the directory's permissions and the full one is left out.

    file_faults.py PATH/TO/PROGRAM
"""

import os
import random
import subprocess
import sys

from programs import close_pulldowns, program_of, quit_program, settled, start_program
from torva980_files import DIALOG_HINT
from torva980_session import App, Radiosim, script

LOG = "SESSION.LOG"
DISK_SIZE = 64 * 1024  # the tmpfs: room for the files and what fills it up
PAGE = 4096  # the tmpfs grows a file by whole pages
PROMPT = "Press a key to continue."


def box_text(app):
    """Once the command has ended: the text of its box (then dismissed), or None without one;
    the pull-downs are closed after it."""
    screen = settled(app)
    text = None
    if any(PROMPT in line for line in screen):
        text = " ".join(line.strip("\u2551 ") for line in screen[10:16]).strip()
        app.send("x")
    close_pulldowns(app)
    return text


class FileKind:
    """The SnapShot or the ExMem file: its item and pull-down under Other and the name its
    dialog offers."""

    def __init__(self, name, item, menu, default):
        self.name, self.item, self.menu, self.default = name, item, menu, default

    def command(self, app, load):
        """The load or the save under the offered name; the box's text or None."""
        app.open_menu("Other")
        app.choose("Other", self.item)
        app.wait_text(app.menus[self.menu][0])
        app.choose(self.menu, app.menus[self.menu][1][0 if load else 1])
        app.wait_text(DIALOG_HINT)
        app.send("Enter")
        app.wait_gone(DIALOG_HINT)
        return box_text(app)


SNAPSHOT = FileKind("SnapShot", "SnapShot File Access", "SnapShot", "RADIO.SNP")
EXMEM = FileKind("ExMem", "ExMem File Access", "ExMem File", "EXMEMS.EM")


def noise(size=3000):
    rng = random.Random(980)
    return bytes(rng.randrange(256) for _ in range(size)) + b"\x00" * 64


def damaged(snapshot, exmem):
    """For each kind, its damaged files: what, the bytes, what the box says (None: some reason
    the reader gives)."""
    # Programs take the SnapShots of the tags up to their own (TORVA980 its own only): one that
    # sorts after its own, a later version, no program takes.
    tag = snapshot.split(b"\r\n", 1)[0].split()[1]
    later = tag + b"9"
    return {
        SNAPSHOT: [("truncated", snapshot[:len(snapshot) // 2], None),
                   ("empty", b"", "file ends early"),
                   ("of a later version", snapshot.replace(tag, later, 1),
                    "from another model/version"),
                   ("an ExMem file", exmem, "not a SnapShot file"),
                   ("binary", noise(), None)],
        EXMEM: [("truncated", exmem[:len(exmem) // 2], None),
                ("empty", b"", "file ends early"),
                ("a SnapShot", snapshot, "not an ExMem file"),
                ("binary", noise(), None)],
    }


def loads_refused(app, sim, work):
    """Each damaged file is refused and left alone; what was saved before is saved again byte for
    byte. Returns the saved bytes by file name."""
    saved = {}
    for kind in (SNAPSHOT, EXMEM):
        assert kind.command(app, load=False) is None, f"{kind.name}: the save failed"
        saved[kind.default] = (work / kind.default).read_bytes()
    cases = damaged(saved[SNAPSHOT.default], saved[EXMEM.default])
    for kind, files in cases.items():
        path = work / kind.default
        for name, data, reason in files:
            path.write_bytes(data)
            sent = len(sim.blocks())
            text = kind.command(app, load=True)
            what = f"{kind.name} file {name}"
            assert text and kind.default in text, f"{what}: no box: {text}"
            assert reason is None or reason in text, f"{what}: {text}"
            assert path.read_bytes() == data, f"{what}: the file changed"
            assert len(sim.blocks()) == sent, f"{what}: {sim.blocks()[sent:]}"
        assert kind.command(app, load=False) is None
        assert path.read_bytes() == saved[kind.default], f"{kind.name}: what a save writes changed"
    return saved


def write_log_entry(app):
    """"Write Log Entry"; the box's text or None."""
    app.open_menu("Log")
    app.choose("Log", "Write Log Entry")
    return box_text(app)


def log_appends(app, work):
    """A record goes whole behind whatever the log held. Returns the record."""
    path = work / LOG
    assert write_log_entry(app) is None, "the first record"
    record = path.read_bytes()
    for name, data in [("truncated", record[:len(record) // 2]), ("empty", b""),
                       ("of another kind", b"not a log at all\n" * 10), ("binary", noise())]:
        path.write_bytes(data)
        assert write_log_entry(app) is None, f"log {name}"
        assert path.read_bytes() == data + record, f"log {name}: not the record behind it"
    return record


def writes_fail(app, work, saved, reason):
    """Every save and the log entry fail with the reason; each file stays as it was, and no
    other is left behind."""
    for kind in (SNAPSHOT, EXMEM):
        text = kind.command(app, load=False)
        assert text and kind.default in text and reason in text, f"{kind.name}: {text}"
    text = write_log_entry(app)
    assert text and LOG in text and reason in text, f"log: {text}"
    for name, data in saved.items():
        assert (work / name).read_bytes() == data, f"{name} changed"
    assert sorted(os.listdir(work)) == sorted(saved), os.listdir(work)


def mount(*args):
    return subprocess.run(["mount", *args], capture_output=True).returncode == 0


def fill(work):
    """Fills the disk; the file that does it."""
    path = work / "FILL"
    with open(path, "wb", buffering=0) as f:
        try:
            while True:
                f.write(b"f" * 1024)
        except OSError:
            pass
    return path


def main(program_file, sim_path, work):
    program = program_of(program_file)
    sim = Radiosim(sim_path, work, model=program.model)
    disk = work / "disk"
    disk.mkdir()
    tmpfs = os.geteuid() == 0 and mount("-t", "tmpfs", "-o", f"size={DISK_SIZE}", "tmpfs",
                                        str(disk))
    app = App(work, program.menus).start(program_file, sim.device, cwd=disk)
    try:
        start_program(app, program)
        saved = loads_refused(app, sim, disk)
        record = log_appends(app, disk)
        saved[LOG] = b"x" * (PAGE - len(record) // 2)  # half a record still fits in its page
        (disk / LOG).write_bytes(saved[LOG])
        if tmpfs:
            assert mount("-o", "remount,ro", str(disk))
            writes_fail(app, disk, saved, "Read-only file system")
            assert mount("-o", "remount,rw", str(disk))
            saved["FILL"] = fill(disk).read_bytes()
            writes_fail(app, disk, saved, "No space left on device")
            print("read-only and full disk: held")
        elif os.geteuid() != 0:
            disk.chmod(0o555)
            writes_fail(app, disk, saved, "Permission denied")
            disk.chmod(0o755)
            print("read-only directory: held; no tmpfs here: the full disk left out")
        else:
            print("no tmpfs here: read-only and full disk left out")
        quit_program(app)
    finally:
        app.stop()
        sim.stop()
        if tmpfs:
            subprocess.run(["umount", "-l", str(disk)], check=False)


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
