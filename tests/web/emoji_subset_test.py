#!/usr/bin/env python3
"""The web build's emoji font keeps every code point the game can show: cut from a small tree
whose emoji are written every way the game's files write them (UTF-8 in JSON and C++, JSON's
\\u escapes, C++'s \\u, \\U and \\x escapes), and from the real checkout, whose shown code points
the whole font has must all be in its cut (U+23F1, the Speed icon, was once missed by hand).

  emoji_subset_test.py CHECKOUT
"""
import os
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

ROOT = os.path.abspath(sys.argv[1])
SCRIPT = os.path.join(ROOT, "tools", "webfonts", "emoji_subset.py")
FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
sys.path.insert(0, os.path.dirname(SCRIPT))
import emoji_subset  # noqa: E402

failures = []


def cut(root, out):
    subprocess.run([sys.executable, SCRIPT, "--root", root, "--font", FONT, "--out", out], check=True)
    return set(TTFont(out).getBestCmap() or {})


with tempfile.TemporaryDirectory() as tmp:
    tree = os.path.join(tmp, "tree")
    os.makedirs(os.path.join(tree, "assets", "UIPrefabs"))
    os.makedirs(os.path.join(tree, "game", "screens"))
    with open(os.path.join(tree, "assets", "UIPrefabs", "Card.json"), "w", encoding="utf-8") as f:
        f.write('{"sprite": "emoji:\\u23f1", "label": "\U0001FA99 100", "tint": "#FFFFFF"}')
    with open(os.path.join(tree, "game", "screens", "Card.cpp"), "w", encoding="utf-8") as f:
        f.write('const char* a = "emoji:\u26a1";\n'
                'const char* b = "emoji:\\U0001F4B5";\n'
                'const char* c = u8"\\u2615";\n'
                'const char* d = "\\xF0\\x9F\\x8F\\xA0";  // house\n')
    cases = {0x23F1: "a JSON escape", 0x1FA99: "UTF-8 in JSON", 0x26A1: "UTF-8 in C++",
             0x1F4B5: "a C++ \\U escape", 0x2615: "a C++ \\u escape", 0x1F3E0: "C++ \\x escapes"}
    kept = cut(tree, os.path.join(tmp, "tree.ttf"))
    for point, how in cases.items():
        if point not in kept:
            failures.append(f"U+{point:04X} written as {how} is missing from the cut")
    if ord("A") in kept or 0x1F600 in kept:
        failures.append("the cut keeps code points the tree never shows")

    whole = set(TTFont(FONT).getBestCmap())
    shown = emoji_subset.shown_code_points(ROOT) & whole
    kept = cut(ROOT, os.path.join(tmp, "game.ttf"))
    for point in sorted(shown - kept):
        failures.append(f"U+{point:04X}, shown by the game, is missing from the web build's emoji font")
    if 0x23F1 not in kept:
        failures.append("U+23F1 (the Speed icon) is missing from the web build's emoji font")

for line in failures:
    print("emoji_subset_test:", line)
sys.exit(1 if failures else 0)
