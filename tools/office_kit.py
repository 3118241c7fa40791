"""The office's kit of parts: the primitives' helpers every generator writes with, windows onto a
dusk sky over a skyline, and the props that furnish a floor (boxes, lamps, plants, partitions,
boards, shelves, chairs, rugs, art, trophies). Each part is a function that returns one object
tree in the JSON of a template, placed in its room's frame: +x right, +y up, +z toward the
camera, the back wall's inner face at z = BACK_Z and the left wall's at x = LEFT_X.

Colours keep to the art direction's warm palette; a window's sky runs #2B3A67 -> #F29E6D and
its skyline is #1F2A44 at about 70 % over it, lower as the floors rise. Whatever stands on the
floor (or on a desk) has a soft round shadow under it, a part of its own (`shadow`).
"""

import random

SKY_TOP, SKY_BOTTOM, SKYLINE = "#2B3A67", "#F29E6D", "#1F2A44"
BACK_Z, LEFT_X = -1.9, -2.9
# A shadow lies this far above the surface it falls on: over a rug's top (0.022), and far enough
# that the depth buffer never mixes the two up, even from the top of the tallest column.
SHADOW_Y = 0.03


# ---- helpers --------------------------------------------------------------------------------------

def lit(color, amount=None, emission=None):
    m = {"shader": "Lit", "colors": [{"name": "_Color", "value": color}]}
    floats = []
    if amount is not None:
        floats.append({"name": "_Amount", "value": amount})
    if emission is not None:
        floats.append({"name": "_Emission", "value": emission})
    if floats:
        m["floats"] = floats
    return m


def unlit(color):
    return {"shader": "Unlit", "colors": [{"name": "_Color", "value": color}]}


def tr(pos=(0, 0, 0), rot=None, scale=None):
    f = {"position": list(pos)}
    if rot is not None:
        f["rotation"] = list(rot)
    if scale is not None:
        f["scale"] = list(scale)
    return {"type": "Transform", "fields": f}


def box(name, pos, size, color, rot=None, primitive="Box", extra=None, children=None, layer=None, material=None):
    o = {"name": name,
         "components": [tr(pos, rot), {"type": "MeshRenderer", "fields": {
             "primitive": primitive, "size": list(size), "materials": [material or lit(color)]}}]}
    if extra:
        o["components"] += extra
    if children:
        o["children"] = children
    if layer:
        o["layer"] = layer
    return o


def node(name, pos=(0, 0, 0), components=None, children=None, rot=None, active=True, layer=None):
    o = {"name": name, "components": [tr(pos, rot)] + (components or [])}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    if layer:
        o["layer"] = layer
    return o


def shadow(w, d, x=0, z=0, y=SHADOW_Y, name="Shadow"):
    """A soft dark ellipse w across and d deep lying under a part, at (x, z) of its base: black
    at a quarter in the middle, fading out to its rim (BlobShadow)."""
    return node(name, (x, y, z), components=[{"type": "BlobShadow", "fields": {"size": [w, d]}}])


