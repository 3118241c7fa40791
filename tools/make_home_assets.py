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

Decorations: DECORATIONS lists them in the order that fixes their stored keys ("Decoration_<i>"):
only ever append. Each stands beside its spot (a dashed outline on the floor with a price sign)
where the figure stands to pay; the spot's box is the purchase area, on layer "DecorateArea" and
on no other object. Prices run from a few hundred to a goal of several floors' pay.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_level_assets import (HAIR, SHIRT, SHOES, SKIN, TIE, TROUSERS, box, curve, face, look_euler,  # noqa: E402
                               lit, node, tr, write)

ROOM_W, ROOM_D, WALL_H = 4.8, 6.8, 2.6
HALF_W, HALF_D = ROOM_W / 2, ROOM_D / 2
FLOOR_WOOD, FLOOR_PLANK = "#C89B6D", "#B98A5E"
WALL, WALL_TRIM, SKIRTING = "#F4E9D8", "#E6DED2", "#8A5A3B"
GHOST = "#B8BEC8"
CAMERA_POS = (0, 10.8, -9.1)
CAMERA_LOOK = (0, 0, 0.7)
FIGURE_START = (0, 0, -1.6)


def emissive(color, amount=1.0):
    m = lit(color)
    m["floats"] = [{"name": "_Emission", "value": amount}]
    return m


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

def room():
    planks = [box("Plank%d" % i, (-HALF_W + 0.3 + i * 0.6, 0.006, 0), (0.02, 0.012, ROOM_D - 0.1), FLOOR_PLANK)
              for i in range(int(ROOM_W / 0.6))]
    walls = [
        box("Floor", (0, -0.1, 0), (ROOM_W + 0.4, 0.2, ROOM_D + 0.4), FLOOR_WOOD,
            extra=[solid((ROOM_W + 0.4, 0.2, ROOM_D + 0.4))], children=planks),
        box("BackWall", (0, WALL_H / 2, HALF_D + 0.1), (ROOM_W + 0.4, WALL_H, 0.2), WALL,
            extra=[solid((ROOM_W + 0.4, WALL_H, 0.2))], children=[
                box("Skirting", (0, -WALL_H / 2 + 0.06, -0.11), (ROOM_W, 0.12, 0.02), SKIRTING),
                # The door, closed, on the right of the back wall.
                box("Door", (1.35, -WALL_H / 2 + 1.0, -0.11), (0.9, 2.0, 0.04), "#A8744F", children=[
                    box("Knob", (-0.33, 0, -0.04), (0.07, 0.07, 0.05), "#FFC629", primitive="Sphere")]),
                box("Frame", (1.35, -WALL_H / 2 + 2.04, -0.12), (1.0, 0.08, 0.04), WALL_TRIM)]),
        box("LeftWall", (-HALF_W - 0.1, WALL_H / 2, 0), (0.2, WALL_H, ROOM_D + 0.4), WALL,
            extra=[solid((0.2, WALL_H, ROOM_D + 0.4))], children=[
                box("Skirting", (0.11, -WALL_H / 2 + 0.06, 0), (0.02, 0.12, ROOM_D), SKIRTING),
                # The window: the dusk outside, in two panes.
                box("Window", (0.11, 0.35, 0.9), (0.03, 1.2, 1.7), WALL_TRIM, children=[
                    shape("Dusk", (0.01, 0.25, 0), (0.02, 0.5, 1.5), "#2B3A67", primitive="Box",
                          materials=[emissive("#2B3A67", 0.8)]),
                    shape("Glow", (0.01, -0.27, 0), (0.02, 0.5, 1.5), "#F29E6D", primitive="Box",
                          materials=[emissive("#F29E6D", 0.8)]),
                    box("Bar", (0.02, 0, 0), (0.03, 1.1, 0.05), WALL_TRIM)])]),
        # Low walls on the open sides: a skirting to see, a solid wall to stop the figure.
        box("RightWall", (HALF_W + 0.1, 0.15, 0), (0.2, 0.3, ROOM_D + 0.4), WALL_TRIM,
            extra=[solid((0.2, 3.0, ROOM_D + 0.4), (0, 1.35, 0))]),
        box("FrontWall", (0, 0.15, -HALF_D - 0.1), (ROOM_W + 0.4, 0.3, 0.2), WALL_TRIM,
            extra=[solid((ROOM_W + 0.4, 3.0, 0.2), (0, 1.35, 0))]),
    ]
    # Furniture that is there from the start: solid, so the figure walks round it.
    furniture = [
        node("Bed", (-1.55, 0, 2.35), children=[
            shape("Frame", (0, 0.22, 0), (1.4, 0.44, 1.9), "#8A5A3B"),
            shape("Mattress", (0, 0.5, -0.05), (1.3, 0.16, 1.75), "#F7F9FC"),
            shape("Blanket", (0, 0.6, -0.35), (1.32, 0.08, 1.1), "#3DA5F4"),
            shape("Pillow", (0, 0.63, 0.6), (0.9, 0.14, 0.4), "#FFFFFF"),
            shape("Headboard", (0, 0.6, 0.92), (1.4, 1.2, 0.1), "#6B4229")],
            components=[solid((1.4, 1.0, 1.95), (0, 0.5, 0))]),
        node("Table", (1.5, 0, -0.4), children=[
            shape("Top", (0, 0.72, 0), (1.0, 0.06, 0.7), "#A8744F"),
            shape("Leg", (0, 0.35, 0), (0.12, 0.7, 0.12), "#8A5A3B", primitive="Cylinder"),
            shape("Mug", (0.2, 0.81, 0.1), (0.12, 0.13, 0.12), "#E2483D", primitive="Cylinder")],
            components=[solid((1.0, 0.8, 0.7), (0, 0.4, 0))]),
    ]
    return node("Room", children=walls + furniture)


