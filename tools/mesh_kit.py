"""Meshes of more than one part, written as mesh assets ({"$type": "Mesh", ...}, read by the
engine's MeshLibrary): the engine's primitives are one submesh each, so a renderer that gives its
parts materials of their own (the worker's torso: the collar in slot 0, the shirt with the tired
tint in slot 1) draws a mesh made here. Each shape is a list of vertices (position, normal) and
triangles wound so that cross(b - a, c - a) points out of the surface, as the primitives are.
"""

import math

# The two axes that span a face across its normal axis, in the order whose cross product is the
# normal (y x z = x, z x x = y, x x y = z).
_SPAN = {0: (1, 2), 1: (2, 0), 2: (0, 1)}


def _clamp(v, lo, hi):
    return max(lo, min(hi, v))


def rounded_box(size, radius, centre=(0, 0, 0), bands=3):
    """A box of `size` centred on `centre` with every edge and corner rounded by `radius`, as the
    engine's RoundedBox: each face a grid, flat in the middle, curving over `bands` steps into
    the next face."""
    half = [s / 2 for s in size]
    inner = [h - radius for h in half]

    def ticks(axis):  # across the face: round from one edge, flat, round into the other
        t = [-inner[axis] - radius * math.cos(math.pi / 2 * j / bands) for j in range(bands + 1)]
        return t + [-x for x in reversed(t)]

    verts, tris = [], []
    for axis in range(3):
        u, v = _SPAN[axis]
        for sign in (1, -1):
            first = len(verts)
            tu, tv = ticks(u), ticks(v)
            for a in tu:
                for b in tv:
                    p = [0, 0, 0]
                    p[axis], p[u], p[v] = sign * half[axis], a, b
                    q = [_clamp(p[k], -inner[k], inner[k]) for k in range(3)]
                    d = [p[k] - q[k] for k in range(3)]
                    n = math.sqrt(sum(c * c for c in d))
                    normal = [c / n for c in d]
                    verts.append(([centre[k] + q[k] + radius * normal[k] for k in range(3)], normal))
            row = len(tv)
            for i in range(len(tu) - 1):
                for j in range(row - 1):
                    a, b = first + i * row + j, first + (i + 1) * row + j
                    c, d = b + 1, a + 1
                    quad = [(a, b, c), (a, c, d)] if sign > 0 else [(a, c, b), (a, d, c)]
                    tris += quad
    return verts, tris


def _rotate(p, euler):
    """p turned by `euler` degrees about x, then y, then z (the engine's order for [x, y, z])."""
    x, y, z = p
    ax, ay, az = (math.radians(a) for a in euler)
    y, z = y * math.cos(ax) - z * math.sin(ax), y * math.sin(ax) + z * math.cos(ax)
    x, z = x * math.cos(ay) + z * math.sin(ay), -x * math.sin(ay) + z * math.cos(ay)
    x, y = x * math.cos(az) - y * math.sin(az), x * math.sin(az) + y * math.cos(az)
    return [x, y, z]


def box(size, centre=(0, 0, 0), rot=(0, 0, 0)):
    """A flat-shaded box of `size`, turned by `rot` (degrees) about its centre at `centre`."""
    half = [s / 2 for s in size]
    verts, tris = [], []
    for axis in range(3):
        u, v = _SPAN[axis]
        for sign in (1, -1):
            first = len(verts)
            normal = [0, 0, 0]
            normal[axis] = sign
            for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p = [0, 0, 0]
                p[axis], p[u], p[v] = sign * half[axis], a * half[u], b * half[v]
                verts.append(([c + o for c, o in zip(_rotate(p, rot), centre)], _rotate(normal, rot)))
            a, b, c, d = first, first + 1, first + 2, first + 3
            tris += [(a, b, c), (a, c, d)] if sign > 0 else [(a, c, b), (a, d, c)]
    return verts, tris


def mesh_asset(*submeshes):
    """The mesh asset of these submeshes (each a list of shapes), in slot order."""
    positions, normals, lists = [], [], []
    for shapes in submeshes:
        indices = []
        for verts, tris in shapes:
            first = len(positions) // 3
            for p, n in verts:
                positions += [round(c, 5) for c in p]
                normals += [round(c, 5) for c in n]
            indices += [first + i for t in tris for i in t]
        lists.append(indices)
    return {"$type": "Mesh", "positions": positions, "normals": normals, "submeshes": lists}
