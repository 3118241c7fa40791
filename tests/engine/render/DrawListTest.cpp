// The UI draw list's geometry and batching, without GL: fills cover the right share, items batch
// until a mask needs its own draw, and text and icons come from the one atlas.
#include "engine/core/Log.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/UiDrawList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Engine;

namespace {

// Area of the triangles of the list, in pixels.
float Area(const UiDrawList& rList) {
    float a = 0;
    auto& v = rList.Vertices();
    auto& i = rList.Indices();
    for (size_t t = 0; t + 2 < i.size(); t += 3) {
        Vec2 p = v[i[t]].position, q = v[i[t + 1]].position, r = v[i[t + 2]].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

// Centroid of the drawn area (pixels).
Vec2 Centroid(const UiDrawList& rList) {
    Vec2 c(0);
    float total = 0;
    auto& v = rList.Vertices();
    auto& i = rList.Indices();
    for (size_t t = 0; t + 2 < i.size(); t += 3) {
        Vec2 p = v[i[t]].position, q = v[i[t + 1]].position, r = v[i[t + 2]].position;
        float a = std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        c += (p + q + r) / 3.f * a;
        total += a;
    }
    return total > 0 ? c / total : c;
}

TEST(DrawListTest, FillsCoverTheirShareOnTheSideOfTheirOrigin) {
    struct Case {
        UiFillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vec2 centroidSide;  // sign of the filled part's centroid from the image centre (0: any)
    };
    const Case cases[] = {
        {UiFillMethod::Horizontal, 0, true, 0.3f, {-1, 0}}, {UiFillMethod::Horizontal, 1, true, 0.3f, {1, 0}},
        {UiFillMethod::Vertical, 0, true, 0.25f, {0, -1}},  {UiFillMethod::Vertical, 1, true, 0.25f, {0, 1}},
        {UiFillMethod::Radial360, 0, true, 0.5f, {-1, 0}},  {UiFillMethod::Radial360, 0, false, 0.5f, {1, 0}},
        {UiFillMethod::Radial360, 2, true, 0.5f, {1, 0}},   {UiFillMethod::Radial360, 1, true, 0.25f, {1, -1}},
        {UiFillMethod::Radial360, 3, true, 0.75f, {0, 0}},  {UiFillMethod::Radial360, 0, true, 0.125f, {-1, -1}},
        {UiFillMethod::Radial180, 0, true, 0.5f, {-1, 0}},  {UiFillMethod::Radial90, 0, true, 0.5f, {0, 0}},
        {UiFillMethod::Radial360, 0, true, 0.f, {0, 0}},    {UiFillMethod::Radial360, 0, true, 1.f, {0, 0}},
        {UiFillMethod::Horizontal, 0, true, 1.7f, {0, 0}},  // clamped to full
    };
    for (const Case& c : cases) {
        UiDrawList list;
        list.Begin(0.5f, 540, 960);
        UiImageStyle st;
        st.fillMethod = c.method;
        st.fillOrigin = c.origin;
        st.fillClockwise = c.clockwise;
        st.fillAmount = c.amount;
        list.AddImage({100, 100}, {300, 500}, st);  // 100 x 200 pixels, centre (100, 150)
        std::string what = std::string(EnumName(c.method)) + " origin " + std::to_string(c.origin) +
                           (c.clockwise ? " cw " : " ccw ") + std::to_string(c.amount);
        EXPECT_NEAR(Area(list), 100 * 200 * Math::Clamp01(c.amount), 1.f) << what;
        if (c.centroidSide != Vec2(0)) {
            Vec2 d = Centroid(list) - Vec2(100, 150);
            if (c.centroidSide.x != 0) {
                EXPECT_GT(d.x * c.centroidSide.x, 1) << what;
            }
            if (c.centroidSide.y != 0) {
                EXPECT_GT(d.y * c.centroidSide.y, 1) << what;
            }
        }
    }
}

// Items batch by what their fragments need (a solid colour, the atlas, a rounded edge): a rounded
// rectangle's inside is solid and only its rim is shaped, without the atlas; a mask is a batch of its own, and what
// comes after a mask that covers it starts new batches.
TEST(DrawListTest, ItemsBatchByTheirFillAndAMaskNeedsItsOwnDraw) {
    ASSERT_TRUE(FontAtlas::Shared().HasTextFont());
    UiDrawList list;
    list.Begin(1.f, 1080, 1920);
    UiTextStyle text;
    list.AddRect({0, 0}, {100, 100}, Color(1, 0, 0), 20);
    list.AddText({0, 0}, {400, 100}, "Lv.12", text);
    UiImageStyle icon;
    icon.sprite = "gradient:#2B3A67:#F29E6D";
    list.AddImage({500, 0}, {550, 50}, icon);  // beside the text: joins the rectangle's inside
    auto fills = [&] {
        std::vector<UiFill> f;
        for (const UiBatch& b : list.Batches()) f.push_back(b.fill);
        return f;
    };
    EXPECT_EQ(fills(), (std::vector<UiFill>{UiFill::Solid, UiFill::SolidShaped, UiFill::Textured}));
    EXPECT_EQ(list.Batches()[0].indexCount, 4u * 6u) << "the rectangle's three inner pieces and the gradient";
    UiImageStyle mask;
    mask.shader = "UI/CircleMask";
    mask.maskDiameter = 300;
    mask.maskCenter = {10, -20};
    list.AddImage({0, 0}, {1080, 1920}, mask);
    list.AddRect({0, 0}, {10, 10}, Color(1, 1, 1));
    ASSERT_EQ(list.Batches().size(), 5u);
    const UiBatch& m = list.Batches()[3];
    EXPECT_EQ(m.shader, ShaderId::UiCircleMask);
    EXPECT_EQ(m.indexCount, 12u) << "the mask but the opaque square drawn over it";
    // Centre in pixels: the rectangle's centre moved by _Center; radius half the diameter.
    EXPECT_EQ(m.mask, Vec4(550, 940, 150, 0));
    EXPECT_EQ(list.Batches()[4].shader, ShaderId::UiDefault);
    EXPECT_EQ(list.Batches()[4].fill, UiFill::Solid) << "over the mask, not moved under it";
    // The batches' triangles lie one after another, each from its first index.
    uint32_t next = 0;
    for (const UiBatch& b : list.Batches()) {
        EXPECT_EQ(b.firstIndex, next);
        next += b.indexCount;
    }
    EXPECT_EQ(next, list.Indices().size());
}

// A rounded rectangle is its inside (solid, no edge to cut) and its rim (shaped): together they
// cover it exactly once, and the inside stays where the shader's coverage is whole.
TEST(DrawListTest, ARoundedRectangleIsItsInsideAndItsRimWithoutOverlap) {
    struct Case {
        const char* what;
        Vec2 size;
        float radius;
        const char* sprite;
    };
    for (Case c : {Case{"rounded", {400, 200}, 30, "rounded"}, Case{"shadow", {300, 500}, 20, "shadow"},
                   Case{"tiny radius", {100, 60}, 0.5f, "rounded"}}) {
        SCOPED_TRACE(c.what);
        UiDrawList list;
        list.Begin(1.f, 1080, 1920);
        UiImageStyle st;
        st.sprite = c.sprite;
        st.cornerRadius = c.radius;
        list.AddImage({100, 100}, Vec2(100, 100) + c.size, st);
        double inside = 0, rim = 0;
        for (const UiBatch& b : list.Batches())
            for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; i += 6) {
                const UiVertex& lo = list.Vertices()[list.Indices()[i]];
                const UiVertex& hi = list.Vertices()[list.Indices()[i + 2]];
                const Vec2 d = hi.position - lo.position;
                const bool isRim = b.fill == UiFill::Shaped || b.fill == UiFill::SolidShaped;
                (isRim ? rim : inside) += double(d.x) * d.y;
                if (isRim) continue;
                // Every corner of an inner piece is where the rounded box's distance is at most -k/2.
                for (const UiVertex* v : {&lo, &hi}) {
                    const Vec2 q = glm::abs(v->local) - v->half + v->radius;
                    const float dist =
                        glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - v->radius;
                    EXPECT_LE(dist, -0.5f * std::max(v->softness, 1.f));
                }
            }
        EXPECT_NEAR(inside + rim, double(c.size.x) * c.size.y, 0.01) << "covered once";
        EXPECT_GT(inside, rim) << "most of it needs no edge";
    }
}

// A batch asks for the atlas's mip levels only when something in it is drawn smaller than its
// texels; an item at one texel a pixel or larger, or a solid one, is drawn from the full level.
TEST(DrawListTest, BatchNeedsMipLevelsOnlyForItemsDrawnSmallerThanTheirTexels) {
    ASSERT_TRUE(FontAtlas::Shared().HasTextFont());
    auto text = [](float rPixels) {
        return [rPixels](UiDrawList& rList) {
            UiTextStyle style;
            style.fontSize = rPixels;
            rList.AddText({0, 0}, {1080, 400}, "Ok 12", style);
        };
    };
    auto emoji = [](Vec2 rSize, UiFillMethod rFill) {
        return [rSize, rFill](UiDrawList& rList) {
            UiImageStyle icon;
            icon.sprite = "emoji:\xF0\x9F\xAA\x99";  // coin
            icon.fillMethod = rFill;
            icon.fillAmount = 0.6f;
            rList.AddImage({0, 0}, rSize, icon);
        };
    };
    const bool hasEmoji = FontAtlas::Shared().HasEmojiFont();
    const float emojiPixels = hasEmoji ? FontAtlas::Shared().FindEmoji("\xF0\x9F\xAA\x99")->size.y : 1.f;
    struct Case {
        const char* what;
        std::function<void(UiDrawList&)> add;
        bool needsEmoji;
        bool mipmapped;
    } cases[] = {
        {"solid and rounded rectangles",
         [](UiDrawList& l) {
             l.AddRect({0, 0}, {10, 10}, Color(1, 0, 0));
             l.AddRect({0, 0}, {500, 90}, Color(1, 1, 1), 30);
         },
         false, false},
        {"text at a raster size", text(48), false, false},
        {"text above the largest raster size", text(200), false, false},
        {"text between raster sizes", text(40), false, true},
        {"emoji at twice its bitmap", emoji(Vec2(2 * emojiPixels), UiFillMethod::None), true, false},
        {"emoji shrunk", emoji({40, 40}, UiFillMethod::None), true, true},
        {"emoji shrunk, radial fill", emoji({40, 40}, UiFillMethod::Radial360), true, true},
    };
    for (const Case& c : cases) {
        if (c.needsEmoji && !hasEmoji) continue;
        UiDrawList list;
        list.Begin(1.f, 1080, 1920);
        c.add(list);
        ASSERT_FALSE(list.Batches().empty()) << c.what;
        bool mipmapped = false;
        for (const UiBatch& b : list.Batches()) mipmapped |= b.mipmapped;
        EXPECT_EQ(mipmapped, c.mipmapped) << c.what;
    }
    // Items that need them are batched apart from those that do not, which keep the cheaper full
    // level: the text between raster sizes over the other two makes a batch of its own, and the
    // last text, over it, cannot join the first.
    UiDrawList list;
    list.Begin(1.f, 1080, 1920);
    text(48)(list);
    text(40)(list);
    text(48)(list);
    std::vector<bool> mipmapped;
    for (const UiBatch& b : list.Batches()) mipmapped.push_back(b.mipmapped);
    EXPECT_EQ(mipmapped, (std::vector<bool>{false, true, false}));
}

// What a later opaque piece covers is left out of the pieces under it: a sheet under a card loses
// the card's rectangle (or goes, when the card covers it), and nothing changes under a translucent
// card or under one drawn first. Areas in pixels: the sheet 400 x 400, the card 100 x 100.
TEST(DrawListTest, AnOpaquePieceHidesWhatWasDrawnUnderIt) {
    struct Case {
        const char* what;
        Vec2 cardMin;
        float cardAlpha;
        bool cardFirst;
        float area;  // of every triangle drawn
    } cases[] = {
        {"inside the sheet", {150, 150}, 1.f, false, 400 * 400},
        {"over its corner", {-50, -50}, 1.f, false, 400 * 400 + 100 * 100 - 50 * 50},
        {"over a whole sheet", {0, 0}, 1.f, false, 100 * 100},
        {"translucent", {150, 150}, 0.5f, false, 400 * 400 + 100 * 100},
        {"drawn first", {150, 150}, 1.f, true, 400 * 400 + 100 * 100},
    };
    for (const Case& c : cases) {
        UiDrawList list;
        list.Begin(1.f, 1080, 1920);
        const Vec2 sheetMax = c.cardMin == Vec2(0) ? Vec2(100) : Vec2(400);
        auto card = [&] { list.AddRect(c.cardMin, c.cardMin + Vec2(100), Color(0.9f, 0.95f, 1.f, c.cardAlpha)); };
        if (c.cardFirst) card();
        UiImageStyle sheet;
        sheet.sprite = "gradient:#FFFFFF:#1F2A44";
        sheet.color = Color(1, 1, 1, 0.6f);
        list.AddImage({0, 0}, sheetMax, sheet);
        if (!c.cardFirst) card();
        EXPECT_NEAR(Area(list), c.area, 0.01f) << c.what;
        // A cut piece's corners keep the colours the sheet had there (8 bits a channel).
        const auto& v = list.Vertices();
        for (uint32_t i : list.Indices()) {
            if (v[i].position.x >= c.cardMin.x && v[i].position.x <= c.cardMin.x + 100 &&
                v[i].position.y >= c.cardMin.y && v[i].position.y <= c.cardMin.y + 100)
                continue;  // the card's
            const float t = v[i].position.y / sheetMax.y;
            const int red = int(v[i].rgba & 255), blue = int((v[i].rgba >> 16) & 255);
            EXPECT_NEAR(red, 0x1F + (0xFF - 0x1F) * t, 1.f) << c.what;
            EXPECT_NEAR(blue, 0x44 + (0xFF - 0x44) * t, 1.f) << c.what;
        }
    }
}

TEST(DrawListTest, GradientRunsTopColourToBottomColour) {
    UiDrawList list;
    list.Begin(1.f, 100, 100);
    UiImageStyle st;
    st.sprite = "gradient:#FF0000:#0000FF";
    list.AddImage({0, 0}, {10, 10}, st);
    ASSERT_EQ(list.Vertices().size(), 4u);
    for (auto& v : list.Vertices()) {
        bool top = v.position.y > 5;
        EXPECT_EQ(v.rgba & 255, top ? 255u : 0u);
        EXPECT_EQ((v.rgba >> 16) & 255, top ? 0u : 255u);
    }
    // A malformed gradient falls back to the plain colour instead of failing.
    UiDrawList bad;
    bad.Begin(1.f, 100, 100);
    st.sprite = "gradient:#FF00:oops";
    bad.AddImage({0, 0}, {10, 10}, st);
    ASSERT_EQ(bad.Vertices().size(), 4u);
    EXPECT_EQ(bad.Vertices()[0].rgba, 0xFFFFFFFFu);
}

TEST(DrawListTest, UnknownShaderIsReportedOnceAndDrawsThePlainImage) {
    LogCapture log;
    UiDrawList list;
    list.Begin(1.f, 100, 100);
    UiImageStyle st;
    st.shader = "UI/NoSuchShader";
    st.color = Color(1, 1, 1, 0.5f);  // the second does not hide the first
    list.AddImage({0, 0}, {10, 10}, st);
    list.AddImage({0, 0}, {10, 10}, st);
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("UI/NoSuchShader"));
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].shader, ShaderId::UiDefault);
    EXPECT_EQ(list.Indices().size(), 12u);
}

