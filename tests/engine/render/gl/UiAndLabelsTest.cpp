// UI drawing, 3D labels and particles through the GL renderer: the circle mask, image fills, text
// and icons, read back pixel by pixel where a player would look.
#include "GlFixture.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/render/UiDrawList.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using TestSupport::Near;
using TestSupport::Rgba;

namespace {

const Color kPanel = Color::Hex("#1F2A44");
const Color kYellow = Color::Hex("#FFC629");

// An outline drawn as one quad a letter (rOneQuad) covers about the pixels that eight moved copies
// of the letters (rCopies) cover, in the outline colour, and no pixel is far from its reference.
void ExpectTheSameOutline(const std::vector<uint8_t>& rOneQuad, const std::vector<uint8_t>& rCopies, int rWidth,
                          int rHeight, const Color& rOutline) {
    int outlineOne = 0, outlineCopies = 0, far = 0;
    for (int y = 0; y < rHeight; ++y)
        for (int x = 0; x < rWidth; ++x) {
            const Rgba a = TestSupport::PixelAt(rOneQuad, rWidth, rHeight, x, y);
            const Rgba b = TestSupport::PixelAt(rCopies, rWidth, rHeight, x, y);
            outlineOne += Near(a, rOutline, 24);
            outlineCopies += Near(b, rOutline, 24);
            far += std::abs(a.r - b.r) > 64 || std::abs(a.g - b.g) > 64 || std::abs(a.b - b.b) > 64;
        }
    EXPECT_GT(outlineCopies, 300);
    EXPECT_NEAR(outlineOne, outlineCopies, outlineCopies / 10);
    EXPECT_LT(far, outlineCopies / 20);
}

// 270 x 480 pixels: the 1080-wide canvas at a quarter scale, 1920 canvas units high.
class UiTest : public TestSupport::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        render->AddUiPass([this](World&, UiDrawList& rList) {
            if (draw) draw(rList);
        });
    }
    // Canvas units to pixels.
    int Px(float rCanvas) const { return int(std::lround(rCanvas * world.GetDisplay().CanvasScale())); }
    // Counts pixels in a canvas rectangle that match a test.
    int Count(Vec2 rMin, Vec2 rMax, const std::function<bool(const Rgba&)>& rTest) const {
        int n = 0;
        for (int y = Px(rMin.y); y < Px(rMax.y); ++y)
            for (int x = Px(rMin.x); x < Px(rMax.x); ++x) n += rTest(At(x, y)) ? 1 : 0;
        return n;
    }
    Rgba AtCanvas(float x, float y) const { return At(Px(x), Px(y)); }
    // Draws the frame again with a fresh renderer, which uploads the atlas as it is now in one go,
    // and counts the bytes of the picture that differ from the last frame's.
    size_t DifferenceFromAFreshRenderer() {
        const std::vector<uint8_t> last = pixels;
        render->ShutdownGL();
        EXPECT_TRUE(render->InitGL());
        Frame();
        size_t differing = 0;
        for (size_t i = 0; i < pixels.size(); ++i) differing += pixels[i] != last[i];
        return differing;
    }

    std::function<void(UiDrawList&)> draw;
};

TEST_F(UiTest, CircleMaskCoversEverythingOutsideItsDiameter) {
    UiImageStyle st;
    st.color = kPanel;
    st.shader = "UI/CircleMask";
    st.maskCenter = {0, 0};
    st.maskDiameter = 400.f;  // canvas units: a radius of 200
    draw = [&](UiDrawList& rList) { rList.AddImage({0, 0}, {1080, 1920}, st); };
    Frame();
    SavePicture("circle_mask");
    const Vec2 c(540, 960);
    struct Case {
        Vec2 at;
        bool covered;
    };
    const Case cases[] = {
        {c, false},
        {c + Vec2(180, 0), false},
        {c + Vec2(0, -180), false},
        {c + Vec2(120, 120), false},
        {c + Vec2(220, 0), true},
        {c + Vec2(0, 230), true},
        {c + Vec2(150, 150), true},
        {{5, 5}, true},
        {{1075, 1915}, true},
    };
    for (const Case& k : cases) {
        Rgba p = AtCanvas(k.at.x, k.at.y);
        EXPECT_EQ(Near(p, kPanel, 3), k.covered) << "at " << k.at.x << "," << k.at.y << " " << p;
    }

    // The hole follows _Center (canvas units from the image's centre) and closes at 0 or below.
    st.maskCenter = {300, -500};
    Frame();
    EXPECT_FALSE(Near(AtCanvas(840, 460), kPanel, 3));
    EXPECT_TRUE(Near(AtCanvas(540, 960), kPanel, 3));
    st.maskDiameter = -20.f;
    Frame();
    EXPECT_TRUE(Near(AtCanvas(840, 460), kPanel, 3));
}

