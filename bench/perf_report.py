#!/usr/bin/env python3
"""The performance report of the five radio programs against their paced simulators, beside
Hamlib's rigctl on the same simulators: each action's time against the time the line needs
(the wire time at 4800 baud, 8N2, of the blocks and answers the simulator logged and sent, plus
the pauses the radio's protocol prescribes), and per program the cost of a key, the bytes of a
key and of a repaint, the first frame offline and the peak memory. Prints the tables in Markdown.

    bench/perf_report.py [--build DIR] [--radio NAME]...  [--no-rigctl] [--json FILE]

NAME is a simulator's model name (ft980, ft747, ft757, ft757ii, ft767). What is missing is left
out with a word: rigctl not installed, a Hamlib backend that does not talk to the simulator or
cannot do the action. Not part of the test command; takes about ten minutes.
"""

import argparse
import json
import socket
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "report"))

from program_actions import TITLE, NetClient, Operator, traffic_since  # noqa: E402
from program_run import ProgramRun, Radiosim  # noqa: E402
from radios import RADIOS  # noqa: E402
from report_tables import tables  # noqa: E402
from rigctl_run import Rigctl, rigctl_found  # noqa: E402

KEYS = 100
FRONT_PANEL_DIGITS = "1426200"
CHANNEL_DIGITS = "0702500"
NET_FREQ_HZ = 14271000
NET_REPEATS = 5  # the median of these sets is shown
HAMLIB_FREQ_HZ = 14250000
SET_MODE = "LSB"
# The program reads the radio again for its clients at most every 2 s or four times what the last
# read took (about 1 s on the slowest radio): a client line waits until that is over.
QUIET_FOR_REFRESH = 6.0
CACHE_WAIT = 1.0  # longer than Hamlib's own cache of a frequency read (500 ms)
LAST_BLOCK_WAIT = 0.2  # a block the program or rigctl has written, on its way to the radio


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def snapshot_of_defaults(radio, bin_dir, work):
    """RADIO.SNP saved by the program against the simulator in its start state."""
    sim = Radiosim(bin_dir / "radiosim", radio.sim, work / "prep.log", pace=False)
    run = ProgramRun(str(bin_dir / radio.program), sim.device, cwd=work)
    try:
        op = Operator(radio, run, sim)
        op.pass_title()
        op.settle()
        op.snapshot_save(work / "RADIO.SNP")
    finally:
        run.stop()
        sim.stop()


def net_action(op, client, line, sets=True):
    """One client line, once the program's own reads of the radio for its clients are over. A
    set's traffic is counted until its last block is through; a read's up to its answer (the
    read of the radio it may start for later questions comes after)."""
    op.run.settle(QUIET_FOR_REFRESH, lambda: op.sim.quiet(QUIET_FOR_REFRESH))
    before = op.sim.traffic()
    sent = time.monotonic()
    at, text = client.ask(line)
    if sets:
        op.run.drain(LAST_BLOCK_WAIT)
    return dict(traffic_since(op.radio, op.sim, before, (at - sent) * 1000), answer=text)


