#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

void TextMesh::OnEnabled() { GetWorld()->Enlist(this); }
void TextMesh::OnDisabled() { GetWorld()->Delist(this); }

void TextMesh::AppendQuads(std::vector<SpriteVertex>& rOut, Vec3 rCameraRight, Vec3 rCameraUp) {
    if (text.empty() || color.a <= 0 || fontSize <= 0) return;
    // Lay out again only when the string or alignment changed: a steady label costs no allocation.
    if (text != mLaidOut || alignment != mLaidOutAlign || mGlyphs.empty()) {
        mGlyphs.clear();
        mBlock = FontAtlas::Shared().Layout(text, kRasterPixels, alignment, mGlyphs);
        mLaidOut = text;
        mLaidOutAlign = alignment;
    }
    if (mGlyphs.empty()) return;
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
    float k = fontSize / kRasterPixels;
    right *= k;
    up *= k;
    float yShift = mBlock.y * 0.5f;  // centre the block on the object
    auto emit = [&](Vec2 rOffset, const Color& rColor) {
        uint32_t c = PackColor(rColor), white = PackColor(Color(1, 1, 1, rColor.a));
        for (const PlacedGlyph& g : mGlyphs) {
            Vec2 mn = g.min + rOffset, mx = g.max + rOffset;
            mn.y += yShift, mx.y += yShift;
            uint32_t col = g.glyph->color && rOffset == Vec2(0) ? white : c;
            Vec2 uv0 = g.glyph->uvMin, uv1 = g.glyph->uvMax;
            rOut.push_back({origin + right * mn.x + up * mn.y, {uv0.x, uv1.y}, col});
            rOut.push_back({origin + right * mx.x + up * mn.y, {uv1.x, uv1.y}, col});
            rOut.push_back({origin + right * mx.x + up * mx.y, {uv1.x, uv0.y}, col});
            rOut.push_back({origin + right * mn.x + up * mx.y, {uv0.x, uv0.y}, col});
        }
    };
    if (outlineWidth > 0 && outlineColor.a > 0) {
        float w = outlineWidth * kRasterPixels;
        const float d = 0.7071f;
        const Vec2 dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        Color oc = outlineColor;
        oc.a *= color.a;
        for (Vec2 o : dirs) emit(o * w, oc);
    }
    emit({0, 0}, color);
}

}  // namespace Engine
