"""What each of the thirteen floors looks like: one look per title, built from the kit of parts
(office_kit.py). The titles come in five tiers, each with its palette, its desk and chair, its
windows and its signature props, and every floor adds three props of its own, so each floor
differs from the one below in its palette and at least three props:

    floors 0-1   intern, trainee       a cramped corner: boxes, a cheap lamp, a small plant; a
                                       small window onto a brick wall with a strip of sky
    floors 2-4   clerks                cubicle partitions, a water cooler, a notice board; the
                                       city's roofs outside
    floors 5-7   team lead to manager  a glass wall, a whiteboard, a second chair, a tall plant;
                                       towers outside
    floors 8-9   senior manager, director   wood panelling, a rug, framed art, a bookshelf; the
                                       city below
    floors 10-12 vice president to chief executive   a corner office: wide windows on two walls,
                                       a leather chair, a trophy, a dark wood desk; the sky fills
                                       the windows

The skyline in every window drops as the window stands higher in the tower, and the tall rooms'
walls above the office carry rows of windows, panels and shelves instead of one thing repeated.
The props of a floor stand under its object "Props", and those on the desk top under the desk's
"Props" (the picture tests find them there).
"""

import office_kit as kit

TIERS = [("intern", 0, 1), ("clerk", 2, 4), ("manager", 5, 7), ("director", 8, 9), ("executive", 10, 12)]

# wall, floor, ceiling slab and trim (skirting, rails, panel lines) of each floor
PALETTES = [
    ("#E9DFCF", "#B9A58C", "#DDD5C8", "#CBBBA4"),
    ("#D9E0D0", "#A88B6A", "#E0D7C9", "#B8A47F"),
    ("#DCE3EA", "#9FA6A8", "#E2DDD3", "#8C97A8"),
    ("#EADCC8", "#8E9AA6", "#DFE0DA", "#7D8CA3"),
    ("#E0E6DA", "#A89A86", "#E4DED3", "#8791A3"),
    ("#F1ECE2", "#C9B79C", "#E8E3DA", "#B7C7D3"),
    ("#DDE9EE", "#B49A78", "#E6E7E1", "#A9BCCB"),
    ("#F2E2CF", "#D1B896", "#EAE4D8", "#9EB3C4"),
    ("#EFE2CE", "#9C6B45", "#E6DED2", "#7A4A2E"),
    ("#E6D2B5", "#7F5033", "#E6DCCD", "#6E4229"),
    ("#F3E6D6", "#7E5234", "#E8E0D4", "#3E2A20"),
    ("#E2E4EA", "#5E3B26", "#EAE2D6", "#35241C"),
    ("#F6E3C8", "#6B4129", "#ECE4D8", "#2E1F18"),
]

# desk, chair, chair back height of each tier
FURNITURE = {"intern": ("#B08A63", "#6F7683", 0.45), "clerk": ("#9C7A5B", "#3A4252", 0.6),
             "manager": ("#8A5A3B", "#2F3A4D", 0.7), "director": ("#6B4329", "#5A3A2A", 0.75),
             "executive": ("#4A2C1C", "#4A2418", 0.9)}

def tier(i):
    for name, lo, hi in TIERS:
        if lo <= i <= hi:
            return name
    raise ValueError("no tier for floor %d" % i)


def city(world_y, tower_top):
    """How high a window's skyline reaches (a share of the window) at a height in the tower whose
    top floor stands at tower_top: most of the window at the bottom, a strip at the top."""
    return max(0.08, min(0.62, 0.62 - 0.54 * world_y / tower_top))


