#!/usr/bin/env python3
"""TORVA980's files in a real terminal, in the program's working directory: SnapShot save and
load, "Write Log Entry" appending to SESSION.LOG, and a manual ExMem scan through entries loaded
from an ExMem file, checked against radiosim's block log; and a SnapShot with short comments,
whose frame rows stay whole.

    torva980_files.py PATH/TO/TORVA980
"""

import re
import sys
from pathlib import Path

from torva980_session import App, Radiosim, exchange, script

DATA = Path(__file__).resolve().parent.parent / "models" / "ft980" / "data"
START_UP = exchange("00 00 00 00 00")
TAG = "TORVA980/v0.95"
EM_ROW = 21
RECORD_SIZE = 230  # a log record with a three-letter mode name
DIALOG_HINT = "VALID DOS FILENAMES ONLY, PLEASE!"

# The simulated radio: VFO mode on the ham VFO, and the ten channels the frames show.
CHANNELS = [("01.850.00", 0), ("03.750.00", 0), ("07.050.00", 0), ("10.120.00", 3),
            ("14.200.00", 1), ("18.100.00", 1), ("21.300.00", 1), ("24.950.00", 1),
            ("28.500.00", 1), ("29.600.00", 7)]
MODES = ["LSB", "USB", "CWW", "CWN", "AMW", "AMN", "FSK", "FM"]
SIM_START = ["--mode", "vfo", "--band", "ham", "--channel", "0", "--ham-freq", "14.200.00",
             "--gen-freq", "05.000.00", "--vfo-mode", "USB", "--clarifier", "off"] + \
    [a for k, (f, m) in enumerate(CHANNELS) for a in ("--mem", f"{k}={f}/{MODES[m]}")]

# The ExMem list the scan runs through: entries 0, 3 and 7 used, entry 9 a link to entry 3.
GREETING = "Extended memories give you 100-channel ability"
EXMEMS = {0: ("07.310.00", 4, GREETING), 3: ("14.230.00", 1, "SSTV"),
          7: ("21.074.00", 6, "RTTY"), 9: ("28.500.00", 7, "^3 back to the SSTV entry")}
EMPTY = ("01.000.00", 0, "~")


def row(freq, mode, comment):
    return f"{freq},{mode},'{comment:<55}'\r\n".encode()


def exmem_file():
    header = f"{'ExMems':>8} {TAG:>15}\r\n".encode() + b"\x1a"
    return header + b"".join(row(*EXMEMS.get(k, EMPTY)) for k in range(100))


def bcd(freq):
    """The four parameter bytes of a frequency MM.KKK.HH, as the log shows them."""
    digits = "0" + freq.replace(".", "")
    return " ".join(digits[i:i + 2] for i in range(0, 8, 2))


def tune(freq, mode):
    """What tuning a frequency and mode in VFO operation sends: the frequency, then the mode,
    whose block has no parameter but the mode's."""
    params = bcd(freq)
    return exchange(f"08 {params}") + exchange(f"0A {16 + mode:02X} 00 00 00")


def leave_menus(app, *titles):
    for title in titles:
        app.send("Escape")
        app.wait_gone(title)


def file_command(app, menu, item, title, label):
    """Runs a Load or Save item of a file pull-down and accepts the name its dialog offers.
    Returns once the pull-down is back, that is after the command ended."""
    app.choose(menu, item)
    lines = app.wait_text(DIALOG_HINT)
    assert label in lines[14], lines[14]
    assert lines[14][1:5] == item[:4], lines[14]
    app.send("Enter")
    app.tmux.wait_for(lambda lines: not any(DIALOG_HINT in line for line in lines) and
                      any(title in line for line in lines), 5, f"{title} after {item!r}")


def snapshot_save_load(app, work):
    """Saves RADIO.SNP from the Other menu, then loads it back: the screen stays exactly as it
    was. Returns the saved bytes."""
    app.open_menu("Other")
    app.choose("Other", "SnapShot File Access")
    app.wait_text("[SnapShot]")
    file_command(app, "SnapShot", "Save a SnapShot Image", "[SnapShot]",
                 "SnapShot File RADIO.SNP   ")
    saved = (work / "RADIO.SNP").read_bytes()
    app.highlight("SnapShot", "Load a SnapShot Image")
    before = app.colour_rows()
    file_command(app, "SnapShot", "Load a SnapShot Image", "[SnapShot]",
                 "SnapShot File RADIO.SNP   ")
    app.tmux.wait_for(lambda _: app.colour_rows() == before, 5, "the screen as before the load")
    leave_menus(app, "[SnapShot]", "[OTHER]")
    return saved


