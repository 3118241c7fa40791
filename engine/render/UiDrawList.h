// UiDrawList: the 2D drawing of one frame over the 3D world: rectangles (plain, rounded, circles,
// gradients), images (built-in sprites and colour emoji, with horizontal, vertical and radial fill),
// text, and images with a material (the circle mask). Items are drawn in the order they are added,
// so the widget painter adds them in sibling order. Consecutive items of one shader share a batch;
// everything but a mask draws from the one atlas, in a few batches by what their fragments need
// (UiFill).
// Coordinates are canvas units, origin lower-left, y up; Begin() gives the canvas-to-pixel scale.
// Sprite names: "" solid, "rounded" (cornerRadius), "circle", "emoji:<utf-8>", "picture:<path>"
// (a PNG of the assets folder, see Pictures.h; its corners rounded by cornerRadius),
// "gradient:#RRGGBB:#RRGGBB" (top colour, bottom colour), and "shadow": a rounded rectangle whose
// edge fades out over kShadowSoftness canvas units inside its rectangle, placed as a sibling
// behind a panel (a little larger and lower) for the panels' soft drop shadow.
// Depends on: FontAtlas, Shaders.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/Shaders.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// How an image is cut by its fill amount; the origins follow the method:
// Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top; Radial90 0 bottom-left, 1 top-left,
// 2 top-right, 3 bottom-right; Radial180 0 bottom, 1 left, 2 top, 3 right; Radial360 0 bottom,
// 1 right, 2 top, 3 left.
ENGINE_ENUM(UiFillMethod, int32_t, None, Horizontal, Vertical, Radial90, Radial180, Radial360)
ENGINE_ENUM(UiVerticalAlign, int32_t, Top, Middle, Bottom)

struct UiImageStyle {
    std::string_view sprite;
    Color color{1, 1, 1, 1};
    float cornerRadius = 36.f;  // "rounded" only, canvas units
    UiFillMethod fillMethod = UiFillMethod::None;
    float fillAmount = 1.f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // The image's material: "" or "UI/Default" the plain image; "UI/CircleMask" covers the
    // rectangle except a circle of maskDiameter canvas units around maskCenter (canvas units from
    // the rectangle's centre), the shader's "_Slider" and "_Center".
    std::string_view shader;
    Vec2 maskCenter{0, 0};
    float maskDiameter = 0.f;
};

struct UiTextStyle {
    float fontSize = 48.f;  // canvas units
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    UiVerticalAlign verticalAlign = UiVerticalAlign::Middle;
    float outlineWidth = 0.f;  // canvas units; 0: none
    Color outlineColor = Color::Hex("#1F2A44");
    Vec2 shadowOffset{0, 0};  // canvas units; zero: none
    Color shadowColor{0, 0, 0, 0.45f};
    bool shrinkToFit = false;  // a text wider or taller than its rectangle is drawn smaller to fit
};

struct UiVertex {
    Vec2 position;  // pixels
    Vec2 uv;
    uint32_t rgba;
    Vec2 local;      // pixels from the rectangle's centre (rounded corners)
    Vec2 half;       // the rectangle's half size in pixels
    float radius;    // corner radius in pixels; 0: square
    float softness;  // pixels over which the edge fades out (shadows); 0: a one-pixel edge
};

// What the fragments of a batch of plain images do, cheapest first: take their colour (solid
// rectangles, gradients), sample the atlas (text, emoji, pictures), cut a rounded or soft edge
// by its distance from a colour (the rim of rounded rectangles, circles and shadows), or both
// (the rim of a picture with rounded corners). A software rasteriser pays for every instruction of
// a program on every fragment, whatever the branches, so each of these is a program of its own and
// a rounded rectangle's inside, where the edge cuts nothing, is drawn apart from its rim.
enum class UiFill : uint8_t { Solid, Textured, SolidShaped, Shaped };

struct UiBatch {
    ShaderId shader = ShaderId::UiDefault;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Vec4 mask{0, 0, 0, 0};  // UiCircleMask: centre x, y and radius in pixels
    // The batch's items are drawn smaller than their atlas texels and need the mip levels.
    // Otherwise every item is at one texel a pixel or larger (or a solid colour), which the full
    // level alone draws just the same, and more cheaply: items of either kind go into batches of
    // their own (a portrait drawn at its size beside its shrunken name samples no mip level).
    bool mipmapped = false;
    UiFill fill = UiFill::Shaped;  // UiDefault only
    friend bool operator==(const UiBatch&, const UiBatch&) = default;
};

class UiDrawList {
public:
    static constexpr float kShadowSoftness = 32.f;

    // Starts a frame: pixels per canvas unit and the screen size in pixels.
    void Begin(float rCanvasScale, int rScreenWidth, int rScreenHeight);
    // Changes the scale for the items added from now on (a canvas of another reference width).
    void SetCanvasScale(float rCanvasScale) { mScale = rCanvasScale; }
    void Clear();

