#include "engine/render/UiDrawList.h"

#include "engine/render/Pictures.h"
#include "engine/render/RenderFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {
bool ParseHex(std::string_view rHex, Color& rOut) {
    char buf[12];
    if (rHex.size() >= sizeof buf) return false;
    std::memcpy(buf, rHex.data(), rHex.size());
    buf[rHex.size()] = 0;
    return Color::FromHex(buf, rOut);
}
Color Tint(Color a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void UiDrawList::Begin(float rCanvasScale, int rW, int rH) {
    Clear();
    mScale = rCanvasScale;
    mScreenW = rW;
    mScreenH = rH;
}

void UiDrawList::Clear() {
    mVertices.clear();
    mEmitted = 0;
    mIndices.clear();
    mBatches.clear();
    mBounds.clear();
    mPieces.clear();
    mOpaque.clear();
    for (auto& indices : mBatchIndices) indices.clear();
    mGathered = true;
    mShader = ShaderId::UiDefault;
    mMask = {};
}

bool UiDrawList::SameContent(const UiDrawList& o) const {
    Gather();
    o.Gather();
    return mScreenW == o.mScreenW && mScreenH == o.mScreenH && mBatches == o.mBatches && mIndices == o.mIndices &&
           mVertices.size() == o.mVertices.size() &&
           (mVertices.empty() ||
            std::memcmp(mVertices.data(), o.mVertices.data(), mVertices.size() * sizeof(UiVertex)) == 0);
}

void UiDrawList::Use(ShaderId rShader, Vec4 rMask) {
    mShader = rShader;
    mMask = rMask;
}

// Triangles join the latest batch of their kind that nothing drawn after it overlaps: moving them
// ahead of batches they do not touch changes no pixel, and a grid of cards or a column of rows
// stays one batch of each kind. A batch they overlap that is not of their kind stops the search.
size_t UiDrawList::Into(UiFill rFill, bool rMipmapped, Vec2 rMin, Vec2 rMax) {
    // A mask's program is its own: its fill means nothing. A solid colour reads no texel.
    const UiFill fill = mShader == ShaderId::UiCircleMask ? UiFill::Shaped : rFill;
    const bool mipmapped = rMipmapped && (fill == UiFill::Textured || fill == UiFill::Shaped);
    size_t found = mBatches.size();
    for (size_t k = mBatches.size(); k-- > 0;) {
        const UiBatch& b = mBatches[k];
        if (b.shader == mShader && b.fill == fill && b.mipmapped == mipmapped &&
            (mShader != ShaderId::UiCircleMask || b.mask == mMask)) {
            found = k;
            break;
        }
        const Vec4& r = mBounds[k];
        if (rMin.x < r.z && r.x < rMax.x && rMin.y < r.w && r.y < rMax.y) break;
    }
    if (found == mBatches.size()) {
        mBatches.push_back({mShader, 0, 0, mMask, mipmapped, fill});
        mBounds.push_back({rMin, rMax});
        if (mBatchIndices.size() < mBatches.size()) mBatchIndices.emplace_back();
    } else {
        Vec4& r = mBounds[found];
        r = {glm::min(Vec2(r.x, r.y), rMin), glm::max(Vec2(r.z, r.w), rMax)};
    }
    mGathered = false;
    return found;
}

// A piece under later opaque ones is drawn only where they leave it: the sheets under a card of
// solid colour or a portrait lose its rectangle, a label under a solid sheet goes. What is opaque
// at alpha 1 the blend writes as it is, so every pixel keeps the colour it had; a cut piece's
// corners take the attributes the whole piece gave that point (they are affine in it), and its
// edges lie on the opaque part's, so the pixels either side are still drawn once. A later piece is
// drawn later wherever the two overlap: Into never moves triangles ahead of a batch they overlap.
void UiDrawList::Gather() const {
    if (mGathered) return;
    mVertices.resize(mEmitted);
    mIndices.clear();
    // Each batch's pieces, in the order of their indices in it (the order they were made).
    mPiecesOf.resize(std::max(mPiecesOf.size(), mBatches.size()));
    for (size_t k = 0; k < mBatches.size(); ++k) mPiecesOf[k].clear();
    for (uint32_t p = 0; p < mPieces.size(); ++p) mPiecesOf[mPieces[p].batch].push_back(p);
    for (size_t k = 0; k < mBatches.size(); ++k) {
        mBatches[k].firstIndex = uint32_t(mIndices.size());
        const std::vector<uint32_t>& indices = mBatchIndices[k];
        size_t i = 0;  // indices of the batch taken so far
        for (uint32_t p : mPiecesOf[k]) {
            const Piece& piece = mPieces[p];
            mIndices.insert(mIndices.end(), indices.begin() + i, indices.begin() + piece.at);
            i = piece.at + 6;
            Visible(p, mParts);
            if (mParts.size() == 1 && mParts[0] == Vec4(piece.min, piece.max))
                mIndices.insert(mIndices.end(), indices.begin() + piece.at, indices.begin() + i);
            else
                for (const Vec4& part : mParts) EmitPart(piece, part, mIndices);
        }
        mIndices.insert(mIndices.end(), indices.begin() + i, indices.end());
        mBatches[k].indexCount = uint32_t(mIndices.size()) - mBatches[k].firstIndex;
    }
    mGathered = true;
}

void UiDrawList::Visible(size_t rPiece, std::vector<Vec4>& rOut) const {
    const Piece& pc = mPieces[rPiece];
    rOut.assign(1, Vec4(pc.min, pc.max));
    // The opaque pieces made after it, in the order made (mOpaque is sorted).
    for (auto it = std::upper_bound(mOpaque.begin(), mOpaque.end(), uint32_t(rPiece)); it != mOpaque.end(); ++it) {
        const Piece& cover = mPieces[*it];
        const Vec2 omin = cover.coverMin, omax = cover.coverMax;
        mPartsScratch.clear();
        for (const Vec4& r : rOut) {
            // r less o: up to four rectangles, the bands below and above o and the parts of r
            // left and right of it between them.
            if (omin.x >= r.z || omax.x <= r.x || omin.y >= r.w || omax.y <= r.y) {
                mPartsScratch.push_back(r);
                continue;
            }
            const float y0 = std::max(r.y, omin.y), y1 = std::min(r.w, omax.y);
            if (r.y < y0) mPartsScratch.push_back({r.x, r.y, r.z, y0});
            if (y1 < r.w) mPartsScratch.push_back({r.x, y1, r.z, r.w});
            if (r.x < omin.x) mPartsScratch.push_back({r.x, y0, omin.x, y1});
            if (omax.x < r.z) mPartsScratch.push_back({omax.x, y0, r.z, y1});
        }
        rOut.swap(mPartsScratch);
        if (rOut.empty()) return;
    }
}

void UiDrawList::EmitPart(const Piece& rPiece, const Vec4& rPart, std::vector<uint32_t>& rIndices) const {
    // Copied: the vertices added below may move mVertices. Lower left, lower right, upper right, upper left.
    const UiVertex corner[4] = {mVertices[rPiece.firstVertex], mVertices[rPiece.firstVertex + 1],
                                mVertices[rPiece.firstVertex + 2], mVertices[rPiece.firstVertex + 3]};
    const Vec2 size = rPiece.max - rPiece.min;
    auto at = [&](float rX, float rY) {
        const float u = (rX - rPiece.min.x) / size.x, v = (rY - rPiece.min.y) / size.y;
        auto mix = [&](auto a, auto b, auto c, auto d) {
            return (a * (1 - u) + b * u) * (1 - v) + (d * (1 - u) + c * u) * v;
        };
        UiVertex out = corner[0];
        out.position = {rX, rY};
        out.uv = mix(corner[0].uv, corner[1].uv, corner[2].uv, corner[3].uv);
        out.local = mix(corner[0].local, corner[1].local, corner[2].local, corner[3].local);
        // Colour runs bottom to top only (gradients), in 8 bits a channel as Make rounds it.
        uint32_t c = 0;
        for (int k = 0; k < 32; k += 8) {
            const float a = float((corner[0].rgba >> k) & 255), b = float((corner[3].rgba >> k) & 255);
            c |= uint32_t(a + (b - a) * v + 0.5f) << k;
        }
        out.rgba = c;
        return out;
    };
    const uint32_t base = uint32_t(mVertices.size());
    mVertices.push_back(at(rPart.x, rPart.y));
    mVertices.push_back(at(rPart.z, rPart.y));
    mVertices.push_back(at(rPart.z, rPart.w));
    mVertices.push_back(at(rPart.x, rPart.w));
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) rIndices.push_back(base + i);
}

