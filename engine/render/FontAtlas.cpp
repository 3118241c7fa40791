/*
 * Draws text glyphs, emoji, pictures and outlines into one pixel sheet and lays text out as quads
 * over it. Layout decodes the code points, Find looks each one up or has Rasterise draw it with
 * FreeType, and Reserve gives every new entry its place. The shelf cursor, the pixels and the
 * change log are shared, so an entry is placed first, drawn second and noted last. Space is not
 * given back, and entry pointers stay good while the atlas lives, because the maps are only added
 * to and do not move their elements.
 */
#include "engine/render/FontAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/FontFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

namespace Engine {

namespace {
// Text is rasterised at the nearest bucket at or above the asked size: sharp when scaled down a
// little, and a handful of sizes keeps the atlas small.
constexpr int kBuckets[] = {16, 24, 32, 48, 64, 96, 128, 160};
constexpr int kPad = 4;  // 2 mip levels down this is one texel

// 20 gives 24; anything above 160 gives 160 and is scaled up when drawn.
int BucketFor(float rPx) {
    for (int b : kBuckets)
        if (rPx <= b) return b;
    return kBuckets[std::size(kBuckets) - 1];
}

bool IsEmojiRange(uint32_t cp) { return cp >= 0x1F000 || (cp >= 0x2600 && cp <= 0x27BF) || cp == 0x2B50; }
}  // namespace

struct FontAtlas::Impl {
    FT_Library lib = nullptr;
    FT_Face text = nullptr;
    FT_Face emoji = nullptr;
    int emojiPpem = 109;
    int textBucket = 0;  // the size FT_Set_Pixel_Sizes was last called with
    std::once_flag opened;
    bool lookup = false;  // FontFiles started

    void OpenFonts();
};

// Needs i < s.size(). For E2 82 AC the lead byte keeps its low four bits (2), then each following
// byte adds six: 2, 0x82, 0x20AC. A sequence cut short by the end of the text consumes only its
// lead byte.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return uint8_t(s[k]); };
    uint8_t c = byte(i++);
    if (c < 0x80) return c;
    int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
    if (extra < 0 || i + extra > s.size()) return 0xFFFD;
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        uint8_t b = byte(i);
        // i stays on the offending byte, so the next call decodes it as a start of its own and no
        // valid character after a broken one is swallowed.
        if ((b & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    return cp;
}

FontAtlas& FontAtlas::Shared() {
    static FontAtlas sAtlas;
    return sAtlas;
}

// The three sprites take the first shelf, at x 0, 8 and 76, and fit in the first rows, so the
// results of Allocate need no check. They are not passed to NoteChange: version 1 stands for them.
FontAtlas::FontAtlas() : mImpl(new Impl), mPixels(size_t(kSize) * kFirstRows * 4, 0) {
    // Built-in sprites first, at fixed places: a white block, a soft disc for particles and a
    // shadow's blob.
    int x, y;
    Allocate(4, 4, x, y);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) std::fill_n(&mPixels[((y + j) * kSize + x + i) * 4], 4, uint8_t(255));
    // The middle of the 4 x 4 block, so filtering around this point meets only white texels.
    mWhiteUv = Vec2((x + 2.f) / kSize, (y + 2.f) / kSize);
    const int d = 64;
    Allocate(d, d, x, y);
    for (int j = 0; j < d; ++j)
        for (int i = 0; i < d; ++i) {
            float dx = (i + 0.5f) / d * 2 - 1, dy = (j + 0.5f) / d * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            // Solid up to two thirds of the radius, then a straight fall: at r = 0.9 the alpha is
            // 0.3. The same value goes into all four channels, which is white in premultiplied
            // form.
            float a = std::clamp((1.f - r) * 3.f, 0.f, 1.f);  // solid centre, soft rim
            std::fill_n(&mPixels[((y + j) * kSize + x + i) * 4], 4, uint8_t(a * 255 + 0.5f));
        }
    mDiscMin = Vec2(float(x) / kSize, float(y) / kSize);
    mDiscMax = Vec2(float(x + d) / kSize, float(y + d) / kSize);
    // A shadow's blob: dark over its inner quarter, then fading smoothly to nothing at the rim,
    // so a shadow grounds what stands on it without a hard edge.
    Allocate(d, d, x, y);
    for (int j = 0; j < d; ++j)
        for (int i = 0; i < d; ++i) {
            float dx = (i + 0.5f) / d * 2 - 1, dy = (j + 0.5f) / d * 2 - 1;
            float t = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.25f) / 0.75f, 0.f, 1.f);
            // A smoothstep turned over: halfway down the fade, at radius 0.625, t is 0.5 and so is
            // the alpha.
            float a = 1.f - t * t * (3.f - 2.f * t);
            std::fill_n(&mPixels[((y + j) * kSize + x + i) * 4], 4, uint8_t(a * 255 + 0.5f));
        }
    mShadowMin = Vec2(float(x) / kSize, float(y) / kSize);
    mShadowMax = Vec2(float(x + d) / kSize, float(y + d) / kSize);
}

