#!/usr/bin/env python3
"""The installer in tmux, drive A: mapped to a scratch directory with TORVA_DRIVE_A: the defaults,
an installed FT-980 program that starts, the bad-name and unmapped-drive refusals, \\TORVA.DIR,
"No" at "Is this correct?", an existing directory both ways, Esc Esc, a directory name full of
shell characters, SIGTERM; a terminal too small at the start, one resized with the form half
filled in, and one closed (SIGHUP).

    install_e2e.py PATH/TO/install

The radio programs are taken from beside install. Exit status 0 passed, 1 failed, 77 skipped
(no tmux).
"""

import os
import shlex
import signal
import stat
import sys
import tempfile
import time
from pathlib import Path

from tmux_harness import Tmux, script_main

FORM_LAST_ROW = (13, "     Primary COM port: COM1")
QUESTION_ROW = 15
MESSAGE_ROW, PROMPT_ROW = 24, 25
BAD_NAME = " " * 22 + "ERROR : BAD TORVA directory name"
PROMPT = " " * 27 + "Press a key to continue"
PROMPT_REVERSE = "\x1b[30m\x1b[47mPress a key to continue"
FT980_RIGHTS = 1  # Right presses from the FT-767GX default to the FT-980
TOO_SMALL = "Terminal too small: need 80x25, have {}x{}"


class Run:
    """One run of install in its own tmux server, drive A: a fresh directory under work."""

    def __init__(self, install, work, name, env="", size=(80, 25)):
        self.work = Path(work) / name
        self.drive = self.work / "drive"
        self.drive.mkdir(parents=True)
        self.err = self.work / "stderr"
        self.pid = self.work / "pid"
        self.t = Tmux(self.work)
        program = (f"echo $$ > {shlex.quote(str(self.pid))}; "
                   f"exec {shlex.quote(str(install))} 2> {shlex.quote(str(self.err))}")
        line = (f"env -u TORVA_DRIVE_B TORVA_DRIVE_A={shlex.quote(str(self.drive))} {env} "
                f"sh -c {shlex.quote(program)}; echo EXIT=$?; exec sleep 600")
        self.t.start("sh -c " + shlex.quote(line), *size)
        if size == (80, 25):
            self.t.wait_row(*FORM_LAST_ROW)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.t.kill()

    def type_dir(self, text):
        """From the drive field: the directory field cleared and typed, the cursor left there."""
        self.t.send("Enter", "C-c")
        self.t.send_text(text)

    def confirm(self, *keys):
        """The rest of the form by keys, then "Is this correct?" answered Yes."""
        self.t.send(*keys)
        lines = self.t.wait_for(
            lambda lines: lines[QUESTION_ROW - 1].startswith("      Is this correct? "),
            what="Is this correct?")
        if lines[QUESTION_ROW - 1].endswith("No"):
            self.t.send("Right")
        self.t.send("Enter")

    def wait_exit(self, status):
        """The screen once install has ended (no clock masked: it has none)."""
        lines = self.t.wait_for(lambda lines: any(line.startswith("EXIT=") for line in lines),
                                what="the end of install", mask_clock=False)
        assert f"EXIT={status}" in lines, lines
        return lines

    def stderr(self):
        """What install wrote to its error output; a leak checker's summary after it is left out."""
        text = self.err.read_text() if self.err.exists() else ""
        return text.split("-----", 1)[0]

    def files(self):
        return sorted(str(p.relative_to(self.drive)) for p in self.drive.rglob("*"))


def ft980_keys():
    """From the directory field: on to the radio, the FT-980 chosen, through the port."""
    return ["Enter"] + ["Right"] * FT980_RIGHTS + ["Enter", "Enter"]


