#!/usr/bin/env python3
"""Writes the home's assets: scene "Home" (the room, the walking figure, the decorations, camera,
light and the managers), the banknote template and the figure's idle and walk animations. The
art is made of primitives in the palette of the art direction, so the numbers live here:

    tools/make_home_assets.py [ASSETS_DIR]     (default: the repository's assets/)

Room: a cosy flat, ROOM_W wide and ROOM_D deep, seen from a fixed camera above and in front of it.
The camera's vertical field of view is fixed, so the narrowest screen (9:19.5) decides the width
that fits: the room's front corners lie inside the view there, and wider screens (up to 3:4) see
a little of the dusk outside the walls. Screen up is world +z and screen right world +x, the way
the figure is steered.

The room is dressed with the office's kit (office_kit.py): the same dusk window over a skyline,
panelling, pictures and palette, so home and office read as one game.

Decorations: DECORATIONS lists them in the order that fixes their stored keys ("Decoration_<i>"):
only ever append. Each stands beside its spot (a dashed outline on the floor with a price sign)
where the figure stands to pay; the spot's box is the purchase area, on layer "DecorateArea" and
on no other object. While for sale a decoration stands as its ghost (its own parts in a pale
blue-grey); bought, it is swapped for its colours. Prices run from the plant's 1,200 to the
aquarium's 25,000: the home fills over the first climb of the tower.
"""
import copy
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import office_kit as kit  # noqa: E402
from make_level_assets import (HAIR, SHIRT, SHOES, SKIN, TIE, TROUSERS, curve, face, look_euler,  # noqa: E402
                               write)
from office_kit import box, lit, mix, node, shadow, tr  # noqa: E402

ROOM_W, ROOM_D, WALL_H = 4.8, 6.8, 3.0
HALF_W, HALF_D = ROOM_W / 2, ROOM_D / 2
FLOOR_WOOD, FLOOR_PLANK = "#C89B6D", "#B98A5E"
WALL, WALL_TRIM, SKIRTING = "#F4E9D8", "#E6DED2", "#8A5A3B"
CAMERA_POS = (0, 10.8, -9.1)
CAMERA_LOOK = (0, 0, 0.7)
FIGURE_START = (0, 0, -1.6)


def emissive(color, amount=1.0):
    return lit(color, emission=amount)


def solid(size, center=None):
    f = {"size": list(size)}
    if center:
        f["center"] = list(center)
    return {"type": "BoxCollider", "fields": f}


def shape(name, pos, size, color, primitive="RoundedBox", rot=None, children=None, materials=None, radius=0.04):
    o = box(name, pos, size, color, rot=rot, primitive=primitive, children=children)
    fields = o["components"][1]["fields"]
    if primitive == "RoundedBox":
        fields["radius"] = radius
    if materials:
        fields["materials"] = materials
    return o


# ---- the room -------------------------------------------------------------------------------------
# The flat is dressed like the office: warm walls over a skirting, a dado of panels, a window onto
# the dusk sky over the city (the kit's window: a gradient and a skyline), a door, a picture and a
# clock. The home's camera looks along +z, the office's along -z, so the kit's wall parts hang in a
# frame turned round on the back wall's inner face, where the kit's +z points into the room.

def back_wall_face(children):
    """Kit parts on the back wall: x runs right to left in this frame (it is turned round)."""
    return node("Face", (0, -WALL_H / 2, -0.1), rot=(0, 180, 0), children=[
        node("Kit", (0, 0, -kit.BACK_Z), children=children)])


def door():
    """The flat's door, closed, in a frame: two inset panels and a brass knob."""
    return node("Door", (-1.35, 0, kit.BACK_Z), children=[
        box("Frame", (0, 1.06, 0.015), (1.04, 2.12, 0.03), WALL_TRIM),
        box("Leaf", (0, 1.02, 0.04), (0.88, 2.0, 0.04), "#A8744F"),
        box("PanelTop", (0, 1.5, 0.065), (0.64, 0.72, 0.01), "#B8845E"),
        box("PanelBottom", (0, 0.55, 0.065), (0.64, 0.68, 0.01), "#B8845E"),
        box("Knob", (0.32, 1.0, 0.09), (0.08, 0.08, 0.06), "#FFC629", primitive="Sphere")])


