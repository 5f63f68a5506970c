#!/usr/bin/env python3
"""The random draw checker on small fixtures: a file of expressions that
draw twice, each marked on the line of its first draw, and a file of
well-ordered draws that must pass."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
CHECKER = ROOT / "tools/check_random_draws.py"
FIXTURES = HERE / "random_draws"

sys.path.insert(0, str(CHECKER.parent))
import check_random_draws  # noqa: E402

GAME_HELPERS = check_random_draws.helper_names(check_random_draws.DEFAULT_HELPER_HEADERS)


def reported_lines(path, helpers=GAME_HELPERS):
    return [line for line, _ in check_random_draws.find_double_draws(path.read_text(), helpers)]


def marked_lines(path):
    return [number for number, text in enumerate(path.read_text().splitlines(), 1)
            if text.rstrip().endswith("// reported")]


class RandomDrawChecker(unittest.TestCase):
    def test_reports_the_first_draw_of_every_expression_that_draws_twice(self):
        bad = FIXTURES / "bad.cpp"
        self.assertTrue(marked_lines(bad))
        self.assertEqual(reported_lines(bad), marked_lines(bad))

    def test_passes_draws_kept_apart(self):
        self.assertEqual(reported_lines(FIXTURES / "good.cpp"), [])

    def test_knows_the_game_helpers_from_their_headers(self):
        self.assertTrue({"rand", "random_below", "random_sign", "scatter_point"} <= GAME_HELPERS)

    def test_a_helper_declared_in_another_header_counts_too(self):
        with tempfile.TemporaryDirectory() as directory:
            header = pathlib.Path(directory) / "dice.h"
            header.write_text("#pragma once\n// Rolls a die.\nint roll_die(int sides);\n")
            source = pathlib.Path(directory) / "use.cpp"
            source.write_text("int two() { return roll_die(6) + roll_die(6); }\n")
            self.assertEqual(reported_lines(source, check_random_draws.helper_names([header])), [1])

    def test_exit_status_says_whether_anything_was_found(self):
        def status(name):
            return subprocess.run([sys.executable, str(CHECKER), str(FIXTURES / name)],
                                  capture_output=True, text=True).returncode
        self.assertEqual(status("bad.cpp"), 1)
        self.assertEqual(status("good.cpp"), 0)


if __name__ == "__main__":
    unittest.main()