bool UiDrawList::NeedsMipLevels(const Quad& rQ) {
    // Axis-aligned in pixels: atlas texels per pixel are the same over the whole quad, and the
    // GPU picks a smaller level only above one.
    const Vec2 texels = glm::abs(rQ.uvBottomRight - rQ.uvTopLeft) * float(FontAtlas::kSize);
    const Vec2 pixels = (rQ.max - rQ.min) * 1.0001f;
    return texels.x > pixels.x || texels.y > pixels.y;
}

UiVertex UiDrawList::Make(const Quad& q, Vec2 n) const {
    Vec2 size = q.max - q.min;
    Vec2 p = q.min + size * n;
    Vec2 uv(q.uvTopLeft.x + (q.uvBottomRight.x - q.uvTopLeft.x) * n.x,
            q.uvBottomRight.y + (q.uvTopLeft.y - q.uvBottomRight.y) * n.y);
    // Colour runs bottom to top (gradients); per channel in 8 bits.
    uint32_t c = q.bottom;
    if (q.top != q.bottom) {
        uint32_t out = 0;
        for (int k = 0; k < 32; k += 8) {
            float a = float((q.bottom >> k) & 255), b = float((q.top >> k) & 255);
            out |= uint32_t(a + (b - a) * n.y + 0.5f) << k;
        }
        c = out;
    }
    // A soft edge fades inside the rectangle: the shape is inset by half the fade.
    Vec2 half = glm::max(size * 0.5f - Vec2(q.softness * 0.5f), Vec2(0));
    return {p, uv, c, p - (q.min + size * 0.5f), half, std::min(q.radius, std::min(half.x, half.y)), q.softness};
}

