/*
 * These tests check where UI rectangles end up, in canvas units with y pointing up: first the
 * canvas size itself, then anchored and nested rectangles, then the layout groups, and last the
 * visible part of a filled image. Most tests build a few objects, set their fields, run a frame
 * where the layout needs one, and compare the resolved rectangle with numbers worked out by hand.
 * Table rows often reuse the same objects, so each row sets again whatever an earlier row may have
 * changed. The final test leaves geometry aside and looks up the widget types and their fields by
 * name in the type registry.
 */
#include "UIFixture.h"

using namespace UITest;

namespace {

// Compares the four values separately and without stopping, so one failure shows every component
// that is off. The tolerance is a thousandth of a canvas unit, enough for float rounding through
// anchors and scales.
void ExpectRect(const UIRect& rGot, const UIRect& rWant, const std::string& rWhat) {
    EXPECT_NEAR(rGot.x, rWant.x, 1e-3f) << rWhat;
    EXPECT_NEAR(rGot.y, rWant.y, 1e-3f) << rWhat;
    EXPECT_NEAR(rGot.width, rWant.width, 1e-3f) << rWhat;
    EXPECT_NEAR(rGot.height, rWant.height, 1e-3f) << rWhat;
}

using LayoutTest = UIFixture;

// A bar pinned to the top and one pinned to the bottom keep their distance to the screen edges on
// tall and short screens; the width is always 1080 units.
TEST_F(LayoutTest, CanvasKeepsTheWidthAndTakesTheScreensAspect) {
    // The expected height is h * 1080 / w and the scale is w / 1080. For 1536x2048 that gives 2048
    // * 1080 / 1536 = 1440 units.
    struct Case {
        int w, h;
        float canvasHeight, scale;
    } cases[] = {
        {1080, 1920, 1920, 1}, {540, 960, 1920, 0.5f}, {1080, 2340, 2340, 1}, {1536, 2048, 1440, 1536.f / 1080}};
    SceneObject* top = world.CreateObject("Top", canvasObject->GetTransform());
    auto* tr = top->AddComponent<RectTransform>();
    // With anchors and pivot all on the top edge's middle, anchoredPosition is the distance from
    // the screen's top to the bar's top, so -50 means 50 units below it on any height.
    tr->anchorMin = tr->anchorMax = tr->pivot = {0.5f, 1};
    tr->anchoredPosition = {0, -50};
    tr->sizeDelta = {200, 100};
    SceneObject* bottom = world.CreateObject("Bottom", canvasObject->GetTransform());
    auto* br = bottom->AddComponent<RectTransform>();
    br->anchorMin = br->anchorMax = br->pivot = {0.5f, 0};
    br->anchoredPosition = {0, 50};
    br->sizeDelta = {200, 100};
    for (auto& c : cases) {
        // The bars are made once and never touched again; only the display changes, so a correct
        // position in each row comes from resolving the anchors against the new canvas size.
        world.SetDisplay(Display::Whole(c.w, c.h));
        Frame();
        std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_NEAR(canvas->GetSize().x, 1080, 1e-3f) << what;
        EXPECT_NEAR(canvas->GetSize().y, c.canvasHeight, 1e-2f) << what;
        EXPECT_NEAR(canvas->GetScaleFactor(), c.scale, 1e-5f) << what;
        // A 200-wide bar centred on 1080 starts at 540 - 100 = 440. Its upper edge is 50 below the
        // top and it is 100 high, which puts its lower edge 150 below the top.
        ExpectRect(tr->GetCanvasRect(), {440, c.canvasHeight - 150, 200, 100}, what + " top");
        ExpectRect(br->GetCanvasRect(), {440, 50, 200, 100}, what + " bottom");
        // In pixels the top bar's upper edge stays 50 units below the screen's top.
        Vec2 px = canvas->CanvasToScreen({0, tr->GetCanvasRect().YMax()});
        EXPECT_NEAR(px.y, float(c.h) - 50 * c.scale, 1e-2f) << what;
        // Converting back must return the starting point. On 540x960 the edge at 1870 units
        // becomes pixel 935 and then 1870 again.
        EXPECT_NEAR(canvas->ScreenToCanvas(px).y, tr->GetCanvasRect().YMax(), 1e-2f) << what;
    }
}

TEST_F(LayoutTest, RectanglesFollowAnchorsPivotParentsAndScale) {
    world.SetDisplay(Display::Whole(1080, 1920));
    Frame();
    // Parent: 400 x 300 centred on the canvas, lower-left at (340, 810).
    SceneObject* parent = world.CreateObject("Parent", canvasObject->GetTransform());
    auto* pr = parent->AddComponent<RectTransform>();
    // Only the size is set, so the centring relies on the default anchors and pivot.
    pr->sizeDelta = {400, 300};
    struct Case {
        const char* what;
        // size goes into sizeDelta, which is added to the span between the anchors. In the
        // stretched row that span is the full 400 x 300 parent, so {-20, -40} leaves 380 x 260,
        // with margins of 10 and 20 on each side.
        Vec2 anchorMin, anchorMax, pivot, pos, size;
        // Scaling acts about the parent's pivot and carries the child along. At 2x the parent's
        // lower-left moves from (340, 810) to (140, 660), and a 100 x 50 child there covers 200 x
        // 100.
        Vec3 parentScale;
        bool plainObjectBetween;
        UIRect want;
    } cases[] = {
        {"centred child", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {1, 1, 1}, false, {490, 935, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -40},
         {1, 1, 1},
         false,
         {350, 830, 380, 260}},
        {"top-right corner, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {50, 50},
         {1, 1, 1},
         false,
         {680, 1050, 50, 50}},
        {"lower-left, moved", {0, 0}, {0, 0}, {0, 0}, {30, 20}, {10, 10}, {1, 1, 1}, false, {370, 830, 10, 10}},
        {"parent scaled 2x about its centre",
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 50},
         {2, 2, 1},
         false,
         {140, 660, 200, 100}},
        {"an object without a rectangle in between",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {1, 1, 1},
         true,
         {490, 935, 100, 50}},
    };
    for (auto& c : cases) {
        // The parent is shared by all rows, so its scale is written every time; otherwise the 2x
        // row would distort the one after it.
        parent->GetTransform()->SetLocalScale(c.parentScale);
        Transform* under = parent->GetTransform();
        SceneObject* plain = nullptr;
        // The plain object has no RectTransform. The child must then resolve against the nearest
        // rectangle further up, which gives the same result as the first row.
        if (c.plainObjectBetween) {
            plain = world.CreateObject("Plain", under);
            under = plain->GetTransform();
        }
        SceneObject* child = world.CreateObject("Child", under);
        auto* r = child->AddComponent<RectTransform>();
        r->anchorMin = c.anchorMin;
        r->anchorMax = c.anchorMax;
        r->pivot = c.pivot;
        r->anchoredPosition = c.pos;
        r->sizeDelta = c.size;
        // No frame runs between setting the fields and this read, so the rectangle must be
        // resolved on demand.
        ExpectRect(r->GetCanvasRect(), c.want, c.what);
        // Removes the topmost object this row added, then runs a frame before the next row builds
        // its own.
        world.Destroy(plain ? plain : child);
        Frame();
    }
}

