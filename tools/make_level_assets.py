#!/usr/bin/env python3
"""Writes the level's assets: the launch scene, level scene "1" (tower, worker, camera, managers),
the 13 floor templates, the money board and floating-money templates, and the worker's animation
controllers, clips and promotion timeline. The art is made of primitives in the palette of the art
direction, so the numbers live here, where they can be tuned and the files written again:

    tools/make_level_assets.py [ASSETS_DIR]     (default: the repository's assets/)

Tower: the desk stands on the floor of its room; its column of money boards (0.088 each) must
climb BOARDS[i] boards to reach the ceiling marker of floor i. The marker stands a tenth of a board
below BOARDS[i] * 0.088 above the desk, so the game's single-precision column (base + n * 0.088,
one rise per board) reaches it at exactly BOARDS[i] boards on every floor and never one board
earlier; the room's slab leaves HEADROOM above the marker for the worker on the desk.

How the column heights and the prices were chosen. They are the balance of the whole tower and
were tuned with the simulator that plays the real game (`corneroffice simulate`, game/sim), not
with a copy of its formulas, for a phone session: floors of a minute or two, the tower in under
half an hour. The measure is the simulator's human (`--policy human --runs 10`: it sees the gauge
a quarter of a second late, lets go near 65 with a jitter of 8, rests to a drawn level, takes the
gift, the coffee and the pickups it reaches, and buys the cheapest upgrade it can):
  - floor 0 (60 boards): a fresh worker held without rest makes about 30 boards in the 11 s it
    takes to burn out, so holding fails; the human climbs it in about 35 s with no death; at
    Energy and Speed 20 a board comes every 5 frames and one hold of 5 s climbs it.
  - the floors above: the human's median time on floor i should rise from about a minute on
    floor 1 to under three minutes at the top (35 + 135 * (i / 12) ** 0.6 seconds), never below
    the floor two under it, with no 90th percentile above four minutes. Each floor's count was
    scaled by target / measured median and the runs repeated until the counts settled (the
    upgrades, and so the next floor's pace, depend on the money the floors below paid). The
    counts level off from floor 4: the slower countdown of the high floors (15 frames more per
    floor) lengthens them by itself, and the top floors hold a few boards less to stay in time.
  - prices: each ability's price grows by PRICE_GROWTH per level from its first price; at 1.6
    the human ends the tower near level 14, so an upgrade is still worth saving for at the top.
Measured (10 seeds): the human climbs the tower in about 25 minutes of play with no death, the
longest floor (12) about 2.6 minutes; the `player` policy (lets go at exactly 70) climbs it with no
death; a greedy human (`--aim 90`) dies on every floor from floor 1 on but climbs them all, the
column being kept across the retry; an adapting one (`--aim 90 --adapt`) climbs the tower in
about 29 minutes.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import office_floors as floors  # noqa: E402
from office_kit import box, lit, node, shadow, tr  # noqa: E402,F401  (the home's generator takes them from here)

BOARD = 0.088
FLOORS = 13
BOARDS = [60, 130, 190, 225, 245, 250, 255, 255, 260, 255, 240, 242, 232]
CEILING_MARGIN = 0.1  # boards: the marker stands this much below the last board's top
HEADROOM = 2.55  # from the ceiling marker to the slab above: the promoted worker stands and dances there
PRICE_BASES = (120, 150, 180)  # the first upgrade of Energy, Income and Speed
PRICE_GROWTH = 1.6
ABILITY_LEVELS = 20


def ceiling_rise(i):
    return round(BOARD * (BOARDS[i] - CEILING_MARGIN), 4)


def room_height(i):
    return round(ceiling_rise(i) + HEADROOM, 3)


def floor_base(i):
    return round(sum(room_height(k) for k in range(i)), 3)


def price(base, level):
    """Two significant figures (tens below 1000), as a designer would write the table."""
    x = base * PRICE_GROWTH ** (level - 1)
    if x < 1000:
        return int(round(x / 10.0) * 10)
    step = 10 ** (int(math.log10(x)) - 1)
    return int(round(x / step) * step)


def ability_table():
    return {"$type": "ExcelData", "allData": [
        {"abilityData": [{"level": level, "cost": price(base, level)} for level in range(1, ABILITY_LEVELS + 1)]}
        for base in PRICE_BASES]}


ROOM_W, ROOM_D = 6.0, 4.0

WALL, FLOOR, SLAB = "#F4E9D8", "#C89B6D", "#E6DED2"
DESK, CHAIR, MONITOR, GLOW = "#8A5A3B", "#3A4252", "#2B2F36", "#7FD3FF"
BOARD_FACE, BOARD_EDGE, BOARD_STRIPE = "#43B05C", "#8BDB98", "#2E7D43"
SHIRT, TROUSERS, SKIN, HAIR, SHOES, TIE = "#F7F9FC", "#2C3E66", "#F1C27D", "#3B2A20", "#1E1E24", "#E2483D"


def solid(size):
    """A static collider of the drawn size: what the ragdoll lands on."""
    return [{"type": "BoxCollider", "fields": {"size": list(size)}}]


def write(root, path, doc):
    full = os.path.join(root, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---- templates ----------------------------------------------------------------------------------

def money_board():
    # Pivot at the bottom: a board is placed where the desk stands and the desk rises above it.
    return {"$type": "Template", "name": "MoneyBoard", "components": [tr()], "children": [
        box("Stack", (0, BOARD / 2, 0), (1.5, BOARD * 0.96, 0.95), BOARD_FACE, extra=solid((1.5, BOARD * 0.96, 0.95))),
        box("Edge", (0, BOARD / 2, -0.48), (1.52, BOARD * 0.6, 0.02), BOARD_EDGE),
        box("Stripe", (0, BOARD / 2, -0.49), (0.5, BOARD * 0.7, 0.02), BOARD_STRIPE)]}


def earn_money():
    return {"$type": "Template", "name": "EarnMoney", "components": [
        tr((0, 0.15, -0.1)),
        {"type": "TextMesh", "fields": {"text": "+$10", "fontSize": 0.32, "color": "#FFD84A",
                                        "outlineWidth": 0.08, "outlineColor": "#2E7D43"}},
        {"type": "Animator"},
        {"type": "EarnMoney", "fields": {"text": ".:TextMesh", "showController": "Anim/EarnMoneyShow"}}]}


# The way up from the floor below, in the desk's frame (the desk of the floor below stands at the
# same x and z, one HEADROOM lower once its column is full): beside that desk, out in front of
# the building, up in front of this floor, over this desk and down to the work position. The
# worker never passes through a slab or a desk.
OUT_Z = ROOM_D / 2 + 0.55  # the slabs' front edge, and the worker's depth, behind
BELOW = round(-HEADROOM + BOARD * CEILING_MARGIN, 4)
APPROACH = [("Side", (1.35, BELOW, -0.75)), ("Out", (1.35, BELOW, OUT_Z)), ("Front", (0, 1.45, OUT_Z)),
            ("Over", (0, 1.45, -0.75))]


def floor_template(i):
    y = floor_base(i)
    height = room_height(i)
    wall, floor, slab, _ = floors.PALETTES[i]
    desk_colour, chair_colour, chair_back = floors.FURNITURE[floors.tier(i)]
    wall_h = height - 0.2  # up to the underside of the next floor's slab
    half_w, half_d = ROOM_W / 2, ROOM_D / 2
    room = [
        # A little wider than the side walls' outer faces: the walls below end under it, unseen.
        box("FloorSlab", (0, -0.1, 0), (ROOM_W + 0.24, 0.2, ROOM_D), floor, extra=solid((ROOM_W, 0.2, ROOM_D))),
        # The walls stop under the next floor's slab and the back wall ends inside the side walls:
        # no face of one floor lies in a plane with a face of the next (no z-fighting).
        box("BackWall", (0, wall_h / 2, -half_d), (ROOM_W - 0.02, wall_h, 0.2), wall),
        box("WallLeft", (-half_w, wall_h / 2, 0), (0.2, wall_h, ROOM_D), wall),
        box("WallRight", (half_w, wall_h / 2, 0), (0.2, wall_h, ROOM_D), wall),
    ] + floors.room_parts(i, y, wall_h, floor_base(FLOORS - 1)) + [
        # The ceiling slab lies where the next floor's slab does: a little thicker, narrower and
        # shallower than that one, so no face of the two shares a plane (no z-fighting).
        box("CeilingSlab", (0, height - 0.13, -0.39), (ROOM_W - 0.02, 0.22, ROOM_D - 0.82), slab),
        node("Ceiling", (0, ceiling_rise(i), 0)),
    ]
    desk = node("Desk", (0, 0, 0.3), components=[
        {"type": "Desk", "fields": {
            "workPos": "Desk/WorkPos", "moneyAmountText": "Desk/Label:TextMesh",
            "earnMoneyPool": "Desk/EarnMoneyPool:EarnMoneyPool", "chair": "Desk/Chair",
            "chairTarget": "Desk/ChairTarget", "photoTarget": "Desk/PhotoTarget",
            "approach": ["Desk/Approach/" + n for n, _ in APPROACH]}}], children=[
        # Within the column's footprint: once the desk stands on its boards, none of it overhangs.
        shadow(1.5, 0.95),
        box("Top", (0, 0.74, 0), (1.6, 0.08, 0.9), desk_colour, extra=solid((1.6, 0.08, 0.9))),
        box("LegL", (-0.72, 0.35, 0), (0.08, 0.7, 0.8), desk_colour),
        box("LegR", (0.72, 0.35, 0), (0.08, 0.7, 0.8), desk_colour),
        # The monitor stands to one side so the camera sees the worker's face.
        box("Monitor", (0.5, 1.05, 0.15), (0.6, 0.4, 0.05), MONITOR, rot=(0, -25, 0), children=[
            box("Glow", (0, 0, -0.03), (0.54, 0.33, 0.01), GLOW)]),
        box("Stand", (0.5, 0.83, 0.17), (0.08, 0.14, 0.08), MONITOR),
        box("Paper", (-0.35, 0.785, -0.2), (0.3, 0.01, 0.4), "#FFFFFF"),
        node("WorkPos", (0, 0.0, -0.75)),
        node("Label", (0, 0.38, 0.47), components=[
            # Empty until the floor is being worked: the next floor, seen above, shows no number.
            {"type": "TextMesh", "fields": {"text": "", "fontSize": 0.3, "color": "#FFFFFF",
                                            "outlineWidth": 0.08}}]),
        node("EarnMoneyPool", (0, 1.3, -0.2), components=[
            {"type": "EarnMoneyPool", "fields": {"mPrefab": "Prefabs/EarnMoney", "intervalTime": 0.4}}]),
        node("PhotoTarget", (0.55, 0.8, 0.1)),
        box("Chair", (0, 0.24, -1.35), (0.55, 0.08, 0.55), chair_colour, children=[
            shadow(0.6, 0.6, y=-0.24 + 0.03),
            box("Back", (0, 0.05 + chair_back / 2, -0.26), (0.55, chair_back, 0.06), chair_colour),
            box("Post", (0, -0.12, 0), (0.06, 0.24, 0.06), CHAIR)]),
        node("ChairTarget", (0, 0.24, -0.8)),
        node("Approach", children=[node(n, p) for n, p in APPROACH]),
    ])
    return {"$type": "Template", "name": "Floor%02d" % i,
            "components": [tr((0, y, 0)), {"type": "Floor", "fields": {"desk": "Desk:Desk", "ceiling": "Ceiling"}}],
            "children": room + [desk]}


# ---- the worker ------------------------------------------------------------------------------------

def ragdoll_part(name, pos, size, color, shape="Box", children=None, joint_to=None, renderer_extra=None,
                 materials=None):
    comps = [tr(pos),
             {"type": "MeshRenderer", "fields": {"primitive": "RoundedBox" if shape == "Box" else shape,
                                                 "size": list(size), "radius": 0.04,
                                                 "materials": materials or [lit(color)]}},
             {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 1.0}}]
    if shape == "Sphere":
        comps.append({"type": "SphereCollider", "fields": {"isTrigger": True, "radius": size[0] / 2}})
    else:
        comps.append({"type": "BoxCollider", "fields": {"isTrigger": True, "size": list(size)}})
    if joint_to:
        comps.append({"type": "Joint", "fields": {"kind": "ConeTwist", "connectedBody": joint_to + ":Rigidbody",
                                                  "swingSpan1": 40, "swingSpan2": 40, "twistSpan": 20}})
    return {"name": name, "layer": "Ragdoll", "components": comps, "children": children or []}


EYE, MOUTH = "#1E1E24", "#7A2E2E"


def face(character=None):
    """The worker's eyes and mouth on the front of the head (a 0.46 ball, +z toward the camera),
    sized to read on a phone. WorkerFace shows one look of eyes and one of mouth for the mood:
    open eyes (narrowed by their height as fatigue rises), closed lines, crosses or smiling
    arcs; a smile, a flat line or a frown. The home's figure has no worker: its face stays fresh."""
    z = 0.215

    def bar(name, x, y, w, h, color, angle=0):
        return box(name, (x, y, z), (w, h, 0.03), color, rot=(0, 0, angle) if angle else None)

    def pair(name, make, active=True):
        return node(name, children=[make("L", -0.09), make("R", 0.09)], active=active)

    def cross(side, x):
        return node("Cross" + side, (x, 0.035, 0), children=[bar("A", 0, 0, 0.09, 0.022, EYE, 45),
                                                           bar("B", 0, 0, 0.09, 0.022, EYE, -45)])

    def arc(side, x):  # a smiling eye: a little roof
        return node("Arc" + side, (x, 0.04, 0), children=[bar("A", -0.02, 0, 0.05, 0.022, EYE, 35),
                                                        bar("B", 0.02, 0, 0.05, 0.022, EYE, -35)])

    def mouth(name, bend, active):  # bend > 0: the corners up (a smile), < 0: down
        return node(name, (0, -0.095, 0), active=active, children=[
            bar("Mid", 0, -0.01 * bend, 0.07, 0.024, MOUTH),
            bar("L", -0.05, 0, 0.045, 0.024, MOUTH, -30 * bend),
            bar("R", 0.05, 0, 0.045, 0.024, MOUTH, 30 * bend)])

    fields = {"openEyes": "Eyes", "closedEyes": "Closed", "crossEyes": "Crosses", "happyEyes": "Arcs",
              "smile": "Smile", "flatMouth": "Flat", "frown": "Frown"}
    base = "Player/Worker/Body/Hips/Torso/HeadPart/Face/" if character else "Figure/Body/Hips/Torso/HeadPart/Face/"
    fields = {k: base + v for k, v in fields.items()}
    if character:
        fields["character"] = character
    return node("Face", (0, 0, 0), components=[{"type": "WorkerFace", "fields": fields}], children=[
        node("Eyes", (0, 0.035, 0), children=[bar("EyeL", -0.09, 0, 0.07, 0.09, EYE),
                                              bar("EyeR", 0.09, 0, 0.07, 0.09, EYE)]),
        pair("Closed", lambda side, x: bar("Lid" + side, x, 0.03, 0.08, 0.02, EYE), active=False),
        node("Crosses", active=False, children=[cross("L", -0.09), cross("R", 0.09)]),
        node("Arcs", active=False, children=[arc("L", -0.09), arc("R", 0.09)]),
        mouth("Smile", 1, True), mouth("Flat", 0, False), mouth("Frown", -1, False)])