def curtains(x, y, w, h, colour="#5FB3F0"):
    """A rod over the window and a curtain gathered at each side."""
    fold = mix(colour, "#1F2A44", 0.18)
    parts = [box("Rod", (0, h / 2 + 0.16, 0.12), (0.04, w + 0.9, 0.04), "#8A5A3B", primitive="Cylinder",
                 rot=(0, 0, 90))]
    for side, sx in (("L", -1), ("R", 1)):
        cx = sx * (w / 2 + 0.2)
        parts.append(shape("Curtain" + side, (cx, 0.05, 0.14), (0.36, h + 0.3, 0.08), colour, radius=0.03))
        parts.append(box("Fold" + side, (cx, 0.05, 0.19), (0.06, h + 0.28, 0.02), fold))
    return node("Curtains", (x, y, kit.BACK_Z), children=parts)


def room():
    # Planks run from the front to the back, their joints staggered row by row.
    planks = []
    n = int(ROOM_W / 0.6)
    for i in range(n):
        x = -HALF_W + 0.3 + i * 0.6
        planks.append(box("Plank%d" % i, (x + 0.3, 0.006, 0), (0.02, 0.012, ROOM_D - 0.1), FLOOR_PLANK))
        for k, z in enumerate((-2.6, -0.4, 1.8)):
            planks.append(box("Joint%d_%d" % (i, k), (x, 0.006, z + (i % 2) * 1.1), (0.58, 0.012, 0.02), FLOOR_PLANK))
    window_x, window_y, window_w, window_h = 0.2, 2.15, 1.6, 1.05
    wall_parts = [
        kit.panelling("Dado", 0.95, "#EADBC4", "#C9A27E", width=ROOM_W),
        box("Skirting", (0, 0.06, kit.BACK_Z + 0.035), (ROOM_W, 0.12, 0.03), SKIRTING),
        kit.window("Window", (window_x, window_y, kit.BACK_Z), window_w, window_h, 0.5, 7),
        box("Sill", (window_x, window_y - window_h / 2 - 0.09, kit.BACK_Z + 0.07), (window_w + 0.3, 0.05, 0.14),
            "#F7F3EC"),
        curtains(window_x, window_y, window_w, window_h),
        door(),
        kit.framed_art("Picture", 1.78, 2.05, 0.6, 0.5, ("#3DA5F4", "#F29E6D", "#43B05C")),
        kit.wall_clock("Clock", -1.35, 2.6),
    ]
    walls = [
        box("Floor", (0, -0.1, 0), (ROOM_W + 0.4, 0.2, ROOM_D + 0.4), FLOOR_WOOD,
            extra=[solid((ROOM_W + 0.4, 0.2, ROOM_D + 0.4))], children=planks),
        box("BackWall", (0, WALL_H / 2, HALF_D + 0.1), (ROOM_W + 0.4, WALL_H, 0.2), WALL,
            extra=[solid((ROOM_W + 0.4, WALL_H, 0.2))], children=[back_wall_face(wall_parts)]),
        box("LeftWall", (-HALF_W - 0.1, WALL_H / 2, 0), (0.2, WALL_H, ROOM_D + 0.4), WALL,
            extra=[solid((0.2, WALL_H, ROOM_D + 0.4))], children=[
                box("Skirting", (0.11, -WALL_H / 2 + 0.06, 0), (0.02, 0.12, ROOM_D), SKIRTING),
                # A second window on the side, seen at a slant: a strip of sky over the roofs.
                node("Face", (0.1, -WALL_H / 2, 0), children=[
                    kit.window("Window", (0, 1.75, 0.9), 1.6, 1.2, 0.4, 11, rot=(0, 90, 0))])]),
        # Low walls on the open sides: a skirting to see, a solid wall to stop the figure.
        box("RightWall", (HALF_W + 0.1, 0.15, 0), (0.2, 0.3, ROOM_D + 0.4), WALL_TRIM,
            extra=[solid((0.2, 3.0, ROOM_D + 0.4), (0, 1.35, 0))]),
        box("FrontWall", (0, 0.15, -HALF_D - 0.1), (ROOM_W + 0.4, 0.3, 0.2), WALL_TRIM,
            extra=[solid((ROOM_W + 0.4, 3.0, 0.2), (0, 1.35, 0))]),
    ]
    # Furniture that is there from the start: solid, so the figure walks round it.
    furniture = [
        node("Bed", (-1.55, 0, 2.35), children=[
            shadow(1.7, 2.2),
            shape("Frame", (0, 0.22, 0), (1.4, 0.44, 1.9), "#8A5A3B"),
            shape("Mattress", (0, 0.5, -0.05), (1.3, 0.16, 1.75), "#F7F9FC"),
            shape("Blanket", (0, 0.6, -0.35), (1.32, 0.08, 1.1), "#3DA5F4"),
            shape("Pillow", (0, 0.63, 0.6), (0.9, 0.14, 0.4), "#FFFFFF"),
            shape("Headboard", (0, 0.6, 0.92), (1.4, 1.2, 0.1), "#6B4229")],
            components=[solid((1.4, 1.0, 1.95), (0, 0.5, 0))]),
        node("Table", (1.5, 0, -0.4), children=[
            shadow(1.2, 0.9),
            shape("Top", (0, 0.72, 0), (1.0, 0.06, 0.7), "#A8744F"),
            shape("Leg", (0, 0.35, 0), (0.12, 0.7, 0.12), "#8A5A3B", primitive="Cylinder"),
            shape("Mug", (0.2, 0.81, 0.1), (0.12, 0.13, 0.12), "#E2483D", primitive="Cylinder")],
            components=[solid((1.0, 0.8, 0.7), (0, 0.4, 0))]),
    ]
    return node("Room", children=walls + furniture)