FontAtlas::~FontAtlas() {
    // Faces go before the library, since FT_Done_FreeType destroys the faces still open in it and
    // their handles would then be dead.
    if (mImpl->text) FT_Done_Face(mImpl->text);
    if (mImpl->emoji) FT_Done_Face(mImpl->emoji);
    if (mImpl->lib) FT_Done_FreeType(mImpl->lib);
    if (mImpl->lookup) FontFiles::Stop();
    delete mImpl;
}

// Reading fontconfig's settings takes tens of milliseconds, so the fonts are opened on a start-up
// thread while the window opens; a first text on another thread waits for that instead of opening
// them a second time.
bool FontAtlas::OpenFonts() {
    std::call_once(mImpl->opened, [this] { mImpl->OpenFonts(); });
    // Speaks for the text font alone; the emoji face may be open when this is false, so callers
    // that can use it test it themselves.
    return mImpl->text != nullptr;
}

// The two fonts succeed or fail separately. A face that cannot be used is left null, and that null
// is what the rest of the class tests.
void FontAtlas::Impl::OpenFonts() {
    if (FT_Init_FreeType(&lib)) {
        Log::Error("Fonts: FreeType failed to start; text will not be drawn");
        return;
    }
    lookup = FontFiles::Start();
    std::string textFile = FontFiles::Find(FontFiles::Role::Text);
    if (textFile.empty() || FT_New_Face(lib, textFile.c_str(), 0, &text)) {
        Log::ErrorFormat("Fonts: cannot open DejaVu Sans Bold ('{}'); text will not be drawn", textFile);
        text = nullptr;
    }
    std::string emojiFile = FontFiles::Find(FontFiles::Role::Emoji);
    if (emojiFile.empty() || FT_New_Face(lib, emojiFile.c_str(), 0, &emoji)) {
        Log::ErrorFormat("Fonts: cannot open Noto Color Emoji ('{}'); icons will not be drawn", emojiFile);
        emoji = nullptr;
    } else if (!FT_HAS_COLOR(emoji) || emoji->num_fixed_sizes < 1) {
        Log::ErrorFormat("Fonts: '{}' is not a colour bitmap font; icons will not be drawn", emojiFile);
        FT_Done_Face(emoji);
        emoji = nullptr;
    } else {
        // Colour bitmap fonts come in fixed strikes: take the largest and scale it.
        int best = 0;
        for (int i = 0; i < emoji->num_fixed_sizes; ++i)
            if (emoji->available_sizes[i].height > emoji->available_sizes[best].height) best = i;
        FT_Select_Size(emoji, best);
        // y_ppem is in 1/64 pixels, so 6976 becomes 109. The floor of 1 matters because Layout
        // divides by this size.
        emojiPpem = std::max(1, int(emoji->available_sizes[best].y_ppem >> 6));
    }
}

bool FontAtlas::HasTextFont() { return OpenFonts(); }

bool FontAtlas::HasEmojiFont() {
    OpenFonts();
    return mImpl->emoji != nullptr;
}

