"""The skin store's templates, written by make_screen_templates.py with the other screens:
"StorePanel", "StoreScrollPage", "StoreSubPage", "StoreRandomUnlockUiItem" and "ShopPoint".

Page arithmetic (StoreScrollPage): sub page k rests at normalised scroll position k / (count - 1)
exactly when the viewport is one sub page plus the group's left padding wide and that padding is the
group's spacing. One sub page is SUB_W = 2 * CELL_GAP + 3 * CELL_W wide; the viewport starts
PAGE_GAP left of the sub page on show, so the neighbours rest fully off the 1080-wide screen.
"""

PANEL, PANEL_TEXT = "#FFFFFFEB", "#1F2A44"
GREEN, GREEN_DARK = "#47C96B", "#43B05C"
SECONDARY = "#3DA5F4"
CARD = "#EEF3FA"

CELL_W, CELL_H, CELL_GAP = 290, 380, 30
SUB_W = 2 * CELL_GAP + 3 * CELL_W          # 930
SUB_H = 2 * CELL_H + CELL_GAP              # 790
# The free gift: this many floating-money popups of the player's current income (a popup every
# 0.4 s of work, so 50 is about 20 seconds of it).
GIFT_POPUPS = 50
PAGE_GAP = 150                             # the group's left padding and its spacing
VIEW_W = SUB_W + PAGE_GAP                  # 1080
SHEET_H = 1480                             # the white sheet, from the bottom of the screen