# ---- decorations ---------------------------------------------------------------------------------
# Each look is the decoration as bought, standing at its place with its front toward the camera
# (-z). For sale, the same look stands there as its ghost: every part in a pale blue-grey that
# keeps the parts' light and dark, so the player sees what the spot will hold before paying.

def plant():
    """A leafy house plant in a terracotta pot."""
    leaves = [("Leaf%d" % k, p, sz, c) for k, (p, sz, c) in enumerate([
        ((0, 0.72, 0), (0.62, 0.5, 0.62), "#3F8F4A"),
        ((-0.2, 0.98, 0.05), (0.42, 0.42, 0.42), "#4FA85A"),
        ((0.2, 1.02, -0.04), (0.4, 0.44, 0.4), "#3F8F4A"),
        ((0.02, 1.28, 0.02), (0.34, 0.36, 0.34), "#5DB36A")])]
    return [shadow(0.75, 0.75),
            shape("Pot", (0, 0.2, 0), (0.44, 0.4, 0.44), "#B5633A", primitive="Cylinder"),
            shape("Rim", (0, 0.41, 0), (0.5, 0.06, 0.5), "#C97446", primitive="Cylinder"),
            shape("Soil", (0, 0.44, 0), (0.4, 0.02, 0.4), "#4A3326", primitive="Cylinder"),
            shape("Stem", (0, 0.6, 0), (0.05, 0.4, 0.05), "#2F6B3A", primitive="Cylinder")] + [
            shape(n, p, sz, c, primitive="Sphere") for n, p, sz, c in leaves]


def rug():
    """A red rug with a gold border, a diamond in its field and fringes at its ends."""
    r = kit.rug("Rug", 0, 0, 1.9, 1.3, "#E2483D", "#FFC629")
    parts = r["children"]
    for side, x in (("L", -0.99), ("R", 0.99)):
        for k in range(6):
            parts.append(box("Fringe%s%d" % (side, k), (x, 0.004, -0.5 + k * 0.2), (0.08, 0.008, 0.05), "#F7F3EC"))
    return parts


def lamp():
    """A standard lamp with its shade lit."""
    return kit.floor_lamp("Lamp", 0, 0, shade="#FFD38A", metal="#2B2F36", height=1.4)["children"]


def bookshelf():
    """A tall bookcase full of books, front to the room."""
    return kit.shelf("Bookshelf", 0, 0, 0.9, 1.8, "#8A5A3B", rows=4, seed=4, depth=0.36)["children"]