// Shelf packing: entries go left to right, and a shelf is as tall as its tallest entry. The
// padding is added on the right and below only, so rX, rY is the entry's own corner. When there is
// no room it returns false and leaves rX and rY unset.
bool FontAtlas::Allocate(int w, int h, int& rX, int& rY) {
    w += kPad, h += kPad;
    if (mShelfX + w > kSize) {
        mShelfY += mShelfH;
        mShelfX = 0;
        mShelfH = 0;
    }
    if (w > kSize || mShelfY + h > kSize) return false;
    // Rows double until the entry fits: a bottom edge at 318 takes 256 rows to 512. The width is
    // fixed, so old pixels keep their index, but the resize can move the buffer: take pointers
    // into mPixels only after this call.
    if (mShelfY + h > Rows()) {
        int rows = Rows();
        while (rows < mShelfY + h) rows *= 2;
        mPixels.resize(size_t(kSize) * std::min(rows, kSize) * 4, 0);
    }
    rX = mShelfX;
    rY = mShelfY;
    mShelfX += w;
    mShelfH = std::max(mShelfH, h);
    return true;
}

bool FontAtlas::Reserve(int rW, int rH, int& rX, int& rY) {
    if (Allocate(rW, rH, rX, rY)) return true;
    if (!mFullReported) Log::Error("Fonts: the glyph atlas is full; further new glyphs are not drawn");
    mFullReported = true;
    return false;
}

// The version is raised before it is logged, so an entry carries the first version that contains
// it, and the log stays in the ascending order ChangedSince searches by.
void FontAtlas::NoteChange(const AtlasRect& rRect) {
    ++mVersion;
    mChanges.push_back({mVersion, rRect});
}

// Draws one glyph and stores it under rKey. The face for rEmoji must be open. nullptr means the
// emoji font lacks it, FreeType failed or the atlas is full.
const Glyph* FontAtlas::Rasterise(uint64_t rKey, uint32_t cp, int rBucket, bool rEmoji) {
    FT_Face face = rEmoji ? mImpl->emoji : mImpl->text;
    FT_UInt index = FT_Get_Char_Index(face, cp);
    // Index 0 is a font's missing-glyph shape. The text font may draw it as a last resort; the
    // emoji font may not.
    if (index == 0 && rEmoji) return nullptr;
    // The text face holds one size at a time, so it is switched only when the bucket differs from
    // the last. The emoji face keeps the strike chosen at opening.
    if (!rEmoji && mImpl->textBucket != rBucket) {
        FT_Set_Pixel_Sizes(face, 0, rBucket);
        mImpl->textBucket = rBucket;
    }
    if (FT_Load_Glyph(face, index, rEmoji ? FT_LOAD_COLOR : FT_LOAD_RENDER) ||
        (rEmoji && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)))
        return nullptr;
    FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& bm = g->bitmap;
    Glyph out;
    out.rasterSize = rEmoji ? float(mImpl->emojiPpem) : float(rBucket);
    out.advance = g->advance.x / 64.f;
    out.size = Vec2(float(bm.width), float(bm.rows));
    out.bearing = Vec2(float(g->bitmap_left), float(g->bitmap_top));
    out.color = bm.pixel_mode == FT_PIXEL_MODE_BGRA;
    // A space has no bitmap: it takes no atlas room and makes no new version, but is still stored
    // for its advance.
    if (bm.width > 0 && bm.rows > 0) {
        int x, y;
        if (!Reserve(int(bm.width), int(bm.rows), x, y)) return nullptr;
        for (unsigned j = 0; j < bm.rows; ++j) {
            const uint8_t* src = bm.buffer + j * bm.pitch;
            uint8_t* dst = &mPixels[(size_t(y + j) * kSize + x) * 4];
            for (unsigned i = 0; i < bm.width; ++i, dst += 4) {
                if (out.color) {  // BGRA, already premultiplied
                    dst[0] = src[i * 4 + 2], dst[1] = src[i * 4 + 1], dst[2] = src[i * 4 + 0], dst[3] = src[i * 4 + 3];
                } else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
                    std::fill_n(dst, 4, src[i]);
                } else if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                    // One bit a pixel, highest bit first: pixel 10 is bit 5 of byte 1.
                    std::fill_n(dst, 4, uint8_t((src[i >> 3] >> (7 - (i & 7))) & 1 ? 255 : 0));
                }
            }
        }
        out.uvMin = Vec2(float(x) / kSize, float(y) / kSize);
        out.uvMax = Vec2(float(x + bm.width) / kSize, float(y + bm.rows) / kSize);
        NoteChange({x, y, x + int(bm.width), y + int(bm.rows)});
    }
    return &mGlyphs.emplace(rKey, out).first->second;
}