TEST_F(UiTest, ImageFillOfHalfCoversTheHalfItsMethodNames) {
    struct Case {
        UiFillMethod method;
        int origin;
        Vec2 filledProbe, emptyProbe;  // canvas points inside the 400 x 400 image at (340, 760)
    };
    const Case cases[] = {
        {UiFillMethod::Horizontal, 0, {400, 960}, {680, 960}},  // from the left
        {UiFillMethod::Horizontal, 1, {680, 960}, {400, 960}},  // from the right
        {UiFillMethod::Vertical, 0, {540, 820}, {540, 1100}},   // from the bottom
        {UiFillMethod::Vertical, 1, {540, 1100}, {540, 820}},   // from the top
        {UiFillMethod::Radial360, 0, {400, 960}, {680, 960}},   // clockwise from the bottom: the left half
    };
    for (const Case& k : cases) {
        draw = [&](UiDrawList& rList) {
            UiImageStyle st;
            st.color = kYellow;
            st.fillMethod = k.method;
            st.fillOrigin = k.origin;
            st.fillAmount = 0.5f;
            rList.AddImage({340, 760}, {740, 1160}, st);
        };
        Frame();
        SavePicture(std::string("fill_") + EnumName(k.method) + std::to_string(k.origin));
        EXPECT_TRUE(Near(AtCanvas(k.filledProbe.x, k.filledProbe.y), kYellow, 3)) << EnumName(k.method) << k.origin;
        EXPECT_FALSE(Near(AtCanvas(k.emptyProbe.x, k.emptyProbe.y), kYellow, 40)) << EnumName(k.method) << k.origin;
        // About half the image's pixels are filled.
        int filled = Count({340, 760}, {740, 1160}, [](const Rgba& p) { return Near(p, kYellow, 10); });
        int total = Px(400) * Px(400);
        EXPECT_NEAR(double(filled) / total, 0.5, 0.04) << EnumName(k.method) << k.origin;
    }
}

TEST_F(UiTest, RoundedPanelCutsItsCornersAndCircleIsRound) {
    draw = [&](UiDrawList& rList) {
        rList.AddRect({100, 1200}, {980, 1700}, kYellow, 80.f);
        UiImageStyle st;
        st.sprite = "circle";
        st.color = kPanel;
        rList.AddImage({340, 200}, {740, 600}, st);
    };
    Frame();
    SavePicture("rounded");
    EXPECT_TRUE(Near(AtCanvas(540, 1450), kYellow, 3));
    EXPECT_TRUE(Near(AtCanvas(110, 1450), kYellow, 3));    // straight edge
    EXPECT_FALSE(Near(AtCanvas(106, 1206), kYellow, 40));  // inside the corner's cut
    EXPECT_TRUE(Near(AtCanvas(540, 400), kPanel, 3));
    EXPECT_FALSE(Near(AtCanvas(350, 210), kPanel, 40));  // the circle's bounding corner
}