def worker():
    p = "Player/Worker/Body/"
    torso_materials = [lit(SHIRT), lit(SHIRT, 0.0)]  # slot 1: the tired tint ("_Amount")
    body = {"name": "Body", "components": [tr()], "children": [
        ragdoll_part("Hips", (0, 0.55, 0), (0.42, 0.2, 0.3), TROUSERS, children=[
            ragdoll_part("Torso", (0, 0.33, 0), (0.46, 0.5, 0.3), SHIRT, joint_to=p + "Hips",
                         materials=torso_materials, children=[
                box("Tie", (0, 0.02, 0.16), (0.08, 0.36, 0.02), TIE),
                ragdoll_part("HeadPart", (0, 0.5, 0), (0.46, 0.46, 0.46), SKIN, shape="Sphere",
                             joint_to=p + "Hips/Torso", children=[
                    box("Hair", (0, 0.14, -0.03), (0.48, 0.2, 0.46), HAIR, primitive="RoundedBox"),
                    face("Player/Worker:Character")]),
                ragdoll_part("ArmL", (-0.3, 0.05, 0.12), (0.13, 0.45, 0.13), SHIRT, joint_to=p + "Hips/Torso"),
                ragdoll_part("ArmR", (0.3, 0.05, 0.12), (0.13, 0.45, 0.13), SHIRT, joint_to=p + "Hips/Torso")]),
            ragdoll_part("LegL", (-0.12, -0.05, 0.25), (0.16, 0.16, 0.5), TROUSERS, joint_to=p + "Hips", children=[
                box("ShinL", (0, -0.25, 0.22), (0.15, 0.45, 0.15), TROUSERS),
                box("ShoeL", (0, -0.48, 0.3), (0.16, 0.1, 0.26), SHOES)]),
            ragdoll_part("LegR", (0.12, -0.05, 0.25), (0.16, 0.16, 0.5), TROUSERS, joint_to=p + "Hips", children=[
                box("ShinR", (0, -0.25, 0.22), (0.15, 0.45, 0.15), TROUSERS),
                box("ShoeR", (0, -0.48, 0.3), (0.16, 0.1, 0.26), SHOES)])])]}

    def effect(name, pos, fields, active=True):
        f = {"playOnAwake": False}
        f.update(fields)
        return node(name, pos, components=[{"type": "ParticleSystem", "fields": f}], active=active)

    children = [
        body,
        effect("Sweat", (0, 1.55, 0.1), {"playOnAwake": True, "emissionRate": 0, "lifetime": 0.7, "startSpeed": 0.8,
                                          "startSize": 0.06, "endSize": 0.03, "startColor": "#BFE8FF",
                                          "endColor": "#7FD3FF00", "gravity": [0, -3, 0], "spreadAngle": 70}),
        effect("DeadEffect", (0, 1.0, 0), {"looping": False, "duration": 0.2, "emissionRate": 0, "burstCount": 40,
                                            "lifetime": 1.0, "startSpeed": 1.6, "startSize": 0.35, "endSize": 0.8,
                                            "startColor": "#FFFFFFDD", "endColor": "#9AA3AF00", "spreadAngle": 90}),
        effect("MoneyFountain", (0, 0.9, 0), {"emissionRate": 25, "lifetime": 1.4, "startSpeed": 3.2,
                                               "startSize": 0.22, "endSize": 0.22, "gravity": [0, -4, 0],
                                               "spreadAngle": 25, "sprite": "emoji:💵"}),
        effect("SleepEffect", (0.2, 1.6, 0), {"emissionRate": 1.5, "lifetime": 2.0, "startSpeed": 0.35,
                                               "startSize": 0.25, "endSize": 0.4, "spreadAngle": 15,
                                               "sprite": "emoji:💤", "endColor": "#FFFFFF00"}),
        node("Head", (0, 1.5, 0.05)),
        box("CoffeeCup", (0.22, 1.05, 0.3), (0.1, 0.13, 0.1), "#FFFFFF", primitive="Cylinder", children=[
            box("Coffee", (0, 0.066, 0), (0.085, 0.005, 0.085), "#6B3E26", primitive="Cylinder")]),
        node("Heart", (0, 1.1, 0), components=[{"type": "AudioSource", "fields": {
            "clip": "Heartbeat", "loop": True, "playOnAwake": True, "volume": 0}}]),
        # A small ball at the chest: a buff pickup is touched over a short stretch of the rise,
        # shorter than the spacing of two pickups, so the worker is never inside two at once.
        node("Hitbox", (0, 1.0, 0), layer="Worker", components=[
            {"type": "Rigidbody", "fields": {"isKinematic": True}},
            {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.18}}]),
        # Under the worker wherever his root goes: at the desk, up the column, on the way up.
        shadow(0.75, 0.7, z=0.1),
    ]
    children[6]["active"] = False  # the cup shows only while drinking
    w = node("Worker", components=[
        {"type": "Character", "fields": {
            "skinMR": p + "Hips/Torso:MeshRenderer", "deadEffect": "Player/Worker/DeadEffect:ParticleSystem",
            "Head": "Player/Worker/Head", "moneyFountainEffect": "Player/Worker/MoneyFountain:ParticleSystem",
            "writeAniController": "Anim/WorkerWrite", "writeAudio": "PenScratch",
            "typingAniController": "Anim/WorkerTyping", "typingAudio": "KeyboardTyping",
            "heartAudioSource": "Player/Worker/Heart:AudioSource", "coffeeCup": "Player/Worker/CoffeeCup",
            "sleepEffect": "Player/Worker/SleepEffect:ParticleSystem", "promotionTimeline": "Anim/Promotion"}},
        {"type": "Animator"},
        {"type": "AudioSource", "fields": {"loop": True, "volume": 0.6}},
        {"type": "TimelinePlayer"}, *worker_skin()], children=children)
    return node("Player", components=[{"type": "PlayerController"}], children=[w])