def signature_props(t, i, base_y):
    """The props every floor of a tier has, placed the tier's way."""
    p = []
    if t == "intern":
        p += [kit.boxes("Boxes", -2.15, -1.35, 3 if i == 0 else 2)]
        if i == 0:  # on the floor; the trainee's stand on his desk (desk_props)
            p += [kit.floor_lamp("CheapLamp", -1.25, -1.55, height=1.35),
                  kit.plant("SmallPlant", 1.95, -1.45, height=0.4)]
    elif t == "clerk":
        p += [kit.node("Partitions", children=[
                  kit.partition("Back", -1.75, -1.3, 1.3),
                  kit.partition("Side", -1.1, -0.85, 0.9, rot=(0, 90, 0))]),
              kit.water_cooler("WaterCooler", 1.9, -1.4),
              kit.notice_board("NoticeBoard", -1.95, 2.15)]
    elif t == "manager":
        p += [kit.glass_wall("GlassWall", -2.1, -1.05, 1.4, rot=(0, 90, 0)),
              kit.whiteboard("Whiteboard", -1.25, 2.0),
              kit.chair("SecondChair", 1.35, -0.1, "#3DA5F4", rot=(0, -35, 0), back=0.5),
              kit.plant("TallPlant", -1.95, -1.45, height=1.25, pot="#2B2F36", leaves="#2F7D3E")]
    elif t == "director":
        p += [kit.rug("Rug", 0, -0.35, 3.0, 2.3, "#8E3B46" if i == 8 else "#2C4A6B", "#C8A061"),
              kit.framed_art("FramedArt", -1.35, 2.3, 1.1, 0.8,
                             ("#F29E6D", "#2B3A67", "#FFC629") if i == 8 else ("#47C96B", "#E2483D", "#F7F9FC")),
              kit.shelf("Bookshelf", 1.85, -1.55, 0.8, 2.0, "#6B4329", rows=4, seed=i)]
    else:
        p += [kit.cabinet("Sideboard", 1.6, -1.6, 0.9, 0.8, 0.5, "#4A2C1C", drawers=2, handle="#E8B838")]
    return p


def desk_props(i):
    """The props of floor i that stand on the desk top, in the desk's frame: they hang under the
    desk and ride up the column with it."""
    t = tier(i)
    if t == "intern" and i > 0:
        return [kit.desk_lamp("CheapLamp", -0.55, 0.15), kit.cactus("SmallPlant", -0.25, 0.25)]
    if t == "executive":
        return [kit.trophy("Trophy", -0.6, 0.2)]
    return []


def floor_props(i):
    """Three props of the floor's own, none of which the floor below has."""
    return {
        0: [kit.bucket("Bucket", 1.85, -0.55), kit.calendar("Calendar", -2.1, 2.0), kit.radiator("Radiator", 0.4, -1.75)],
        1: [kit.bin_("TrashBin", 1.25, -1.5), kit.stool("Stool", 2.0, -0.6),
            kit.framed_art("Poster", -1.9, 2.1, 0.7, 0.9, ("#E2483D", "#FFC629", "#3DA5F4"))],
        2: [kit.cabinet("FilingCabinet", 1.95, -0.6, 0.5, 1.1, 0.55, "#9AA3AF"), kit.bin_("TrashBin", 1.1, -1.55),
            kit.calendar("Calendar", 0.0, 2.9)],
        3: [kit.printer("Printer", 1.95, -0.5), kit.wall_clock("WallClock", 0.0, 2.95),
            kit.shelf("Binders", -1.9, -0.45, 0.7, 1.0, "#5F6B7D", rows=2, books=("#3DA5F4", "#E2483D", "#F7F9FC"), seed=3,
                      rot=(0, 90, 0))],
        4: [kit.coat_rack("CoatRack", 1.95, -0.6), kit.cabinet("FilingCabinet", -2.0, -0.5, 0.5, 1.1, 0.55, "#8C97A8"),
            kit.plant("PottedPlant", 1.2, -1.55, height=0.55)],
        5: [kit.wall_clock("WallClock", -1.25, 3.0), kit.bin_("TrashBin", 0.85, -1.55, "#2B2F36"),
            kit.shelf("Binders", 2.0, -0.5, 0.6, 0.9, "#F4F1EA", rows=2, seed=5, rot=(0, -90, 0))],
        6: [kit.certificate("Certificate", -1.25, 3.0), kit.side_table("SideTable", 1.95, -0.55, "#2B2F36", "#F4F1EA"),
            kit.water_cooler("WaterCooler", 1.9, -1.45)],
        7: [kit.coat_rack("CoatRack", 1.95, -0.6, "#2B2F36", "#8E3B46"), kit.printer("Printer", 1.9, -1.55),
            kit.framed_art("FramedArt", -1.25, 3.05, 0.8, 0.5)],
        8: [kit.globe("Globe", -2.0, -0.9), kit.armchair("Armchair", 1.45, -0.05, "#8E3B46", rot=(0, -40, 0)),
            kit.floor_lamp("FloorLamp", -2.35, -1.55, shade="#F6E3B0", metal="#C9A25A", height=1.5)],
        9: [kit.sculpture("Sculpture", -2.2, -1.3), kit.side_table("SideTable", 1.5, -0.15, "#4A2C1C"),
            kit.certificate("Certificate", -1.35, 3.2)],
        10: [kit.floor_lamp("FloorLamp", -2.3, -1.5, shade="#FFF2C4", metal="#2E1F18", height=1.6),
             kit.plant("TallPlant", 1.2, -1.55, height=1.2, pot="#F4F1EA"), kit.globe("Globe", -1.7, -0.3)],
        11: [kit.armchair("Armchair", -1.8, -0.9, "#4A2418", rot=(0, 40, 0)), kit.sculpture("Sculpture", 1.2, -1.5),
             kit.shelf("Bookshelf", -1.9, -0.7, 0.8, 1.4, "#2E1F18", rows=3, seed=11, rot=(0, 90, 0))],
        12: [kit.rug("Rug", 0, -0.35, 3.0, 2.3, "#1F2A44", "#E8B838"),
             kit.sofa("Sofa", -1.8, -1.2, "#4A2418", w=1.3, rot=(0, 25, 0)), kit.side_table("SideTable", 1.2, -1.4, "#2E1F18", "#E8B838")],
    }[i]