TEST_F(UiTest, ShadowFadesOutTowardItsEdge) {
    draw = [&](UiDrawList& rList) {
        UiImageStyle st;
        st.sprite = "shadow";
        st.cornerRadius = 36;
        st.color = Color(0, 0, 0, 1);
        rList.AddImage({140, 760}, {940, 1160}, st);
    };
    Frame();
    SavePicture("shadow");
    // Solid inside, fading across the last kShadowSoftness canvas units, gone at the edge.
    float soft = UiDrawList::kShadowSoftness;
    auto lum = [](const Rgba& p) { return p.r + p.g + p.b; };
    Rgba inside = AtCanvas(540, 960), band = AtCanvas(140 + soft * 0.5f, 960), edge = AtCanvas(138, 960);
    EXPECT_LT(lum(inside), 10) << inside;
    EXPECT_GT(lum(band), lum(inside) + 60) << band;
    EXPECT_LT(lum(band), lum(edge) - 60) << band << " " << edge;
}

TEST_F(UiTest, TextAndIconsDrawInsideTheirRectangles) {
    UiTextStyle text;
    text.fontSize = 160.f;
    text.color = Color(1, 1, 1);
    text.outlineWidth = 8.f;
    draw = [&](UiDrawList& rList) {
        rList.AddText({0, 900}, {1080, 1200}, "HOLD", text);
        UiImageStyle icon;
        icon.sprite = "emoji:\xF0\x9F\x92\xB0";  // money bag
        rList.AddImage({440, 300}, {640, 500}, icon);
    };
    Frame();
    SavePicture("text_icon");
    auto white = [](const Rgba& p) { return p.r > 235 && p.g > 235 && p.b > 235; };
    auto dark = [](const Rgba& p) { return Near(p, kPanel, 30); };
    int letters = Count({0, 900}, {1080, 1200}, white);
    EXPECT_GT(letters, 300);                              // four bold capitals at 40 px
    EXPECT_GT(Count({0, 900}, {1080, 1200}, dark), 100);  // their outline
    // Centred: nothing white at the far sides of the line, or above and below it.
    EXPECT_EQ(Count({0, 900}, {150, 1200}, white), 0);
    EXPECT_EQ(Count({930, 900}, {1080, 1200}, white), 0);
    EXPECT_EQ(Count({0, 1300}, {1080, 1900}, white), 0);
    // The icon is the emoji's own colours: warm yellows and browns, unlike the sky behind it.
    int warm = Count({440, 300}, {640, 500}, [](const Rgba& p) { return p.r > 150 && p.g > 90 && p.b < 90; });
    EXPECT_GT(warm, 200);
}

