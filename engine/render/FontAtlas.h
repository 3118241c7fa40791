// FontAtlas: the one RGBA texture (CPU side) that every text glyph, colour emoji and built-in
// sprite (a white texel, a soft round particle) is drawn from, so that all UI, 3D text and
// particles can share one texture and batch. Pixels are premultiplied alpha. Glyphs are rasterised
// on first use with FreeType: DejaVu Sans Bold for text and Noto Color Emoji (colour bitmaps)
// for icons, both found through fontconfig. Text glyphs are kept at a few pixel sizes ("buckets")
// and scaled to the asked size.
// Missing fonts are reported once; text then draws nothing and nothing else changes.
// Depends on: FreeType, fontconfig.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

struct Glyph {
    Vec2 uvMin{0}, uvMax{0};  // in the atlas, v down from the top row
    Vec2 size{0};             // bitmap size in pixels at the rasterised size
    Vec2 bearing{0};          // left and top of the bitmap from the pen, pixels, y up
    float advance = 0;        // pixels at the rasterised size
    float rasterSize = 1;     // the pixel size it was rasterised at (scale = wanted / rasterSize)
    bool color = false;       // a colour emoji (draw it untinted)
    bool opaque = false;      // a picture whose every pixel has alpha 1
};

// A rectangle of atlas pixels: columns [x0, x1), rows [y0, y1), rows counted from the top.
struct AtlasRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// One glyph placed by the layout, in pixels relative to the text's origin (y up).
struct PlacedGlyph {
    const Glyph* glyph;
    Vec2 min, max;  // quad corners, pixels
};

ENGINE_ENUM(TextAlign, int32_t, Left, Center, Right)

class FontAtlas {
public:
    // The atlas is kSize pixels wide and at most kSize tall; its pixels are kept only down to
    // Rows(), which starts at kFirstRows and doubles as entries fill it. Texture coordinates are
    // always fractions of the full kSize x kSize square, so they never change as it grows.
    static constexpr int kSize = 2048;
    static constexpr int kFirstRows = 256;
    // The widest outline, in raster pixels, that gets an entry of its own: a phone's or a 4K
    // screen's texts stay within it, a screen of 8000 pixels and more would fill the atlas.
    static constexpr float kMaxOutlineRadius = 12.f;

    // The process-wide atlas (fonts are opened on first use). Opening the fonts (HasTextFont) may
    // run on any thread, the first text waiting for it; the rest is one thread's at a time.
    static FontAtlas& Shared();

    // False when the text font could not be opened (reported once).
    bool HasTextFont();
    bool HasEmojiFont();

    // The glyph of a code point for text of rPixelSize; an emoji comes from the emoji font when
    // rPreferEmoji or the text font lacks it. nullptr when no font can show it.
    const Glyph* Find(uint32_t rCodepoint, float rPixelSize, bool rPreferEmoji = false);
    // A single emoji (its first code point) as an icon; nullptr when the emoji font lacks it.
    const Glyph* FindEmoji(std::string_view rUtf8);

    // A picture (straight-alpha RGBA, rWidth x rHeight, rows from the top) kept under rKey, drawn
    // untinted like an emoji; adding a key again gives its first entry. nullptr when the atlas is
    // full (reported once).
    const Glyph* AddPicture(std::string_view rKey, const std::vector<uint8_t>& rRgba, int rWidth, int rHeight);
    // The picture kept under rKey, or nullptr.
    const Glyph* FindPicture(std::string_view rKey) const;

