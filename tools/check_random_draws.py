#!/usr/bin/env python3
"""Finds expressions that draw twice from the game's random sequence.

The order of draws is part of the game: the same seed and the same input
must give the same game. C++ leaves the evaluation order inside one
expression or one argument list unspecified, so two draws there may come
in either order. Each draw belongs in a named local of its own.

A draw is a call of `rand` or of any function declared in the random
helpers' headers. The checker splits the code into full expressions
(statements, the conditions of if, while, switch and for, lambda bodies)
and reports each one that makes two or more draws, with the line of its
first draw. Braced initialiser lists stay part of their expression.
Calls of functions that draw inside their own bodies are not seen.

usage: check_random_draws.py [--helpers HEADER]... PATH...
PATH is a source file or a directory searched for .cpp and .h files.
"""

import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_HELPER_HEADERS = [ROOT / "src/core/random.h", ROOT / "src/core/scatter.h"]
ALWAYS_DRAWS = {"rand"}

TOKEN = re.compile(
    r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*')
  | (?P<word>[A-Za-z_]\w*)
  | (?P<number>\d[\w.']*)
  | (?P<scope>::)
  | (?P<arrow>->)
  | (?P<other>.)
    """,
    re.VERBOSE | re.DOTALL,
)

# Tokens after which a `{` opens a body of statements rather than a braced
# list of values.
BODY_AFTER = {")", "]", "else", "do", "try", "mutable", "noexcept", "const", "override", "final", "namespace"}
STATEMENT_BOUNDARY = {";", "{", "}", ":"}
SCOPE_KEYWORDS = {"namespace", "struct", "class", "union", "enum"}
CONDITION_KEYWORDS = {"if", "while", "switch", "for"}


def helper_names(headers):
    """Every function declared at the top level of the helper headers."""
    names = set(ALWAYS_DRAWS)
    declaration = re.compile(r"^[A-Za-z_][\w:<>]*[\s*&]+([A-Za-z_]\w*)\s*\(", re.MULTILINE)
    for header in headers:
        names.update(declaration.findall(pathlib.Path(header).read_text()))
    return names


def tokens(text):
    """(text, line) of every token, without comments, strings' contents or
    preprocessor lines."""
    text = re.sub(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.MULTILINE)
    line = 1
    for match in TOKEN.finditer(text):
        kind = match.lastgroup
        value = match.group(0)
        if kind not in ("space", "comment"):
            yield ("\"\"" if kind == "string" else value), line
        line += value.count("\n")


class Unit:
    """One full expression being read: its draws and their lines."""

    def __init__(self):
        self.draws = []
        self.words = []
        self.paren_depth = 0
        # Depth of the parentheses that close an if, while, switch or for
        # condition; None outside one.
        self.condition_depth = None


def find_double_draws(text, helpers):
    """(line, names) of every full expression in `text` with two or more draws."""
    findings = []
    # Open braces, innermost last: "list" for a braced list of values,
    # "statement" for a body that ends its statement (a block, a function,
    # a type), "lambda" for a body inside an expression that goes on after
    # it. A body reads its own units; the unit around it waits meanwhile.
    braces = []
    suspended = []
    unit = Unit()
    previous = ";"
    pending_condition = False

    def finish(keep_parentheses=False):
        nonlocal unit
        if len(unit.draws) > 1:
            findings.append((unit.draws[0][1], [name for name, _ in unit.draws]))
        fresh = Unit()
        if keep_parentheses:
            fresh.paren_depth = unit.paren_depth
            fresh.condition_depth = unit.condition_depth
        unit = fresh

    def opened_brace():
        if previous in BODY_AFTER:
            return "lambda" if previous in ("]", "mutable") or unit.paren_depth > 0 else "statement"
        if unit.paren_depth > 0 or (braces and braces[-1] == "list"):
            return "list"
        if previous in STATEMENT_BOUNDARY or SCOPE_KEYWORDS & set(unit.words):
            return "statement"
        return "list"

    stream = list(tokens(text))
    for index, (token, line) in enumerate(stream):
        following = stream[index + 1][0] if index + 1 < len(stream) else ""
        in_list = bool(braces) and braces[-1] == "list"
        if token == "{":
            kind = opened_brace()
            braces.append(kind)
            if kind != "list":
                suspended.append(unit)
                unit = Unit()
        elif token == "}":
            kind = braces.pop() if braces else "statement"
            if kind != "list":
                finish()
                unit = suspended.pop() if suspended else Unit()
                if kind == "statement":
                    finish()
        elif token == ";" and not in_list:
            # The three parts of a for header are three expressions.
            finish(keep_parentheses=unit.condition_depth is not None)
        elif token == "(":
            unit.paren_depth += 1
            if pending_condition:
                unit.condition_depth = unit.paren_depth
                pending_condition = False
        elif token == ")":
            if unit.condition_depth == unit.paren_depth:
                finish()
            else:
                unit.paren_depth = max(0, unit.paren_depth - 1)
        elif token in CONDITION_KEYWORDS:
            finish()
            pending_condition = True
        elif token == "else":
            finish()
        else:
            unit.words.append(token)
            if token in helpers and following == "(" and previous not in (".", "->"):
                unit.draws.append((token, line))
        previous = token
    finish()
    return findings


def source_files(paths):
    for path in map(pathlib.Path, paths):
        if path.is_dir():
            yield from sorted(p for p in path.rglob("*") if p.suffix in (".cpp", ".h"))
        else:
            yield path


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--helpers", action="append", help="header declaring drawing helpers")
    parser.add_argument("paths", nargs="+")
    arguments = parser.parse_args(argv)
    helpers = helper_names(arguments.helpers or DEFAULT_HELPER_HEADERS)
    found = 0
    for path in source_files(arguments.paths):
        for line, names in find_double_draws(path.read_text(), helpers):
            print(f"{path}:{line}: {len(names)} random draws in one expression ({', '.join(names)}): "
                  "draw into named locals in the game's order")
            found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
