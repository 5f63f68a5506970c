#!/usr/bin/env python3
"""The layer checker on small source trees: one include between two folders
each, reported unless it goes down, however it is written; and loops of
includes inside a folder."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import check_layers  # noqa: E402

# (including folder, included folder, reported)
CASES = [
    ("enemies", "core", False),
    ("player", "enemies", False),
    ("frontend", "game", False),
    ("core", "enemies", True),
    ("enemies", "player", True),
    ("projectiles", "enemies", True),
    # One layer: neither may include the other.
    ("sound", "sprites", True),
    # A folder no layer names must be placed before it is used.
    ("weather", "core", True),
    ("core", "weather", True),
]


# (including file, its include line, the folder it reaches, reported): the
# same upward include written each way a compiler would take it.
SPELLINGS = [
    ("enemies/thing.cpp", '#include "../player/weapons.h"', "player", True),
    ("enemies/thing.cpp", "#include <player/weapons.h>", "player", True),
    ("enemies/thing.cpp", '#include "./../player/weapons.h"', "player", True),
    ("player/thing.cpp", '#include "../enemies/enemies.h"', "enemies", False),
    ("player/thing.cpp", "#include <enemies/enemies.h>", "enemies", False),
    # The system's and the libraries' headers are none of the game's.
    ("core/thing.cpp", "#include <allegro.h>", None, False),
    ("core/thing.cpp", "#include <sys/stat.h>", None, False),
]


def write_tree(src, files):
    """Writes {path relative to src: text} under src."""
    for name, text in files.items():
        path = pathlib.Path(src) / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


class LayerChecker(unittest.TestCase):
    def test_each_include_is_reported_unless_it_goes_down(self):
        for folder, target, reported in CASES:
            with self.subTest(folder=folder, target=target), tempfile.TemporaryDirectory() as src:
                source = pathlib.Path(src) / folder / "thing.cpp"
                source.parent.mkdir()
                source.write_text(f'#include "{folder}/thing.h"\n\n#include "{target}/other.h"\n')
                found = check_layers.wrong_includes(src)
                expected = [(pathlib.Path(folder, "thing.cpp"), 3, folder, target)] if reported else []
                self.assertEqual(found, expected)

    def test_headers_and_nested_folders_are_read(self):
        with tempfile.TemporaryDirectory() as src:
            header = pathlib.Path(src) / "core" / "inner" / "thing.h"
            header.parent.mkdir(parents=True)
            header.write_text('#pragma once\n#include "display/drawing.h"\n')
            self.assertEqual([(f, n) for f, n, _, _ in check_layers.wrong_includes(src)],
                             [(pathlib.Path("core/inner/thing.h"), 2)])

    def test_relative_and_angle_includes_are_read_as_what_they_name(self):
        for name, line, target, reported in SPELLINGS:
            with self.subTest(line=line, name=name), tempfile.TemporaryDirectory() as src:
                write_tree(src, {name: f"#pragma once\n{line}\n"})
                folder = pathlib.PurePath(name).parts[0]
                expected = [(pathlib.Path(name), 2, folder, target)] if reported else []
                self.assertEqual(check_layers.wrong_includes(src), expected)

    def test_a_plain_name_is_the_including_folders_own_file(self):
        with tempfile.TemporaryDirectory() as src:
            write_tree(src, {"player/weapons.h": "#pragma once\n",
                             "enemies/weapons.h": "#pragma once\n",
                             "enemies/thing.cpp": '#include "weapons.h"\n'})
            self.assertEqual(check_layers.wrong_includes(src), [])


class FolderLoops(unittest.TestCase):
    def test_a_loop_inside_a_folder_is_reported_with_its_units(self):
        with tempfile.TemporaryDirectory() as src:
            write_tree(src, {
                # A file and its own header are one unit, not a loop.
                "display/palette.h": "#pragma once\n",
                "display/palette.cpp": '#include "display/palette.h"\n#include "display/looks.h"\n',
                "display/looks.h": '#pragma once\n#include "backdrop.h"\n',
                "display/backdrop.h": "#pragma once\n",
                "display/backdrop.cpp": '#include "display/backdrop.h"\n#include <display/palette.h>\n',
                # Outside the loop: reaches into it, is not reached back.
                "display/frame.cpp": '#include "display/palette.h"\n',
            })
            self.assertEqual(check_layers.folder_loops(src), [(
                ["display/backdrop", "display/looks", "display/palette"],
                ["display/backdrop", "display/palette", "display/looks", "display/backdrop"],
            )])

    def test_includes_in_one_direction_are_no_loop(self):
        with tempfile.TemporaryDirectory() as src:
            write_tree(src, {
                "stages/formation.h": "#pragma once\n",
                "stages/formations.h": '#pragma once\n#include "stages/formation.h"\n',
                "stages/script.h": '#pragma once\n#include "stages/formation.h"\n#include "stages/formations.h"\n',
                "stages/script.cpp": '#include "stages/script.h"\n',
            })
            self.assertEqual(check_layers.folder_loops(src), [])

    def test_the_same_names_in_two_folders_are_no_loop(self):
        with tempfile.TemporaryDirectory() as src:
            write_tree(src, {
                "core/a.h": "#pragma once\n",
                "core/b.h": '#pragma once\n#include "core/a.h"\n',
                "sound/a.h": '#pragma once\n#include "core/b.h"\n',
                "sound/b.h": '#pragma once\n#include "sound/a.h"\n',
            })
            self.assertEqual(check_layers.folder_loops(src), [])


class CheckerCommand(unittest.TestCase):
    def test_each_finding_fails_the_check(self):
        with tempfile.TemporaryDirectory() as src:
            write_tree(src, {"core/a.h": "#pragma once\n"})
            self.assertEqual(run_checker(src).returncode, 0)
            write_tree(src, {"core/a.h": '#pragma once\n#include "core/b.h"\n',
                             "core/b.h": '#pragma once\n#include "core/a.h"\n'})
            looping = run_checker(src)
            self.assertEqual(looping.returncode, 1)
            self.assertIn("core/a -> core/b -> core/a", looping.stdout)
            write_tree(src, {"core/b.h": '#pragma once\n#include "../enemies/c.h"\n'})
            upward = run_checker(src)
            self.assertEqual(upward.returncode, 1)
            self.assertIn("core/b.h:2: core includes enemies", upward.stdout)


def run_checker(src):
    return subprocess.run([sys.executable, str(ROOT / "tools" / "check_layers.py"), src],
                          capture_output=True, text=True, check=False)


if __name__ == "__main__":
    unittest.main()