def worker_skin():
    """The selected skin's look on the worker (shirt, tie, trousers, hair, accessory)."""
    return [{"type": "WorkerSkin"}]


# ---- animation ---------------------------------------------------------------------------------------

def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [{"time": t, "value": list(v)} for t, v in keys]}


B = "Body/Hips/"
STAND_Z = -0.1  # standing, the worker steps back from the desk: the legs clear its back edge


def clip(name, length, curves, loop=True, events=None):
    c = {"$type": "AnimationClip", "name": name, "length": length, "loop": loop, "curves": curves}
    if events:
        c["events"] = events
    return c


def worker_clips(typing):
    arm_r = [(0, (-70, 0, 0)), (0.25, (-62, 0, 6)), (0.5, (-70, 0, 0))]
    arm_l = [(0, (-70, 0, 0)), (0.25, (-62, 0, -6)), (0.5, (-70, 0, 0))] if typing else [(0, (-40, 0, 0)), (0.5, (-40, 0, 0))]
    sit = [curve(B + "LegL", "rotation", [(0, (0, 0, 0))]), curve(B + "LegR", "rotation", [(0, (0, 0, 0))])]
    work = clip("Type" if typing else "Write", 0.5, sit + [
        curve(B + "Torso/ArmR", "rotation", arm_r), curve(B + "Torso/ArmL", "rotation", arm_l),
        curve(B + "Torso/HeadPart", "rotation", [(0, (8, 0, 0)), (0.25, (10, 3, 0)), (0.5, (8, 0, 0))])])
    slump = clip("Slump", 1.0, [curve(B + "Torso", "rotation", [(0, (25, 0, 0)), (0.5, (28, 0, 2)), (1.0, (25, 0, 0))]),
                                curve(B + "Torso/HeadPart", "rotation", [(0, (30, 0, 0)), (1.0, (30, 0, 0))])])
    kotow = clip("Kotow", 0.6, [curve(B + "Torso", "rotation", [(0, (45, 0, 0)), (0.3, (52, 0, 0)), (0.6, (45, 0, 0))]),
                                curve(B + "Torso/HeadPart", "rotation", [(0, (35, 0, 0))])])
    stand = clip("Stand", 1.0, [curve(B + "LegL", "rotation", [(0, (90, 0, 0))]),
                                curve(B + "LegR", "rotation", [(0, (90, 0, 0))]),
                                curve(B[:-1], "position", [(0, (0, 0.95, STAND_Z))]),
                                curve(B + "Torso/ArmL", "rotation", [(0, (0, 0, -10))]),
                                curve(B + "Torso/ArmR", "rotation", [(0, (0, 0, 10))])])
    dance = clip("Dance", 1.6, [curve(B[:-1], "position", [(0, (0, 0.95, STAND_Z)), (0.4, (0, 1.15, STAND_Z)),
                                                          (0.8, (0, 0.95, STAND_Z)), (1.2, (0, 1.15, STAND_Z)),
                                                          (1.6, (0, 0.95, STAND_Z))]),
                                curve(B + "LegL", "rotation", [(0, (90, 0, 0))]), curve(B + "LegR", "rotation", [(0, (90, 0, 0))]),
                                curve(B + "Torso/ArmL", "rotation", [(0, (0, 0, -150)), (0.4, (0, 0, -120)), (0.8, (0, 0, -150)),
                                                                     (1.2, (0, 0, -120)), (1.6, (0, 0, -150))]),
                                curve(B + "Torso/ArmR", "rotation", [(0, (0, 0, 150)), (0.4, (0, 0, 120)), (0.8, (0, 0, 150)),
                                                                     (1.2, (0, 0, 120)), (1.6, (0, 0, 150))])],
                 loop=False, events=[{"time": 0.4, "method": "HappyEmoji"}])
    drink = clip("Drink", 2.4, sit + [
        curve(B + "Torso/ArmR", "rotation", [(0, (-60, 0, 0)), (0.6, (-150, 0, 10)), (1.8, (-150, 0, 10)), (2.4, (-60, 0, 0))]),
        curve(B + "Torso/HeadPart", "rotation", [(0, (0, 0, 0)), (0.7, (-25, 0, 0)), (1.8, (-25, 0, 0)), (2.4, (0, 0, 0))])],
        loop=False, events=[{"time": 2.4, "method": "CoffeeTimeOver"}])
    sleep = clip("Sleep", 4.0, sit + [
        curve(B + "Torso", "rotation", [(0, (10, 0, 0)), (0.6, (60, 0, 0)), (3.4, (62, 0, 0)), (4.0, (10, 0, 0))]),
        curve(B + "Torso/HeadPart", "rotation", [(0, (0, 0, 0)), (0.6, (20, 0, 15)), (3.4, (20, 0, 15)), (4.0, (0, 0, 0))]),
        curve(B + "Torso/ArmL", "rotation", [(0, (-60, 0, 0)), (0.6, (-80, 0, 0))]),
        curve(B + "Torso/ArmR", "rotation", [(0, (-60, 0, 0)), (0.6, (-80, 0, 0))])],
        loop=False, events=[{"time": 0.7, "method": "SleepEffect"}, {"time": 4.0, "method": "SleepTimeOver"}])
    return {"Work": work, "Slump": slump, "Kotow": kotow, "Stand": stand, "Dance": dance, "Drink": drink, "Sleep": sleep}