// A resolve pass hands out each rectangle as resolved the first time in it, and only while it
// lives: what moves between two passes is seen by the next one and by readers outside any pass.
TEST_F(LayoutTest, AResolvePassKeepsEachRectangleUntilItEnds) {
    SceneObject* parent = Widget("Parent", {100, 100, 400, 300});
    auto* child = Widget("Child", {10, 20, 50, 50}, parent)->GetComponent<RectTransform>();
    {
        // The pass lasts as long as this object, so the enclosing braces decide when it ends.
        const RectTransform::ResolvePass pass;
        ExpectRect(child->GetCanvasRect(), {110, 120, 50, 50}, "first read in the pass");
        parent->GetComponent<RectTransform>()->anchoredPosition = {200, 100};
        // The parent has already moved, so an inner pass that started afresh would make the next
        // read give 210 instead of 110.
        const RectTransform::ResolvePass inner;  // inside another: changes nothing
        ExpectRect(child->GetCanvasRect(), {110, 120, 50, 50}, "the pass keeps what it resolved");
    }
    ExpectRect(child->GetCanvasRect(), {210, 120, 50, 50}, "outside a pass");
    // If anything stored by the first pass survived into this one, x would come back as 110.
    const RectTransform::ResolvePass next;
    ExpectRect(child->GetCanvasRect(), {210, 120, 50, 50}, "the next pass");
}