def tv():
    """A flat screen on a low cabinet, the picture glowing."""
    return [shadow(1.9, 0.75),
            shape("Stand", (0, 0.25, 0), (1.6, 0.5, 0.5), "#3A4252"),
            box("DoorL", (-0.4, 0.25, -0.255), (0.7, 0.36, 0.01), "#4A5466"),
            box("DoorR", (0.4, 0.25, -0.255), (0.7, 0.36, 0.01), "#4A5466"),
            shape("Foot", (0, 0.55, 0.05), (0.3, 0.1, 0.2), "#2B2F36"),
            shape("Screen", (0, 1.05, 0.05), (1.4, 0.8, 0.08), "#2B2F36", children=[
                box("Glow", (0, 0, -0.045), (1.28, 0.68, 0.01), "#7FD3FF", material=emissive("#7FD3FF", 0.9)),
                box("Hill", (-0.2, -0.2, -0.052), (0.8, 0.2, 0.005), "#43B05C", material=emissive("#43B05C", 0.6)),
                box("Sun", (0.35, 0.15, -0.052), (0.16, 0.16, 0.005), "#FFC629", primitive="Cylinder",
                    rot=(90, 0, 0), material=emissive("#FFC629", 0.8))])]


def sofa():
    """A two-seat sofa with cushions, seat to the camera."""
    return [shadow(2.1, 1.1),
            shape("Seat", (0, 0.25, 0), (1.8, 0.5, 0.8), "#F29E6D"),
            shape("Back", (0, 0.65, 0.32), (1.8, 0.6, 0.2), "#E07F4F"),
            shape("ArmL", (-0.85, 0.45, 0), (0.2, 0.5, 0.8), "#E07F4F"),
            shape("ArmR", (0.85, 0.45, 0), (0.2, 0.5, 0.8), "#E07F4F"),
            shape("Cushion", (-0.4, 0.56, 0.1), (0.5, 0.2, 0.4), "#FFC629"),
            shape("Cushion2", (0.4, 0.56, 0.1), (0.5, 0.2, 0.4), "#3DA5F4")]


def aquarium():
    """A lit fish tank on a cabinet: water, sand, weed and three fish."""
    return [shadow(1.5, 0.8),
            shape("Cabinet", (0, 0.35, 0), (1.2, 0.7, 0.5), "#2C3E66"),
            box("RimFront", (0, 1.32, -0.23), (1.2, 0.05, 0.04), "#1F2A44"),
            box("RimBack", (0, 1.32, 0.23), (1.2, 0.05, 0.04), "#1F2A44"),
            box("RimL", (-0.58, 1.32, 0), (0.04, 0.05, 0.5), "#1F2A44"),
            box("RimR", (0.58, 1.32, 0), (0.04, 0.05, 0.5), "#1F2A44"),
            box("Tank", (0, 1.0, 0), (1.14, 0.6, 0.44), "#7FD3FF", material=emissive("#7FD3FF", 0.5)),
            box("Sand", (0, 0.74, -0.005), (1.12, 0.08, 0.44), "#F2D49B"),
            box("Weed", (0.38, 0.95, -0.225), (0.08, 0.38, 0.01), "#43B05C"),
            box("Weed2", (-0.42, 0.92, -0.225), (0.06, 0.3, 0.01), "#2F8F4A"),
            shape("FishA", (-0.2, 1.08, -0.235), (0.18, 0.11, 0.03), "#FFC629", primitive="Sphere"),
            shape("FishB", (0.16, 0.9, -0.235), (0.15, 0.09, 0.03), "#F2545B", primitive="Sphere"),
            shape("FishC", (0.1, 1.16, -0.235), (0.12, 0.08, 0.03), "#F29E6D", primitive="Sphere")]


GHOST_DARK, GHOST_LIGHT = "#98A4B6", "#E8EDF4"


def ghost_colour(colour):
    r, g, b = (int(colour[k:k + 2], 16) / 255 for k in (1, 3, 5))
    return mix(GHOST_DARK, GHOST_LIGHT, 0.2126 * r + 0.7152 * g + 0.0722 * b)


def ghost(parts):
    """The parts again, every material turned to the ghost's pale blue-grey (its lightness kept),
    faintly lit from within so it reads as not yet there; nothing glows and nothing casts a shadow
    (a bought decoration arrives with its own)."""
    def casts(o):
        return any(c["type"] == "BlobShadow" for c in o.get("components", []))
    parts = [p for p in copy.deepcopy(parts) if not casts(p)]

    def paint(o):
        for c in o.get("components", []):
            if c["type"] == "MeshRenderer":
                c["fields"]["materials"] = [lit(ghost_colour(m["colors"][0]["value"]), emission=0.2)
                                            for m in c["fields"]["materials"]]
        for child in o.get("children", []):
            paint(child)
    for p in parts:
        paint(p)
    return parts