    void AddRect(Vec2 rMin, Vec2 rMax, Color rColor, float rCornerRadius = 0.f);
    void AddImage(Vec2 rMin, Vec2 rMax, const UiImageStyle& rStyle);
    // Text inside a rectangle, aligned by the style.
    void AddText(Vec2 rMin, Vec2 rMax, std::string_view rText, const UiTextStyle& rStyle);

    float CanvasScale() const { return mScale; }
    int ScreenWidth() const { return mScreenW; }
    int ScreenHeight() const { return mScreenH; }
    // Every vertex, those of the pieces that hidden parts were cut into included.
    const std::vector<UiVertex>& Vertices() const {
        Gather();
        return mVertices;
    }
    // Each batch's triangles together, in batch order, without what later opaque pieces hide.
    const std::vector<uint32_t>& Indices() const {
        Gather();
        return mIndices;
    }
    const std::vector<UiBatch>& Batches() const {
        Gather();
        return mBatches;
    }
    // The same triangles, batches and screen as rOther: the same picture.
    bool SameContent(const UiDrawList& rOther) const;

    // A text's outline width goes to its atlas entries (FontAtlas::FindOutline) in steps of this
    // many raster pixels, so a text shrunk to fit a changing string makes a few entries rather
    // than one for every size. WarmGlyphs asks for the same.
    static constexpr float kOutlineStep = 0.25f;

private:
    struct Quad {
        Vec2 min, max;                  // pixels
        Vec2 uvTopLeft, uvBottomRight;  // atlas rows run top down
        uint32_t top, bottom;
        float radius;
        float softness = 0;
        bool opaqueTexels = false;  // from a picture whose every texel has alpha 1
    };
    // A rectangle of pixels that EmitPiece made: two triangles, kept apart until Gather so that
    // what a later opaque piece hides can be left out. Its four vertices from firstVertex (lower
    // left, lower right, upper right, upper left) and its six indices at `at` in its batch's list.
    struct Piece {
        Vec2 min, max;
        uint32_t batch, at, firstVertex;
        // Where it is opaque, so nothing under it shows (empty where it is not): all of a solid
        // colour of alpha 1; an opaque picture's inside but the pixels that filtering mixes with
        // the atlas around it.
        Vec2 coverMin, coverMax;
    };
    // The material of the items added from now on.
    void Use(ShaderId rShader, Vec4 rMask);
    // The batch that triangles of rFill within rMin..rMax (pixels) go into, sampled with or
    // without the atlas's mip levels; its index.
    size_t Into(UiFill rFill, bool rMipmapped, Vec2 rMin, Vec2 rMax);
    // Lays the batches' triangles out in one list, each batch's from its firstIndex, leaving out
    // the parts of pieces that a later opaque piece covers.
    void Gather() const;
    // The parts of mPieces[rPiece] that no opaque piece drawn after it covers, into rOut.
    void Visible(size_t rPiece, std::vector<Vec4>& rOut) const;
    // Appends to rIndices the two triangles of the part rPart (pixels) of piece rPiece, with
    // vertices of their own when it is not the whole piece.
    void EmitPart(const Piece& rPiece, const Vec4& rPart, std::vector<uint32_t>& rIndices) const;
    void EmitQuad(const Quad& rQ, Vec2 rFrom = {0, 0}, Vec2 rTo = {1, 1});
    // The part of rQ from rFrom to rTo (fractions of it) as two triangles of rFill.
    void EmitPiece(const Quad& rQ, Vec2 rFrom, Vec2 rTo, UiFill rFill);
    void EmitRadial(const Quad& rQ, UiFillMethod rMethod, float rAmount, int rOrigin, bool rClockwise);
    UiVertex Make(const Quad& rQ, Vec2 rN) const;
    // Whether rQ is drawn smaller than its atlas texels.
    static bool NeedsMipLevels(const Quad& rQ);

    float mScale = 1.f;
    int mScreenW = 1, mScreenH = 1;
    mutable std::vector<UiVertex> mVertices;  // Gather appends the cut pieces' corners
    mutable std::vector<uint32_t> mIndices;   // gathered from mBatchIndices when read
    mutable std::vector<UiBatch> mBatches;
    std::vector<Vec4> mBounds;  // per batch: the pixels its triangles lie in (min x, y, max x, y)
    std::vector<std::vector<uint32_t>> mBatchIndices;      // per batch; kept with their capacity
    std::vector<Piece> mPieces;                            // in the order they were made
    std::vector<uint32_t> mOpaque;                         // the opaque ones among them, by index
    size_t mEmitted = 0;                                   // mVertices made by the items (Gather adds after)
    mutable std::vector<Vec4> mParts, mPartsScratch;       // scratch of Gather and Visible
    mutable std::vector<std::vector<uint32_t>> mPiecesOf;  // scratch of Gather: each batch's pieces
    mutable bool mGathered = true;
    std::vector<PlacedGlyph> mGlyphScratch;
    ShaderId mShader = ShaderId::UiDefault;
    Vec4 mMask{0, 0, 0, 0};
};

}  // namespace Engine
