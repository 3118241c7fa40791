#!/usr/bin/env python3
"""Writes the skin list, the data asset "Data/SkinData" (assets/Data/SkinData.json): twelve outfits
of the worker, two full store pages, in display order. Skin 0 is the worker's own look (white
shirt, red tie); each other one changes the shirt, tie, trousers and hair and some add one
accessory built from primitives (WorkerSkin). Colours stay in the art direction's warm palette,
and no shirt is the tired tint's red (#E2483D): the tint reddens the shirt as the worker tires,
and on a red shirt it would not show (the designer's is pink for that).
The store pictures ("picture:Skins/SkinNN", assets/Skins/SkinNN.png) are drawn from this list by
the renderer: build, then run `build/debug/tools/skinshots/skinshots assets`.
    python3 tools/make_skin_assets.py [ASSETS_DIR]
"""
import json
import os
import sys

# name, shirt, tie, trousers, hair, accessory, accessory colour
SKINS = [
    ("Classic", "#F7F9FC", "#E2483D", "#2C3E66", "#3B2A20", "None", "#1E1E24"),
    ("Sky", "#8EC9F2", "#1F2A44", "#3A4252", "#6B4226", "None", "#1E1E24"),
    ("Intern", "#FFD166", "#3DA5F4", "#5C4033", "#E0B45A", "Cap", "#3DA5F4"),
    ("Coder", "#2B2F36", "#47C96B", "#4A5568", "#1E1E24", "Headphones", "#E2483D"),
    ("Analyst", "#D9F2E4", "#2E7D43", "#2C3E66", "#8A5A3B", "Glasses", "#1E1E24"),
    ("Sunset", "#F29E6D", "#7A4B00", "#1F2A44", "#B5472E", "None", "#1E1E24"),
    ("Lavender", "#C9B6F2", "#6C4AB6", "#3A4252", "#3B2A20", "Glasses", "#6C4AB6"),
    ("Winter", "#E6DED2", "#E2483D", "#5C4033", "#9AA3AF", "Scarf", "#E2483D"),
    ("Designer", "#F28CB8", "#FFC629", "#2B2F36", "#1E1E24", "Cap", "#FFC629"),
    ("DJ", "#47C96B", "#1F2A44", "#2B2F36", "#D9773A", "Headphones", "#1F2A44"),
    ("Professor", "#C89B6D", "#8A1C1C", "#5C4033", "#F4E9D8", "Scarf", "#2E7D43"),
    ("CEO", "#1F2A44", "#FFC629", "#1F2A44", "#3B2A20", "Crown", "#FFC629"),
]


def skin_list():
    return {"$type": "SkinData", "mSkinDatas": [
        {"index": i, "icon": "picture:Skins/Skin%02d" % i, "name": name, "shirt": shirt, "tie": tie,
         "trousers": trousers, "hair": hair, "accessory": accessory, "accessoryColor": acc_color}
        for i, (name, shirt, tie, trousers, hair, accessory, acc_color) in enumerate(SKINS)]}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    os.makedirs(os.path.join(root, "Data"), exist_ok=True)
    with open(os.path.join(root, "Data", "SkinData.json"), "w", encoding="utf-8") as f:
        json.dump(skin_list(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