def worker_controller(typing, clip_paths):
    base = "Type" if typing else "Write"
    states = [{"name": base, "clip": clip_paths["Work"]}] + [
        {"name": n, "clip": clip_paths[n]} for n in ("Kotow", "Stand", "Dance", "Drink", "Sleep")]

    def when(param, value=True):
        return [{"parameter": param, "is": value}]

    transitions = [
        {"from": "Any", "to": "Drink", "duration": 0.2, "conditions": when("Drink")},
        {"from": "Any", "to": "Sleep", "duration": 0.3, "conditions": when("Sleep")},
        {"from": "Any", "to": "Dance", "duration": 0.2, "conditions": [{"parameter": "Dance"}]},
        {"from": base, "to": "Stand", "duration": 0.3, "conditions": when("Stand")},
        {"from": base, "to": "Kotow", "duration": 0.25, "conditions": when("Kotow")},
        {"from": "Kotow", "to": base, "duration": 0.25, "conditions": when("Kotow", False)},
        {"from": "Kotow", "to": "Stand", "duration": 0.3, "conditions": when("Stand")},
        {"from": "Stand", "to": base, "duration": 0.3, "conditions": when("Stand", False)},
        {"from": "Dance", "to": "Stand", "duration": 0.3, "exitTime": 1.0},
        {"from": "Drink", "to": base, "duration": 0.2, "conditions": when("Drink", False)},
        {"from": "Sleep", "to": base, "duration": 0.3, "conditions": when("Sleep", False)},
    ]
    return {"$type": "AnimatorController", "name": "WorkerTyping" if typing else "WorkerWrite",
            "parameters": [{"name": n, "type": "bool"} for n in ("Kotow", "Stand", "Drink", "Sleep")] +
                          [{"name": "Dance", "type": "trigger"}],
            "layers": [{"name": "Base", "defaultState": base, "states": states, "transitions": transitions},
                       {"name": "Fatigue", "weight": 0, "defaultState": "Slump",
                        "states": [{"name": "Slump", "clip": clip_paths["Slump"]}]}]}