def mix_trim(i):
    return kit.mix(PALETTES[i][3], "#8A5A3B", 0.4)


def office_windows(t, i, base_y, top):
    """The office's own windows, at the height the player sees the room at."""
    y = base_y + 2.2
    if t == "intern":
        return [kit.back_window("Window", 1.45, 2.25, 1.0, 1.2, 0, i, brick=True, bands=3)]
    if t == "clerk":
        return [kit.back_window("Window", 1.35, 2.25, 1.6, 1.4, city(y, top), i)]
    if t == "manager":
        return [kit.back_window("Window", 1.3, 2.2, 1.8, 1.7, city(y, top), i, frame="#DDE3E8")]
    if t == "director":
        return [kit.back_window("Window", 0.45, 2.45, 1.2, 1.6, city(y, top), i, frame="#4A2C1C")]
    return [kit.back_window("WideWindow", 0.0, 2.3, 4.7, 2.5, city(y, top), i, frame="#2E1F18", bands=5),
            kit.left_window("SideWindow", -0.5, 2.3, 2.6, 2.5, city(y, top), i + 100, frame="#2E1F18", bands=5)]


def upper_wall(t, i, base_y, first, top, trim, tower_top):
    """The wall of a tall room above the office, in rows: windows, panels and shelves by turns
    (the executives' glass tower is windows all the way up)."""
    rows = []
    k = 0
    y = first
    while y + 1.0 < top:
        kind = "windows" if t == "executive" else ("windows", "panels", "shelves")[(k + i) % 3]
        name = "Row%02d" % k
        if kind == "windows":
            rows.append(kit.node(name, children=[
                kit.back_window("Window%d" % n, x, y, 1.3, 1.6, city(base_y + y, tower_top), i * 97 + k * 7 + n, bands=2, mullion=False)
                for n, x in enumerate((-1.9, 0.0, 1.9))]))
        elif kind == "panels":
            rows.append(kit.node(name, (0, y - 1.0, kit.BACK_Z), children=[
                kit.box("Rail", (0, 2.0, 0.03), (5.76, 0.06, 0.04), trim)] + [
                kit.box("Panel%d" % n, (x, 1.0, 0.012), (1.6, 1.6, 0.02), kit.mix(trim, "#FFFFFF", 0.55))
                for n, x in enumerate((-1.9, 0.0, 1.9))]))
        else:
            rows.append(kit.node(name, (0, y - 0.5, kit.BACK_Z + 0.2), children=[
                kit.shelf("Shelf", 0, 0, 4.8, 1.0, kit.mix(trim, "#000000", 0.1), rows=1, seed=i * 31 + k, depth=0.36)]))
        y += 3.2
        k += 1
    return rows


def room_parts(i, base_y, wall_h, tower_top):
    """Everything of floor i's room but its slabs, walls and desk: windows, props, the tall wall."""
    t = tier(i)
    trim = PALETTES[i][3]
    skirting = [kit.box("Skirting", (0, 0.06, kit.BACK_Z + 0.015), (5.76, 0.12, 0.03), trim)]
    if t == "director":  # wood panelling on the back wall under a rail
        skirting = [kit.panelling("Panelling", 1.15, mix_trim(i), "#4A2C1C")]
    return [kit.node("Windows", children=office_windows(t, i, base_y, tower_top)),
            kit.node("Props", children=signature_props(t, i, base_y) + floor_props(i)),
            kit.node("Trim", children=skirting),
            kit.node("UpperWall", children=upper_wall(t, i, base_y, 4.6, wall_h - 0.4, trim, tower_top))]