def mix(a, b, t):
    """sRGB hex colours a and b blended by t (0 gives a)."""
    ca = [int(a[k:k + 2], 16) for k in (1, 3, 5)]
    cb = [int(b[k:k + 2], 16) for k in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def flat(name, pos, size, color):
    """An unlit box: a window's sky and skyline keep their colours whatever the light."""
    return box(name, pos, size, color, material=unlit(color))


# ---- windows ----------------------------------------------------------------------------------------

def sky_at(t):
    """The dusk sky's colour at height t of a window (0 bottom, 1 top)."""
    return mix(SKY_BOTTOM, SKY_TOP, t)


def window(name, pos, w, h, city, seed, frame="#F7F3EC", rot=None, brick=False, bands=4, mullion=True):
    """A window in a wall at pos (its centre on the wall's inner face), w x h: a frame, the dusk
    sky in `bands` flat bands and a skyline of flat towers up to `city` of the height (0 to 1), or,
    with `brick`, the brick wall of the next building with a strip of sky above it. The layers
    stand a centimetre apart in front of the wall, so no two share a plane."""
    rng = random.Random(seed)
    parts = [box("Frame", (0, 0, 0.015), (w + 0.14, h + 0.14, 0.03), frame)]
    z = 0.035
    for k in range(bands):
        t = (k + 0.5) / bands
        parts.append(flat("Sky%d" % k, (0, -h / 2 + h * (k + 0.5) / bands, z), (w, h / bands + 0.002, 0.01), sky_at(t)))
    z += 0.01
    if brick:
        wall_h = h * 0.72
        parts.append(box("Brick", (0, -h / 2 + wall_h / 2, z), (w, wall_h, 0.01), "#A4553A"))
        for k in range(1, 4):
            parts.append(box("Mortar%d" % k, (0, -h / 2 + wall_h * k / 4, z + 0.006), (w, 0.02, 0.004), "#C98A6B"))
    else:
        x = -w / 2
        k = 0
        while x < w / 2 - 0.05:
            bw = min(w * rng.uniform(0.12, 0.26), w / 2 - x)
            bh = h * max(0.04, city * rng.uniform(0.55, 1.15))
            colour = mix(SKYLINE, sky_at(bh / h), 0.3)
            parts.append(flat("Tower%d" % k, (x + bw / 2, -h / 2 + bh / 2, z), (bw - 0.02, bh, 0.01), colour))
            x += bw
            k += 1
    z += 0.012
    if mullion:
        parts.append(box("Mullion", (0, 0, z), (0.05, h, 0.02), frame))
        parts.append(box("Transom", (0, h * 0.18, z + 0.001), (w, 0.04, 0.02), frame))
    return node(name, pos, rot=rot, children=parts)


def back_window(name, x, y, w, h, city, seed, **kw):
    return window(name, (x, y, BACK_Z), w, h, city, seed, **kw)


def left_window(name, z, y, w, h, city, seed, **kw):
    return window(name, (LEFT_X, y, z), w, h, city, seed, rot=(0, 90, 0), **kw)


# ---- props ------------------------------------------------------------------------------------------
# Each takes the prop's name and its place on the floor (x, z), or on a wall (x, y).

def boxes(name, x, z, count=3):
    """Cardboard boxes stacked in a corner, taped."""
    parts = []
    y = 0
    for k in range(count):
        s = 0.55 - 0.08 * k
        hgt = 0.38 - 0.04 * k
        off = 0.06 * (k % 2) - 0.03
        parts.append(box("Box%d" % k, (off, y + hgt / 2, 0), (s, hgt, s * 0.9), "#C49A6C", rot=(0, 8 * k - 6, 0),
                         children=[box("Tape", (0, hgt / 2 + 0.003, 0), (0.1, 0.01, s * 0.9 + 0.004), "#E3C79A")]))
        y += hgt
    return node(name, (x, 0, z), children=[shadow(0.8, 0.75)] + parts)


def floor_lamp(name, x, z, shade="#F6E3B0", metal="#3A3A40", height=1.5):
    return node(name, (x, 0, z), children=[
        shadow(0.5, 0.5),
        box("Base", (0, 0.02, 0), (0.3, 0.04, 0.3), metal, primitive="Cylinder"),
        box("Pole", (0, height / 2, 0), (0.04, height, 0.04), metal, primitive="Cylinder"),
        box("Shade", (0, height + 0.08, 0), (0.38, 0.3, 0.38), shade, primitive="Cylinder",
            material=lit(shade, emission=0.55))])


def desk_lamp(name, x, z, y=0.78, colour="#E2483D"):
    return node(name, (x, y, z), children=[
        shadow(0.24, 0.24),
        box("Foot", (0, 0.015, 0), (0.14, 0.03, 0.14), colour, primitive="Cylinder"),
        box("Arm", (0, 0.17, 0), (0.03, 0.32, 0.03), colour, rot=(0, 0, 12)),
        box("Head", (0.05, 0.33, 0.03), (0.16, 0.1, 0.12), colour, rot=(30, 0, 0),
            children=[box("Bulb", (0, -0.05, 0), (0.1, 0.01, 0.08), "#FFF2C4", material=lit("#FFF2C4", emission=0.9))])])


def plant(name, x, z, height=0.7, pot="#B5633A", leaves="#3F8F4A", y=0):
    """A pot and a bush of leaves: small on a shelf, tall in a manager's corner."""
    return node(name, (x, y, z), children=[
        shadow(0.62, 0.62),
        box("Pot", (0, 0.14, 0), (0.36, 0.28, 0.36), pot, primitive="Cylinder"),
        box("Leaves", (0, 0.28 + height / 2, 0), (0.5, height, 0.5), leaves, primitive="RoundedBox"),
        box("Top", (0.05, 0.28 + height * 0.95, 0.02), (0.34, height * 0.4, 0.34), mix(leaves, "#9BD36A", 0.3),
            primitive="Sphere")])


def cactus(name, x, z, y=0.78):
    return node(name, (x, y, z), children=[
        shadow(0.2, 0.2),
        box("Pot", (0, 0.05, 0), (0.12, 0.1, 0.12), "#D9774B", primitive="Cylinder"),
        box("Stem", (0, 0.17, 0), (0.07, 0.16, 0.07), "#4F9B52", primitive="Capsule")])


def bucket(name, x, z):
    return node(name, (x, 0, z), children=[
        shadow(0.55, 0.55),
        box("Pail", (0, 0.16, 0), (0.34, 0.32, 0.34), "#3DA5F4", primitive="Cylinder"),
        box("Mop", (0.06, 0.65, 0), (0.04, 1.1, 0.04), "#C89B6D", rot=(0, 0, 8)),
        box("Head", (0, 0.34, 0), (0.22, 0.06, 0.22), "#EDE6D8", primitive="Cylinder")])


def bin_(name, x, z, colour="#6C7480"):
    return node(name, (x, 0, z), children=[
        shadow(0.5, 0.5),
        box("Bin", (0, 0.2, 0), (0.3, 0.4, 0.3), colour, primitive="Cylinder"),
        box("Paper", (0.02, 0.41, 0), (0.12, 0.08, 0.12), "#FFFFFF", primitive="Sphere")])


def wall_board(name, x, y, w, h, frame, face, notes=(), z=BACK_Z, rot=None):
    """A board on a wall: a frame, its face and a few notes, stripes or blocks on it (each
    (x, y, w, h, colour) in the face's own fractions)."""
    parts = [box("Frame", (0, 0, 0.02), (w, h, 0.04), frame),
             box("Face", (0, 0, 0.045), (w - 0.1, h - 0.1, 0.01), face)]
    for k, (nx, ny, nw, nh, c) in enumerate(notes):
        parts.append(box("Note%d" % k, (nx * (w - 0.1) / 2, ny * (h - 0.1) / 2, 0.055),
                         (nw * (w - 0.1), nh * (h - 0.1), 0.008), c))
    return node(name, (x, y, z), rot=rot, children=parts)


def calendar(name, x, y):
    return wall_board(name, x, y, 0.42, 0.56, "#E2483D", "#FFFFFF",
                      [(0, 0.72, 1, 0.2, "#E2483D"), (-0.4, 0.1, 0.22, 0.14, "#9AA3AF"), (0.1, 0.1, 0.22, 0.14, "#9AA3AF"),
                       (-0.4, -0.4, 0.22, 0.14, "#9AA3AF"), (0.4, -0.4, 0.22, 0.14, "#43B05C")])


def notice_board(name, x, y):
    return wall_board(name, x, y, 1.1, 0.8, "#8A5A3B", "#C8955A",
                      [(-0.55, 0.4, 0.28, 0.34, "#FFF59A"), (0.1, 0.5, 0.3, 0.3, "#FFFFFF"),
                       (0.6, -0.1, 0.26, 0.36, "#8ED1FC"), (-0.3, -0.45, 0.34, 0.3, "#F7A9C4")])


def whiteboard(name, x, y):
    return wall_board(name, x, y, 1.5, 0.95, "#9AA3AF", "#FAFAFA",
                      [(-0.3, 0.5, 0.5, 0.04, "#3DA5F4"), (-0.35, 0.25, 0.4, 0.04, "#3DA5F4"),
                       (0.45, -0.1, 0.3, 0.45, "#E2483D"), (-0.4, -0.4, 0.45, 0.04, "#43B05C")])


def framed_art(name, x, y, w=1.0, h=0.75, palette=("#F29E6D", "#2B3A67", "#FFC629"), z=BACK_Z, rot=None):
    a, b, c = palette
    return wall_board(name, x, y, w, h, "#C9A25A", "#F4E9D8",
                      [(-0.35, 0.1, 0.5, 0.7, a), (0.35, 0.3, 0.35, 0.45, b), (0.25, -0.55, 0.5, 0.25, c)], z=z, rot=rot)


def certificate(name, x, y):
    return wall_board(name, x, y, 0.5, 0.38, "#2E1F18", "#FFF8E6",
                      [(0, 0.5, 0.7, 0.12, "#1F2A44"), (0, 0, 0.5, 0.06, "#9AA3AF"), (0.55, -0.55, 0.2, 0.26, "#FFC629")])


def wall_clock(name, x, y):
    return node(name, (x, y, BACK_Z), children=[
        box("Rim", (0, 0, 0.03), (0.46, 0.06, 0.46), "#2B2F36", primitive="Cylinder", rot=(90, 0, 0)),
        box("Dial", (0, 0, 0.062), (0.4, 0.01, 0.4), "#FFFFFF", primitive="Cylinder", rot=(90, 0, 0)),
        box("Hour", (0.0, 0.06, 0.072), (0.03, 0.13, 0.01), "#2B2F36"),
        box("Minute", (0.07, 0.0, 0.074), (0.16, 0.025, 0.01), "#E2483D")])


def partition(name, x, z, w, colour="#7D8CA3", trim="#5F6B7D", rot=None, height=1.25):
    """A cubicle's fabric partition in muted blue-grey with its top rail."""
    return node(name, (x, 0, z), rot=rot, children=[
        shadow(w + 0.2, 0.4),
        box("Panel", (0, height / 2, 0), (w, height, 0.06), colour),
        box("Rail", (0, height + 0.02, 0), (w + 0.02, 0.04, 0.08), trim),
        box("Foot", (0, 0.03, 0), (w, 0.06, 0.1), trim)])


def water_cooler(name, x, z):
    return node(name, (x, 0, z), children=[
        shadow(0.6, 0.6),
        box("Stand", (0, 0.5, 0), (0.36, 1.0, 0.36), "#F3F3F0"),
        box("Tap", (0, 0.78, 0.19), (0.08, 0.06, 0.04), "#3DA5F4"),
        box("Bottle", (0, 1.2, 0), (0.3, 0.4, 0.3), "#8ED1FC", primitive="Cylinder", material=lit("#8ED1FC", emission=0.3))])


def cabinet(name, x, z, w, h, d, colour, drawers=3, handle="#C0C6CF", rot=None):
    """A cabinet of drawers: filing cabinets, printers' stands, a director's sideboard."""
    parts = [shadow(w + 0.3, d + 0.3), box("Body", (0, h / 2, 0), (w, h, d), colour)]
    for k in range(drawers):
        yk = h * (k + 0.5) / drawers
        parts.append(box("Drawer%d" % k, (0, yk, d / 2 + 0.005), (w - 0.08, h / drawers - 0.05, 0.01), mix(colour, "#FFFFFF", 0.12)))
        parts.append(box("Handle%d" % k, (0, yk + h / drawers * 0.2, d / 2 + 0.02), (w * 0.3, 0.03, 0.02), handle))
    return node(name, (x, 0, z), rot=rot, children=parts)


def printer(name, x, z):
    c = cabinet(name, x, z, 0.6, 0.6, 0.5, "#4A5263", drawers=2)
    c["children"] += [box("Printer", (0, 0.75, 0), (0.56, 0.3, 0.46), "#E6E8EC"),
                      box("Tray", (0, 0.93, 0.05), (0.4, 0.02, 0.3), "#FFFFFF"),
                      box("Light", (0.2, 0.8, 0.235), (0.05, 0.04, 0.01), "#43B05C", material=lit("#43B05C", emission=0.9))]
    return c


def shelf(name, x, z, w, h, colour, rows=3, books=("#E2483D", "#3DA5F4", "#FFC629", "#43B05C", "#F7F9FC"), seed=0,
          depth=0.36, rot=None):
    """A bookshelf (or a rack of binders): sides, shelves and a row of books on each."""
    rng = random.Random(seed)
    parts = [shadow(w + 0.25, depth + 0.3), box("Back", (0, h / 2, -depth / 2 + 0.02), (w, h, 0.04), mix(colour, "#000000", 0.2)),
             box("SideL", (-w / 2 + 0.03, h / 2, 0), (0.06, h, depth), colour),
             box("SideR", (w / 2 - 0.03, h / 2, 0), (0.06, h, depth), colour),
             box("Top", (0, h - 0.03, 0), (w, 0.06, depth), colour)]
    for r in range(rows):
        y = 0.04 + r * (h - 0.1) / rows
        parts.append(box("Shelf%d" % r, (0, y, 0), (w - 0.1, 0.04, depth - 0.02), colour))
        bx = -w / 2 + 0.09
        k = 0
        while bx < w / 2 - 0.15:
            bw = rng.uniform(0.06, 0.11)
            bh = rng.uniform(0.55, 0.8) * (h - 0.1) / rows
            parts.append(box("Book%d_%d" % (r, k), (bx + bw / 2, y + 0.02 + bh / 2, 0.02), (bw - 0.01, bh, depth * 0.7),
                             books[rng.randrange(len(books))]))
            bx += bw
            k += 1
    return node(name, (x, 0, z), rot=rot, children=parts)


def chair(name, x, z, colour, rot=None, back=0.6, seat=0.55, leg="#2B2F36"):
    return node(name, (x, 0, z), rot=rot, children=[
        shadow(seat + 0.2, seat + 0.2),
        box("Seat", (0, 0.45, 0), (seat, 0.08, seat), colour),
        box("Back", (0, 0.45 + back / 2, -seat / 2 + 0.03), (seat, back, 0.07), colour),
        box("Post", (0, 0.22, 0), (0.06, 0.42, 0.06), leg),
        box("Foot", (0, 0.02, 0), (0.45, 0.04, 0.45), leg, primitive="Cylinder")])


def armchair(name, x, z, colour, rot=None):
    return node(name, (x, 0, z), rot=rot, children=[
        shadow(1.1, 1.0, z=-0.05),
        box("Seat", (0, 0.25, 0), (0.8, 0.4, 0.75), colour, primitive="RoundedBox"),
        box("Back", (0, 0.7, -0.3), (0.8, 0.6, 0.2), colour, primitive="RoundedBox"),
        box("ArmL", (-0.36, 0.52, 0), (0.14, 0.22, 0.7), mix(colour, "#000000", 0.15), primitive="RoundedBox"),
        box("ArmR", (0.36, 0.52, 0), (0.14, 0.22, 0.7), mix(colour, "#000000", 0.15), primitive="RoundedBox")])


def sofa(name, x, z, colour, w=1.6, rot=None):
    return node(name, (x, 0, z), rot=rot, children=[
        shadow(w + 0.3, 1.0, z=-0.05),
        box("Seat", (0, 0.24, 0), (w, 0.36, 0.75), colour, primitive="RoundedBox"),
        box("Back", (0, 0.62, -0.3), (w, 0.5, 0.18), colour, primitive="RoundedBox"),
        box("Cushion", (-w / 4, 0.46, 0.02), (w / 2 - 0.08, 0.1, 0.6), mix(colour, "#FFFFFF", 0.15), primitive="RoundedBox"),
        box("Cushion2", (w / 4, 0.46, 0.02), (w / 2 - 0.08, 0.1, 0.6), mix(colour, "#FFFFFF", 0.15), primitive="RoundedBox")])


def coat_rack(name, x, z, colour="#6B4329", coat="#2C3E66"):
    return node(name, (x, 0, z), children=[
        shadow(0.6, 0.6),
        box("Foot", (0, 0.03, 0), (0.4, 0.06, 0.4), colour, primitive="Cylinder"),
        box("Pole", (0, 0.9, 0), (0.05, 1.8, 0.05), colour, primitive="Cylinder"),
        box("Coat", (0.08, 1.35, 0.05), (0.34, 0.7, 0.16), coat, primitive="RoundedBox"),
        box("Hat", (-0.05, 1.83, 0), (0.3, 0.12, 0.3), "#3B2A20", primitive="Cylinder")])


def rug(name, x, z, w, d, colour, border):
    return node(name, (x, 0, z), children=[
        box("Border", (0, 0.006, 0), (w, 0.01, d), border),
        box("Field", (0, 0.012, 0), (w - 0.2, 0.01, d - 0.2), colour),
        box("Motif", (0, 0.018, 0), (w * 0.35, 0.008, d * 0.35), border, rot=(0, 45, 0))])


def panelling(name, y_top, colour, rail, width=5.76, z=BACK_Z):
    """Wood panelling on the back wall up to y_top: panels in a row under a rail."""
    parts = [box("Wainscot", (0, y_top / 2, 0.01), (width, y_top, 0.02), colour),
             box("Rail", (0, y_top, 0.03), (width, 0.06, 0.04), rail)]
    n = 5
    for k in range(n):
        px = -width / 2 + width * (k + 0.5) / n
        parts.append(box("Panel%d" % k, (px, y_top / 2, 0.025), (width / n - 0.18, y_top - 0.3, 0.01), mix(colour, "#FFFFFF", 0.08)))
    return node(name, (0, 0, z), children=parts)


def globe(name, x, z, y=0):
    return node(name, (x, y, z), children=[
        shadow(0.55, 0.55),
        box("Stand", (0, 0.35, 0), (0.06, 0.7, 0.06), "#8A5A3B", primitive="Cylinder"),
        box("Foot", (0, 0.03, 0), (0.36, 0.06, 0.36), "#8A5A3B", primitive="Cylinder"),
        box("Globe", (0, 0.9, 0), (0.42, 0.42, 0.42), "#3DA5F4", primitive="Sphere"),
        box("Land", (0.06, 0.95, 0.12), (0.2, 0.16, 0.2), "#43B05C", primitive="Sphere")])


def trophy(name, x, z, y=0.78, gold="#E8B838"):
    return node(name, (x, y, z), children=[
        shadow(0.3, 0.3),
        box("Plinth", (0, 0.05, 0), (0.2, 0.1, 0.2), "#2E1F18"),
        box("Stem", (0, 0.16, 0), (0.05, 0.14, 0.05), gold, primitive="Cylinder", material=lit(gold, emission=0.25)),
        box("Cup", (0, 0.3, 0), (0.22, 0.2, 0.22), gold, primitive="Cylinder", material=lit(gold, emission=0.25)),
        box("HandleL", (-0.13, 0.31, 0), (0.05, 0.12, 0.03), gold, material=lit(gold, emission=0.25)),
        box("HandleR", (0.13, 0.31, 0), (0.05, 0.12, 0.03), gold, material=lit(gold, emission=0.25))])


def side_table(name, x, z, colour, top=None):
    return node(name, (x, 0, z), children=[
        shadow(0.8, 0.8),
        box("Top", (0, 0.5, 0), (0.6, 0.05, 0.6), top or colour, primitive="Cylinder"),
        box("Leg", (0, 0.25, 0), (0.08, 0.5, 0.08), colour, primitive="Cylinder"),
        box("Foot", (0, 0.02, 0), (0.4, 0.04, 0.4), colour, primitive="Cylinder")])


def sculpture(name, x, z):
    return node(name, (x, 0, z), children=[
        shadow(0.6, 0.6),
        box("Plinth", (0, 0.45, 0), (0.4, 0.9, 0.4), "#F4F1EA"),
        box("Ring", (0, 1.15, 0), (0.36, 0.36, 0.08), "#E2483D", primitive="Cylinder", rot=(90, 0, 0)),
        box("Ball", (0.05, 1.05, 0.1), (0.16, 0.16, 0.16), "#FFC629", primitive="Sphere")])


def radiator(name, x, z):
    parts = [box("Fin%d" % k, (-0.36 + k * 0.09, 0.35, 0), (0.06, 0.5, 0.1), "#E6E2DA") for k in range(9)]
    parts.insert(0, shadow(1.1, 0.35))
    parts.append(box("Pipe", (0, 0.12, 0), (0.84, 0.04, 0.06), "#CFC9BE"))
    return node(name, (x, 0, z), children=parts)


def stool(name, x, z, colour="#E2483D"):
    return node(name, (x, 0, z), children=[
        shadow(0.45, 0.45),
        box("Seat", (0, 0.46, 0), (0.34, 0.06, 0.34), colour, primitive="Cylinder"),
        box("Leg", (0, 0.23, 0), (0.05, 0.44, 0.05), "#9AA3AF", primitive="Cylinder"),
        box("Foot", (0, 0.02, 0), (0.3, 0.04, 0.3), "#9AA3AF", primitive="Cylinder")])


def glass_wall(name, x, z, w, height=2.5, frame="#9AA3AF", glass="#CFE8EE", rot=None):
    """A glass partition: a pale pane between thin posts and rails (drawn opaque: the room behind
    it is the wall, so a tint reads as glass)."""
    return node(name, (x, 0, z), rot=rot, children=[
        shadow(w + 0.2, 0.3),
        box("Pane", (0, height / 2, 0), (w, height, 0.02), glass, material=lit(glass, emission=0.35)),
        box("Head", (0, height, 0), (w + 0.04, 0.06, 0.06), frame),
        box("Sill", (0, 0.03, 0), (w + 0.04, 0.06, 0.06), frame),
        box("PostL", (-w / 2, height / 2, 0), (0.05, height, 0.06), frame),
        box("PostR", (w / 2, height / 2, 0), (0.05, height, 0.06), frame),
        box("Band", (0, 1.05, 0.015), (w, 0.08, 0.01), "#FFFFFF")])