def check_installed(run, bin_dir, directory, program, port="COM1"):
    target = run.drive / directory
    copied = target / program
    assert copied.read_bytes() == (bin_dir / program).read_bytes(), "the program copied"
    assert copied.stat().st_mode & stat.S_IXUSR, "the copy keeps its execute permission"
    assert (target / "TORVA.BAT").read_text() == f"{program} /{port}\n"
    script = target / "torva"
    assert script.stat().st_mode & stat.S_IXUSR
    assert f'/{program}" /{port} "$@"' in script.read_text(), script.read_text()
    assert run.stderr() == "", run.stderr()


def check_report(lines, program, path, typed_dir, host):
    text = "\n".join(lines)
    assert f"The file '{program}' has been copied to the directory '{path}'" in text, text
    assert "and the batch file 'TORVA.BAT' has been created." in text, text
    assert "To run TORVA, type the following:" in text, text
    assert "        CD " + typed_dir in text, text
    assert "        cd " + shlex.quote(str(host)) in text, text
    assert "        ./torva" in text, text


def defaults(install, bin_dir, work):
    """Enter through the form and Yes: FT-767GX on COM1 into A:\\TORVA, or while that program is
    not built a clear failure with nothing written and nothing claimed."""
    with Run(install, work, "defaults") as run:
        run.confirm("Enter", "Enter", "Enter", "Enter")
        if (bin_dir / "TORVA767").exists():
            lines = run.wait_exit(0)
            check_installed(run, bin_dir, "TORVA", "TORVA767")
            check_report(lines, "TORVA767", "A:\\TORVA", "\\TORVA", run.drive.resolve() / "TORVA")
        else:
            lines = run.wait_exit(1)
            assert run.stderr() == f"{bin_dir / 'TORVA767'}: the FT-767GX program is not built\n", \
                run.stderr()
            assert not any("has been copied" in line for line in lines), lines
            assert run.files() == [], run.files()


def ft980(install, bin_dir, work):
    """The FT-980 into a new A:\\TORVA; the script written there starts the program."""
    with Run(install, work, "ft980") as run:
        run.confirm("Enter", *ft980_keys())
        lines = run.wait_exit(0)
        check_installed(run, bin_dir, "TORVA", "TORVA980")
        check_report(lines, "TORVA980", "A:\\TORVA", "\\TORVA", run.drive.resolve() / "TORVA")
        assert sorted(run.files()) == ["TORVA", "TORVA/TORVA.BAT", "TORVA/TORVA980", "TORVA/torva"]
        started = Tmux(run.work)
        try:
            started.start(f"env TORVA_COM1=/nonexistent {shlex.quote(str(run.drive / 'TORVA/torva'))}")
            started.wait_text("Version 0.95")
        finally:
            started.kill()


def bad_name(install, _bin_dir, work):
    """TORVA without a backslash: the message stays on row 24, the prompt below it in reverse
    video; after a key the form again with the name kept; nothing written."""
    with Run(install, work, "bad-name") as run:
        run.type_dir("TORVA")
        run.confirm("Enter", "Enter", "Enter")
        lines = run.t.wait_row(PROMPT_ROW, PROMPT)
        assert lines[MESSAGE_ROW - 1] == BAD_NAME, lines[MESSAGE_ROW - 1]
        assert PROMPT_REVERSE in run.t.capture(colours=True)[PROMPT_ROW - 1]
        run.t.send("x")
        lines = run.t.wait_row(PROMPT_ROW, "")
        assert lines[10] == "Destination Directory: TORVA", lines[10]
        assert lines[MESSAGE_ROW - 1] == "" and lines[QUESTION_ROW - 1] == "", lines
        run.t.send("Escape", "Escape")
        run.wait_exit(0)
        assert run.files() == [], run.files()


