/*
 * Turns a label's string into coloured quads. AppendQuads gets its glyphs from LayOut, which
 * caches them in raster pixels, then maps those pixels onto two world-space axes taken from the
 * camera or the object, so moving, scaling or recolouring a label needs no new layout. WarmGlyphs
 * makes the same layout and outline lookups but emits nothing.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

void TextMesh::OnEnabled() { GetWorld()->Enlist(this); }
void TextMesh::OnDisabled() { GetWorld()->Delist(this); }

bool TextMesh::LayOut() {
    // Only when the string or alignment changed: a steady label costs no allocation.
    if (text != mLaidOut || alignment != mLaidOutAlign || mGlyphs.empty()) {
        mGlyphs.clear();
        mBlock = FontAtlas::Shared().Layout(text, kRasterPixels, alignment, mGlyphs);
        mLaidOut = text;
        mLaidOutAlign = alignment;
    }
    return !mGlyphs.empty();
}

const Glyph* TextMesh::OutlineOf(const PlacedGlyph& rGlyph, float& rPad) const {
    return FontAtlas::Shared().FindOutline(rGlyph, outlineWidth * kRasterPixels, kOutlineStep, rPad);
}

void TextMesh::WarmGlyphs() {
    // LayOut runs before the outline's alpha test, so a label with an invisible outline still gets
    // its letters laid out.
    if (text.empty() || !LayOut() || outlineColor.a <= 0) return;
    float pad = 0;
    for (const PlacedGlyph& g : mGlyphs) OutlineOf(g, pad);
}

void TextMesh::AppendQuads(std::vector<SpriteVertex>& rOut, Vec3 rCameraRight, Vec3 rCameraUp) {
    if (text.empty() || color.a <= 0 || fontSize <= 0 || !LayOut()) return;
    const Transform* t = GetTransform();
    Vec3 origin = t->GetPosition();
    Vec3 scale = t->GetLossyScale();
    Vec3 right, up;
    if (facing == TextFacing::Camera) {
        right = rCameraRight * scale.x;
        up = rCameraUp * scale.y;
    } else {
        right = t->Right() * scale.x;
        up = t->Up() * scale.y;
    }
    // World units per raster pixel: a fontSize of 0.5 gives 0.5 / 64, so an em of 64 pixels spans
    // half a unit before the object's scale.
    float k = fontSize / kRasterPixels;
    right *= k;
    up *= k;
    // The layout hangs down from y = 0: a block 80 high runs from 0 to -80, and the shift of 40
    // makes that 40 to -40.
    float yShift = mBlock.y * 0.5f;  // centre the block on the object
    auto corner = [&](Vec2 rAt, Vec2 rUv, uint32_t rColor) {
        rOut.push_back({origin + right * rAt.x + up * (rAt.y + yShift), rUv, rColor});
    };
    auto quad = [&](Vec2 rMin, Vec2 rMax, const Glyph& rGlyph, uint32_t rColor) {
        const Vec2 uv0 = rGlyph.uvMin, uv1 = rGlyph.uvMax;
        // Atlas rows run top down, so the quad's lower corners take the larger v.
        corner(rMin, {uv0.x, uv1.y}, rColor);
        corner({rMax.x, rMin.y}, {uv1.x, uv1.y}, rColor);
        corner(rMax, {uv1.x, uv0.y}, rColor);
        corner({rMin.x, rMax.y}, {uv0.x, uv0.y}, rColor);
    };
    if (outlineWidth > 0 && outlineColor.a > 0) {
        // A text glyph's outline is one quad of its own atlas entry; a colour glyph (an emoji) is
        // drawn eight times, moved to each side and along each diagonal, in the outline colour.
        float w = outlineWidth * kRasterPixels;
        // About 1 / sqrt(2), so a diagonal move is as long as a sideways one.
        const float d = 0.7071f;
        const Vec2 dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        Color oc = outlineColor;
        // The outline fades along with the letters.
        oc.a *= color.a;
        const uint32_t c = PackColor(oc);
        for (const PlacedGlyph& g : mGlyphs) {
            float pad = 0;
            if (const Glyph* outline = OutlineOf(g, pad)) {
                quad(g.min - Vec2(pad), g.max + Vec2(pad), *outline, c);
            } else {
                for (Vec2 o : dirs) quad(g.min + o * w, g.max + o * w, *g.glyph, c);
            }
        }
    }
    // Letters follow all the outlines, so no outline is appended over a neighbouring letter. White
    // leaves a colour glyph its own colours, faded only by the label's alpha.
    const uint32_t c = PackColor(color), white = PackColor(Color(1, 1, 1, color.a));
    for (const PlacedGlyph& g : mGlyphs) quad(g.min, g.max, *g.glyph, g.glyph->color ? white : c);
}

}  // namespace Engine