// An outlined text draws each letter's outline as one quad; it must cover what the letter drawn
// eight times in the outline colour, moved by the outline width to each side and along each
// diagonal, covers, also when the text is shrunk to fit its box. The reference is the text without
// an outline, drawn eight times so moved, and once more on top.
TEST_F(UiTest, TextOutlineOfOneQuadALetterCoversWhatEightMovedCopiesCover) {
    const Color kOutline = kPanel;
    const struct {
        const char* what;
        float boxWidth;  // canvas units
    } cases[] = {{"at its size", 1080.f}, {"shrunk to fit", 700.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UiTextStyle text;
        text.color = Color(1, 1, 1);
        text.fontSize = 240.f;
        text.shrinkToFit = true;
        const Vec2 boxMin(540 - c.boxWidth / 2, 900), boxMax(540 + c.boxWidth / 2, 1300);
        UiTextStyle outlined = text;
        outlined.outlineWidth = 10.f;
        outlined.outlineColor = kOutline;
        draw = [&](UiDrawList& rList) { rList.AddText(boxMin, boxMax, "Store", outlined); };
        Frame();
        const std::vector<uint8_t> oneQuad = pixels;
        EXPECT_EQ(render->LastFrame().ui.Indices().size(), 5u * 2 * 6) << "a fill and an outline quad a letter";
        const float width = outlined.outlineWidth;
        UiTextStyle copy = text;
        copy.color = kOutline;
        draw = [&](UiDrawList& rList) {
            const float d = 0.7071f;
            const Vec2 dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
            // Fitted as the outlined text is: to its box less the outline on either side.
            const Vec2 inset(width, 0);
            for (Vec2 o : dirs) rList.AddText(boxMin + inset + o * width, boxMax - inset + o * width, "Store", copy);
            rList.AddText(boxMin + inset, boxMax - inset, "Store", text);
        };
        Frame();
        SavePicture(std::string("text_outline_") + (c.boxWidth < 1000 ? "shrunk" : "plain"));
        ExpectTheSameOutline(oneQuad, pixels, readW, readH, kOutline);
    }
}

// The atlas goes up only as far as its used rows: glyphs first needed in a later frame, at a
// size not drawn before, grow those rows and must draw as they would had they been there when a
// renderer first uploaded the atlas.
TEST_F(UiTest, GlyphsFirstNeededInALaterFrameDrawAsFromTheStart) {
    UiTextStyle text;
    text.color = Color(1, 1, 1);
    auto white = [](const Rgba& p) { return p.r > 235 && p.g > 235 && p.b > 235; };
    draw = [&](UiDrawList& rList) { rList.AddText({0, 900}, {1080, 1200}, "ok", text); };
    Frame();
    const int rowsBefore = FontAtlas::Shared().UsedRows();
    // 160 px, the largest size kept: more capitals than one row of the atlas holds at that size,
    // so some of them start a new row below all that was there.
    text.fontSize = 640.f;
    draw = [&](UiDrawList& rList) { rList.AddText({0, 1300}, {1080, 1700}, "WQM\nBDGHKNOPRSUVXYZ", text); };
    Frame();
    SavePicture("later_glyphs");
    ASSERT_GT(FontAtlas::Shared().UsedRows(), rowsBefore);
    EXPECT_GT(Count({0, 1300}, {1080, 1700}, white), 1000);
    EXPECT_EQ(DifferenceFromAFreshRenderer(), 0u);
}

// The texture is only as tall as the rows the atlas keeps and is made again when they double:
// text drawn from the new rows, and from the old ones, must look as it would from a texture
// uploaded whole afterwards.
TEST_F(UiTest, AtlasThatGrowsTallerDrawsAsOneUploadedWhole) {
    FontAtlas& atlas = FontAtlas::Shared();
    UiTextStyle text;
    text.color = Color(1, 1, 1);
    text.fontSize = 640.f;  // the largest size kept: few glyphs fill a row
    auto white = [](const Rgba& p) { return p.r > 235 && p.g > 235 && p.b > 235; };
    draw = [&](UiDrawList& rList) { rList.AddText({0, 300}, {1080, 700}, "ok", text); };
    Frame();
    const int kept = atlas.Rows();
    // Latin letters with accents, new to the atlas at this size, until it keeps more rows.
    std::string fresh;
    for (uint32_t cp = 0xC0; cp < 0x250 && atlas.Rows() == kept; ++cp) {
        if (cp == 0xD7 || cp == 0xF7 || !atlas.Find(cp, 160)) continue;  // skip the signs
        fresh = std::string{char(0xC0 | (cp >> 6)), char(0x80 | (cp & 0x3F))};
    }
    ASSERT_GT(atlas.Rows(), kept) << "the atlas never grew";
    draw = [&](UiDrawList& rList) {
        rList.AddText({0, 300}, {1080, 700}, "ok", text);
        rList.AddText({0, 1200}, {1080, 1600}, fresh, text);
    };
    Frame();
    SavePicture("grown_atlas");
    EXPECT_GT(Count({0, 300}, {1080, 700}, white), 500);
    EXPECT_GT(Count({0, 1200}, {1080, 1600}, white), 300);
    EXPECT_EQ(DifferenceFromAFreshRenderer(), 0u);
}

// A glyph new to the atlas sends only the rectangle it was drawn into (whole texels of the
// smallest mip level), not everything above it nor the rest of its rows, and draws as a whole
// upload would.
TEST_F(UiTest, NewGlyphUploadsOnlyTheRectangleItChanged) {
    FontAtlas& atlas = FontAtlas::Shared();
    UiTextStyle text;
    text.color = Color(1, 1, 1);
    text.fontSize = 200.f;
    draw = [&](UiDrawList& rList) { rList.AddText({0, 300}, {1080, 700}, "ok", text); };
    Frame();
    // A letter the atlas has not drawn at this size yet.
    const Glyph* glyph = nullptr;
    std::string fresh;
    for (uint32_t cp = 0x100; cp < 0x250 && !glyph; ++cp) {
        const uint32_t version = atlas.Version();
        const int rows = atlas.Rows();
        const Glyph* g = atlas.Find(cp, 50.f);
        if (!g || atlas.Version() == version) continue;
        if (atlas.Rows() != rows) {  // a taller texture goes up whole: take the next letter
            Frame();
            continue;
        }
        glyph = g;
        fresh = std::string{char(0xC0 | (cp >> 6)), char(0x80 | (cp & 0x3F))};
    }
    ASSERT_NE(glyph, nullptr) << "no letter was new to the atlas";
    draw = [&](UiDrawList& rList) {
        rList.AddText({0, 300}, {1080, 700}, "ok", text);
        rList.AddText({0, 1200}, {1080, 1600}, fresh, text);
    };
    Frame();
    const int glyphRows = int(std::lround((glyph->uvMax.y - glyph->uvMin.y) * FontAtlas::kSize));
    const int glyphColumns = int(std::lround((glyph->uvMax.x - glyph->uvMin.x) * FontAtlas::kSize));
    EXPECT_GT(render->Stats().atlasRowsUploaded, 0);
    // Widened to whole texels of the smallest level: up to 3 rows or columns on either side.
    EXPECT_LE(render->Stats().atlasRowsUploaded, glyphRows + 6);
    EXPECT_GE(render->Stats().atlasTexelsUploaded, glyphRows * glyphColumns);
    EXPECT_LE(render->Stats().atlasTexelsUploaded, (glyphRows + 6) * (glyphColumns + 6));
    EXPECT_EQ(DifferenceFromAFreshRenderer(), 0u);
}

// Text at one atlas texel a pixel or larger is drawn from the full level alone; its pixels must
// be those the mip-mapped texture gives, which is how it is drawn when a smaller item shares its
// batch.
TEST_F(UiTest, TextAtItsRasterSizeOrLargerLooksTheSameWithoutMipLevels) {
    UiTextStyle text;
    text.color = Color(1, 1, 1);
    UiTextStyle small = text;
    small.fontSize = 100.f;  // 25 pixels from 32-pixel glyphs: needs the mip levels
    const struct {
        const char* what;
        float fontSize;  // canvas units, a quarter of them pixels
    } cases[] = {{"at a raster size", 192.f}, {"above the largest raster size", 800.f}};
    for (const auto& c : cases) {
        text.fontSize = c.fontSize;
        bool withSmall = false;
        draw = [&](UiDrawList& rList) {
            rList.AddText({0, 700}, {1080, 1500}, "Kg", text);
            if (withSmall) rList.AddText({0, 0}, {1080, 200}, "small", small);
        };
        Frame();
        const std::vector<uint8_t> alone = pixels;
        withSmall = true;
        Frame();
        withSmall = false;
        EXPECT_GT(Count({0, 700}, {1080, 1500}, [](const Rgba& p) { return p.r > 235; }), 200) << c.what;
        int differing = 0;
        for (int y = Px(700); y < Px(1500); ++y)
            for (int x = 0; x < gl.width; ++x) {
                const Rgba a = TestSupport::PixelAt(alone, readW, readH, x, y), b = At(x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
            }
        EXPECT_EQ(differing, 0) << c.what;
    }
}

TEST_F(UiTest, WholeScreenOfWidgetsIsADrawCallForEachFill) {
    UiTextStyle text;
    draw = [&](UiDrawList& rList) {
        for (int i = 0; i < 20; ++i) {
            rList.AddRect({40, 80.f * i}, {500, 80.f * i + 70}, kYellow, 20.f);
            rList.AddText({40, 80.f * i}, {500, 80.f * i + 70}, "Lv.3", text);
            UiImageStyle icon;
            icon.sprite = "emoji:\xF0\x9F\xAA\x99";  // coin
            rList.AddImage({520, 80.f * i}, {590, 80.f * i + 70}, icon);
        }
    };
    Frame();
    // The sky and the UI: the rows do not overlap, so their insides, rims and letters and icons
    // are a batch each, however many rows there are.
    EXPECT_EQ(render->Stats().drawCalls, 4);
}

class LabelAndParticleTest : public TestSupport::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        SceneObject* camObj = world.CreateObject("Camera");
        camera = camObj->AddComponent<Camera>();
        camObj->GetTransform()->SetPosition({0, 0, -10});
    }
    Camera* camera = nullptr;
};