void UiDrawList::EmitPiece(const Quad& q, Vec2 a, Vec2 b, UiFill rFill) {
    if (b.x <= a.x || b.y <= a.y) return;
    mVertices.resize(mEmitted);  // without what an earlier Gather cut
    uint32_t base = uint32_t(mVertices.size());
    mVertices.push_back(Make(q, {a.x, a.y}));
    mVertices.push_back(Make(q, {b.x, a.y}));
    mVertices.push_back(Make(q, {b.x, b.y}));
    mVertices.push_back(Make(q, {a.x, b.y}));
    mEmitted = mVertices.size();
    const Vec2 lo = mVertices[base].position, hi = mVertices[base + 2].position;
    const bool mipmapped = NeedsMipLevels(q);
    const size_t k = Into(rFill, mipmapped, lo, hi);
    // A solid colour of alpha 1 covers its rectangle. So does an opaque picture at alpha 1 but at
    // its edges, where a sample mixes in the texels around it: one pixel at one texel a pixel or
    // larger, and where mip levels are sampled a few, a level's texel being at most two pixels.
    Vec2 coverMin(0), coverMax(0);
    if (mShader == ShaderId::UiDefault && (q.top >> 24) == 255 && (q.bottom >> 24) == 255) {
        const float inset = rFill == UiFill::Solid ? 0.f : mipmapped ? 8.f : 1.f;
        if (rFill == UiFill::Solid || (rFill == UiFill::Textured && q.opaqueTexels)) {
            coverMin = glm::max(lo, q.min + inset);
            coverMax = glm::min(hi, q.max - inset);
        }
    }
    if (coverMax.x > coverMin.x && coverMax.y > coverMin.y) mOpaque.push_back(uint32_t(mPieces.size()));
    mPieces.push_back({lo, hi, uint32_t(k), uint32_t(mBatchIndices[k].size()), base, coverMin, coverMax});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mBatchIndices[k].push_back(base + i);
    mBatches[k].indexCount += 6;
}