def build(h):
    """h: the helpers of make_screen_templates (rect, image, text, obj, label, icon, ...)."""
    rect, image, obj, label, icon = h["rect"], h["image"], h["obj"], h["label"], h["icon"]
    button, feedback, full = h["button"], h["feedback"], h["full"]

    def reason():
        # The line under a greyed button that says why it cannot act; hidden until then.
        return obj("Reason", [rect((0, -112), (520, 50)), h["text"]("", 36, PANEL_TEXT, False)], active=False)

    def big_button(name, x, color, children):
        # A big button sits on the sheet, "Main/BG"; its feedback's reason line is its child.
        fb = {"type": "ButtonFeedback", "fields": {"reasonLabel": f"Main/BG/{name}/Reason:Text"}}
        return obj(name, [rect((x, -560), (440, 170)), image(color, radius=85, raycast=True), button(), fb],
                   children + [reason()])

    unlock = big_button("RandomUnlockBtn", -245, GREEN, [
        label("Title", "RANDOM UNLOCK", (0, 36), (420, 60), 40),
        icon("Coin", "🪙", (-85, -30), 64),
        label("UnlockPriceText", "", (60, -30), (200, 76), 64, align="MiddleLeft"),
    ])
    gift = big_button("AddMoneyRVBtn", 245, SECONDARY, [
        label("Title", "FREE GIFT", (0, 36), (420, 60), 40),
        icon("Gift", "🎁", (-100, -30), 64),
        label("AddMoneyAmountText", "", (75, -30), (220, 76), 64, align="MiddleLeft"),
    ])

    sheet_top = -955 + SHEET_H  # in Main's units (Main is the 1080 x 1910 screen, centred)
    panel = {"$type": "Template", "name": "StorePanel", "layer": "UI",
             "components": [full(), {"type": "LV_ModuleConnector"}, {"type": "ViewStorePanel", "fields": {"giftPopups": GIFT_POPUPS}}],
             "children": [
                 # The world behind dims and takes no finger.
                 obj("Shade", [full(), image("#1F2A4499", "", raycast=True)]),
                 obj("Main", [rect((0, -2000), (1080, 1910), (0.5, 0))], [
                     obj("Shadow", [rect((0, SHEET_H / 2 - 955 + 10), (1110, SHEET_H + 40)), image("#00000055", "shadow")]),
                     obj("BG", [rect((0, SHEET_H / 2 - 955), (1080, SHEET_H)), image(PANEL, radius=36, raycast=True)], [
                         label("Title", "SKIN STORE", (0, SHEET_H / 2 - 90), (800, 110), 80, PANEL_TEXT, False),
                         unlock, gift,
                     ]),
                     obj("CloseBtn", [rect((455, sheet_top - 85), (110, 110)), image("#1F2A44", "circle", raycast=True),
                                      button(), feedback], [label("X", "×", (0, 4), (110, 110), 80)]),
                 ]),
                 h["money_pill"](),
             ]}
    # Bound by ViewStorePanel at "Money/AmountText".
    panel["children"][-1]["children"][1]["name"] = "AmountText"

    page = {"$type": "Template", "name": "StoreScrollPage", "layer": "UI",
            "components": [
                # The viewport: one sub page and the gap before it; the grid's centre sits at x = 0.
                rect((-PAGE_GAP / 2, 110), (VIEW_W, SUB_H)),
                image("#FFFFFF00", "", raycast=True),
                {"type": "ScrollRect", "fields": {"content": "Group:RectTransform", "horizontal": True}},
                {"type": "StoreScrollPage", "fields": {"group": "Group:HorizontalLayoutGroup",
                                                        "scroll": ".:ScrollRect", "pointsParent": "Points"}}],
            "children": [
                obj("Group", [rect((0, 0), (VIEW_W, SUB_H), (0, 0.5), pivot=(0, 0.5)),
                              {"type": "HorizontalLayoutGroup", "fields": {
                                  "spacing": PAGE_GAP, "padding": {"left": PAGE_GAP}, "childAlignment": "MiddleLeft"}}]),
                obj("Points", [rect((PAGE_GAP / 2, -SUB_H / 2 - 50), (500, 40)),
                               {"type": "HorizontalLayoutGroup", "fields": {"spacing": 26, "childAlignment": "MiddleCenter"}}]),
            ]}

    sub_page = {"$type": "Template", "name": "StoreSubPage", "layer": "UI",
                "components": [rect((0, 0), (SUB_W, SUB_H)),
                               {"type": "GridLayoutGroup", "fields": {
                                   "cellSize": [CELL_W, CELL_H], "spacing": [CELL_GAP, CELL_GAP], "columns": 3}}]}

    # The selection ring: four green bars on the card's edges and a check badge in its corner.
    ring = 12
    bars = [
        obj("Top", [rect((0, CELL_H / 2 - ring / 2), (CELL_W, ring)), image(GREEN_DARK, radius=6)]),
        obj("Bottom", [rect((0, -CELL_H / 2 + ring / 2), (CELL_W, ring)), image(GREEN_DARK, radius=6)]),
        obj("Left", [rect((-CELL_W / 2 + ring / 2, 0), (ring, CELL_H)), image(GREEN_DARK, radius=6)]),
        obj("Right", [rect((CELL_W / 2 - ring / 2, 0), (ring, CELL_H)), image(GREEN_DARK, radius=6)]),
        obj("Check", [rect((CELL_W / 2 - 34, CELL_H / 2 - 34), (76, 76)), image(GREEN_DARK, "circle")],
            [label("Mark", "✓", (0, 0), (76, 76), 52)]),
    ]
    item = {"$type": "Template", "name": "StoreRandomUnlockUiItem", "layer": "UI",
            "components": [rect((0, 0), (CELL_W, CELL_H)), image(CARD, radius=36, raycast=True), button(), feedback,
                           {"type": "StoreRandomUnlockUiItem", "fields": {
                               "mainImg": "Picture:Image", "maskObj": "Mask", "selectImg": "Select",
                               "btn": ".:Button", "nameText": "Name:Text"}}],
            "children": [
                obj("Picture", [rect((0, 26), (260, 300)), image("#FFFFFF", "")]),
                label("Name", "", (0, -157), (270, 50), 34, PANEL_TEXT, False),
                obj("Mask", [rect((0, 0), (CELL_W, CELL_H)), image("#1F2A44C7", radius=36)], [
                    icon("Lock", "🔒", (0, 20), 120),
                ]),
                obj("Select", [rect((0, 0), (CELL_W, CELL_H))], bars, active=False),
            ]}

    point = {"$type": "Template", "name": "ShopPoint", "layer": "UI",
             "components": [rect((0, 0), (30, 30)), image(GREEN_DARK, "circle")],
             # The first child is the overlay: shown on every point but the sub page on show.
             "children": [obj("Overlay", [rect((0, 0), (30, 30)), image("#C5CCD6", "circle")])]}

    return [panel, page, sub_page, item, point]