def write_log_entry(app, work, records):
    """"Write Log Entry" from the open Log pull-down; returns the records now in SESSION.LOG."""
    app.choose("Log", "Write Log Entry")
    path = work / "SESSION.LOG"
    size = records * RECORD_SIZE
    try:
        app.tmux.wait_for(lambda _: path.exists() and path.stat().st_size == size, 5)
    except AssertionError:
        got = path.stat().st_size if path.exists() else "no file"
        raise AssertionError(f"SESSION.LOG: {got} bytes, want {size}") from None
    # The pull-down comes back with the item chosen.
    app.tmux.wait_for(lambda _: "Write Log Entry" in app.highlighted(6), 5, "the Log pull-down")
    data = path.read_bytes()
    return [data[i:i + RECORD_SIZE] for i in range(0, len(data), RECORD_SIZE)]


def check_record(record, first_line):
    lines = record.split(b"\r\n")
    assert len(lines) == 5 and lines[3:] == [b"", b""], lines  # four lines, the last empty
    assert re.fullmatch(first_line, lines[0].decode()), lines[0]
    assert len(lines[1]) == 73 and len(lines[2]) == 73, lines[1:3]
    assert lines[1].startswith(b"QSL to: "), lines[1]


def offline(program, _sim_path, work):
    app = App(work).start(program, "/nonexistent")
    try:
        app.wait_ready_skipping_title()
        saved = snapshot_save_load(app, work)
        assert saved == (DATA / "RADIO.SNP").read_bytes(), saved
        # The QuickLog's entry as it starts: no date yet, the built-in station and reports.
        app.open_menu("Log")
        first = re.escape("00/00/00 14.310.00  LSB  1 kW  17:27 17:36 Vard/Yaesu USA  "
                          "5-9-9 5-9-9  None")
        for count in (1, 2):
            records = write_log_entry(app, work, count)
            check_record(records[-1], first)
        assert records[0] == records[1], "the same entry written twice differs"
    finally:
        app.stop()


def online(program, sim_path, work):
    sim = Radiosim(sim_path, work, *SIM_START)
    app = App(work).start(program, sim.device)
    try:
        app.wait_ready_skipping_title()
        lines = app.wait_text("HAM  14.200.00 USB")
        clarifier = lines[7][27:36]
        saved = snapshot_save_load(app, work)
        want = (f"SnapShot  {TAG}\r\n".encode() + b"\x1a" +
                row("05.000.00", 1, "") + row("14.200.00", 1, "") + row(*CHANNELS[0], "") +
                b"".join(row(f, m, "") for f, m in CHANNELS) +
                # tune step, clarifier, then: clarifier off, split slot VFO (20), band
                # indicator H (1), channel 0, step target VFO, reserved
                f"01.000.00\r\n {clarifier}\r\n0,20,1,0,0,0".encode())
        assert saved == want, saved
        # The load reads the radio's status and finds nothing to change.
        sent = START_UP + exchange("01 00 00 00 00")
        assert sim.wait_blocks(len(sent)) == sent, sim.blocks()

        # The log entry takes the radio's frequency and mode and the clock's date and time.
        app.open_menu("Log")
        app.choose("Log", "Update Log Entry")
        app.wait_text("14.200.00 USB")
        records = write_log_entry(app, work, 1)
        check_record(records[0], r"\d\d/\d\d/\d\d 14\.200\.00  USB  1 kW  (\d\d:\d\d) \1 "
                     r"Vard/Yaesu USA  5-9-9 5-9-9  None")
        leave_menus(app, "[LOG]")

        (work / "EXMEMS.EM").write_bytes(exmem_file())
        exmem_scan(app, sim, sent)
    finally:
        app.stop()
        sim.stop()