// Cells fill row by row from the upper left. Column steps are 100 + 10 = 110 units and row steps
// 80 + 20 = 100.
TEST_F(LayoutTest, GridOfThreeColumnsPlacesSixChildrenInTwoRows) {
    world.SetDisplay(Display::Whole(1080, 1920));
    SceneObject* grid = Widget("Grid", {100, 200, 400, 300});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 20};
    g->padding.left = 5;
    g->padding.top = 7;
    g->columns = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i) {
        // The 30 x 30 size is deliberately unlike cellSize: the group has to overwrite it with 100
        // x 80.
        SceneObject* c = Widget("Cell", {0, 0, 30, 30}, grid);
        cells.push_back(c->GetComponent<RectTransform>());
    }
    cells[1]->pivot = {1, 1};  // the pivot must not move the cell
    Frame();
    // The grid's upper-left corner is at (100, 500).
    for (int i = 0; i < 6; ++i) {
        int col = i % 3, row = i / 3;
        // y names the lower edge, hence the extra - 80. Cell 5 is in column 2, row 1: x = 105 +
        // 220 = 325 and y = 500 - 7 - 100 - 80 = 313.
        UIRect want{100 + 5 + col * 110.f, 500 - 7 - row * 100.f - 80, 100, 80};
        ExpectRect(cells[size_t(i)]->GetCanvasRect(), want, "cell " + std::to_string(i));
    }
    // A hidden child leaves no hole; a flexible column count fits the width: (390 + 10) / 110 = 3.
    cells[0]->GetObject()->SetActive(false);
    g->columns = 0;
    Frame();
    // Three columns take 3 * 100 + 2 * 10 = 320 units; a fourth would need 430, more than the
    // grid's 400.
    EXPECT_EQ(g->GetColumnCount(), 3);
    ExpectRect(cells[1]->GetCanvasRect(), {105, 413, 100, 80}, "first visible cell");
    // With cell 0 hidden, cell 4 is the fourth visible child and so opens the second row.
    ExpectRect(cells[4]->GetCanvasRect(), {105, 313, 100, 80}, "second row after the hidden one");
}

TEST_F(LayoutTest, HorizontalGroupKeepsChildSizesAndAligns) {
    world.SetDisplay(Display::Whole(1080, 1920));
    SceneObject* row = Widget("Row", {0, 0, 500, 100});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->padding.left = 20;
    h->childAlignment = TextAnchor::MiddleLeft;
    auto* a = Widget("A", {0, 0, 100, 40}, row)->GetComponent<RectTransform>();
    auto* b = Widget("B", {0, 0, 50, 60}, row)->GetComponent<RectTransform>();
    Frame();
    ExpectRect(a->GetCanvasRect(), {20, 30, 100, 40}, "A");
    // B starts after the padding, A's width and the spacing: 20 + 100 + 10 = 130. Each child is
    // centred vertically by its own height, so B sits at (100 - 60) / 2 = 20 and A at 30.
    ExpectRect(b->GetCanvasRect(), {130, 20, 50, 60}, "B");
    h->childAlignment = TextAnchor::MiddleCenter;  // block of 160 centred in 480 after padding
    Frame();
    // The block starts at 20 + (480 - 160) / 2 = 180.
    ExpectRect(a->GetCanvasRect(), {180, 30, 100, 40}, "A centred");
}

