#!/usr/bin/env python3
"""Checks the table of docs/FAULTS.md against the tests ctest lists: every test named in the
Test column (in backticks) exists, and every row names one unless its fault does not apply.

    faults_doc.py CTEST BUILD_DIR FAULTS_MD
"""

import re
import subprocess
import sys
from pathlib import Path

LISTED = re.compile(r"^\s*Test\s+#\d+: (\S+)$", re.MULTILINE)
NAMED = re.compile(r"`([^`]+)`")
NOT_APPLYING = "does not apply"


def listed_tests(ctest, build_dir):
    out = subprocess.run([ctest, "--test-dir", build_dir, "-N"], check=True,
                         capture_output=True, text=True).stdout
    return set(LISTED.findall(out))


def table_rows(text):
    """The body rows of the document's table, as lists of cells."""
    rows = [line for line in text.splitlines() if line.startswith("|")]
    return [[cell.strip() for cell in row.strip("|").split(" | ")] for row in rows[2:]]


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    tests = listed_tests(argv[1], argv[2])
    rows = table_rows(Path(argv[3]).read_text())
    wrong = []
    for cells in rows:
        fault, program, result, named = cells[0], cells[1], cells[2], cells[-1]
        names = NAMED.findall(named)
        if not names and not result.startswith(NOT_APPLYING):
            wrong.append(f"{fault}, {program}: no test named")
        wrong += [f"{fault}, {program}: {name} is not a test" for name in names
                  if name not in tests]
    if not rows:
        wrong.append("no table")
    for line in wrong:
        print(line, file=sys.stderr)
    if wrong:
        return 1
    print(f"{len(rows)} rows, every test named exists")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