TEST_F(LabelAndParticleTest, TextLabelShowsOverTheSceneForBothFacings) {
    std::vector<uint8_t> first;
    for (TextFacing facing : {TextFacing::Camera, TextFacing::World}) {
        SceneObject* o = world.CreateObject("Label");
        auto* label = o->AddComponent<TextMesh>();
        label->text = "$120";
        label->fontSize = 1.2f;
        label->facing = facing;
        label->color = Color::Hex("#FFC629");
        Frame();
        SavePicture(std::string("label_") + EnumName(facing));
        Vec3 c = camera->WorldToScreenPoint({0, 0, 0});
        int yellow = 0, leftHalf = 0;
        for (int y = int(c.y) - 30; y < int(c.y) + 30; ++y)
            for (int x = 0; x < gl.width; ++x)
                if (Near(At(x, y), label->color, 12)) {
                    ++yellow;
                    leftHalf += x < c.x ? 1 : 0;
                }
        EXPECT_GT(yellow, 200) << EnumName(facing);
        // Centred on the object: letters on both sides of it.
        EXPECT_GT(leftHalf, yellow / 4) << EnumName(facing);
        EXPECT_LT(leftHalf, yellow * 3 / 4) << EnumName(facing);
        world.Destroy(o);
        // Seen head-on by a camera looking along +z, a world-facing label reads exactly like a
        // billboard: not mirrored, not shifted.
        if (first.empty()) {
            first = pixels;
        } else {
            int differ = 0;
            for (size_t i = 0; i < pixels.size(); i += 4) differ += std::abs(pixels[i] - first[i]) > 8;
            EXPECT_LT(differ, 20);
        }
    }
}