TEST(DrawListTest, TextIsAlignedInItsRectangleAndEmojiKeepTheirColours) {
    ASSERT_TRUE(FontAtlas::Shared().HasTextFont());
    struct Case {
        TextAlign align;
        UiVerticalAlign vertical;
    };
    for (Case c : {Case{TextAlign::Left, UiVerticalAlign::Top}, Case{TextAlign::Center, UiVerticalAlign::Middle},
                   Case{TextAlign::Right, UiVerticalAlign::Bottom}}) {
        UiDrawList list;
        list.Begin(1.f, 1080, 1920);
        UiTextStyle st;
        st.fontSize = 64;
        st.align = c.align;
        st.verticalAlign = c.vertical;
        list.AddText({100, 100}, {900, 500}, "TAP TO START", st);
        Vec2 mn(1e9f), mx(-1e9f);
        for (auto& v : list.Vertices()) mn = glm::min(mn, v.position), mx = glm::max(mx, v.position);
        EXPECT_GE(mn.x, 100 - 1);
        EXPECT_LE(mx.x, 900 + 1);
        float wide = mx.x - mn.x;
        EXPECT_GT(wide, 300);  // twelve bold characters at 64
        if (c.align == TextAlign::Left) {
            EXPECT_NEAR(mn.x, 100, 8);
        }
        if (c.align == TextAlign::Right) {
            EXPECT_NEAR(mx.x, 900, 8);
        }
        if (c.align == TextAlign::Center) {
            EXPECT_NEAR((mn.x + mx.x) / 2, 500, 8);
        }
        if (c.vertical == UiVerticalAlign::Top) {
            EXPECT_GT(mx.y, 440);
        }
        if (c.vertical == UiVerticalAlign::Bottom) {
            EXPECT_LT(mn.y, 160);
        }
    }
    if (!FontAtlas::Shared().HasEmojiFont()) GTEST_SKIP() << "no colour emoji font";
    UiDrawList list;
    list.Begin(1.f, 1080, 1920);
    UiTextStyle st;
    st.color = Color(1, 0, 0);
    list.AddText({0, 0}, {500, 100}, "\xE2\x98\x95 5", st);  // coffee and a digit
    // The cup is drawn white (its own colours), the digit in the text colour.
    ASSERT_EQ(list.Vertices().size(), 8u);
    EXPECT_EQ(list.Vertices()[0].rgba, 0xFFFFFFFFu);
    EXPECT_EQ(list.Vertices()[4].rgba, 0xFF0000FFu);
}