// The pixels count only the first time a key is added; later calls return the stored entry
// whatever they pass. A size that does not match the buffer gives nullptr before any room is
// taken.
const Glyph* FontAtlas::AddPicture(std::string_view rKey, const std::vector<uint8_t>& rRgba, int rWidth, int rHeight) {
    if (auto it = mPictures.find(std::string(rKey)); it != mPictures.end()) return &it->second;
    if (rWidth <= 0 || rHeight <= 0 || rRgba.size() != size_t(rWidth) * size_t(rHeight) * 4) return nullptr;
    int x, y;
    if (!Reserve(rWidth, rHeight, x, y)) return nullptr;
    bool opaque = true;
    for (int j = 0; j < rHeight; ++j) {
        const uint8_t* src = &rRgba[size_t(j) * size_t(rWidth) * 4];
        uint8_t* dst = &mPixels[(size_t(y + j) * kSize + x) * 4];
        for (int i = 0; i < rWidth; ++i, src += 4, dst += 4) {
            // The atlas is premultiplied.
            const unsigned a = src[3];
            dst[0] = uint8_t((src[0] * a + 127) / 255);
            dst[1] = uint8_t((src[1] * a + 127) / 255);
            dst[2] = uint8_t((src[2] * a + 127) / 255);
            dst[3] = uint8_t(a);
            opaque = opaque && a == 255;
        }
    }
    Glyph g;
    g.opaque = opaque;
    g.size = Vec2(float(rWidth), float(rHeight));
    // Scale is wanted size over rasterSize, so a picture asked for at 24 comes out 24 pixels high.
    g.rasterSize = float(rHeight);
    g.color = true;
    g.uvMin = Vec2(float(x) / kSize, float(y) / kSize);
    g.uvMax = Vec2(float(x + rWidth) / kSize, float(y + rHeight) / kSize);
    NoteChange({x, y, x + rWidth, y + rHeight});
    return &mPictures.emplace(std::string(rKey), g).first->second;
}

const Glyph* FontAtlas::FindPicture(std::string_view rKey) const {
    auto it = mPictures.find(std::string(rKey));
    return it == mPictures.end() ? nullptr : &it->second;
}

const Glyph* FontAtlas::FindOutline(const Glyph* rGlyph, float rRadius) {
    if (!rGlyph || rGlyph->color || rGlyph->size.x <= 0 || rGlyph->size.y <= 0 || rRadius <= 0) return nullptr;
    // The radius is rounded to sixteenths, so that 1.03 and 1.0 share one entry and the map key is
    // an exact integer.
    const int sixteenths = std::max(1, int(std::lround(rRadius * 16.f)));
    const auto key = std::make_pair(rGlyph, sixteenths);
    if (auto it = mOutlines.find(key); it != mOutlines.end()) return &it->second;
    const float radius = float(sixteenths) / 16.f;
    // One texel beyond the rounded-up radius leaves room for the spill of bilinear sampling.
    // Radius 1.5 gives 3, so a glyph 20 wide makes an outline 26 wide.
    const int pad = int(std::ceil(radius)) + 1;
    const int gw = int(rGlyph->size.x), gh = int(rGlyph->size.y);
    // The glyph's place is recovered from its texture coordinates, so it has to be an entry of
    // this atlas.
    const int gx = int(std::lround(rGlyph->uvMin.x * kSize)), gy = int(std::lround(rGlyph->uvMin.y * kSize));
    const int w = gw + 2 * pad, h = gh + 2 * pad;
    int x, y;
    if (!Reserve(w, h, x, y)) return nullptr;
    // The glyph's coverage between texel centres, clear outside it.
    auto coverage = [&](int rX, int rY) {
        if (rX < 0 || rY < 0 || rX >= gw || rY >= gh) return 0.f;
        return mPixels[(size_t(gy + rY) * kSize + gx + rX) * 4 + 3] / 255.f;
    };
    auto sample = [&](float rX, float rY) {
        const float fx = std::floor(rX), fy = std::floor(rY);
        const float tx = rX - fx, ty = rY - fy;
        const int ix = int(fx), iy = int(fy);
        const float top = coverage(ix, iy) + (coverage(ix + 1, iy) - coverage(ix, iy)) * tx;
        const float bottom = coverage(ix, iy + 1) + (coverage(ix + 1, iy + 1) - coverage(ix, iy + 1)) * tx;
        return top + (bottom - top) * ty;
    };
    // Diagonal copies move by radius / √2 on each axis, which keeps them as far from the glyph as
    // the straight ones.
    const float d = 0.7071f * radius;
    const Vec2 offsets[] = {{radius, 0}, {-radius, 0}, {0, radius}, {0, -radius}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Eight copies blended over one another leave (1 - a) of what was below each time.
            float clear = 1.f;
            // Subtracting the offset shifts the copy by it. Two copies of coverage 0.5 leave 0.25
            // clear, hence 0.75 covered.
            for (Vec2 o : offsets) clear *= 1.f - sample(float(i - pad) - o.x, float(j - pad) - o.y);
            std::fill_n(&mPixels[(size_t(y + j) * kSize + x + i) * 4], 4, uint8_t((1.f - clear) * 255.f + 0.5f));
        }
    Glyph out = *rGlyph;
    out.size = Vec2(float(w), float(h));
    // Left edge out by pad and top edge up by pad (y up), so the outline stays centred on its
    // glyph. Advance and rasterSize are kept, so both draw at one scale.
    out.bearing = rGlyph->bearing + Vec2(-float(pad), float(pad));
    out.uvMin = Vec2(float(x) / kSize, float(y) / kSize);
    out.uvMax = Vec2(float(x + w) / kSize, float(y + h) / kSize);
    NoteChange({x, y, x + w, y + h});
    return &mOutlines.emplace(key, out).first->second;
}