def earn_money_show():
    show = {"$type": "AnimationClip", "name": "EarnMoneyShow", "length": 0.8, "loop": False,
            "curves": [curve("", "position", [(0, (0, 0.1, -0.1)), (0.8, (0, 0.9, -0.1))]),
                       curve("", "scale", [(0, (0.6, 0.6, 0.6)), (0.15, (1.1, 1.1, 1.1)), (0.6, (1, 1, 1)), (0.8, (0, 0, 0))])],
            "events": [{"time": 0.8, "method": "Head"}]}
    ctrl = {"$type": "AnimatorController", "name": "EarnMoneyShow", "parameters": [{"name": "Show", "type": "trigger"}],
            "layers": [{"name": "Base", "defaultState": "Idle",
                        "states": [{"name": "Idle"}, {"name": "Show", "clip": "Anim/Clips/EarnMoneyShow"}],
                        "transitions": [{"from": "Any", "to": "Show", "duration": 0, "toSelf": True,
                                         "conditions": [{"parameter": "Show"}]}]}]}
    return show, ctrl


def promotion():
    return {"$type": "Timeline", "name": "Promotion", "duration": 4.5, "loop": False,
            "tracks": [{"type": "events", "events": [{"time": 0.6, "method": "Dance"},
                                                      {"time": 1.4, "method": "MoveToTarget"}]}]}


