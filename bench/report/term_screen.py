"""The screen a terminal shows for what the programs write to it (TERM=xterm-256color, UTF-8):
the cursor movements, erases, repeats and colours ncurses sends, enough to read texts back and
to tell which cells a write changed."""

import re

ROWS, COLS = 25, 80
HIGHLIGHT_BG = 47  # black on light grey, the highlight of menus and fields
CONTROL = re.compile(rb"\x1b\[([?>=]?)([0-9;]*)([@-~])|\x1b[()][0-9A-Za-z]|\x1b[=>78cDEHM]")


class TermScreen:
    """Cells of (character, background); feed() returns whether a cell outside `quiet` changed."""

    def __init__(self, quiet=()):
        self.cells = [[(" ", 0)] * COLS for _ in range(ROWS)]
        self.row = self.col = 0
        self.bg = 0
        self.last = " "
        self.saved = (0, 0)
        self.quiet = quiet  # (row, first col, last col), 0-based, inclusive: changes not counted
        self.changed = False
        self.pending = b""

    def feed(self, data):
        """Applies the bytes; True when a cell outside the quiet areas changed."""
        self.changed = False
        data = self.pending + data
        self.pending = b""
        i = 0
        while i < len(data):
            b = data[i]
            if b == 0x1B:
                m = CONTROL.match(data, i)
                if m is None:
                    if len(data) - i < 16:  # a sequence cut between two reads
                        self.pending = data[i:]
                        break
                    i += 1
                    continue
                if m.group(3) is not None:
                    self._csi(m.group(1), m.group(2).decode(), m.group(3).decode())
                elif m.group(0) == b"\x1b7":
                    self.saved = (self.row, self.col)
                elif m.group(0) == b"\x1b8":
                    self.row, self.col = self.saved
                i = m.end()
            elif b < 0x20:
                self._control(b)
                i += 1
            else:
                n = 1 if b < 0x80 else 2 if b < 0xE0 else 3 if b < 0xF0 else 4
                if i + n > len(data):
                    self.pending = data[i:]
                    break
                self._put(data[i:i + n].decode("utf-8", "replace"))
                i += n
        return self.changed

    def text(self, row):
        """Row `row` (1-based) as text."""
        return "".join(c for c, _ in self.cells[row - 1])

    def lines(self):
        return [self.text(r) for r in range(1, ROWS + 1)]

    def contains(self, text):
        return any(text in line for line in self.lines())

    def highlighted(self, row):
        """The text of row `row` (1-based) in the highlight colours."""
        return "".join(c for c, bg in self.cells[row - 1] if bg == HIGHLIGHT_BG).strip()

    def _set(self, row, col, cell):
        if self.cells[row][col] == cell:
            return
        self.cells[row][col] = cell
        if not any(row == r and first <= col <= last for r, first, last in self.quiet):
            self.changed = True

    def _put(self, ch):
        if self.col >= COLS:  # the pending wrap of the last column
            self.col = 0
            self._down()
        self._set(self.row, self.col, (ch, self.bg))
        self.last = ch
        self.col += 1

    def _down(self):
        if self.row < ROWS - 1:
            self.row += 1

    def _control(self, b):
        if b == 0x0D:
            self.col = 0
        elif b == 0x0A:
            self._down()
        elif b == 0x08:
            self.col = max(self.col - 1, 0)
        elif b == 0x09:
            self.col = min((self.col // 8 + 1) * 8, COLS - 1)

    def _erase(self, row, first, last):
        for col in range(first, last + 1):
            self._set(row, col, (" ", self.bg))

    def _csi(self, private, params, final):
        if private:
            return  # modes, cursor visibility, keypad
        values = [int(p) if p else 0 for p in params.split(";")] if params else []
        n = max(values[0] if values else 1, 1)
        if final in "Hf":
            self.row = min(max((values[0] if values else 1) - 1, 0), ROWS - 1)
            self.col = min(max((values[1] if len(values) > 1 else 1) - 1, 0), COLS - 1)
        elif final == "d":
            self.row = min(n - 1, ROWS - 1)
        elif final == "G":
            self.col = min(n - 1, COLS - 1)
        elif final == "A":
            self.row = max(self.row - n, 0)
        elif final == "B":
            self.row = min(self.row + n, ROWS - 1)
        elif final == "C":
            self.col = min(self.col + n, COLS - 1)
        elif final == "D":
            self.col = max(min(self.col, COLS - 1) - n, 0)
        elif final == "K":
            how = values[0] if values else 0
            col = min(self.col, COLS - 1)
            first, last = {0: (col, COLS - 1), 1: (0, col), 2: (0, COLS - 1)}[how]
            self._erase(self.row, first, last)
        elif final == "J":
            how = values[0] if values else 0
            rows = {0: range(self.row + 1, ROWS), 1: range(0, self.row), 2: range(ROWS)}[how]
            for row in rows:
                self._erase(row, 0, COLS - 1)
            if how == 0:
                self._erase(self.row, min(self.col, COLS - 1), COLS - 1)
            elif how == 1:
                self._erase(self.row, 0, min(self.col, COLS - 1))
        elif final == "X":
            self._erase(self.row, self.col, min(self.col + n, COLS) - 1)
        elif final == "b":
            for _ in range(n):
                self._put(self.last)
        elif final == "@":
            line = self.cells[self.row]
            for col in range(COLS - 1, self.col + n - 1, -1):
                self._set(self.row, col, line[col - n])
            self._erase(self.row, self.col, min(self.col + n, COLS) - 1)
        elif final == "P":
            line = self.cells[self.row]
            for col in range(self.col, COLS):
                self._set(self.row, col, line[col + n] if col + n < COLS else (" ", self.bg))
        elif final in "LM":
            self._lines(final, n)
        elif final == "m":
            self._sgr(values or [0])

    def _lines(self, final, n):
        rows = [list(r) for r in self.cells]
        blank = [(" ", self.bg)] * COLS
        if final == "L":
            rows = rows[:self.row] + [blank] * n + rows[self.row:]
            rows = rows[:ROWS]
        else:
            rows = rows[:self.row] + rows[self.row + n:] + [blank] * n
        for r in range(self.row, ROWS):
            for c in range(COLS):
                self._set(r, c, rows[r][c])

    def _sgr(self, values):
        i = 0
        while i < len(values):
            v = values[i]
            if v in (0, 49):
                self.bg = 0
            elif 40 <= v <= 47 or 100 <= v <= 107:
                self.bg = v
            elif v in (38, 48) and i + 1 < len(values):
                if v == 48 and values[i + 1] == 5 and i + 2 < len(values):
                    self.bg = 40 + values[i + 2] if values[i + 2] < 8 else 100 + values[i + 2] - 8
                i += 2 if values[i + 1] == 5 else 4
            i += 1