// A rounded or soft quad is cut into pieces: where its edge cuts nothing (the fragment shader's
// coverage is 1 there) the plain fill, and the rim around that with the shaped one. In the shader
// the coverage is clamp(0.5 - d / k) with d the signed distance to the rounded box (half size h,
// radius r) and k = max(softness, 1): it is 1 wherever d <= -k / 2 = -m, which for such a box is
// the cross |x| <= h.x - m, |y| <= h.y - R or |x| <= h.x - R, |y| <= h.y - m, with R = max(r, m).
// The lines x = +-(h.x - m), +-(h.x - R) (and the same in y) cut the quad into 5 x 5 cells: the
// cross is the five in the middle, drawn as three pieces; the rim is eight. Shared edges come
// from the same fractions, so neighbouring pieces meet without a gap or a pixel drawn twice, and
// every fragment gets the colour the whole quad gave it.
void UiDrawList::EmitQuad(const Quad& q, Vec2 a, Vec2 b) {
    const bool solid = q.uvTopLeft == q.uvBottomRight;
    const UiFill flat = solid ? UiFill::Solid : UiFill::Textured;
    const UiFill shaped = solid ? UiFill::SolidShaped : UiFill::Shaped;
    const Vec2 size = q.max - q.min;
    const Vec2 half = glm::max(size * 0.5f - Vec2(q.softness * 0.5f), Vec2(0));
    const float r = std::min(q.radius, std::min(half.x, half.y));
    // A hundredth of a pixel more, for the rounding of the interpolated distances.
    const float m = 0.5f * std::max(q.softness, 1.f) + 0.01f, R = std::max(r, m);
    if (mShader == ShaderId::UiCircleMask || (q.radius <= 0 && q.softness <= 0)) {
        EmitPiece(q, a, b, flat);
        return;
    }
    if (half.x <= R || half.y <= R) {  // no straight stretch of edge: all rim
        EmitPiece(q, a, b, shaped);
        return;
    }
    // The cuts as fractions of the quad, from its lower-left corner.
    float xs[6], ys[6];
    const Vec2 mid = size * 0.5f;
    const float insets[4] = {-half.x + m, -half.x + R, half.x - R, half.x - m};
    const float insetsY[4] = {-half.y + m, -half.y + R, half.y - R, half.y - m};
    xs[0] = ys[0] = 0.f;
    xs[5] = ys[5] = 1.f;
    for (int i = 0; i < 4; ++i) {
        xs[i + 1] = (mid.x + insets[i]) / size.x;
        ys[i + 1] = (mid.y + insetsY[i]) / size.y;
    }
    struct Cell {
        int x0, y0, x1, y1;  // cut indices
    };
    static constexpr Cell kCross[] = {{1, 2, 4, 3}, {2, 1, 3, 2}, {2, 3, 3, 4}};
    static constexpr Cell kRim[] = {{0, 0, 5, 1}, {0, 4, 5, 5}, {0, 1, 2, 2}, {3, 1, 5, 2},
                                    {0, 3, 2, 4}, {3, 3, 5, 4}, {0, 2, 1, 3}, {4, 2, 5, 3}};
    auto emit = [&](const Cell& c, UiFill rFill) {
        // Clipped to the part of the quad being drawn (a horizontal or vertical fill).
        const Vec2 from = glm::max(Vec2(xs[c.x0], ys[c.y0]), a), to = glm::min(Vec2(xs[c.x1], ys[c.y1]), b);
        EmitPiece(q, from, to, rFill);
    };
    // (Whichever part the last batch can take goes first: fewer batches where they cannot merge.)
    const bool rimFirst = !mBatches.empty() && mBatches.back().fill == shaped;
    for (int pass = 0; pass < 2; ++pass) {
        if ((pass == 0) == rimFirst)
            for (const Cell& c : kRim) emit(c, shaped);
        else
            for (const Cell& c : kCross) emit(c, flat);
    }
}

