#!/usr/bin/env python3
"""Checks every #include "folder/..." line of the sources against the layers that
docs/ARCHITECTURE.md draws: a folder includes only itself and the folders of the layers below
it, and a model never another model.

    include_layers.py SOURCE_DIR
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+(?:/[^"/]+)?)/[^"]*"', re.MULTILINE)
SOURCE_SUFFIXES = {".cpp", ".h"}


def read_layers(architecture):
    """The layer list between the markers: one line a layer, bottom first, folders by blanks."""
    text = architecture.read_text()
    match = re.search(r"<!-- layers -->\n```\n(.*?)```", text, re.DOTALL)
    if not match:
        raise SystemExit(f"{architecture}: no layer list (<!-- layers --> and a code block)")
    layers = {}
    for level, line in enumerate(match.group(1).splitlines()):
        for folder in line.split("#")[0].split():
            layers[folder] = level
    return layers


def folder_of(path, layers):
    """The layer folder a source file or an include path belongs to: models/<name> counts as
    the model layer, models/<name>/program as the programs layer."""
    parts = Path(path).parts
    if parts[0] == "models" and len(parts) > 2 and parts[2] == "program":
        return "programs", "/".join(parts[:2])
    if parts[0] == "models" and len(parts) > 1:
        return "models", "/".join(parts[:2])
    return (parts[0], parts[0]) if parts[0] in layers else (None, None)


def check(source_dir):
    layers = read_layers(source_dir / "docs" / "ARCHITECTURE.md")
    faults = []
    for path in sorted(source_dir.rglob("*")):
        rel = path.relative_to(source_dir)
        if path.suffix not in SOURCE_SUFFIXES or rel.parts[0].startswith("build"):
            continue
        layer, owner = folder_of(rel, layers)
        if layer is None:
            continue
        for included in INCLUDE.findall(path.read_text(errors="replace")):
            target, target_owner = folder_of(included + "/x", layers)
            if target is None:
                faults.append(f"{rel}: includes {included}/, which is in no layer")
            elif layers[target] > layers[layer] or (
                    layers[target] == layers[layer] and target_owner != owner):
                faults.append(f"{rel}: {owner} includes {target_owner}, not below it")
    return faults


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    faults = check(Path(argv[1]).resolve())
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
