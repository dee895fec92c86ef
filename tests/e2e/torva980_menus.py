#!/usr/bin/env python3
"""TORVA980's menu bar and a not-implemented item in a real terminal (offline).

    torva980_menus.py PATH/TO/TORVA980
"""

import sys

from torva980_session import App, script

TITLES = {"Radio": "[RADIO]", "Log": "[LOG]", "ExMem": "[EXMEM]", "Frames": "[FRAMES]",
          "Other": "[OTHER]"}


def wait_highlight(app, item):
    app.tmux.wait_for(lambda _: app.highlighted() == item, 5, f"{item!r} highlighted")


def opened(app, item):
    """Waits for the item's pull-down, checks it is the only one, and closes it again."""
    lines = app.wait_text(TITLES[item])
    others = [t for i, t in TITLES.items() if i != item and any(t in line for line in lines)]
    assert not others, f"{others} open with {item}"
    app.send("Escape")
    app.wait_gone(TITLES[item])


def menu_bar(app):
    app.wait_ready()
    wait_highlight(app, "Radio")
    # Left and Right wrap around; nothing opens.
    app.send("Left")
    wait_highlight(app, "Other")
    app.send("Right")
    wait_highlight(app, "Radio")
    app.send("Right", "Right", "Right", "Right", "Right")
    wait_highlight(app, "Radio")
    # Letters move the highlight without opening; Enter opens the highlighted menu.
    for key, item in (("f", "Frames"), ("l", "Log"), ("E", "ExMem"), ("o", "Other"),
                      ("r", "Radio")):
        app.send(key)
        wait_highlight(app, item)
        assert not any(t in line for line in app.screen() for t in TITLES.values()), key
    app.send("f", "Enter")
    opened(app, "Frames")
    # Function keys, digits and other letters change nothing; Alt plus a letter opens at once.
    before = app.colour_rows()
    app.send("F1", "7", "x", "Up", "M-x")
    app.send("r")
    wait_highlight(app, "Radio")
    app.send("f")
    wait_highlight(app, "Frames")
    assert app.colour_rows() == before, "a key that means nothing changed the screen"
    for key, item in (("M-r", "Radio"), ("M-l", "Log"), ("M-e", "ExMem"), ("M-f", "Frames"),
                      ("M-o", "Other")):
        app.send(key)
        opened(app, item)
        wait_highlight(app, item)


def not_implemented(app):
    app.send("M-o")
    app.wait_text("[OTHER]")
    app.send("i")  # highlights "Information"
    app.tmux.wait_for(lambda _: app.highlighted(3) == "Information", 5, "Information")
    before = app.colour_rows()
    app.send("Enter")
    lines = app.wait_text("This command is not implemented.")
    assert lines[12].index("This command is not implemented.") == 24, lines[12]
    assert lines[14].index("Press a key to continue.") == 28, lines[14]
    app.send("x")
    app.wait_gone("This command is not implemented.")
    assert app.colour_rows() == before, "the screen under the box was not restored"
    app.send("Escape")
    app.wait_gone("[OTHER]")


def main(program, _sim_path, work):
    app = App(work).start(program, "/nonexistent")
    try:
        menu_bar(app)
        not_implemented(app)
    finally:
        app.stop()


if __name__ == "__main__":
    sys.exit(script(main, __doc__))