# ---- decorations ---------------------------------------------------------------------------------
# name, price, spot (x, z) where the figure pays, the look's place (x, z) and yaw, whether a grey
# ghost stands there before the purchase, and the look.

def plant():
    return [shape("Pot", (0, 0.2, 0), (0.42, 0.4, 0.42), "#B5633A", primitive="Cylinder"),
            shape("Leaves", (0, 0.75, 0), (0.7, 0.8, 0.7), "#3F8F4A", primitive="Sphere"),
            shape("Top", (0.1, 1.15, 0.05), (0.4, 0.45, 0.4), "#5DB36A", primitive="Sphere")]


def rug():
    return [shape("Rug", (0, 0.015, 0), (1.9, 0.03, 1.3), "#E2483D", radius=0.01),
            shape("Inner", (0, 0.032, 0), (1.5, 0.01, 0.9), "#FFC629", radius=0.01),
            shape("Centre", (0, 0.04, 0), (0.9, 0.01, 0.4), "#F7F9FC", radius=0.01)]


def lamp(color="#FFD38A", shade_glow=1.0, ghost=False):
    c = GHOST if ghost else None
    return [shape("Base", (0, 0.03, 0), (0.36, 0.06, 0.36), c or "#2B2F36", primitive="Cylinder"),
            shape("Pole", (0, 0.75, 0), (0.05, 1.45, 0.05), c or "#2B2F36", primitive="Cylinder"),
            shape("Shade", (0, 1.55, 0), (0.5, 0.36, 0.5), c or color, primitive="Cylinder",
                  materials=None if ghost else [emissive(color, shade_glow)])]


def bookshelf(ghost=False):
    parts = [shape("Case", (0, 0.9, 0), (0.4, 1.8, 1.2), GHOST if ghost else "#8A5A3B")]
    if not ghost:
        colours = ["#E2483D", "#3DA5F4", "#FFC629", "#43B05C", "#F29E6D", "#7FD3FF"]
        for shelf in range(3):
            for k in range(4):
                parts.append(shape("Book%d%d" % (shelf, k), (0.06, 0.45 + shelf * 0.5, -0.42 + k * 0.26),
                                   (0.3, 0.34, 0.16), colours[(shelf * 4 + k) % len(colours)], radius=0.02))
    return parts


def tv(ghost=False):
    if ghost:
        return [shape("Crate", (0, 0.25, 0), (1.2, 0.5, 0.5), GHOST),
                shape("OldTv", (0, 0.75, 0), (0.6, 0.5, 0.45), "#9AA3AF")]
    return [shape("Stand", (0, 0.25, 0), (1.6, 0.5, 0.5), "#3A4252"),
            shape("Screen", (0, 1.05, 0.05), (1.4, 0.8, 0.08), "#2B2F36", children=[
                shape("Glow", (0, 0, -0.05), (1.28, 0.68, 0.01), "#7FD3FF", primitive="Box",
                      materials=[emissive("#7FD3FF", 0.9)])])]


def sofa(ghost=False):
    if ghost:
        return [shape("Bench", (0, 0.22, 0), (1.6, 0.44, 0.6), GHOST)]
    return [shape("Seat", (0, 0.25, 0), (1.8, 0.5, 0.8), "#F29E6D"),
            shape("Back", (0, 0.65, -0.32), (1.8, 0.6, 0.2), "#E07F4F"),
            shape("ArmL", (-0.85, 0.45, 0), (0.2, 0.5, 0.8), "#E07F4F"),
            shape("ArmR", (0.85, 0.45, 0), (0.2, 0.5, 0.8), "#E07F4F"),
            shape("Cushion", (-0.4, 0.56, -0.1), (0.5, 0.2, 0.4), "#FFC629"),
            shape("Cushion2", (0.4, 0.56, -0.1), (0.5, 0.2, 0.4), "#3DA5F4")]