    // The outline of a text glyph (from Find): what drawing the glyph eight times, moved by
    // rRadius of its raster pixels to each side and along each diagonal, covers; made into an
    // entry of its own on first use, so that an outline is one quad. The entry is larger than the
    // glyph by the same whole number of pixels on every side, and its bearing is moved to match.
    // nullptr for a colour glyph, a glyph without pixels, or when the atlas is full.
    const Glyph* FindOutline(const Glyph* rGlyph, float rRadius);
    // The outline of a glyph as Layout placed it, rWidth of the layout's pixels wide, the width
    // taken to whole steps of rStep raster pixels (coarser steps make fewer entries for text drawn
    // at many sizes). rGrow is how far the outline's quad reaches past the glyph's on every side,
    // in the layout's pixels. nullptr as FindOutline, for no width, or for an outline wider than
    // kMaxOutlineRadius raster pixels (draw the glyph eight times instead).
    const Glyph* FindOutline(const PlacedGlyph& rPlaced, float rWidth, float rStep, float& rGrow);

    // Lays out UTF-8 text (lines split at '\n') at rPixelSize: glyph quads relative to an origin at
    // the top of the first line, x aligned by rAlign around 0 (Left: starts at 0). Appends to rOut
    // and returns the size of the block in pixels.
    Vec2 Layout(std::string_view rUtf8, float rPixelSize, TextAlign rAlign, std::vector<PlacedGlyph>& rOut);
    // Line height and ascender in pixels for a pixel size.
    float LineHeight(float rPixelSize);
    float Ascender(float rPixelSize);

    // Built-in sprites.
    Vec2 WhiteUv() const { return mWhiteUv; }
    Vec2 DiscUvMin() const { return mDiscMin; }
    Vec2 DiscUvMax() const { return mDiscMax; }
    Vec2 ShadowUvMin() const { return mShadowMin; }
    Vec2 ShadowUvMax() const { return mShadowMax; }

    // Premultiplied RGBA, kSize wide and Rows() tall, row 0 at the top. Bumped version on every
    // change.
    const std::vector<uint8_t>& Pixels() const { return mPixels; }
    int Rows() const { return int(mPixels.size() / (size_t(kSize) * 4)); }
    uint32_t Version() const { return mVersion; }
    // Rows [0, UsedRows()) hold everything drawn so far; the rows below are still clear, so an
    // upload can stop there (entries are placed shelf by shelf from the top).
    int UsedRows() const { return mShelfY + mShelfH; }
    // What was drawn into after version rSince, which a texture made at that version needs again:
    // one rectangle around each run of entries placed on the same rows (a shelf). rOut is
    // replaced; it stays empty when nothing changed since.
    void ChangedSince(uint32_t rSince, std::vector<AtlasRect>& rOut) const;

    ~FontAtlas();

private:
    FontAtlas();
    bool OpenFonts();
    bool Allocate(int rW, int rH, int& rX, int& rY);
    // Allocate for a new entry; when the atlas is full, false and one error line per atlas.
    bool Reserve(int rW, int rH, int& rX, int& rY);
    // A new entry was drawn into rRect: the next version, logged for ChangedSince.
    void NoteChange(const AtlasRect& rRect);
    const Glyph* Rasterise(uint64_t rKey, uint32_t rCodepoint, int rBucket, bool rEmoji);

    struct Impl;
    Impl* mImpl = nullptr;
    std::vector<uint8_t> mPixels;
    std::unordered_map<uint64_t, Glyph> mGlyphs;
    std::unordered_map<uint64_t, bool> mMissing;
    std::unordered_map<std::string, Glyph> mPictures;
    std::map<std::pair<const Glyph*, int>, Glyph> mOutlines;  // by glyph and radius in 1/16 pixels
    uint32_t mVersion = 1;
    struct Change {
        uint32_t version;  // the version the change made
        AtlasRect rect;
    };
    std::vector<Change> mChanges;  // in version order
    int mShelfX = 0, mShelfY = 0, mShelfH = 0;
    bool mFullReported = false;
    Vec2 mWhiteUv{0}, mDiscMin{0}, mDiscMax{0}, mShadowMin{0}, mShadowMax{0};
};

// Decodes the next code point of UTF-8 text at rPos (advancing it); U+FFFD on a broken sequence.
uint32_t NextCodepoint(std::string_view rText, size_t& rPos);

}  // namespace Engine