const Glyph* FontAtlas::FindOutline(const PlacedGlyph& rPlaced, float rWidth, float rStep, float& rGrow) {
    const float scale = (rPlaced.max.x - rPlaced.min.x) / std::max(rPlaced.glyph->size.x, 1.f);  // pixels a texel
    if (rWidth <= 0 || scale <= 1e-6f) return nullptr;
    // rStep must be above zero. A 20-texel glyph placed 10 pixels wide has scale 0.5, so a 1-pixel
    // outline needs radius 2; pad is then 3 and rGrow 1.5. At least one step is taken, so a thin
    // outline does not round away.
    const float radius = std::max(rStep, std::round(rWidth / scale / rStep) * rStep);
    // Text far larger than its raster (a screen of many thousand pixels, where every size draws
    // from the largest bucket) would want an entry per size, each wide by its radius, and fill the
    // atlas: its outline is drawn as the glyph eight times instead, which looks the same.
    if (radius > kMaxOutlineRadius) return nullptr;
    const Glyph* outline = FindOutline(rPlaced.glyph, radius);
    if (outline) rGrow = (outline->size.x - rPlaced.glyph->size.x) * 0.5f * scale;
    return outline;
}

void FontAtlas::ChangedSince(uint32_t rSince, std::vector<AtlasRect>& rOut) const {
    rOut.clear();
    if (rSince >= mVersion) return;
    // Versions up to the first logged change (the built-in sprites) have no entry of their own.
    if (mChanges.empty() || rSince < mChanges.front().version - 1) {
        rOut.push_back({0, 0, kSize, UsedRows()});
        return;
    }
    // The first change newer than rSince: with 5 it starts at version 6.
    auto it = std::upper_bound(mChanges.begin(), mChanges.end(), rSince,
                               [](uint32_t rVersion, const Change& rChange) { return rVersion < rChange.version; });
    for (; it != mChanges.end(); ++it) {
        const AtlasRect& r = it->rect;
        // Shelves are filled from the top down, so entries on the rows of the last rectangle
        // follow one another.
        if (!rOut.empty() && r.y0 < rOut.back().y1 && r.y1 > rOut.back().y0) {
            AtlasRect& last = rOut.back();
            last = {std::min(last.x0, r.x0), std::min(last.y0, r.y0), std::max(last.x1, r.x1), std::max(last.y1, r.y1)};
        } else {
            rOut.push_back(r);
        }
    }
}