# ---- scenes -------------------------------------------------------------------------------------------

def look_euler(frm, to):
    d = [to[i] - frm[i] for i in range(3)]
    n = math.sqrt(sum(c * c for c in d))
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = math.degrees(math.asin(-d[1] / n))
    return [round(pitch, 3), round(yaw, 3), 0]


def ui_rect(pos, size, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "pivot": list(pivot), "anchoredPosition": list(pos),
                                                "sizeDelta": list(size)}}


def debug_canvas():
    """The development aids of a --debug run, on a canvas of their own above the screens: the
    pointer hand (Space) and the level-jump field (J: a floor number, 1 to 13). The hand takes no
    pointer input."""
    def pose(name, scale):
        return {"name": name, "layer": "UI", "components": [
            {"type": "Transform", "fields": {"scale": [scale, scale, 1]}}, ui_rect((0, 0), (130, 130)),
            {"type": "Image", "fields": {"sprite": "emoji:👆", "raycastTarget": False}}]}
    hand = {"name": "Hand", "layer": "UI", "components": [
        ui_rect((0, 0), (130, 130), (0, 0), (0.5, 0.9)), {"type": "HandUI"}],
        "children": [pose("Idle", 1.0), dict(pose("Press", 0.82), active=False)]}
    field = {"name": "JumpLevel", "layer": "UI", "active": False, "components": [
        ui_rect((0, -560), (520, 110), (0.5, 1)),  # below the top bar and the floor badge
        {"type": "Image", "fields": {"color": "#FFFFFFEB", "sprite": "rounded", "cornerRadius": 30,
                                     "raycastTarget": True}},
        {"type": "InputField", "fields": {"textComponent": "Game/DebugCanvas/JumpLevel/Text:Text",
                                          "digitsOnly": True, "characterLimit": 2}}],
        "children": [{"name": "Text", "layer": "UI", "components": [
            ui_rect((0, 0), (480, 90)),
            {"type": "Text", "fields": {"text": "", "fontSize": 48, "color": "#1F2A44", "bold": True}}]}]}
    return {"name": "DebugCanvas", "layer": "UI", "components": [
        {"type": "Canvas", "fields": {"sortOrder": 100}}, {"type": "RectTransform"}, {"type": "DebugOnly"},
        {"type": "CanvasControl", "fields": {"handUI": "Game/DebugCanvas/Hand:HandUI",
                                             "jumpLevelUI": "Game/DebugCanvas/JumpLevel:InputField"}}],
        "children": [field, hand]}