TEST_F(LayoutTest, FillAmountsShowThePartFromTheOrigin) {
    world.SetDisplay(Display::Whole(1080, 1920));
    auto* img = Widget("Bar", {100, 100, 200, 100})->AddComponent<Image>();
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        // Amounts outside 0 to 1 are clamped: 1.7 shows the whole bar and -1 a zero-width one.
        // FillMethod::None ignores the amount. From the right, a quarter of 200 is 50 wide and
        // starts at 300 - 50 = 250.
        UIRect want;
    } rects[] = {
        {FillMethod::None, 0, 0.3f, {100, 100, 200, 100}},
        {FillMethod::Horizontal, Image::kOriginLeft, 0.25f, {100, 100, 50, 100}},
        {FillMethod::Horizontal, Image::kOriginRight, 0.25f, {250, 100, 50, 100}},
        {FillMethod::Vertical, Image::kOriginBottom, 0.4f, {100, 100, 200, 40}},
        {FillMethod::Vertical, Image::kOriginTop, 0.4f, {100, 160, 200, 40}},
        {FillMethod::Horizontal, Image::kOriginLeft, 1.7f, {100, 100, 200, 100}},
        {FillMethod::Horizontal, Image::kOriginLeft, -1.f, {100, 100, 0, 100}},
    };
    for (auto& c : rects) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        ExpectRect(img->GetFilledRect(), c.want, std::string(EnumName(c.method)) + " " + std::to_string(c.amount));
    }
    // Radial from the top, clockwise: a quarter covers the upper-right quadrant only.
    struct Sample {
        int origin;
        bool clockwise;
        float amount;
        // uv runs from 0 to 1 with v upwards, so {0.8, 0.8} is in the upper right. Clockwise from
        // the top, 0.75 leaves only the upper-left quadrant empty; clockwise from the bottom, the
        // first half covered is the left one.
        Vec2 uv;
        bool filled;
    } samples[] = {
        {Image::kRadialTop, true, 0.25f, {0.8f, 0.8f}, true},   {Image::kRadialTop, true, 0.25f, {0.2f, 0.8f}, false},
        {Image::kRadialTop, true, 0.25f, {0.8f, 0.2f}, false},  {Image::kRadialTop, false, 0.25f, {0.2f, 0.8f}, true},
        {Image::kRadialTop, true, 0.75f, {0.2f, 0.2f}, true},   {Image::kRadialTop, true, 0.75f, {0.2f, 0.8f}, false},
        {Image::kRadialBottom, true, 0.5f, {0.2f, 0.5f}, true}, {Image::kRadialBottom, true, 0.5f, {0.8f, 0.5f}, false},
        {Image::kRadialTop, true, 0.f, {0.8f, 0.8f}, false},    {Image::kRadialTop, true, 1.f, {0.2f, 0.8f}, true},
    };
    img->fillMethod = FillMethod::Radial360;
    for (auto& s : samples) {
        img->fillOrigin = s.origin;
        img->fillClockwise = s.clockwise;
        img->fillAmount = s.amount;
        EXPECT_EQ(img->IsFilledAt(s.uv), s.filled) << "origin " << s.origin << " cw " << s.clockwise << " amount "
                                                   << s.amount << " at " << s.uv.x << "," << s.uv.y;
    }
}

TEST(UITypes, WidgetsAreKnownToTemplatesWithTheirFields) {
    // This test uses no fixture, so it must register the types itself before looking them up.
    RegisterUITypes();
    struct Case {
        const char* type;
        const char* field;
        TypeKind kind;
    } cases[] = {
        {"Image", "fillMethod", TypeKind::Enum},       {"Image", "material", TypeKind::Struct},
        {"Engine::Text", "alignment", TypeKind::Enum}, {"RectTransform", "anchoredPosition", TypeKind::Vec2},
        {"Button", "interactable", TypeKind::Bool},    {"Toggle", "graphic", TypeKind::Ref},
        {"ScrollRect", "content", TypeKind::Ref},      {"GridLayoutGroup", "padding", TypeKind::Struct},
    };
    for (auto& c : cases) {
        const TypeInfo* t = Registry::Find(c.type);
        // A null here would be dereferenced on the next line, so the test stops instead of
        // carrying on.
        ASSERT_NE(t, nullptr) << c.type;
        const FieldInfo* f = t->FindField(c.field);
        ASSERT_NE(f, nullptr) << c.type << "." << c.field;
        EXPECT_EQ(f->type->kind, c.kind) << c.type << "." << c.field;
    }
    // Enum values must be findable by name as well, since the kind alone says nothing about the
    // entries.
    EXPECT_NE(TypeOf<Image>().FindField("fillMethod")->type->FindEnum("Radial360"), nullptr);
}

}  // namespace
