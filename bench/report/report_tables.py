"""The report's tables in Markdown, from the figures perf_report.py measured."""

# (the program's action, its key in the figures, the rigctl command beside it)
ACTIONS = [
    ("Start-up", "start_up", "open"),
    ("Front Panel change of a frequency", "front_panel", "set_freq"),
    ("One memory channel written", "memory_channel", "set_channel"),
    ('Full "Image -> Radio Update"', "full_update", None),
    ("/NET set frequency (`F`)", "net_set_freq", "set_freq"),
    ("/NET set mode (`M`)", "net_set_mode", "set_mode"),
    ("/NET read frequency (`f`)", "net_read_freq", "get_freq"),
]
RIGCTL_NAMES = {"open": "open", "set_freq": "`F`", "set_channel": "`H`", "set_mode": "`M`",
                "get_freq": "`f`"}


def ms(value):
    return f"{value:,.1f}" if value < 100 else f"{value:,.0f}"


def ratio(figure):
    return f"{figure['ms'] / figure['line_ms']:.3f}" if figure["line_ms"] > 0 else "—"


def traffic(figure):
    return f"{figure['blocks']} / {figure['answer_bytes']}"


def rigctl_cells(entry, key, program):
    """rigctl's command, its time, traffic and ratio to its line, and the program's time over
    rigctl's."""
    rig = entry.get("rigctl")
    if rig is None:
        return ["not run", "", "", "", ""]
    if "failed" in rig:
        return ["does not open: " + rig["failed"].replace("|", "/"), "", "", "", ""]
    figure = rig.get(key) if key else None
    if figure is None:
        return ["—", "", "", "", ""]
    name = RIGCTL_NAMES[key]
    if "failed" in figure:
        return [name, "fails: " + figure["failed"].replace("|", "/"), traffic(figure), "", ""]
    versus = program["ms"] / figure["ms"]
    versus = f"{versus:.2f}" if versus >= 0.01 else "< 0.01"
    return [name, ms(figure["ms"]), traffic(figure), ratio(figure), versus]


def markdown(header, rows):
    lines = ["| " + " | ".join(cells) + " |" for cells in [header] + rows]
    lines.insert(1, "|" + "---|" * len(header))
    return "\n".join(lines)


def measured(results, radios):
    """The radios in the report's order with their figures, those measured."""
    return [(radio, results[radio.sim]) for radio in radios if radio.sim in results]


def action_table(results, radios):
    header = ["Radio", "Action", "Program ms", "Line ms", "Program / line",
              "Blocks / answer bytes", "rigctl", "rigctl ms", "rigctl blocks / answer bytes",
              "rigctl / its line", "Program / rigctl"]
    rows = []
    for radio, entry in measured(results, radios):
        for label, key, rig_key in ACTIONS:
            figure = entry[key]
            rows.append([radio.name, label, ms(figure["ms"]), ms(figure["line_ms"]),
                         ratio(figure), traffic(figure)] + rigctl_cells(entry, rig_key, figure))
    return markdown(header, rows)


def program_table(results, radios):
    header = ["Program", "CPU per key", "Bytes per key", "Bytes per repaint", "CPU per repaint",
              "First frame offline", "Peak RSS"]
    rows = [[radio.program, f"{entry['key_cpu_us']:.0f} µs", f"{entry['key_bytes']:.0f}",
             f"{entry['repaint_bytes']:,}", f"{entry['repaint_cpu_ms']:.1f} ms",
             f"{entry['offline_first_frame_ms']:.1f} ms",
             f"{entry['peak_rss_kib'] / 1024:.1f} MiB"]
            for radio, entry in measured(results, radios)]
    return markdown(header, rows)


def tables(results, radios):
    return action_table(results, radios) + "\n\n" + program_table(results, radios) + "\n"