// A radial fill is the part of the rectangle inside a wedge from a centre point: a fan through the
// wedge's two border points and the rectangle corners between them. Angles are taken in the
// rectangle's own unit square, so a fill of 0.5 on a Radial360 always covers half the area.
void UiDrawList::EmitRadial(const Quad& q, UiFillMethod rMethod, float rAmount, int rOrigin, bool rClockwise) {
    Vec2 c;
    float start, sweep;
    int o = ((rOrigin % 4) + 4) % 4;
    float dir = rClockwise ? -1.f : 1.f;
    const float P = Math::Pi;
    // Per origin: the corner a quarter wedge turns about, the edge's middle a half wedge turns
    // about, the angle both wedges [lo, lo + sweep] start from, and where a full turn starts.
    struct Origin {
        Vec2 corner, edge;
        float lo, fullStart;
    };
    const Origin origins[] = {
        {{0, 0}, {0.5f, 0}, 0, -P / 2},
        {{0, 1}, {0, 0.5f}, -P / 2, 0},
        {{1, 1}, {0.5f, 1}, -P, P / 2},
        {{1, 0}, {1, 0.5f}, P / 2, P},
    };
    const Origin& origin = origins[o];
    if (rMethod == UiFillMethod::Radial90 || rMethod == UiFillMethod::Radial180) {
        // Seen from the origin point; clockwise sweeps start at the wedge's top end.
        bool quarter = rMethod == UiFillMethod::Radial90;
        c = quarter ? origin.corner : origin.edge;
        sweep = quarter ? P / 2 : P;
        start = rClockwise ? origin.lo + sweep : origin.lo;
    } else {
        c = {0.5f, 0.5f};
        start = origin.fullStart;
        sweep = 2 * P;
    }
    float total = Math::Clamp01(rAmount) * sweep;
    if (total <= 0) return;
    const bool solid = q.uvTopLeft == q.uvBottomRight, edged = q.radius > 0 || q.softness > 0;
    const size_t k =
        Into(edged ? (solid ? UiFill::SolidShaped : UiFill::Shaped) : (solid ? UiFill::Solid : UiFill::Textured),
             NeedsMipLevels(q), q.min, q.max);
    auto border = [&](float a) {
        Vec2 d(std::cos(a), std::sin(a));
        float t = 1e9f;
        if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
        if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
        return c + d * t;
    };
    // Points along the sweep: its start, the corners it passes, its end.
    float s[6];
    Vec2 pts[6];
    int n = 0;
    s[n] = 0, pts[n++] = border(start);
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vec2 k : corners) {
        Vec2 d = k - c;
        if (glm::length(d) < 1e-6f) continue;
        float a = (std::atan2(d.y, d.x) - start) * dir;
        a = std::fmod(a, 2 * Math::Pi);
        if (a < 0) a += 2 * Math::Pi;
        if (a > 1e-5f && a < total - 1e-5f) s[n] = a, pts[n++] = k;
    }
    s[n] = total, pts[n++] = border(start + dir * total);
    // Insertion sort by sweep position (at most six points).
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && s[j] < s[j - 1]; --j) std::swap(s[j], s[j - 1]), std::swap(pts[j], pts[j - 1]);
    mVertices.resize(mEmitted);
    uint32_t base = uint32_t(mVertices.size());
    mVertices.push_back(Make(q, c));
    for (int i = 0; i < n; ++i) mVertices.push_back(Make(q, pts[i]));
    for (int i = 0; i + 1 < n; ++i) {
        mBatchIndices[k].insert(mBatchIndices[k].end(), {base, base + 1 + i, base + 2 + i});
        mBatches[k].indexCount += 3;
    }
    mEmitted = mVertices.size();
    // A full circle (sweep of 2 pi in one wedge) needs no closing: start and end border points meet.
}