# (name, price, spot (x, z) where the figure pays, look place (x, z), yaw, look builder, solid size,
#  the spot's corner the sign stands at (x, z signs): a back corner on the open side, where nothing
#  taller stands between the sign and the camera)
DECORATIONS = [
    ("Plant", 1200, (-1.3, 0.95), (-2.05, 0.95), 0, plant, (0.5, 1.2, 0.5), (1, 1)),
    ("Rug", 2400, (0.1, 0.3), (0.1, 0.3), 0, rug, None, (1, 1)),
    ("Lamp", 4000, (-1.3, -2.6), (-2.05, -2.6), 0, lamp, (0.36, 1.6, 0.36), (1, 1)),
    ("Bookshelf", 6500, (-1.9, -1.45), (-1.9, -0.6), 180, bookshelf, (0.9, 1.8, 0.36), (1, 1)),
    ("TV", 10000, (0.2, 2.25), (0.2, 3.05), 0, tv, (1.6, 1.5, 0.5), (1, 1)),
    ("Sofa", 15000, (1.5, 1.0), (1.5, 1.6), 0, sofa, (1.8, 1.0, 0.8), (1, 1)),
    ("Aquarium", 25000, (1.7, -1.85), (1.7, -2.85), 0, aquarium, (1.2, 1.3, 0.5), (-1, 1)),
]

SPOT = 1.0          # side of the dashed square the figure stands in
AREA_Y = 1.0        # the decoration's object stands this high, so banknotes land 0.5 above the floor
SIGN_EM = 0.4       # the price's letters, world units per em, at SIGN_FAR from the camera...
SIGN_FAR = 15.5     # ...about the back of the room: a label's size on a phone; nearer signs are smaller
SIGN_Y = 0.78       # the middle of the sign's board above the floor
SIGN_BOARD = "#1F2A44"


def dashed_square(side):
    dashes = []
    n = 4
    step = side / n
    for k in range(n):
        c = -side / 2 + step * (k + 0.5)
        for name, pos, size in (("N", (c, side / 2), (step * 0.6, 0.05)), ("S", (c, -side / 2), (step * 0.6, 0.05)),
                                ("E", (side / 2, c), (0.05, step * 0.6)), ("W", (-side / 2, c), (0.05, step * 0.6))):
            dashes.append(box("Dash%s%d" % (name, k), (pos[0], -AREA_Y + 0.012, pos[1]), (size[0], 0.01, size[1]),
                              "#FFFFFF"))
    return dashes


def price_sign(price, at, corner):
    """A little sign on a post at a corner of the spot (at, in the world): a navy board turned to
    the camera and the price on it in the money's yellow, every sign the same size on the screen,
    one that reads on a phone."""
    facing = look_euler(CAMERA_POS, CAMERA_LOOK)
    x, z = corner
    far = math.dist(CAMERA_POS, (at[0] + x, SIGN_Y, at[1] + z))
    em = round(SIGN_EM * far / SIGN_FAR, 3)
    width = em * (0.62 * len(str(price)) + 0.55)
    return [box("Post", (x, -AREA_Y + SIGN_Y / 2, z), (0.05, SIGN_Y, 0.05), "#8A5A3B", primitive="Cylinder"),
            shape("Board", (x, -AREA_Y + SIGN_Y, z), (width, em * 1.3, 0.04), SIGN_BOARD, rot=facing, radius=0.05),
            node("Price", (x, -AREA_Y + SIGN_Y + 0.01, z - 0.05), components=[
                {"type": "TextMesh", "fields": {"text": str(price), "fontSize": em, "color": "#FFC629",
                                                "outlineWidth": 0.08, "outlineColor": SIGN_BOARD}}])]