def refusals(install, _bin_dir, work):
    """A drive without TORVA_DRIVE_<letter> and a .. above the drive are refused like a bad name;
    nothing is written anywhere."""
    with Run(install, work, "refusals") as run:
        run.t.send("b")
        run.confirm("Enter", "Enter", "Enter", "Enter")
        message = "ERROR : No directory for drive b: (set TORVA_DRIVE_B)"
        lines = run.t.wait_row(PROMPT_ROW, PROMPT)
        assert lines[MESSAGE_ROW - 1].strip() == message, lines[MESSAGE_ROW - 1]
        run.t.send("x")
        run.t.wait_row(PROMPT_ROW, "")
        run.t.send("a")
        run.type_dir("\\..\\TORVA")
        run.confirm("Enter", "Enter", "Enter")
        lines = run.t.wait_row(PROMPT_ROW, PROMPT)
        assert lines[MESSAGE_ROW - 1] == BAD_NAME, lines[MESSAGE_ROW - 1]
        run.t.send("x")
        run.t.wait_row(PROMPT_ROW, "")
        run.t.send("Escape", "Escape")
        run.wait_exit(0)
        assert run.files() == [], run.files()
        assert not (run.work / "TORVA").exists(), "nothing above the drive"


def extension(install, bin_dir, work):
    """\\TORVA.DIR installs into A:\\TORVA; CD shows the field as typed."""
    with Run(install, work, "extension") as run:
        run.type_dir("\\TORVA.DIR")
        run.confirm(*ft980_keys())
        lines = run.wait_exit(0)
        check_installed(run, bin_dir, "TORVA", "TORVA980")
        check_report(lines, "TORVA980", "A:\\TORVA", "\\TORVA.DIR", run.drive.resolve() / "TORVA")
        assert not (run.drive / "TORVA.DIR").exists()


def not_correct(install, _bin_dir, work):
    """No at "Is this correct?": the form again with the values as entered."""
    with Run(install, work, "not-correct") as run:
        run.type_dir("\\HAM")
        run.t.send(*ft980_keys())
        run.t.wait_row(QUESTION_ROW, "      Is this correct? No")
        run.t.send("Enter")
        lines = run.t.wait_row(QUESTION_ROW, "")
        assert lines[9:13] == ["    Destination Drive: A:", "Destination Directory: \\HAM",
                               "        Primary Radio: FT-980", "     Primary COM port: COM1"], \
            lines[9:13]
        run.t.send("Escape", "Escape")
        run.wait_exit(0)
        assert run.files() == [], run.files()


def existing(install, bin_dir, work):
    """An existing A:\\TORVA: Yes (another directory) goes back to the form, No installs into it
    and keeps what else is there."""
    with Run(install, work, "existing") as run:
        (run.drive / "TORVA").mkdir()
        (run.drive / "TORVA" / "NOTES.TXT").write_text("mine")
        run.confirm("Enter", *ft980_keys())
        lines = run.t.wait_row(QUESTION_ROW + 1,
                               "Do you want to install TORVA in another directory? Yes")
        assert lines[QUESTION_ROW - 1] == "The directory 'A:\\TORVA' already exists.", lines
        run.t.send("Enter")
        lines = run.t.wait_row(QUESTION_ROW, "")
        assert lines[11] == "        Primary Radio: FT-980", lines[11]
        assert run.files() == ["TORVA", "TORVA/NOTES.TXT"], run.files()
        run.t.send("Enter", "Enter", "Enter", "Enter")
        run.t.wait_row(QUESTION_ROW, "      Is this correct? Yes")  # kept from the last round
        run.t.send("Enter")
        run.t.wait_row(QUESTION_ROW + 1, "Do you want to install TORVA in another directory? Yes")
        run.t.send("Left", "Enter")
        lines = run.wait_exit(0)
        check_installed(run, bin_dir, "TORVA", "TORVA980")
        check_report(lines, "TORVA980", "A:\\TORVA", "\\TORVA", run.drive.resolve() / "TORVA")
        assert (run.drive / "TORVA" / "NOTES.TXT").read_text() == "mine"


def double_esc(install, _bin_dir, work):
    """Esc Esc in the form: the screen cleared, status 0, nothing written."""
    with Run(install, work, "double-esc") as run:
        run.t.send("Escape", "Escape")
        lines = run.wait_exit(0)
        assert not any("Destination" in line for line in lines), lines
        assert run.files() == [] and run.stderr() == ""