// An outlined label draws each letter's outline as one quad; it must cover what the letter drawn
// eight times in the outline colour, moved by the outline width to each side and along each
// diagonal, covers. The reference is built from eight labels without outlines, so moved.
TEST_F(LabelAndParticleTest, OutlineOfOneQuadALetterCoversWhatEightMovedCopiesCover) {
    const Color kOutline = Color::Hex("#1F2A44");
    camera->clearMode = CameraClear::SolidColor;
    camera->clearColor = Color(1, 1, 1);
    auto addLabel = [&](Vec3 rAt, const Color& rColor, float rOutline) {
        SceneObject* o = world.CreateObject("Label");
        o->GetTransform()->SetPosition(rAt);
        auto* label = o->AddComponent<TextMesh>();
        label->text = "$8";
        label->fontSize = 2.f;
        label->color = rColor;
        label->outlineWidth = rOutline;
        label->outlineColor = kOutline;
        return o;
    };
    const float kWidth = 0.06f;  // ems
    SceneObject* outlined = addLabel({0, 0, 0}, Color::Hex("#FFC629"), kWidth);
    Frame();
    const std::vector<uint8_t> oneQuad = pixels;
    world.Destroy(outlined);
    const Vec3 right = camera->GetTransform()->Right(), up = camera->GetTransform()->Up();
    const float d = 0.7071f, step = kWidth * 2.f;  // the width in world units
    const Vec2 dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    for (Vec2 o : dirs) addLabel((right * o.x + up * o.y) * step, kOutline, 0.f);
    addLabel({0, 0, 0}, Color::Hex("#FFC629"), 0.f);
    Frame();
    SavePicture("label_outline");
    ExpectTheSameOutline(oneQuad, pixels, readW, readH, kOutline);
}