def decoration(entry):
    # The decoration's object stands at its look, so the banknotes fly to the look and the smoke
    # puffs there; its purchase area (the box, offset by its centre) and the spot lie beside it.
    name, price, spot, place, yaw, look, solid_size, sign_at = entry
    area = (spot[0] - place[0], spot[1] - place[1])
    look_solid = [solid(solid_size, (0, solid_size[1] / 2, 0))] if solid_size else None
    before = node("Before", (0, -AREA_Y, 0), rot=(0, yaw, 0), children=ghost(look()), components=look_solid)
    after = node("After", (0, -AREA_Y, 0), rot=(0, yaw, 0), children=look(), active=False, components=look_solid)
    # The spot: its dashed outline and the price sign, hidden once bought (the label's holder).
    corner = (sign_at[0] * (SPOT / 2 + 0.05), sign_at[1] * (SPOT / 2 - 0.05))
    spot_node = node("Spot", (area[0], 0, area[1]), children=dashed_square(SPOT) + price_sign(price, spot, corner))
    fields = {"price": price, "priceText": "Decorations/%s/Spot/Price:TextMesh" % name,
              "beforeDecoration": "Decorations/%s/Before" % name, "afterDecoration": "Decorations/%s/After" % name}
    return node(name, (place[0], AREA_Y, place[1]), layer="DecorateArea", components=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [SPOT * 0.8, 0.6, SPOT * 0.8],
                                           "center": [area[0], -AREA_Y + 0.3, area[1]]}},
        {"type": "Decoration", "fields": fields}], children=[before, after, spot_node])


# ---- the figure ----------------------------------------------------------------------------------
# The worker's parts, standing: the same part names and colours as the worker of the level, so the
# skin that dresses the worker (WorkerSkin) dresses the figure too. Legs and arms hang from pivots
# at the hip and the shoulder so the walk swings them from there.

HIPS_Y = 0.67


def limb(name, pos, size, color, children=None):
    # The pivot and its mesh share the part's name: the skin paints the mesh, the clips turn the
    # pivot (the first of the name on the path).
    return node(name, pos, children=[shape(name, (0, -size[1] / 2, 0), size, color)] + (children or []))


def figure_body():
    torso_materials = [lit(SHIRT), lit(SHIRT, 0.0)]
    head = shape("HeadPart", (0, 0.5, 0), (0.46, 0.46, 0.46), SKIN, primitive="Sphere", children=[
        shape("Hair", (0, 0.14, -0.03), (0.48, 0.2, 0.46), HAIR),
        face()])
    torso = shape("Torso", (0, 0.33, 0), (0.46, 0.5, 0.3), SHIRT, materials=torso_materials, children=[
        box("Tie", (0, 0.02, 0.16), (0.08, 0.36, 0.02), TIE),
        head,
        limb("ArmL", (-0.3, 0.2, 0), (0.13, 0.45, 0.13), SHIRT),
        limb("ArmR", (0.3, 0.2, 0), (0.13, 0.45, 0.13), SHIRT)])
    hips = shape("Hips", (0, HIPS_Y, 0), (0.42, 0.2, 0.3), TROUSERS, children=[
        torso,
        limb("LegL", (-0.12, -0.05, 0), (0.16, 0.52, 0.16), TROUSERS,
             [box("ShoeL", (0, -0.55, 0.05), (0.16, 0.1, 0.26), SHOES)]),
        limb("LegR", (0.12, -0.05, 0), (0.16, 0.52, 0.16), TROUSERS,
             [box("ShoeR", (0, -0.55, 0.05), (0.16, 0.1, 0.26), SHOES)])])
    return node("Body", children=[hips])


def figure():
    # Facing the camera at the start: the player sees the face first.
    return node("Figure", FIGURE_START, rot=(0, 180, 0), components=[
        {"type": "Rigidbody", "fields": {"mass": 1.0, "freezeRotation": True}},
        {"type": "CapsuleCollider", "fields": {"radius": 0.28, "height": 1.7, "center": [0, 0.85, 0]}},
        {"type": "Animator", "fields": {"controller": "Anim/HomeFigure"}},
        {"type": "HomeActor"},
        {"type": "HomeController"},
        # Dressed in the selected skin, like the worker.
        {"type": "WorkerSkin"}], children=[shadow(0.75, 0.7), figure_body()])


B = "Body/Hips/"