def program_figures(radio, bin_dir, work):
    snapshot_of_defaults(radio, bin_dir, work)
    sim = Radiosim(bin_dir / "radiosim", radio.sim, work / "sim.log", radio.state)
    port = free_port()
    run = ProgramRun(str(bin_dir / radio.program), sim.device, [f"/NET:{port}"], cwd=work)
    out = {}
    try:
        op = Operator(radio, run, sim)
        out["start_up"], out["title_ms"] = op.start_up()
        out["full_update"] = op.full_update()
        out["front_panel"] = op.front_panel(FRONT_PANEL_DIGITS)
        out["memory_channel"] = op.memory_channel(CHANNEL_DIGITS)
        out["key_cpu_us"], out["key_bytes"] = op.key_cost(KEYS)
        out["repaint_bytes"], out["repaint_cpu_ms"] = op.repaint()
        client = NetClient(port)
        sets = [net_action(op, client, f"F {NET_FREQ_HZ + 1000 * i}") for i in range(NET_REPEATS)]
        out["net_set_freq"] = sorted(sets, key=lambda s: s["ms"] / max(s["line_ms"], 1))[
            NET_REPEATS // 2]
        out["net_set_mode"] = net_action(op, client, f"M {SET_MODE} 0")
        out["net_read_freq"] = net_action(op, client, "f", sets=False)
        client.close()
        out["peak_rss_kib"] = run.peak_rss_kib()
    finally:
        run.stop()
        sim.stop()
    return out


def offline_first_frame(radio, bin_dir, work):
    """From the start to the title and the menu bar drawn, without a radio."""
    run = ProgramRun(str(bin_dir / radio.program), str(work / "no-such-device"), cwd=work)
    try:
        at = run.read_until(lambda s: s.contains(TITLE) and s.contains("Radio"), 10, "the title")
        return (at - run.started) * 1000
    finally:
        run.stop()


def rigctl_action(rig, sim, radio, line, answers=()):
    """One command (and the answers to its field prompts), with its traffic."""
    before = sim.traffic()
    ms, out, failed = rig.command(line) if not answers else rig.channel(line, answers)
    time.sleep(LAST_BLOCK_WAIT)
    result = traffic_since(radio, sim, before, ms)
    if failed:
        result["failed"] = out.splitlines()[-1] if out else "no answer"
    return result


def rigctl_figures(radio, bin_dir, work):
    sim = Radiosim(bin_dir / "radiosim", radio.sim, work / "rigctl.log", radio.state)
    before = sim.traffic()
    rig = Rigctl(radio.hamlib, sim.device)
    out = {}
    try:
        if rig.open_error is not None:
            return {"failed": rig.open_error}
        time.sleep(LAST_BLOCK_WAIT)
        out["open"] = traffic_since(radio, sim, before, rig.open_ms)
        time.sleep(CACHE_WAIT)
        out["get_freq"] = rigctl_action(rig, sim, radio, "f")
        out["set_freq"] = rigctl_action(rig, sim, radio, f"F {HAMLIB_FREQ_HZ}")
        out["set_mode"] = rigctl_action(rig, sim, radio, f"M {SET_MODE} 0")
        if rig.can_set_channel():
            out["set_channel"] = rigctl_action(
                rig, sim, radio, "H 1", {"Frequency": "7025000", "mode": "LSB", "width": "0"})
    finally:
        rig.close()
        sim.stop()
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build", type=Path)
    parser.add_argument("--radio", action="append", choices=[r.sim for r in RADIOS])
    parser.add_argument("--no-rigctl", action="store_true")
    parser.add_argument("--json", type=Path)
    args = parser.parse_args()
    bin_dir = args.build.resolve() / "bin"
    use_rigctl = not args.no_rigctl and rigctl_found()
    if not use_rigctl:
        print("rigctl left out" + ("" if args.no_rigctl else
                                   ": not installed (Debian package libhamlib-utils)"),
              file=sys.stderr)
    results = {}
    for radio in RADIOS:
        if args.radio and radio.sim not in args.radio:
            continue
        if not (bin_dir / radio.program).exists():
            print(f"{radio.program} not built: left out", file=sys.stderr)
            continue
        print(f"{radio.program} ...", file=sys.stderr)
        with tempfile.TemporaryDirectory(prefix="torva-perf-") as work:
            work = Path(work)
            entry = program_figures(radio, bin_dir, work)
            entry["offline_first_frame_ms"] = offline_first_frame(radio, bin_dir, work)
            if use_rigctl:
                entry["rigctl"] = rigctl_figures(radio, bin_dir, work)
        results[radio.sim] = entry
    if args.json:
        args.json.write_text(json.dumps(results, indent=1))
    print(tables(results, RADIOS))


if __name__ == "__main__":
    main()