TEST_F(LabelAndParticleTest, ParticleBurstIsVisibleAroundItsEmitter) {
    SceneObject* o = world.CreateObject("Puff");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->seed = 7;
    ps->burstCount = 40;
    ps->emissionRate = 0;
    ps->startSize = 0.6f;
    ps->startSpeed = 0.5f;
    ps->lifetime = 2.f;
    ps->startColor = Color(1, 1, 1, 1);
    ps->endColor = Color(1, 1, 1, 1);
    ps->Play();
    Frame();
    SavePicture("particles");
    Vec3 c = camera->WorldToScreenPoint(o->GetTransform()->GetPosition());
    int bright = 0;
    for (int y = int(c.y) - 40; y < int(c.y) + 40; ++y)
        for (int x = int(c.x) - 40; x < int(c.x) + 40; ++x) bright += At(x, y).b > 240 ? 1 : 0;
    EXPECT_GT(bright, 100);
    EXPECT_EQ(render->Stats().sprites, ps->ParticleCount());
}

}  // namespace

namespace {

// What an opaque card or portrait hides is left out of the sheets under it, and no pixel shows it:
// the same stack with the card and the portrait at 254/255 (nothing then counts as opaque) gives
// the same picture, while drawing more of the sheets. The portrait is drawn once larger than its
// texels and once smaller (from the mip levels), each across a sheet's edge.
TEST_F(UiTest, OpaqueItemsHideWhatIsUnderThemWithoutChangingAPixel) {
    std::vector<uint8_t> checker(64 * 64 * 4);
    for (int i = 0; i < 64 * 64; ++i) {
        const bool dark = ((i % 64) / 8 + (i / 64) / 8) % 2;
        const uint8_t rgba[4] = {uint8_t(dark ? 40 : 230), uint8_t(dark ? 90 : 200), uint8_t(dark ? 160 : 60), 255};
        std::copy(rgba, rgba + 4, &checker[size_t(i) * 4]);
    }
    const std::string key = (Resources::Root() / "OcclusionTest/Checker.png").string();
    ASSERT_NE(FontAtlas::Shared().AddPicture(key, checker, 64, 64), nullptr);
    float alpha = 1.f;
    draw = [&](UiDrawList& rList) {
        rList.AddRect({0, 0}, {1080, 1920}, Color(0.12f, 0.16f, 0.27f, 0.6f));
        rList.AddRect({40, 200}, {1040, 1500}, Color(1, 1, 1, 0.92f), 36);
        rList.AddRect({100, 300}, {600, 900}, Color(0.93f, 0.95f, 0.98f, alpha), 36);
        UiImageStyle portrait;
        portrait.sprite = "picture:OcclusionTest/Checker";
        portrait.color = Color(1, 1, 1, alpha);
        portrait.cornerRadius = 0;
        rList.AddImage({500, 1000}, {1100, 1600}, portrait);  // 150 pixels for 64 texels
        rList.AddImage({20, 1440}, {180, 1600}, portrait);    // 40 pixels: from the mip levels
        rList.AddRect({150, 350}, {350, 550}, Color(0.12f, 0.16f, 0.27f, 0.78f), 20);
    };
    auto drawnArea = [&] {
        const UiDrawList& ui = render->LastFrame().ui;
        double area = 0;
        for (size_t t = 0; t + 2 < ui.Indices().size(); t += 3) {
            const Vec2 a = ui.Vertices()[ui.Indices()[t]].position, b = ui.Vertices()[ui.Indices()[t + 1]].position,
                       c = ui.Vertices()[ui.Indices()[t + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
        }
        return area;
    };
    Frame();
    SavePicture("opaque_items_hide");
    const std::vector<uint8_t> culled = pixels;
    const double culledArea = drawnArea();
    alpha = 254.f / 255.f;
    Frame();
    ASSERT_EQ(pixels.size(), culled.size());
    int worst = 0;
    for (size_t i = 0; i < pixels.size(); ++i) worst = std::max(worst, std::abs(int(pixels[i]) - int(culled[i])));
    EXPECT_LE(worst, 1);
    // The card hides about 125 x 150 pixels of two sheets; the portraits a little less than theirs.
    EXPECT_GT(drawnArea() - culledArea, 2 * 125 * 150);
}

}  // namespace
