// GlAtlasTexture: the GPU copy of the shared FontAtlas. The texture is as tall as the atlas's
// kept rows and made again when they double (a full 2048x2048 texture with its mip levels is
// 22 MB that a software driver clears page by page). A new texture gets all its rows, the unused
// ones clear; after that only the rectangles drawn into since the last update go up. Their
// two smaller levels are made on the CPU: glGenerateMipmap goes through the whole texture every
// time, which in a software driver cost more than the rest of the first frame together.
// Every call needs the GL context current. Depends on: GlApi, FontAtlas.
#pragma once

#include "engine/render/FontAtlas.h"

#include <cstdint>
#include <vector>

namespace Engine {

class GlAtlasTexture {
public:
    // The texture's levels: the full size and two halvings.
    static constexpr int kLevels = 3;
    // Uploads are whole texels of the smallest level: this many level-0 texels square.
    static constexpr int kBlock = 1 << (kLevels - 1);

    bool IsCurrent() const {
        return mTexture && mRows == FontAtlas::Shared().Rows() && mVersion == FontAtlas::Shared().Version();
    }
    // Brings the texture up to the atlas; rRows and rTexels grow by the rows (summed over the
    // rectangles) and the level-0 texels sent.
    void Update(int& rRows, int& rTexels);
    unsigned Texture() const { return mTexture; }
    // A sampler that reads the full level alone, with no mip levels (made on first use).
    unsigned Level0Sampler();
    // Atlas coordinates are fractions of the full square; the texture holds only its top rows,
    // so v is scaled by this.
    float VScale() const { return float(FontAtlas::kSize) / float(mRows > 0 ? mRows : 1); }
    // A texture of the atlas's kind with nothing in it, for draws before the atlas is ready (the
    // renderer's warm-up); the next Update replaces it. Reads nothing of the atlas.
    void StandIn();
    // Frees the GL objects.
    void Release();

    // A texture of the atlas's kind (format, levels, filtering), rRows tall, with undefined
    // contents; bound to GL_TEXTURE_2D.
    static unsigned MakeTexture(int rRows);

private:
    void UploadRect(const AtlasRect& rRect, int& rRows, int& rTexels);
    void UploadClearRowsFrom(int rFirstRow, int& rRows, int& rTexels);

    unsigned mTexture = 0, mLevel0Sampler = 0;
    int mRows = 0;  // the texture's height
    uint32_t mVersion = 0;
    std::vector<uint8_t> mLevel1, mLevel2;  // scratch: the smaller mip levels
    std::vector<AtlasRect> mChanges;        // scratch: what goes up
};

}  // namespace Engine
