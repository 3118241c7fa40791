#!/usr/bin/env python3
"""Copies the game's assets for the web build's data package, each JSON file written without the
indentation that makes it readable (about three fifths of its bytes): less to download, and less
for the program to read before the first world frame. A file that is not valid JSON is copied as
it is, so that the program's error line names the line and column of the file in the repository.
Only files that changed are written again.

  pack_assets.py --assets assets --out build/web/assets
"""
import argparse
import json
import os


def packed(path):
    with open(path, "rb") as f:
        raw = f.read()
    if not path.endswith(".json"):
        return raw
    try:
        value = json.loads(raw.decode("utf-8"))
    except (UnicodeDecodeError, json.JSONDecodeError):
        return raw
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode("utf-8")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--assets", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    wanted = set()
    for folder, _, names in os.walk(args.assets):
        for name in names:
            source = os.path.join(folder, name)
            relative = os.path.relpath(source, args.assets)
            target = os.path.join(args.out, relative)
            wanted.add(relative)
            data = packed(source)
            try:
                with open(target, "rb") as f:
                    if f.read() == data:
                        continue
            except OSError:
                pass
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(data)
    # Files gone from the assets go from the package too.
    for folder, _, names in os.walk(args.out):
        for name in names:
            path = os.path.join(folder, name)
            if os.path.relpath(path, args.out) not in wanted:
                os.remove(path)


if __name__ == "__main__":
    main()
