#!/usr/bin/env python3
"""The web build's packed assets: a JSON file says the same without its indentation, a file
that is not JSON (broken, or an image) is shipped byte for byte, so the program's error line for
it points into the file as the repository has it; a file gone from the assets goes from the
package; and the game's own assets all pack to the same values.

  pack_assets_test.py CHECKOUT
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(sys.argv[1])
SCRIPT = os.path.join(ROOT, "web", "pack_assets.py")
failures = []


def pack(assets, out):
    subprocess.run([sys.executable, SCRIPT, "--assets", assets, "--out", out], check=True)


def read(path):
    with open(path, "rb") as f:
        return f.read()


with tempfile.TemporaryDirectory() as tmp:
    assets, out = os.path.join(tmp, "assets"), os.path.join(tmp, "out")
    os.makedirs(os.path.join(assets, "Scenes"))
    files = {
        "Scenes/Level.json": '{\n "name": "Level",\n "text": "Money 💰",\n "size": [\n  4.0,\n  0.25\n ]\n}\n',
        "Scenes/Broken.json": '{\n "name": "Broken",\n "size": [1, 2\n}\n',
        "Icon.png": b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR",
    }
    for name, body in files.items():
        with open(os.path.join(assets, name), "wb") as f:
            f.write(body if isinstance(body, bytes) else body.encode("utf-8"))
    pack(assets, out)
    level = read(os.path.join(out, "Scenes/Level.json")).decode("utf-8")
    if json.loads(level) != json.loads(files["Scenes/Level.json"]) or "\n" in level or "  " in level:
        failures.append(f"the JSON packed to {level!r}")
    if "Money 💰" not in level:
        failures.append("a shown text was escaped, not kept as written")
    for name in ("Scenes/Broken.json", "Icon.png"):
        body = files[name]
        if read(os.path.join(out, name)) != (body if isinstance(body, bytes) else body.encode("utf-8")):
            failures.append(f"{name} was changed")
    os.remove(os.path.join(assets, "Icon.png"))
    pack(assets, out)
    if os.path.exists(os.path.join(out, "Icon.png")):
        failures.append("a file gone from the assets stayed in the package")

    game = os.path.join(tmp, "game")
    pack(os.path.join(ROOT, "assets"), game)
    for folder, _, names in os.walk(os.path.join(ROOT, "assets")):
        for name in names:
            if not name.endswith(".json"):
                continue
            source = os.path.join(folder, name)
            packed = os.path.join(game, os.path.relpath(source, os.path.join(ROOT, "assets")))
            if json.loads(read(source)) != json.loads(read(packed)):
                failures.append(f"{os.path.relpath(source, ROOT)} packs to other values")

for failure in failures:
    print("pack_assets_test:", failure)
sys.exit(1 if failures else 0)