def launch_scene():
    return {"$type": "Scene", "roots": [
        node("Launch", components=[{"type": "Launch"}]),
        node("SDKManager", components=[{"type": "SDKManager"}]),
        node("Game", components=[{"type": "GameManager", "fields": {"DontDestroy": True}}], children=[
            {"name": "Canvas", "layer": "UI", "components": [{"type": "Canvas"}, {"type": "RectTransform"}]},
            debug_canvas(), music()]),
    ]}


def music():
    # The soft background loop, synthesised like every sound; it lives with the game object, so
    # it runs on through the begin screen, play and every reload, and the sound switch (the
    # master volume) silences it with the rest.
    return {"name": "Music", "components": [
        {"type": "AudioSource", "fields": {"clip": "Music", "loop": True, "playOnAwake": True, "volume": 0.35}}]}


CAMERA_OFFSET = (-1.7, -2.6, -8.4)  # the camera stands at the worker's root minus this


def level_scene():
    cam_local = [-c for c in CAMERA_OFFSET]
    look_at = (0, 1.2, -0.3)
    return {"$type": "Scene", "roots": [
        node("LevelManager", components=[{"type": "LevelManager"},
                                         {"type": "MoneyBoardPool", "fields": {"moneyBoard": "Prefabs/MoneyBoard"}}]),
        node("FloorManager", components=[{"type": "FloorManager", "fields": {
            "allFloorPrefabs": ["Prefabs/Floors/Floor%02d" % i for i in range(FLOORS)]}}]),
        node("BuffManager", components=[{"type": "BuffManager", "fields": {
            "buffAmount": 2, "buffTypes": ["Briefcase", "Encourage", "Love", "Money", "Rest", "Warm"]}}]),
        worker(),
        node("Main Camera", cam_local, rot=look_euler(cam_local, look_at), components=[
            {"type": "Camera", "fields": {"isMain": True, "fieldOfView": 50, "clearMode": "Sky",
                                          "skyTop": "#2B3A67", "skyBottom": "#F29E6D"}},
            {"type": "CameraFollow", "fields": {"Target": "Player", "offsetVec3": list(CAMERA_OFFSET)}}]),
        # The key light falls from above the front of the room, from the screen's right: the
        # tops read lightest, the fronts next, the sides the camera sees on its left in shade.
        node("Light", (0, 10, 5), rot=[53, 138, 0], components=[{"type": "Light"}]),
        node("EffectManager", components=[{"type": "EffectManager", "fields": {
            "particleEffectLifetime": 1.5,
            "particleEffectPrefabs": ["Prefabs/Effects/HappyEmojiEffect", "Prefabs/Effects/BuySmokeEffect"]}}]),
        node("VibrationManager", components=[{"type": "VibrationManager"}]),
    ]}


