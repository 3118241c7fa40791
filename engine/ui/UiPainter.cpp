/*
 * Turns the active widgets into draw list entries, canvas by canvas, and can prepare glyphs and
 * pictures ahead of drawing. Paint collects a canvas's graphics in tree order and hands them to
 * PaintGraphic, which passes images and texts on to be translated into draw styles; other graphics
 * add nothing. The list's canvas scale is shared state: it is set before a canvas's graphics go in
 * and put back at the end. WarmGlyphs stands apart from Paint and walks whatever objects it is
 * given.
 */
#include "engine/ui/UiPainter.h"

#include "engine/core/SceneObject.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/Pictures.h"
#include "engine/render/TextMesh.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Engine {

namespace {

UiFillMethod ToFill(FillMethod rMethod) {
    switch (rMethod) {
        case FillMethod::Horizontal:
            return UiFillMethod::Horizontal;
        case FillMethod::Vertical:
            return UiFillMethod::Vertical;
        case FillMethod::Radial360:
            return UiFillMethod::Radial360;
        default:
            return UiFillMethod::None;
    }
}

void PaintImage(const Image& rImage, UiDrawList& rList) {
    UIRect r = rImage.GetCanvasRect();
    UiImageStyle st;
    st.sprite = rImage.sprite;
    st.color = rImage.GetDrawColor();
    st.cornerRadius = rImage.cornerRadius;
    st.fillMethod = ToFill(rImage.fillMethod);
    st.fillAmount = rImage.fillAmount;
    st.fillOrigin = rImage.fillOrigin;
    st.fillClockwise = rImage.fillClockwise;
    st.shader = rImage.material.shader;
    // The mask parameters are read only when a shader is named; otherwise the style keeps its own
    // defaults.
    if (!st.shader.empty()) {
        Vec4 c = rImage.material.GetVector("_Center");
        st.maskCenter = {c.x, c.y};
        // Without "_Cover" this is the diameter as it stands. With it, a 300 by 400 rectangle has
        // a diagonal of 500, so at "_Cover" 1000 a "_Slider" of 1000 gives 500 and one of 250
        // gives 125.
        st.maskDiameter = rImage.material.GetFloat("_Slider");
        // "_Cover" names the "_Slider" value whose circle just reaches the rectangle's corners, so
        // one set of numbers opens and closes a full-screen mask at every aspect.
        if (const float cover = rImage.material.GetFloat("_Cover"); cover > 0.f)
            st.maskDiameter *= std::sqrt(r.width * r.width + r.height * r.height) / cover;
    }
    rList.AddImage(r.Min(), r.Min() + r.Size(), st);
}

void PaintText(const Text& rText, UiDrawList& rList) {
    if (rText.text.empty()) return;
    UIRect r = rText.GetCanvasRect();
    // A label grows and shrinks with the scales above it, like the images beside it (a title that
    // pops in from scale 0 must not stand there full size before its box arrives).
    float k = 1.f;
    if (const RectTransform* rt = rText.GetRectTransform()) {
        const Vec2 s = rt->GetCanvasScale();
        // A font has one size, so the smaller scale wins, and the sign of a mirrored axis is
        // dropped: scales of 0.5 and -2 give 0.5, which draws size 40 at 20.
        k = std::min(std::abs(s.x), std::abs(s.y));
    }
    if (k <= 1e-4f) return;
    UiTextStyle st;
    st.fontSize = rText.fontSize * k;
    st.color = rText.GetDrawColor();
    float fx = AnchorFactorX(rText.alignment), fy = AnchorFactorFromTop(rText.alignment);
    // Comparing floats exactly works because the factors are exactly 0, 0.5 or 1. MiddleRight has
    // index 5: 5 % 3 = 2 gives 1, so Right, and 5 / 3 = 1 gives 0.5, so Middle.
    st.align = fx == 0 ? TextAlign::Left : fx == 1 ? TextAlign::Right : TextAlign::Center;
    st.verticalAlign = fy == 0 ? UiVerticalAlign::Top : fy == 1 ? UiVerticalAlign::Bottom : UiVerticalAlign::Middle;
    st.outlineWidth = rText.outline ? rText.outlineWidth * k : 0.f;
    st.outlineColor = rText.outlineColor;
    // The outline fades along with the text: an opaque outline on a half transparent label gets
    // alpha 0.5.
    st.outlineColor.a *= st.color.a;
    st.shrinkToFit = rText.shrinkToFit;
    rList.AddText(r.Min(), r.Min() + r.Size(), rText.text, st);
}

}  // namespace