TEST(FontAtlasTest, GlyphsAreSharedAndBrokenTextIsSafe) {
    FontAtlas& atlas = FontAtlas::Shared();
    const Glyph* a = atlas.Find('A', 48);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(atlas.Find('A', 47), a);  // one raster size serves nearby sizes
    uint32_t v = atlas.Version();
    std::vector<PlacedGlyph> out;
    atlas.Layout("AAAA", 48, TextAlign::Left, out);
    EXPECT_EQ(atlas.Version(), v);  // nothing new rasterised
    // Broken UTF-8 and a lone continuation byte lay out without crashing.
    out.clear();
    Vec2 size = atlas.Layout("ok\xC3\n\x80\xFF", 32, TextAlign::Center, out);
    EXPECT_GT(size.x, 0);
    EXPECT_NEAR(size.y, 2 * atlas.LineHeight(32), 1e-3);
    size_t i = 0;
    EXPECT_EQ(NextCodepoint("\xE2\x82\xAC", i), 0x20ACu);  // euro sign
    EXPECT_EQ(i, 3u);
}

// What a texture needs again after a version: each entry's own rectangle, entries on one shelf
// joined, entries on different shelves kept apart (never the rows between them at full width).
TEST(FontAtlasTest, ChangesSinceAVersionAreOneRectanglePerShelf) {
    FontAtlas& atlas = FontAtlas::Shared();
    auto picture = [](int rWidth, int rHeight) { return std::vector<uint8_t>(size_t(rWidth) * rHeight * 4, 255); };
    const uint32_t before = atlas.Version();
    std::vector<AtlasRect> changes;
    atlas.ChangedSince(before, changes);
    EXPECT_TRUE(changes.empty());
    // Too wide to share a shelf: the second starts the next one.
    const Glyph* a = atlas.AddPicture("test:wide-a", picture(1500, 8), 1500, 8);
    const Glyph* b = atlas.AddPicture("test:wide-b", picture(1500, 8), 1500, 8);
    const Glyph* c = atlas.AddPicture("test:small-c", picture(100, 20), 100, 20);
    ASSERT_TRUE(a && b && c);
    auto rect = [](const Glyph* rGlyph) {
        return AtlasRect{
            int(std::lround(rGlyph->uvMin.x * FontAtlas::kSize)), int(std::lround(rGlyph->uvMin.y * FontAtlas::kSize)),
            int(std::lround(rGlyph->uvMax.x * FontAtlas::kSize)), int(std::lround(rGlyph->uvMax.y * FontAtlas::kSize))};
    };
    const AtlasRect ra = rect(a), rb = rect(b), rc = rect(c);
    ASSERT_GT(rb.y0, ra.y1);
    atlas.ChangedSince(before, changes);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].x0, ra.x0);
    EXPECT_EQ(changes[0].x1, ra.x1);
    EXPECT_EQ(changes[0].y0, ra.y0);
    EXPECT_EQ(changes[0].y1, ra.y1);
    // b and c share a shelf: one rectangle around both, as tall as the taller.
    EXPECT_EQ(changes[1].x0, rb.x0);
    EXPECT_EQ(changes[1].x1, rc.x1);
    EXPECT_EQ(changes[1].y0, rb.y0);
    EXPECT_EQ(changes[1].y1, rc.y1);
    // Since b was added: only c.
    atlas.ChangedSince(atlas.Version() - 1, changes);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].x0, rc.x0);
    EXPECT_EQ(changes[0].y1, rc.y1);
}

