#!/usr/bin/env python3
"""The layer checker on small source trees: one include between two folders
each, reported unless it goes down."""

import pathlib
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


if __name__ == "__main__":
    unittest.main()
