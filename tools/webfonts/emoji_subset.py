#!/usr/bin/env python3
"""Makes the emoji font the web build ships: Noto Color Emoji cut down to the code points the game
can show. Those are every code point beyond ASCII written in the game's files: the strings of the
assets (JSON, escapes read as JSON reads them) and the text of the sources of the engine, the
view framework, the game and the program (UTF-8, and \\u, \\U and \\x escapes in string literals).
The whole font is 11 MB; the game's part of it a few tens of kilobytes.

  emoji_subset.py --root CHECKOUT --font NotoColorEmoji.ttf --out Subset.ttf [--list codepoints.txt]
"""
import argparse
import json
import os
import re
import sys

SOURCE_FOLDERS = ("engine", "lanternview", "game", "app")
SOURCE_SUFFIXES = (".cpp", ".h")
ESCAPE = re.compile(r"\\U([0-9a-fA-F]{8})|\\u([0-9a-fA-F]{4})|((?:\\x[0-9a-fA-F]{2})+)")


def strings_of(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings_of(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings_of(v)


def source_code_points(text):
    points = {ord(c) for c in text if ord(c) > 0x7F}
    for m in ESCAPE.finditer(text):
        if m.group(1) or m.group(2):
            points.add(int(m.group(1) or m.group(2), 16))
        else:
            raw = bytes(int(h, 16) for h in re.findall(r"\\x([0-9a-fA-F]{2})", m.group(3)))
            points.update(ord(c) for c in raw.decode("utf-8", errors="ignore") if ord(c) > 0x7F)
    return points


def shown_code_points(root):
    """Every code point beyond ASCII the game's assets and sources can show."""
    points = set()
    for folder, _, files in os.walk(os.path.join(root, "assets")):
        for name in files:
            if not name.endswith(".json"):
                continue
            path = os.path.join(folder, name)
            try:
                with open(path, encoding="utf-8") as f:
                    data = json.load(f)
            except (OSError, ValueError) as e:
                sys.exit(f"emoji_subset: cannot read {path}: {e}")
            for s in strings_of(data):
                points.update(ord(c) for c in s if ord(c) > 0x7F)
    for top in SOURCE_FOLDERS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if name.endswith(SOURCE_SUFFIXES):
                    with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                        points |= source_code_points(f.read())
    points.discard(0xFFFD)
    return points


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", required=True)
    ap.add_argument("--font", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--list", help="also write the code points the font has, one U+XXXX a line")
    args = ap.parse_args()
    from fontTools import subset
    from fontTools.ttLib import TTFont

    font = TTFont(args.font)
    cmap = font.getBestCmap()
    wanted = sorted(p for p in shown_code_points(args.root) if p in cmap)
    options = subset.Options()
    options.layout_features = ["*"]  # keeps the sequences (flags, skin tones) among kept glyphs
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted)
    subsetter.subset(font)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    font.save(args.out)
    if args.list:
        with open(args.list, "w") as f:
            f.writelines(f"U+{p:04X}\n" for p in wanted)


if __name__ == "__main__":
    main()