def effect_template(name, fields):
    f = {"playOnAwake": True, "looping": False, "duration": 0.1, "emissionRate": 0}
    f.update(fields)
    return {"$type": "Template", "name": name, "components": [tr(), {"type": "ParticleSystem", "fields": f}]}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    write(root, "Excel/AbilityData", ability_table())
    write(root, "Prefabs/MoneyBoard", money_board())
    write(root, "Prefabs/EarnMoney", earn_money())
    for i in range(FLOORS):
        write(root, "Prefabs/Floors/Floor%02d" % i, floor_template(i))
    for typing in (False, True):
        clips = worker_clips(typing)
        prefix = "Type" if typing else "Write"
        paths = {}
        for key, c in clips.items():
            name = prefix + key if key == "Work" else key
            paths[key] = "Anim/Clips/Worker" + name
            write(root, paths[key], c)
        write(root, "Anim/WorkerTyping" if typing else "Anim/WorkerWrite", worker_controller(typing, paths))
    show, ctrl = earn_money_show()
    write(root, "Anim/Clips/EarnMoneyShow", show)
    write(root, "Anim/EarnMoneyShow", ctrl)
    write(root, "Anim/Promotion", promotion())
    if not os.path.exists(os.path.join(root, "Prefabs/Effects/HappyEmojiEffect.json")):
        write(root, "Prefabs/Effects/HappyEmojiEffect", effect_template("HappyEmojiEffect", {
            "burstCount": 1, "lifetime": 1.2, "startSpeed": 0.6, "startSize": 0.45, "endSize": 0.6,
            "spreadAngle": 5, "sprite": "emoji:😄", "endColor": "#FFFFFF00"}))
    if not os.path.exists(os.path.join(root, "Prefabs/Effects/BuySmokeEffect.json")):
        write(root, "Prefabs/Effects/BuySmokeEffect", effect_template("BuySmokeEffect", {
            "burstCount": 24, "lifetime": 0.8, "startSpeed": 1.2, "startSize": 0.3, "endSize": 0.7,
            "spreadAngle": 80, "startColor": "#FFFFFFCC", "endColor": "#9AA3AF00"}))
    write(root, "Scenes/Launch", launch_scene())
    write(root, "Scenes/1", level_scene())


if __name__ == "__main__":
    main()