def wait_entry(app, index):
    freq, mode, _ = EXMEMS[index]
    text = f"EM {index:02d}  {freq} {MODES[mode]}"
    return app.tmux.wait_for(lambda lines: lines[EM_ROW - 1][1:1 + len(text)] == text, 5,
                             f"ExMem entry {index}")


def exmem_scan(app, sim, sent):
    app.open_menu("ExMem")
    app.choose("ExMem", "File Access")
    app.wait_text("[ExMem File]")
    file_command(app, "ExMem File", "Load ExMem File", "[ExMem File]", "ExMem File EXMEMS.EM   ")
    leave_menus(app, "[ExMem File]")
    wait_entry(app, 0)
    assert sim.blocks() == sent, "the file load talked to the radio"

    app.choose("ExMem", "ManualScan ExMems")
    app.wait_text("ManualScan Exmems")
    # VFO operation first, then the current entry.
    sent += exchange("0A 1F 00 00 00") + tune(*EXMEMS[0][:2])
    assert sim.wait_blocks(len(sent)) == sent, sim.blocks()
    # Down scans up the list and wraps; the link entry is tuned, the next step follows it.
    for key, index in (("Down", 3), ("Down", 7), ("Down", 9), ("Down", 3), ("Up", 0),
                       ("Up", 9), ("Up", 3)):
        count = len(sent)
        app.send_step(key, lambda: len(sim.blocks()) > count, f"{key} to entry {index}")
        wait_entry(app, index)
        sent += tune(*EXMEMS[index][:2])
        assert sim.wait_blocks(len(sent)) == sent, sim.blocks()
    # Esc: back to the frequency and mode the radio displayed before the scan.
    app.send("Escape")
    app.wait_gone("ManualScan Exmems")
    sent += tune("14.200.00", 1)
    assert sim.wait_blocks(len(sent)) == sent, sim.blocks()
    app.wait_text("RX 14.200.00 USB")
    leave_menus(app, "[EXMEM]")
    assert sim.blocks() == sent, sim.blocks()


# A SnapShot as an editor that strips trailing blanks leaves it, with LF line ends: comments
# short of their 55 characters, one with quotes inside and one with a backspace byte, which the
# load makes a blank.
SHORT_ROWS = ([("03.015.56", 4, "gen 'vfo' row"), ("07.214.56", 4, "ham"), ("14.000.00", 4, "")] +
              [(f"{10 + n}.000.00", 4, "bs\b here" if n == 3 else f"chan {n}")
               for n in range(10)])


def short_comments(program, _sim_path, work):
    """Loads the short SnapShot: every frame row keeps its frame and shows its comment in
    place, the backspace byte as a blank."""
    (work / "RADIO.SNP").write_bytes(
        f"SnapShot  {TAG}\n".encode() +
        b"".join(f"{f},{m},'{c}'\n".encode() for f, m, c in SHORT_ROWS) +
        b"01.000.00\n 07.214.56\n0,0,0,4,0,0\n")
    app = App(work).start(program, "/nonexistent")
    try:
        app.wait_ready_skipping_title()
        app.open_menu("Frames")
        app.choose("Frames", "Memory Channel Frame")
        app.wait_text("CH  9")
        leave_menus(app, "[FRAMES]")
        app.open_menu("Other")
        app.choose("Other", "SnapShot File Access")
        app.wait_text("[SnapShot]")
        file_command(app, "SnapShot", "Load a SnapShot Image", "[SnapShot]",
                     "SnapShot File RADIO.SNP   ")
        leave_menus(app, "[SnapShot]", "[OTHER]")
        lines = app.wait_text("chan 9")
        frame_rows = [3, 4, 5] + list(range(10, 20))
        for row, (freq, _, comment) in zip(frame_rows, SHORT_ROWS):
            line = lines[row - 1]
            shown = line[23:78]
            want = (80, freq, f"{comment.replace(chr(8), ' '):<55}", "\u2502")
            assert (len(line), line[8:17], shown, line[79]) == want, (row, line)
    finally:
        app.stop()


def main(program, sim_path, work):
    for case in (offline, online, short_comments):
        (work / case.__name__).mkdir()
        case(program, sim_path, work / case.__name__)


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