def aquarium():
    return [shape("Cabinet", (0, 0.35, 0), (1.3, 0.7, 0.5), "#2C3E66"),
            shape("Tank", (0, 1.0, 0), (1.2, 0.6, 0.45), "#7FD3FF", primitive="Box",
                  materials=[emissive("#7FD3FF", 0.5)], radius=0.0),
            shape("FishA", (-0.25, 1.05, -0.245), (0.16, 0.1, 0.04), "#FFC629", primitive="Sphere"),
            shape("FishB", (0.2, 0.92, -0.245), (0.14, 0.09, 0.04), "#F2545B", primitive="Sphere"),
            shape("Weed", (0.4, 0.95, -0.24), (0.08, 0.4, 0.03), "#43B05C", primitive="Cylinder")]


# (name, price, spot (x, z), look place (x, z), yaw, look builder, ghost builder or None, solid size)
DECORATIONS = [
    ("Plant", 1200, (-1.3, 0.95), (-2.05, 0.95), 0, plant, None, (0.5, 1.2, 0.5)),
    ("Rug", 2400, (0.1, 0.3), (0.1, 0.3), 0, rug, None, None),
    ("Lamp", 4000, (-1.3, -2.1), (-2.05, -2.1), 0, lamp, lambda: lamp(ghost=True), (0.36, 1.6, 0.36)),
    ("Bookshelf", 6500, (-1.3, -0.6), (-2.15, -0.6), 0, bookshelf,
     lambda: bookshelf(ghost=True), (0.4, 1.8, 1.2)),
    ("TV", 10000, (0.2, 2.25), (0.2, 3.05), 0, tv, lambda: tv(ghost=True), (1.6, 1.5, 0.5)),
    ("Sofa", 15000, (1.5, 1.0), (1.5, 1.6), 180, sofa, lambda: sofa(ghost=True), (1.8, 1.0, 0.8)),
    ("Aquarium", 25000, (1.35, -2.1), (2.0, -2.1), 90, aquarium, None, (1.3, 1.3, 0.5)),
]

SPOT = 1.0          # side of the dashed square the figure stands in
AREA_Y = 1.0        # the decoration's object stands this high, so banknotes land 0.5 above the floor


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


def decoration(entry):
    # The decoration's object stands at its look, so the banknotes fly to the look and the smoke
    # puffs there; its purchase area (the box, offset by its centre) and the spot lie beside it.
    name, price, spot, place, yaw, look, ghost, solid_size = entry
    area = (spot[0] - place[0], spot[1] - place[1])
    look_solid = [solid(solid_size, (0, solid_size[1] / 2, 0))] if solid_size else None
    after = node("After", (0, -AREA_Y, 0), rot=(0, yaw, 0), children=look(), active=False, components=look_solid)
    children = []
    if ghost:
        children.append(node("Before", (0, -AREA_Y, 0), rot=(0, yaw, 0), children=ghost(), components=look_solid))
    children.append(after)
    # The spot: its dashed outline and the price sign, hidden once bought (the label's holder).
    children.append(node("Spot", (area[0], 0, area[1]), children=dashed_square(SPOT) + [
        box("Post", (0.55, -AREA_Y + 0.35, 0.55), (0.05, 0.7, 0.05), "#8A5A3B", primitive="Cylinder"),
        node("Price", (0.55, -AREA_Y + 0.95, 0.55), components=[
            {"type": "TextMesh", "fields": {"text": str(price), "fontSize": 0.3, "color": "#FFC629",
                                            "outlineWidth": 0.12, "outlineColor": "#1F2A44"}}])]))
    fields = {"price": price, "priceText": "Decorations/%s/Spot/Price:TextMesh" % name,
              "afterDecoration": "Decorations/%s/After" % name}
    if ghost:
        fields["beforeDecoration"] = "Decorations/%s/Before" % name
    return node(name, (place[0], AREA_Y, place[1]), layer="DecorateArea", components=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [SPOT * 0.8, 0.6, SPOT * 0.8],
                                           "center": [area[0], -AREA_Y + 0.3, area[1]]}},
        {"type": "Decoration", "fields": fields}], children=children)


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
        {"type": "WorkerSkin"}], children=[figure_body()])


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
