#!/usr/bin/env python3
"""Fails when an include points up a layer.

The layers depend one way: app -> game -> lanternview -> engine. A source under engine/ may include
only engine/ (and third-party headers), lanternview/ may add engine/, game/ may add lanternview/,
and app/ may include them all. Tests, benchmarks and tools see everything and are not checked.

Usage: check_layers.py [ROOT]   (ROOT defaults to the checkout this script lives in)
Prints one line per upward include, "file:line: layer 'engine' includes 'game/...'", and exits 1
when there is any; exits 0 with nothing printed when the tree is clean.
"""
import pathlib
import re
import sys

# Lower rank is lower in the stack; an include may only point at the same rank or below.
RANK = {"engine": 0, "lanternview": 1, "game": 2, "app": 3}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


def upward_includes(root):
    for layer, rank in RANK.items():
        base = root / layer
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in SOURCES or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                top = target.split("/", 1)[0]
                if top in RANK and RANK[top] > rank:
                    yield f"{path.relative_to(root)}:{number}: layer '{layer}' includes '{target}'"


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parents[2]
    faults = list(upward_includes(root))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
