#!/usr/bin/env python3
"""Every box of a floor and of the floor above it, in tower coordinates: no two of them may have
faces facing the same way in the same plane where they overlap, or the renderer flickers between
them (z-fighting).
Only unrotated boxes directly under a floor's root are compared (slabs, walls, windows)."""
import json
import os
import sys


def boxes(assets, i):
    with open(os.path.join(assets, "Prefabs", "Floors", "Floor%02d.json" % i), encoding="utf-8") as f:
        t = json.load(f)
    base = t["components"][0]["fields"]["position"]
    out = []
    for child in t.get("children", []):
        fields = {c["type"]: c.get("fields", {}) for c in child.get("components", [])}
        mesh, tr = fields.get("MeshRenderer"), fields.get("Transform", {})
        if not mesh or mesh.get("primitive") != "Box" or any(tr.get("rotation", [0, 0, 0])):
            continue
        p = [b + c for b, c in zip(base, tr.get("position", [0, 0, 0]))]
        s = mesh["size"]
        out.append(("Floor%02d/%s" % (i, child["name"]), [p[k] - s[k] / 2 for k in range(3)], [p[k] + s[k] / 2 for k in range(3)]))
    return out


def coplanar_overlap(a, b, eps=1e-4):
    for axis in range(3):
        others = [k for k in range(3) if k != axis]
        # The two boxes' faces across this axis overlap in the other two (with some area)...
        if not all(min(a[2][k], b[2][k]) - max(a[1][k], b[1][k]) > eps for k in others):
            continue
        # ...and lie in one plane facing the same way. (Back to back, as where a wall meets the
        # slab above it, neither face can be seen.)
        if abs(a[1][axis] - b[1][axis]) < eps or abs(a[2][axis] - b[2][axis]) < eps:
            return "xyz"[axis]
    return None


def main():
    assets = sys.argv[1]
    floors = 0
    while os.path.exists(os.path.join(assets, "Prefabs", "Floors", "Floor%02d.json" % floors)):
        floors += 1
    assert floors >= 2, "no floors in " + assets
    faults = []
    for i in range(floors - 1):
        lower, upper = boxes(assets, i), boxes(assets, i + 1)
        for a in lower:
            for b in upper:
                axis = coplanar_overlap(a, b)
                if axis:
                    faults.append("%s and %s share a face plane across %s" % (a[0], b[0], axis))
    if faults:
        print("\n".join(faults))
        sys.exit(1)
    print("ok: %d floors" % floors)


if __name__ == "__main__":
    main()