const Glyph* FontAtlas::Find(uint32_t cp, float rPixelSize, bool rPreferEmoji) {
    if (!OpenFonts() && !mImpl->emoji) return nullptr;
    bool emoji = false;
    // The emoji font is tried when asked for, when the code point is in an emoji range, or when
    // the text font cannot serve it. It wins only if it has the glyph; otherwise the text font
    // draws.
    if (mImpl->emoji && (rPreferEmoji || IsEmojiRange(cp) || !mImpl->text || FT_Get_Char_Index(mImpl->text, cp) == 0))
        emoji = FT_Get_Char_Index(mImpl->emoji, cp) != 0;
    if (!emoji && !mImpl->text) return nullptr;
    int bucket = emoji ? 0 : BucketFor(rPixelSize);
    // Code points fit in 21 bits, the bucket sits above them and the emoji flag at bit 40, so the
    // parts cannot overlap. Emoji use bucket 0: one entry serves every size.
    uint64_t key = uint64_t(cp) | (uint64_t(bucket) << 21) | (uint64_t(emoji) << 40);
    if (auto it = mGlyphs.find(key); it != mGlyphs.end()) return &it->second;
    if (mMissing.count(key)) return nullptr;
    const Glyph* g = Rasterise(key, cp, bucket, emoji);
    // Failures are remembered too, so a glyph that cannot be drawn is not tried again every time
    // it is laid out.
    if (!g) mMissing[key] = true;
    return g;
}

const Glyph* FontAtlas::FindEmoji(std::string_view rUtf8) {
    if (rUtf8.empty()) return nullptr;
    size_t i = 0;
    uint32_t cp = NextCodepoint(rUtf8, i);
    OpenFonts();
    if (!mImpl->emoji) return nullptr;
    return Find(cp, float(mImpl->emojiPpem), true);
}

float FontAtlas::LineHeight(float rPixelSize) {
    if (!OpenFonts()) return rPixelSize * 1.2f;
    return rPixelSize * float(mImpl->text->height) / float(mImpl->text->units_per_EM);
}

float FontAtlas::Ascender(float rPixelSize) {
    if (!OpenFonts()) return rPixelSize * 0.9f;
    return rPixelSize * float(mImpl->text->ascender) / float(mImpl->text->units_per_EM);
}

Vec2 FontAtlas::Layout(std::string_view rText, float rPx, TextAlign rAlign, std::vector<PlacedGlyph>& rOut) {
    float lineH = LineHeight(rPx), asc = Ascender(rPx);
    float maxW = 0;
    int lines = 0;
    size_t pos = 0;
    // The <= gives empty text one line, and "a\n" two.
    while (pos <= rText.size()) {
        size_t end = rText.find('\n', pos);
        if (end == std::string_view::npos) end = rText.size();
        std::string_view line = rText.substr(pos, end - pos);
        size_t first = rOut.size();
        float pen = 0;
        // y points up from the top of the first line: with ascender 18 and line height 24, the
        // second baseline is at -42.
        float baseline = -asc - lines * lineH;
        for (size_t i = 0; i < line.size();) {
            uint32_t cp = NextCodepoint(line, i);
            // Variation selectors, the zero-width joiner and carriage returns draw nothing, so the
            // parts of a joined emoji come out side by side.
            if (cp == 0xFE0F || cp == 0xFE0E || cp == 0x200D || cp == '\r') continue;
            bool preferEmoji = false;
            if (i < line.size()) {
                size_t k = i;
                // Looks ahead on a copy of the index, so the selector is not consumed here; the
                // next round skips it.
                preferEmoji = NextCodepoint(line, k) == 0xFE0F;
            }
            const Glyph* g = Find(cp, rPx, preferEmoji);
            if (!g) continue;
            float s = rPx / g->rasterSize;
            if (g->size.x > 0) {
                Vec2 mn(pen + g->bearing.x * s, baseline + (g->bearing.y - g->size.y) * s);
                rOut.push_back({g, mn, mn + g->size * s});
            }
            pen += g->advance * s;
        }
        // A line's width is known only once it is finished, so its quads are moved afterwards.
        // Starting at first leaves earlier lines, and whatever rOut held before, where they were.
        float shift = rAlign == TextAlign::Left ? 0 : rAlign == TextAlign::Center ? -pen * 0.5f : -pen;
        for (size_t k = first; k < rOut.size(); ++k) rOut[k].min.x += shift, rOut[k].max.x += shift;
        maxW = std::max(maxW, pen);
        ++lines;
        pos = end + 1;
    }
    return {maxW, lines * lineH};
}

}  // namespace Engine
