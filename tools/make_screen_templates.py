#!/usr/bin/env python3
"""Writes the game's screen templates (assets/UIPrefabs/*.json) for the 1080 x 1920 canvas.

The layouts follow the art direction: a money pill top-right, titles at the top, the play area left
free, big primary buttons in #FFC629. Decorative images and labels take no pointer input, so a
finger on them reaches the widget or the play area below. Run from the checkout:
    python3 tools/make_screen_templates.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from buff_kinds import KINDS  # noqa: E402  (a pickup and its button wear the same colour)
import store_templates  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "UIPrefabs")

PRIMARY, PRIMARY_TEXT = "#FFC629", "#7A4B00"
CARD, CARD_TEXT = "#47C96B", "#FFFFFF"
SECONDARY = "#3DA5F4"
PANEL, PANEL_TEXT = "#FFFFFFEB", "#1F2A44"
GREEN, GREY = "#43B05C", "#9AA3AF"
PILL = "#1F2A44B3"
TIRED = "#E2483D"


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
        "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def full():
    return rect(size=(0, 0), anchor=(0, 0), anchor_max=(1, 1))


def image(color="#FFFFFF", sprite="rounded", radius=36, raycast=False, **extra):
    f = {"color": color, "sprite": sprite, "raycastTarget": raycast}
    if sprite == "rounded":
        f["cornerRadius"] = radius
    f.update(extra)
    return {"type": "Image", "fields": f}


def text(value, size=48, color="#FFFFFF", outline=True, align="MiddleCenter"):
    f = {"text": value, "fontSize": size, "color": color, "bold": True, "alignment": align}
    if outline:
        f.update({"outline": True, "outlineColor": "#1F2A44", "outlineWidth": 4})
    return {"type": "Text", "fields": f}


# Every press answers at once (punch, click, light vibration): whatever a finger presses carries it.
FEEDBACK = {"type": "ButtonFeedback"}


def button():
    return {"type": "Button"}


def obj(name, components, children=(), active=True, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    comps = list(components)
    if scale is not None:
        comps.insert(0, {"type": "Transform", "fields": {"scale": list(scale)}})
    o["components"] = comps
    if children:
        o["children"] = list(children)
    return o


def label(name, value, pos=(0, 0), size=(300, 80), font=48, color="#FFFFFF", outline=True, anchor=(0.5, 0.5),
          align="MiddleCenter", pivot=(0.5, 0.5)):
    return obj(name, [rect(pos, size, anchor, pivot=pivot), text(value, font, color, outline, align)])


def icon(name, emoji, pos=(0, 0), size=90, anchor=(0.5, 0.5)):
    return obj(name, [rect(pos, (size, size), anchor), image("#FFFFFF", "emoji:" + emoji)])


def template(name, module, children, extra=()):
    return {"$type": "Template", "name": name, "layer": "UI",
            "components": [full(), {"type": "LV_ModuleConnector"}, {"type": module}, *extra],
            "children": children}


def sound(clip, volume=0.8):
    # A sound the object plays as it appears (a screen opening, a banner popping in).
    return {"type": "AudioSource", "fields": {"clip": clip, "volume": volume, "playOnAwake": True}}


def money_pill(pos=(-30, -40)):
    # Top-right: coin and amount, the same on every screen.
    return obj("Money", [rect(pos, (420, 110), (1, 1), pivot=(1, 1)), image(PILL, radius=55)], [
        icon("Coin", "🪙", (-155, 0), 80),
        fit(label("Amount", "0", (35, 0), (300, 90), 64, align="MiddleRight")),
    ])


def dim(color="#1F2A4499"):
    # A shade over the scene that also keeps the finger off the play area behind a result screen.
    return obj("Shade", [full(), image(color, "", raycast=True)])


def primary_button(name, value, pos, size=(620, 170), font=80, anchor=(0.5, 0.5), scale=None, active=True,
                   extra=(), icon_emoji=None):
    if icon_emoji:
        # The words take the room right of the icon (its right edge at 130 from the button's),
        # so a long one shrinks rather than running under it.
        left, right = -size[0] / 2 + 145, size[0] / 2 - 30
        words = fit(label("Text", value, ((left + right) / 2, 0), (right - left, size[1] - 20), font, PRIMARY_TEXT, False))
        children = [icon("Icon", icon_emoji, (-size[0] / 2 + 80, 0), 100), words]
    else:
        children = [label("Text", value, (0, 0), (size[0] - 120, size[1] - 20), font, PRIMARY_TEXT, False)]
    return obj(name, [rect(pos, size, anchor), image(PRIMARY, radius=size[1] / 2, raycast=True), button(), FEEDBACK, *extra],
               children, active=active, scale=scale)


def panel_button(name, value, pos, size=(420, 120), active=True, scale=None, anchor=(0.5, 0.5)):
    return obj(name, [rect(pos, size, anchor), image(PANEL, radius=60, raycast=True), button(), FEEDBACK],
               [label("Text", value, (0, 0), (size[0] - 40, size[1] - 20), 48, PANEL_TEXT, False)],
               active=active, scale=scale)


# ---- BeginPanel ---------------------------------------------------------------------------------

def upgrade_card(name, emoji, title, x):
    return obj(name, [rect((x, 250), (310, 330), (0.5, 0)), image(CARD, radius=36, raycast=True), button(), FEEDBACK], [
        icon("Icon", emoji, (0, 105), 100),
        label("Name", title, (0, 30), (290, 56), 40),
        label("Level", "Lv.1", (0, -35), (290, 64), 48),
        icon("CoinIcon", "🪙", (-95, -110), 56),
        fit(label("Cost", "0", (25, -110), (210, 64), 48, align="MiddleLeft")),
        max_label(),
    ])


def fit(o):
    # A label whose text may outgrow its box (long titles, big numbers) is drawn smaller to fit.
    for c in o["components"]:
        if c["type"] == "Text":
            c["fields"]["shrinkToFit"] = True
    return o


def max_label():
    # Shown in place of the price (and its coin) once the ability is at the top level.
    return obj("Max", [rect((0, -110), (290, 64)), text("MAX", 52, PRIMARY)], active=False)


def level_marker(i, x):
    return obj(f"Item{i}", [rect((x, 0), (84, 84)), image(GREY, "circle"),
                           {"type": "LevelItem", "fields": {"activeImage": f"LevelProgressBar/Item{i}/Active",
                                                            "levelText": f"LevelProgressBar/Item{i}/Num"}}], [
        obj("Active", [rect(size=(84, 84)), image(GREEN, "circle")]),
        fit(label("Num", str(i + 1), (0, 0), (76, 84), 40)),
    ])


def side_button(name, emoji, title, y, reason_y):
    # When its feature is off (its files are damaged) the button is grey and says why in a line
    # starting at its left edge, reason_y above its centre (clear of the start prompt).
    feedback = {"type": "ButtonFeedback", "fields": {"reasonLabel": f"{name}/Reason:Text"}}
    reason = obj("Reason", [rect((200 - 85, reason_y), (400, 60)), text("", 36, align="MiddleLeft")], active=False)
    return obj(name, [rect((30, y), (170, 170), (0, 0.5), pivot=(0, 0.5)), image(SECONDARY, radius=36, raycast=True),
                      button(), feedback], [icon("Icon", emoji, (0, 22), 90), label("Label", title, (0, -55), (170, 50), 36),
                                            reason])


# A switch's icon in each state: on, off.
SWITCH_ICONS = {"Sound": ("🔊", "🔇"), "Vibrate": ("📳", "📴")}


def switch(name, path, pos, size, radius, icon_size):
    # Grey when off with the "off" icon; blue when on with the "on" icon. Each face is one object
    # the toggle shows only in its own state.
    on_icon, off_icon = SWITCH_ICONS[name]
    return obj(name, [rect(pos, (size, size)), image(GREY, radius=radius, raycast=True),
                      {"type": "Toggle", "fields": {"isOn": True, "onFace": f"{path}/{name}/On",
                                                    "offFace": f"{path}/{name}/Off"}}, FEEDBACK], [
        obj("On", [rect(size=(size, size)), image(SECONDARY, radius=radius)], [icon("Icon", on_icon, (0, 0), icon_size)]),
        obj("Off", [rect(size=(size, size))], [icon("Icon", off_icon, (0, 0), icon_size)], active=False),
    ])


def toggle(name, x):
    return switch(name, "SettingBtn/Content/BG", (x, 0), 120, 30, 76)


def floor_badge():
    # Under the level bar: the floor of the tower and its title; the promotion banner under that.
    path = "FloorBadge"
    return obj(path, [rect((0, -440), (860, 80), (0.5, 1)), image(PILL, radius=40),
                      {"type": "FloorBadge", "fields": {"floorText": f"{path}/Text", "banner": f"{path}/Promoted",
                                                       "bannerText": f"{path}/Promoted/Text"}}], [
        fit(label("Text", "Floor 1 of 13", (0, 0), (820, 70), 44)),
        obj("Promoted", [rect((0, -110), (860, 110)), image(PRIMARY, radius=55), sound("Promote")], [
            fit(label("Text", "PROMOTED", (0, 0), (820, 90), 60, PRIMARY_TEXT, False)),
        ], active=False),
    ])


def notice_board(top=-495):
    # The run's standing notices ("this one is not saving", "the disk is full"), its top edge
    # `top` below the screen's: on the begin screen under the floor badge, above the start area's
    # label and between the side buttons at every aspect; in play under the profession bar.
    # Hidden while there are none; it takes no presses, so it never keeps the finger from working.
    # The promotion banner, drawn after it, covers it for its few seconds.
    path = "Notices"
    return obj(path, [rect((0, top), (680, 120), (0.5, 1), pivot=(0.5, 1)),
                      {"type": "NoticeBoard", "fields": {"box": f"{path}/Box", "text": f"{path}/Box/Text", "lineLength": 34}}], [
        obj("Box", [rect(size=(0, 0), anchor=(0, 0), anchor_max=(1, 1)), image(TIRED + "E6", radius=30)], [
            fit(label("Text", "", (0, 0), (650, 110), 38)),
        ], active=False),
    ])


def start_area_rect(bottom=440, top=440):
    # Stretched between the upgrade cards (their tops at 415) and as far from the top, so on every
    # shape of screen, 3:4 included, no card covers any of the start area and "TAP TO START" stays
    # on the screen's centre. (The floor badge over its top edge takes no presses.)
    return rect(((0), (bottom - top) / 2), (0, -(bottom + top)), (0, 0), anchor_max=(1, 1))


def begin_panel():
    markers = 5
    width = 760
    xs = [-width / 2 + i * width / (markers - 1) for i in range(markers)]
    return template("BeginPanel", "ViewBeginPanel", [
        # The start area first, so every button drawn after it takes its own presses.
        obj("StartPanel", [start_area_rect(), image("#FFFFFF00", "", raycast=True),
                           {"type": "ModulePressCall", "fields": {"method": "OnClickStartBtn", "onPointerDown": True}}], [
            obj("Label", [rect((0, 0), (1000, 140)), text("TAP TO START", 80, PRIMARY), {"type": "PulseScale"}]),
            icon("Hand", "👆", (0, -170), 140),
        ]),
        money_pill(),
        obj("Level", [rect((0, -220), (700, 120), (0.5, 1))], [label("Text", "Level 1", (0, 0), (700, 120), 96)]),
        obj("LevelProgressBar", [rect((0, -330), (width, 40), (0.5, 1)), image("#1F2A4480", radius=20),
                                 {"type": "LevelProgressBar", "fields": {"greenBar": "LevelProgressBar/Fill"}}], [
            obj("Fill", [rect(size=(0, 0), anchor=(0, 0), anchor_max=(1, 1)),
                         image(GREEN, radius=20, fillMethod="Horizontal", fillAmount=0)]),
            *[level_marker(i, x) for i, x in enumerate(xs)],
        ]),
        notice_board(),
        floor_badge(),
        side_button("ShopBtn", "👔", "Store", 150, 115),
        side_button("GoHomeBtn", "🏠", "Home", -60, -115),
        upgrade_card("EnergyUpgradeBtn", "⚡", "Energy", -345),
        upgrade_card("IncomeUpgradeBtn", "💵", "Income", 0),
        upgrade_card("SpeedUpgradeBtn", "⏱️", "Speed", 345),
        # Settings last: its fold-out lies over whatever is below it. It folds down beside the
        # button, in the top row, where it covers none of the level bar under it.
        obj("SettingBtn", [rect((30, -40), (120, 120), (0, 1), pivot=(0, 1)), image(SECONDARY, radius=30, raycast=True),
                           button(), FEEDBACK], [
            icon("Icon", "⚙️", (0, 0), 84),
            obj("Content", [rect((10, 10), (270, 140), (1, 1), pivot=(0, 1))], [
                obj("BG", [rect(size=(0, 0), anchor=(0, 0), anchor_max=(1, 1)), image(PANEL, radius=36)], [
                    toggle("Vibrate", -65),
                    toggle("Sound", 65),
                ]),
            ], scale=(1, 0, 1)),
        ]),
    ])


# ---- GamingPanel --------------------------------------------------------------------------------

# The buff buttons, child i for EBuffType i, each in its pickup's icon and colour.
BUFFS = [(name + "Btn", emoji, color) for name, _, emoji, color in KINDS]


def debug_button(name, value, x):
    return obj(name, [rect((x, 40), (190, 90), (0, 0), pivot=(0, 0)), image(GREY, radius=24, raycast=True), button(),
                      FEEDBACK, {"type": "DebugOnly"}], [label("Text", value, (0, 0), (180, 80), 36)])


def hold_hint():
    # The newcomer's hint in the empty lower part of the screen, under the worker: the words and a
    # hand that keeps pressing down, where a finger would go.
    return obj("HoldHint", [rect((0, -640), (1000, 380)), {"type": "HoldHint"}], [
        label("Text", "HOLD TO WORK", (0, 120), (1000, 110), 80, PRIMARY),
        label("Small", "let go to rest", (0, 40), (1000, 60), 40),
        obj("Hand", [rect((0, -90), (150, 150)), image("#FFFFFF", "emoji:👆"),
                     {"type": "PulseScale", "fields": {"amount": -0.18, "period": 0.45}}]),
    ])


def fatigue_gauge():
    # Under the profession bar: how close death is, and (while the worker is tired) why it comes
    # so fast and what cures it. Red is the worker's tired tint.
    path = "FatigueGauge"
    # The tick and the badge's reason line are placed and written by the gauge from the worker's
    # tired line, so the picture and the rule cannot drift apart.
    return obj(path, [rect((0, -385), (700, 110), (0.5, 1)),
                      {"type": "FatigueGauge", "fields": {
                          "fill": f"{path}/Track/Fill", "tiredBadge": f"{path}/Tired",
                          "tiredTick": f"{path}/Track/Tick", "tiredReason": f"{path}/Tired/Reason"}}], [
        icon("Icon", "😓", (-300, 0), 84),
        obj("Track", [rect((40, 0), (600, 48)), image("#1F2A4499", radius=24)], [
            obj("Fill", [rect(size=(0, 0), anchor=(0, 0), anchor_max=(1, 1)),
                         image(GREEN, radius=24, fillMethod="Horizontal", fillAmount=0)]),
            label("Label", "FATIGUE", (0, 0), (560, 44), 32),
            # The tired line: let go beyond it and the worker is tired.
            obj("Tick", [rect((0, 0), (8, 66)), image("#FFFFFF", radius=4)]),
        ]),
        obj("Tired", [rect((0, -140), (700, 150)), image(TIRED, radius=40)], [
            label("Text", "TIRED", (-225, 34), (210, 60), 50),
            label("Reason", "let go above 70", (95, 34), (420, 44), 32, align="MiddleLeft"),
            label("Small", "fatigue rises 4x faster · cure:", (-85, -34), (480, 40), 28, align="MiddleLeft"),
            icon("Coffee", "☕", (200, -34), 58),
            icon("Cheer", "👏", (262, -34), 58),
            icon("Nap", "😴", (324, -34), 58),
        ], active=False),
    ])


def pause_menu():
    # The pause button top-left (where the begin screen keeps its settings) and the pause screen
    # over everything: the world dimmed, "PAUSED", resume, the two switches, quit.
    path = "Pause"
    sw = lambda name, x: switch(name, f"{path}/Panel/Box", (x, -40), 150, 36, 90)
    return obj(path, [full(), {"type": "PauseMenu", "fields": {
        "panel": f"{path}/Panel", "pauseBtn": f"{path}/PauseBtn", "resumeBtn": f"{path}/Panel/Box/ResumeBtn",
        "quitBtn": f"{path}/Panel/Box/QuitBtn", "soundToggle": f"{path}/Panel/Box/Sound",
        "vibrateToggle": f"{path}/Panel/Box/Vibrate"}}], [
        obj("PauseBtn", [rect((30, -40), (120, 120), (0, 1), pivot=(0, 1)), image(SECONDARY, radius=30, raycast=True),
                         button(), FEEDBACK], [label("Icon", "II", (0, 0), (120, 120), 56)]),
        obj("Panel", [full()], [
            dim("#1F2A44B3"),
            obj("Box", [rect((0, 40), (760, 820)), image(PANEL, radius=36)], [
                label("Title", "PAUSED", (0, 300), (700, 130), 96, PANEL_TEXT, False),
                obj("ResumeBtn", [rect((0, 120), (560, 160)), image(CARD, radius=80, raycast=True), button(), FEEDBACK],
                    [label("Text", "RESUME", (0, 0), (500, 130), 72)]),
                sw("Sound", -100),
                sw("Vibrate", 100),
                obj("QuitBtn", [rect((0, -260), (420, 120)), image(SECONDARY, radius=60, raycast=True), button(), FEEDBACK],
                    [label("Text", "QUIT", (0, 0), (380, 100), 56)]),
            ]),
        ], active=False),
    ])


# What each buff button says it does, in the order of EBuffType.
BUFF_WORDS = {"Briefcase": "Bonus!", "Encourage": "Energy!", "Love": "Love", "Money": "Cash!", "Rest": "Nap",
              "Warm": "Photo"}

# The buttons stand this far right of the touched pickup, whose point is on the worker: beside him
# and his desk label, never over them.
BUFF_SIDE = 300


def caption(value, pos, width):
    # A dark pill of small print under a round button, saying what it does.
    return obj("Caption", [rect(pos, (width, 60)), image(PILL, radius=30)],
               [fit(label("Text", value, (0, 0), (width - 20, 56), 36))])


def buff_buttons():
    return obj("Buff", [rect((540, 900), (190, 190), (0, 0))], [
        obj(name, [rect((BUFF_SIDE, 0), (190, 190)), image(color, "circle", raycast=True), button(), FEEDBACK],
            [icon("Icon", emoji, (0, 0), 110), caption(BUFF_WORDS[name[:-3]], (0, -130), 220)], scale=(0, 0, 0))
        for name, emoji, color in BUFFS
    ])


def gaming_panel():
    return template("GamingPanel", "ViewGamingPanel", [
        # The tint goes first and takes no input: it must never keep the finger from working.
        obj("Warning", [full(), image("#FFFFFF00", "gradient:#F2545B:#F2545B")]),
        # Under the top row (the pause button and the money pill), so no title runs beneath the pill.
        obj("Profession", [rect((0, -270), (760, 64), (0.5, 1)), image("#1F2A4499", radius=32)], [
            obj("Slider", [rect(size=(0, 0), anchor=(0, 0), anchor_max=(1, 1)),
                           image(GREEN, radius=32, fillMethod="Horizontal", fillAmount=0)]),
            fit(label("NextLevel", "Intern", (0, 80), (760, 70), 48)),
            label("Num", "0%", (0, 0), (300, 60), 40),
        ]),
        money_pill(),
        hold_hint(),
        fatigue_gauge(),
        notice_board(-440),
        obj("Coffee", [rect((540, 1100), (170, 170), (0, 0)), image("#FFFFFF", "circle", raycast=True), button(), FEEDBACK], [
            obj("Slider", [rect(size=(150, 150)), image("#8A5A3B", "circle", fillMethod="Radial360", fillAmount=1,
                                                          fillOrigin=2)]),
            obj("Inner", [rect(size=(120, 120)), image("#FFFFFF", "circle")]),
            icon("Icon", "☕", (0, 0), 90),
            caption("Coffee! tap to drink", (0, -125), 300),
        ], active=False),
        buff_buttons(),
        pause_menu(),
        debug_button("CompleteBtn", "WIN", 30),
        debug_button("FailBtn", "FAIL", 240),
        debug_button("RestartBtn", "RELOAD", 450),
    ], extra=[sound("Start")])


# ---- results ------------------------------------------------------------------------------------

ZONES = [(0.0, 0.265, "x2", "#8BDB98"), (0.265, 0.43, "x3", "#3DA5F4"), (0.43, 0.595, "x8", "#FFC629"),
         (0.595, 0.8, "x5", "#F29E6D"), (0.8, 1.0, "x3", "#3DA5F4")]


def multiple_bar():
    zones = []
    for i, (a, b, name, color) in enumerate(ZONES):
        # The zone's label stands under the bar, where the needle never passes.
        zones.append(obj(f"Zone{i}", [rect(size=(0, 0), anchor=(a, 0), anchor_max=(b, 1)), image(color, "")],
                         [label("Text", name, (0, -110), (150, 70), 44)]))
    return obj("MultipleBar", [rect((0, -140), (900, 100)), {"type": "Slider", "fields": {
        "value": 0, "interactable": False, "handleRect": "MultipleBar/HandleArea/Handle"}}], [
        *zones,
        obj("HandleArea", [rect(size=(0, 0), anchor=(0, 0), anchor_max=(1, 1))], [
            obj("Handle", [rect((0, 0), (36, 150), (0, 0.5), (0, 0.5)), image("#1F2A44", radius=18)]),
        ]),
    ])


# The complete screen in three bands that fit a 3:4 screen and spread on taller ones: from the top
# the banner, the prize box beside the money pill, the trophy and title; the multiplier bar about
# the middle; the claim (or the prize) and next (or skip) from the bottom.
CLAIM_Y, NEXT_Y = 330, 150


def complete_panel():
    return template("GameCompletePanel", "ViewGameCompletePanel", [
        dim(),
        obj("BlueTop", [rect((0, 0), (1080, 300), (0.5, 1), pivot=(0.5, 1)), image(SECONDARY, "")], [
            label("Text", "TOWER CLIMBED", (0, -30), (1000, 120), 80),
        ]),
        money_pill((-30, -320)),
        obj("Win", [rect((0, -450), (1000, 320), (0.5, 1), pivot=(0.5, 1))], [
            icon("Icon", "🏆", (0, 70), 180),
            # The title the climb made of him, written by the screen.
            fit(label("Text", "", (0, -110), (1000, 130), 96, PRIMARY)),
        ]),
        obj("Prize", [rect((40, -320), (560, 110), (0, 1), pivot=(0, 1)), image(PANEL, radius=36)], [
            obj("LightBox", [rect(size=(-20, -20), anchor=(0, 0), anchor_max=(1, 1)),
                             image(PRIMARY, radius=30, fillMethod="Horizontal", fillAmount=0)]),
            icon("Icon", "🎁", (-220, 0), 80),
            label("PercentText", "0%", (0, 0), (300, 80), 48, PANEL_TEXT, False),
        ]),
        multiple_bar(),
        primary_button("MultipleRVBtn", "+40", (0, CLAIM_Y), anchor=(0.5, 0), icon_emoji="🪙"),
        panel_button("NextBtn", "NEXT", (0, NEXT_Y), anchor=(0.5, 0)),
        primary_button("OpenPrizeBtn", "OPEN PRIZE", (0, CLAIM_Y), font=64, anchor=(0.5, 0), active=False,
                       icon_emoji="🎁"),
        panel_button("GiveUpPrizeBtn", "SKIP", (0, NEXT_Y), active=False, anchor=(0.5, 0)),
    ], extra=[sound("Complete")])


def prize_panel():
    return template("PrizePanel", "ViewPrizePanel", [
        dim("#1F2A44CC"),
        obj("Box", [rect((0, 60), (860, 900)), image(PANEL, radius=36)], [
            label("Title", "PRIZE!", (0, 330), (800, 130), 96, PANEL_TEXT, False),
            icon("Icon", "🎁", (0, 40), 320),
            label("Reward", "", (0, -190), (800, 80), 52, PANEL_TEXT, False),
        ]),
        primary_button("CollectBtn", "COLLECT", (0, -260),
                       extra=[{"type": "ModulePressCall", "fields": {"method": "OnClickCollectPrizeBtn"}}]),
    ])


def fail_panel():
    return template("GameFailPanel", "ViewGameFailPanel", [
        dim("#2B1A2ACC"),
        obj("Title", [rect((0, 300), (1000, 420))], [
            icon("Icon", "😵", (0, 90), 220),
            label("Text", "BURNED OUT", (0, -110), (1000, 130), 96, "#F2545B"),
            label("Small", "Rest before the tiredness takes over", (0, -200), (1000, 60), 36),
        ]),
        primary_button("RetryBtn", "RETRY", (0, -250)),
    ], extra=[sound("Fail")])


def coin_effect():
    return {"$type": "Template", "name": "CoinRewardEffect", "layer": "UI",
            "components": [rect((0, 0), (0, 0), (0, 0)), {"type": "MoneyRewardEffect"}],
            "children": [obj("Coin", [rect((0, 0), (80, 80)), image("#FFFFFF", "emoji:🪙")])]}


# ---- HomePanel and SwitchMaskPanel ----------------------------------------------------------------

def corner_button(name, emoji, title, color, anchor):
    x = 40 if anchor[0] == 0 else -40
    return obj(name, [rect((x, 60), (230, 230), anchor, pivot=anchor), image(color, radius=48, raycast=True), button(),
                      FEEDBACK], [icon("Icon", emoji, (0, 25), 120), label("Label", title, (0, -72), (220, 60), 44)])


def home_panel():
    return template("HomePanel", "ViewHomePanel", [
        obj("Title", [rect((30, -40), (360, 110), (0, 1), pivot=(0, 1)), image(PILL, radius=55)], [
            icon("Icon", "🏠", (-110, 0), 80),
            label("Text", "Home", (40, 0), (240, 90), 64),
        ]),
        money_pill(),
        # Placed over the figure's head by the screen; shown only while the figure launches.
        obj("LaunchProgressBar", [rect((540, 1100), (240, 44), (0, 0)),
                                  image(PRIMARY, radius=22, fillMethod="Horizontal", fillAmount=0)], [
            icon("Coin", "🪙", (-140, 0), 64),
        ], active=False),
        corner_button("GoWorkBtn", "💼", "Work", GREEN, (0, 0)),
        corner_button("RestartBtn", "🔄", "Restart", SECONDARY, (1, 0)),
    ])


def switch_mask_panel():
    # The cover takes the pointer while it runs, so nothing under it is pressed mid-switch.
    # "_Cover" 1600: the opening's starting diameter is the screen's diagonal at every aspect.
    mask = image("#1F2A44", "", raycast=True, material={
        "shader": "UI/CircleMask",
        "floats": [{"name": "_Slider", "value": 1600}, {"name": "_Cover", "value": 1600}],
        "vectors": [{"name": "_Center", "value": [0, 0, 0, 0]}]})
    return template("SwitchMaskPanel", "ViewSwitchMaskPanel", [obj("Mask", [full(), mask])])


def main():
    os.makedirs(OUT, exist_ok=True)
    store = store_templates.build({"rect": rect, "full": full, "image": image, "text": text, "obj": obj, "label": label,
                                   "icon": icon, "button": button, "feedback": FEEDBACK, "money_pill": money_pill})
    for t in [begin_panel(), gaming_panel(), complete_panel(), prize_panel(), fail_panel(), coin_effect(),
              home_panel(), switch_mask_panel(), *store]:
        with open(os.path.join(OUT, t["name"] + ".json"), "w", encoding="utf-8") as f:
            json.dump(t, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
