#!/usr/bin/env python3
"""Finds includes that go up or sideways between the folders of src/.

The folders form layers, so that no two of them reach each other: a folder
may include only folders in a lower layer. Every other include between
folders is reported with its file and line, and the exit status is 1.
The layers are the ones the README's Layout section explains.

usage: check_layers.py SRC
"""

import pathlib
import re
import sys

# Bottom to top; the folders of one layer do not include each other.
LAYERS = [
    ["core", "online", "video"],
    ["sound", "sprites", "desktop"],
    ["projectiles"],
    ["enemies"],
    ["player"],
    ["stages"],
    ["display"],
    ["game"],
    ["frontend"],
]
LAYER_OF = {folder: height for height, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'\s*#\s*include\s*"([a-z_]+)/[^"]+"')


def wrong_includes(src):
    """(file, line, folder, included folder) of each include that is not
    downward. A folder missing from LAYERS is reported on its every include
    of another folder, and every include of it, so a new folder is placed."""
    src = pathlib.Path(src)
    found = []
    for path in sorted(src.glob("*/**/*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        folder = path.relative_to(src).parts[0]
        for number, text in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(text)
            if not match or match.group(1) == folder:
                continue
            target = match.group(1)
            if folder in LAYER_OF and target in LAYER_OF and LAYER_OF[target] < LAYER_OF[folder]:
                continue
            found.append((path.relative_to(src), number, folder, target))
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    found = wrong_includes(sys.argv[1])
    for path, number, folder, target in found:
        print(f"{path}:{number}: {folder} includes {target}, which is not below it")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