// Unlike Collect, this walk does not check for activity, so hidden objects are prepared before
// they are shown. Null roots are skipped. rCanvasScale should be the scale the canvas will draw
// with: a text of size 40 at 1.5 is laid out at 60. Scales above the object are not counted.
void WarmGlyphs(const std::vector<SceneObject*>& rRoots, float rCanvasScale) {
    FontAtlas& atlas = FontAtlas::Shared();
    std::vector<PlacedGlyph> scratch;
    std::vector<SceneObject*> pending(rRoots.begin(), rRoots.end());
    while (!pending.empty()) {
        SceneObject* o = pending.back();
        pending.pop_back();
        if (!o) continue;
        for (auto& c : o->Components()) {
            scratch.clear();
            // In the image branches below, rfind(prefix, 0) == 0 tests for a leading prefix and
            // substr cuts it off, so "emoji:star" looks up "star".
            if (auto* text = ComponentCast<Text>(c.get()); text && !text->text.empty()) {
                atlas.Layout(text->text, text->fontSize * rCanvasScale, TextAlign::Left, scratch);
                float grow = 0;
                if (text->outline && text->outlineWidth > 0)
                    for (const PlacedGlyph& g : scratch)
                        atlas.FindOutline(g, text->outlineWidth * rCanvasScale, UiDrawList::kOutlineStep, grow);
            } else if (auto* label = ComponentCast<TextMesh>(c.get()))
                label->WarmGlyphs();
            else if (auto* image = ComponentCast<Image>(c.get()); image && image->sprite.rfind("emoji:", 0) == 0)
                atlas.FindEmoji(std::string_view(image->sprite).substr(6));
            else if (image && image->sprite.rfind("picture:", 0) == 0)
                FindPicture(std::string_view(image->sprite).substr(8));
        }
        for (Transform* child : o->GetTransform()->Children()) pending.push_back(child->GetObject());
    }
}

// Must keep the same order and activity tests as CollectFrom in UIModule.cpp, or the raycast would
// pick a different widget than the one seen on top.
void UiPainter::Collect(SceneObject* rObject) {
    if (!rObject->IsActiveInHierarchy()) return;
    for (auto& c : rObject->Components())
        if (auto* g = ComponentCast<Graphic>(c.get()); g && g->IsActiveAndEnabled()) mGraphics.push_back(g);
    for (Transform* child : rObject->GetTransform()->Children()) Collect(child->GetObject());
}

void UiPainter::Paint(World& rWorld, UiDrawList& rList) {
    // Painting moves no widget: each rectangle is resolved once for all the widgets under it.
    const RectTransform::ResolvePass pass;
    mCanvases.clear();
    Canvas::CollectActive(rWorld, mCanvases);
    float baseScale = rList.CanvasScale();
    for (Canvas* canvas : mCanvases) {
        rList.SetCanvasScale(canvas->GetScaleFactor());
        // Emptied per canvas, so a canvas's graphics all enter the list before those of the next,
        // which draws over them.
        mGraphics.clear();
        Collect(canvas->GetObject());
        for (Graphic* g : mGraphics) PaintGraphic(*g, rList);
    }
    rList.SetCanvasScale(baseScale);
}

void UiPainter::PaintGraphic(const Graphic& rGraphic, UiDrawList& rList) {
    if (auto* image = ComponentCast<Image>(static_cast<const Component*>(&rGraphic)))
        PaintImage(*image, rList);
    else if (auto* text = ComponentCast<Text>(static_cast<const Component*>(&rGraphic)))
        PaintText(*text, rList);
}

}  // namespace Engine