def figure_clips():
    idle = {"$type": "AnimationClip", "name": "FigureIdle", "length": 2.0, "loop": True, "curves": [
        curve("Body/Hips", "position", [(0, (0, HIPS_Y, 0)), (1.0, (0, HIPS_Y + 0.015, 0)), (2.0, (0, HIPS_Y, 0))]),
        curve(B + "Torso/HeadPart", "rotation", [(0, (0, 0, 0)), (1.0, (4, 6, 0)), (2.0, (0, 0, 0))]),
        curve(B + "Torso/ArmL", "rotation", [(0, (0, 0, -6)), (1.0, (0, 0, -9)), (2.0, (0, 0, -6))]),
        curve(B + "Torso/ArmR", "rotation", [(0, (0, 0, 6)), (1.0, (0, 0, 9)), (2.0, (0, 0, 6))]),
        curve(B + "LegL", "rotation", [(0, (0, 0, 0))]), curve(B + "LegR", "rotation", [(0, (0, 0, 0))])]}
    swing = 28

    def alt(sign):
        return [(0, (sign * swing, 0, 0)), (0.25, (-sign * swing, 0, 0)), (0.5, (sign * swing, 0, 0))]

    walk = {"$type": "AnimationClip", "name": "FigureWalk", "length": 0.5, "loop": True, "curves": [
        # A bounce at every step.
        curve("Body/Hips", "position", [(0, (0, HIPS_Y, 0)), (0.125, (0, HIPS_Y + 0.06, 0)), (0.25, (0, HIPS_Y, 0)),
                                        (0.375, (0, HIPS_Y + 0.06, 0)), (0.5, (0, HIPS_Y, 0))]),
        curve(B + "LegL", "rotation", alt(1)), curve(B + "LegR", "rotation", alt(-1)),
        curve(B + "Torso/ArmL", "rotation", alt(-1)), curve(B + "Torso/ArmR", "rotation", alt(1)),
        curve(B + "Torso/HeadPart", "rotation", [(0, (-4, 0, 0))])]}
    ctrl = {"$type": "AnimatorController", "name": "HomeFigure",
            "parameters": [{"name": "Move", "type": "bool"}],
            "layers": [{"name": "Base", "defaultState": "Idle",
                        "states": [{"name": "Idle", "clip": "Anim/Clips/FigureIdle"},
                                   {"name": "Walk", "clip": "Anim/Clips/FigureWalk"}],
                        "transitions": [
                            {"from": "Idle", "to": "Walk", "duration": 0.12,
                             "conditions": [{"parameter": "Move", "is": True}]},
                            {"from": "Walk", "to": "Idle", "duration": 0.2,
                             "conditions": [{"parameter": "Move", "is": False}]}]}]}
    return idle, walk, ctrl


# ---- the banknote and the scene --------------------------------------------------------------------

def banknote():
    return {"$type": "Template", "name": "Banknote", "components": [tr(), {"type": "Money"}], "children": [
        shape("Note", (0, 0, 0), (0.48, 0.03, 0.26), "#43B05C", rot=(-35, 20, 15), radius=0.01, children=[
            box("Stripe", (0, 0.016, 0), (0.14, 0.005, 0.24), "#8BDB98"),
            box("Dollar", (0, 0.02, 0), (0.06, 0.005, 0.1), "#2E7D43")])]}


def home_scene():
    return {"$type": "Scene", "roots": [
        node("HomeManager", components=[{"type": "HomeManager", "fields": {
            "allDecorations": ["Decorations/%s:Decoration" % d[0] for d in DECORATIONS]}}]),
        node("Wallet", components=[{"type": "Wallet", "fields": {"mMoneyPrefab": "Prefabs/Home/Banknote"}}]),
        room(),
        node("Decorations", children=[decoration(d) for d in DECORATIONS]),
        figure(),
        node("Main Camera", CAMERA_POS, rot=look_euler(CAMERA_POS, CAMERA_LOOK), components=[
            {"type": "Camera", "fields": {"isMain": True, "fieldOfView": 50, "clearMode": "Sky",
                                          "skyTop": "#2B3A67", "skyBottom": "#F29E6D"}}]),
        # Warm lamp light from the window side, high and a little in front.
        node("Light", (0, 10, 0), rot=[55, 35, 0], components=[{"type": "Light", "fields": {
            "color": "#FFE6C4", "intensity": 0.6, "ambient": "#A89C94"}}]),
        node("EffectManager", components=[{"type": "EffectManager", "fields": {
            "particleEffectLifetime": 1.5,
            "particleEffectPrefabs": ["Prefabs/Effects/HappyEmojiEffect", "Prefabs/Effects/BuySmokeEffect"]}}]),
        node("VibrationManager", components=[{"type": "VibrationManager"}]),
    ]}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    idle, walk, ctrl = figure_clips()
    write(root, "Anim/Clips/FigureIdle", idle)
    write(root, "Anim/Clips/FigureWalk", walk)
    write(root, "Anim/HomeFigure", ctrl)
    write(root, "Prefabs/Home/Banknote", banknote())
    write(root, "Scenes/Home", home_scene())


if __name__ == "__main__":
    main()