TEST(FontAtlasTest, OutlineIsAnEntryOfItsOwnPerGlyphAndWidth) {
    FontAtlas& atlas = FontAtlas::Shared();
    const Glyph* g = atlas.Find('W', 64);
    ASSERT_NE(g, nullptr);
    const Glyph* outline = atlas.FindOutline(g, 3.2f);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(atlas.FindOutline(g, 3.2f), outline);
    EXPECT_NE(atlas.FindOutline(g, 6.f), outline);
    // Larger by the same whole number of pixels on every side, past the width; placed to match.
    const Vec2 grown = outline->size - g->size;
    EXPECT_EQ(grown.x, grown.y);
    EXPECT_GE(grown.x, 2 * 3.2f);
    EXPECT_EQ(outline->bearing.x, g->bearing.x - grown.x / 2);
    EXPECT_EQ(outline->bearing.y, g->bearing.y + grown.y / 2);
    EXPECT_EQ(outline->advance, g->advance);
    EXPECT_EQ(atlas.FindOutline(g, 0.f), nullptr);
    EXPECT_EQ(atlas.FindOutline(nullptr, 3.f), nullptr);
    if (const Glyph* emoji = atlas.FindEmoji("\xF0\x9F\xAA\x99")) {
        EXPECT_EQ(atlas.FindOutline(emoji, 3.f), nullptr);
    }
}

}  // namespace