void UiDrawList::AddRect(Vec2 rMin, Vec2 rMax, Color rColor, float rCornerRadius) {
    UiImageStyle st;
    st.sprite = rCornerRadius > 0 ? "rounded" : "";
    st.cornerRadius = rCornerRadius;
    st.color = rColor;
    AddImage(rMin, rMax, st);
}

void UiDrawList::AddImage(Vec2 rMin, Vec2 rMax, const UiImageStyle& st) {
    // Nothing to see: an empty rectangle, or a fully transparent one (faded-out widgets).
    if (rMax.x <= rMin.x || rMax.y <= rMin.y || st.color.a <= 0) return;
    FontAtlas& atlas = FontAtlas::Shared();
    Quad q;
    q.min = rMin * mScale;
    q.max = rMax * mScale;
    q.uvTopLeft = q.uvBottomRight = atlas.WhiteUv();
    q.top = q.bottom = PackColor(st.color);
    q.radius = 0;

    ShaderId shader = st.shader.empty() ? ShaderId::UiDefault : FindShader(st.shader, ShaderId::UiDefault);
    if (shader == ShaderId::UiCircleMask) {
        Vec2 mid = (q.min + q.max) * 0.5f + st.maskCenter * mScale;
        Use(ShaderId::UiCircleMask, Vec4(mid, std::max(0.f, st.maskDiameter) * 0.5f * mScale, 0));
        EmitQuad(q);
        return;
    }
    if (shader != ShaderId::UiDefault) shader = ShaderId::UiDefault;  // a mesh shader on an image
    Use(shader, {});

    std::string_view sp = st.sprite;
    // A radius past half the short side would turn the corners inside out.
    auto cornerRadius = [&] {
        return std::clamp(st.cornerRadius * mScale, 0.f, 0.5f * std::min(q.max.x - q.min.x, q.max.y - q.min.y));
    };
    const bool picture = sp.starts_with("picture:");
    if (sp == "rounded") {
        q.radius = cornerRadius();
    } else if (sp == "shadow") {
        q.softness = std::min(kShadowSoftness * mScale, std::min(q.max.x - q.min.x, q.max.y - q.min.y));
        q.radius = std::max(0.f, st.cornerRadius * mScale);
    } else if (sp == "circle") {
        q.radius = 0.5f * std::min(q.max.x - q.min.x, q.max.y - q.min.y);
    } else if (sp.substr(0, 9) == "gradient:") {
        std::string_view rest = sp.substr(9);
        size_t colon = rest.find(':');
        Color top, bottom;
        if (colon != std::string_view::npos && ParseHex(rest.substr(0, colon), top) &&
            ParseHex(rest.substr(colon + 1), bottom)) {
            q.top = PackColor(Tint(top, st.color));
            q.bottom = PackColor(Tint(bottom, st.color));
        }
    } else if (picture || sp.starts_with("emoji:")) {
        const Glyph* g = picture ? FindPicture(sp.substr(8)) : atlas.FindEmoji(sp.substr(6));
        if (!g || g->size.x <= 0) return;
        // Fit the emoji's or picture's bitmap into the rectangle, centred, keeping its shape.
        Vec2 size = q.max - q.min;
        float s = std::min(size.x / g->size.x, size.y / g->size.y);
        Vec2 mid = (q.min + q.max) * 0.5f, half = g->size * s * 0.5f;
        q.min = mid - half;
        q.max = mid + half;
        q.uvTopLeft = g->uvMin;
        q.uvBottomRight = g->uvMax;
        // A picture keeps the image's rounded corners (a portrait on a card).
        if (picture) {
            q.radius = cornerRadius();
            q.opaqueTexels = g->opaque;
        }
    }

    float f = Math::Clamp01(st.fillAmount);
    switch (st.fillMethod) {
        case UiFillMethod::None:
            EmitQuad(q);
            break;
        case UiFillMethod::Horizontal:
            if (f <= 0) return;
            st.fillOrigin == 1 ? EmitQuad(q, {1 - f, 0}, {1, 1}) : EmitQuad(q, {0, 0}, {f, 1});
            break;
        case UiFillMethod::Vertical:
            if (f <= 0) return;
            st.fillOrigin == 1 ? EmitQuad(q, {0, 1 - f}, {1, 1}) : EmitQuad(q, {0, 0}, {1, f});
            break;
        default:
            if (f >= 1)
                EmitQuad(q);
            else
                EmitRadial(q, st.fillMethod, f, st.fillOrigin, st.fillClockwise);
            break;
    }
}

