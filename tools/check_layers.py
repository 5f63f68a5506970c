#!/usr/bin/env python3
"""Finds includes that go up or sideways between the folders of src/, and
loops of includes inside a folder.

The folders form layers, so that no two of them reach each other: a folder
may include only folders in a lower layer. Every other include between
folders is reported with its file and line. Inside a folder the files form
layers too: a file and its own header are one unit, and no unit may reach
itself through the others' includes; each such loop is reported with the
units along it. Either finding makes the exit status 1. The layers are the
ones the README's Layout section explains.

An include is taken for what it names, however it is written: "folder/x.h"
and <folder/x.h> from src/, "x.h" and "../folder/x.h" from the including
file's own folder when that is where the file lies. An angle include whose
first part is no folder of src/ is the system's or a library's; a quoted
one is always the game's, so a folder not made yet is caught too.

usage: check_layers.py SRC
"""

import os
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
    ["replay"],
    ["game"],
    ["frontend"],
]
LAYER_OF = {folder: height for height, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def sources(src):
    return [path for path in sorted(src.glob("*/**/*")) if path.suffix in (".cpp", ".h")]


def included_paths(src, path):
    """(line, path relative to src) of each include of the game's own files
    in `path`; the path is normalised, but the file need not exist."""
    folders = {child.name for child in src.iterdir() if child.is_dir()} | set(LAYER_OF)
    here = path.parent.relative_to(src)
    for number, text in enumerate(path.read_text().splitlines(), 1):
        match = INCLUDE.match(text)
        if not match:
            continue
        quoted, angled = match.groups()
        name = quoted or angled
        if quoted and (name.startswith(".") or (src / here / name).exists()):
            name = os.path.normpath(here / name)
        parts = pathlib.PurePath(name).parts
        if name.startswith("..") or len(parts) < 2 or (angled and parts[0] not in folders):
            continue
        yield number, pathlib.PurePath(name)


def wrong_includes(src):
    """(file, line, folder, included folder) of each include that is not
    downward. A folder missing from LAYERS is reported on its every include
    of another folder, and every include of it, so a new folder is placed."""
    src = pathlib.Path(src)
    found = []
    for path in sources(src):
        folder = path.relative_to(src).parts[0]
        for number, name in included_paths(src, path):
            target = name.parts[0]
            if target == folder:
                continue
            if folder in LAYER_OF and target in LAYER_OF and LAYER_OF[target] < LAYER_OF[folder]:
                continue
            found.append((path.relative_to(src), number, folder, target))
    return found


def unit_of(path):
    """A file and its own header are one unit: the path without its suffix."""
    return str(path.with_suffix(""))


def folder_loops(src):
    """Each set of units of one folder that reach each other through their
    includes, with one loop among them: the units along it, the first again
    at its end. Breaking that loop may leave another in the set."""
    src = pathlib.Path(src)
    edges = {}
    for path in sources(src):
        relative = path.relative_to(src)
        unit = unit_of(relative)
        targets = edges.setdefault(unit, set())
        for _, name in included_paths(src, path):
            if name.parts[0] == relative.parts[0] and unit_of(name) != unit:
                targets.add(unit_of(name))
    return [(group, shortest_loop(edges, group)) for group in strongly_connected(edges) if len(group) > 1]


def strongly_connected(edges):
    """The sets of units that reach each other (Tarjan's), in a fixed order."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for target in sorted(edges.get(unit, ())):
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            groups.append(sorted(group))

    for unit in sorted(edges):
        if unit not in index:
            visit(unit)
    return sorted(groups)


def shortest_loop(edges, group):
    """The shortest way from the group's first unit back to itself."""
    start = group[0]
    came_from = {}
    frontier = [start]
    while frontier:
        following = []
        for unit in frontier:
            for target in sorted(edges.get(unit, ())):
                if target not in group or target in came_from:
                    continue
                came_from[target] = unit
                if target == start:
                    loop = [start]
                    while loop[-1] != start or len(loop) == 1:
                        loop.append(came_from[loop[-1]])
                    return loop[::-1]
                following.append(target)
        frontier = following
    return [start, start]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    found = wrong_includes(sys.argv[1])
    for path, number, folder, target in found:
        print(f"{path}:{number}: {folder} includes {target}, which is not below it")
    loops = folder_loops(sys.argv[1])
    for group, loop in loops:
        print(f"{pathlib.PurePath(loop[0]).parent}: {', '.join(group)} include each other, as in {' -> '.join(loop)}")
    return 1 if found or loops else 0


if __name__ == "__main__":
    sys.exit(main())