def shell_characters(install, bin_dir, work):
    """\\X;touch PWNED is a directory name and nothing else: no command runs."""
    with Run(install, work, "shell") as run:
        run.type_dir("\\X;touch PWNED")
        run.confirm(*ft980_keys())
        lines = run.wait_exit(0)
        check_installed(run, bin_dir, "X;touch", "TORVA980")
        check_report(lines, "TORVA980", "A:\\X;touch", "\\X;touch PWNED",
                     run.drive.resolve() / "X;touch")
        found = [str(p) for p in Path(work).rglob("PWNED*")] + \
            [str(p) for p in Path.cwd().glob("PWNED*")]
        assert found == [], found


def terminated(install, _bin_dir, work):
    """SIGTERM in the form: the terminal given back, nothing written."""
    with Run(install, work, "sigterm") as run:
        os.kill(int(run.pid.read_text()), signal.SIGTERM)
        run.wait_exit(128 + signal.SIGTERM)
        state = run.t.display("#{alternate_on} #{cursor_flag}")
        assert state == "0 1", f"alternate screen and cursor flag: {state}"
        assert run.files() == []


def too_small(install, bin_dir, work):
    """Started at 70x20: a line says so until the terminal is large enough; then the form, which
    installs as usual."""
    with Run(install, work, "too-small", size=(70, 20)) as run:
        run.t.wait_row(1, TOO_SMALL.format(70, 20), mask_clock=False)
        run.t.send("Escape", "Escape")  # typed blind: dropped
        run.t.resize(80, 25)
        run.t.wait_row(*FORM_LAST_ROW)
        run.confirm(*(["Enter"] + ft980_keys()))
        run.wait_exit(0)
        check_installed(run, bin_dir, "TORVA", "TORVA980")


def resized(install, bin_dir, work):
    """A directory half typed, the terminal made smaller and large again: the form comes back as
    it was, the keys typed meanwhile dropped, and the rest typed installs there."""
    with Run(install, work, "resized") as run:
        run.type_dir("\\TOR")
        run.t.wait_for(lambda lines: "\\TOR" in "".join(lines), what="\\TOR typed",
                       mask_clock=False)
        before = run.t.capture(colours=True)
        run.t.resize(60, 20)
        run.t.wait_row(1, TOO_SMALL.format(60, 20), mask_clock=False)
        run.t.send_text("XX")  # typed blind: dropped
        run.t.resize(80, 25)
        run.t.wait_for(lambda _: run.t.capture(colours=True) == before, what="the form as before",
                       mask_clock=False)
        run.t.send_text("VA2")
        run.confirm(*ft980_keys())
        run.wait_exit(0)
        check_installed(run, bin_dir, "TORVA2", "TORVA980")


def hung_up(install, _bin_dir, work):
    """The terminal closed in the form: install ends, nothing written."""
    with Run(install, work, "sighup") as run:
        pid = int(run.pid.read_text())
        run.t.kill()
        deadline = time.monotonic() + 10
        while os.path.exists(f"/proc/{pid}"):
            assert time.monotonic() < deadline, "install did not end"
            time.sleep(0.05)
        assert run.files() == [], run.files()


CASES = [defaults, ft980, bad_name, refusals, extension, not_correct, existing, double_esc,
         shell_characters, terminated, too_small, resized, hung_up]


def run_all(install):
    bin_dir = install.parent
    if not (bin_dir / "TORVA980").exists():
        raise AssertionError(f"no TORVA980 beside {install}")
    with tempfile.TemporaryDirectory(prefix="torva-e2e-") as work:
        for case in CASES:
            try:
                case(install, bin_dir, work)
            except AssertionError as e:
                raise AssertionError(f"{case.__name__}: {e}") from e


if __name__ == "__main__":
    sys.exit(script_main(sys.argv, __doc__, run_all, "installer end-to-end test passed"))