void UiDrawList::AddText(Vec2 rMin, Vec2 rMax, std::string_view rText, const UiTextStyle& st) {
    if (rText.empty() || st.color.a <= 0) return;
    FontAtlas& atlas = FontAtlas::Shared();
    float px = st.fontSize * mScale;
    if (px < 1) return;
    mGlyphScratch.clear();
    Vec2 block = atlas.Layout(rText, px, st.align, mGlyphScratch);
    if (mGlyphScratch.empty()) return;
    Vec2 mn = rMin * mScale, mx = rMax * mScale;
    if (st.shrinkToFit) {
        // Laid out once more at the size that fits both ways (the outline included), never larger.
        const float outline = 2.f * st.outlineWidth * mScale;
        const float fit =
            std::min((mx.x - mn.x - outline) / std::max(block.x, 1.f), (mx.y - mn.y) / std::max(block.y, 1.f));
        if (fit < 1.f && fit > 0.f) {
            px *= fit;
            if (px < 1) return;
            mGlyphScratch.clear();
            block = atlas.Layout(rText, px, st.align, mGlyphScratch);
        }
    }
    float x = st.align == TextAlign::Left ? mn.x : st.align == TextAlign::Center ? (mn.x + mx.x) * 0.5f : mx.x;
    float top = st.verticalAlign == UiVerticalAlign::Top      ? mx.y
                : st.verticalAlign == UiVerticalAlign::Bottom ? mn.y + block.y
                                                              : (mn.y + mx.y) * 0.5f + block.y * 0.5f;
    Use(ShaderId::UiDefault, {});
    const Vec2 origin(x, top);
    auto glyphQuad = [&](const PlacedGlyph& rGlyph, const Glyph& rEntry, Vec2 rOffset, float rGrow, uint32_t rColor) {
        Quad q;
        q.min = origin + rGlyph.min + rOffset - Vec2(rGrow);
        q.max = origin + rGlyph.max + rOffset + Vec2(rGrow);
        q.uvTopLeft = rEntry.uvMin;
        q.uvBottomRight = rEntry.uvMax;
        q.top = q.bottom = rColor;
        q.radius = 0;
        EmitQuad(q);
    };
    auto emit = [&](Vec2 rOffset, const Color& rColor, bool rTintEmoji) {
        uint32_t c = PackColor(rColor);
        // Emoji keep their own colours, only faded by the text's alpha (and darkened for outlines).
        uint32_t ce = rTintEmoji ? c : PackColor(Color(1, 1, 1, rColor.a));
        for (auto& pg : mGlyphScratch) glyphQuad(pg, *pg.glyph, rOffset, 0.f, pg.glyph->color ? ce : c);
    };
    if (st.shadowOffset != Vec2(0) && st.shadowColor.a > 0) emit(st.shadowOffset * mScale, st.shadowColor, true);
    if (st.outlineWidth > 0 && st.outlineColor.a > 0) {
        // A text glyph's outline is one quad of an atlas entry of its own; an emoji (or a glyph the
        // atlas has no room for) is drawn eight times in the outline colour, moved to each side and
        // along each diagonal.
        const float w = st.outlineWidth * mScale;
        const float d = 0.7071f;
        const Vec2 dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        const uint32_t c = PackColor(st.outlineColor);
        for (auto& pg : mGlyphScratch) {
            float grow = 0.f;
            if (const Glyph* outline = atlas.FindOutline(pg, w, kOutlineStep, grow)) {
                glyphQuad(pg, *outline, {0, 0}, grow, c);
            } else {
                for (Vec2 o : dirs) glyphQuad(pg, *pg.glyph, o * w, 0.f, c);
            }
        }
    }
    emit({0, 0}, st.color, false);
}

}  // namespace Engine
