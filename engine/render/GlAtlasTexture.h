// GlAtlasTexture: the GPU copy of the shared FontAtlas. The texture is as tall as the atlas's
// kept rows and made again when they double (a full 2048x2048 texture with its mip levels is
// 22 MB that a software driver clears page by page). A new texture is cleared on the GPU and gets
// the used rows; after that only the rectangles drawn into since the last update go up. Their
// two smaller levels are made on the CPU: glGenerateMipmap goes through the whole texture every
// time, which in a software driver cost more than the rest of the first frame together.
// Every call needs the GL context current. Depends on: libepoxy, FontAtlas.
#pragma once

#include "engine/render/FontAtlas.h"

#include <cstdint>
#include <vector>

namespace Engine {

class GlAtlasTexture {
public:
    // The texture's levels: the full size and two halvings.
    static constexpr int kLevels = 3;

    bool IsCurrent() const { return mTexture && mVersion == FontAtlas::Shared().Version(); }
    // Brings the texture up to the atlas; rRows and rTexels grow by the rows (summed over the
    // rectangles) and the level-0 texels sent.
    void Update(int& rRows, int& rTexels);
    unsigned Texture() const { return mTexture; }
    // A sampler that reads the full level alone, with no mip levels (made on first use).
    unsigned Level0Sampler();
    // Atlas coordinates are fractions of the full square; the texture holds only its top rows,
    // so v is scaled by this.
    float VScale() const { return float(FontAtlas::kSize) / float(mRows > 0 ? mRows : 1); }
    // Frees the GL objects.
    void Release();

private:
    void Clear();
    void UploadRect(const AtlasRect& rRect, int& rRows, int& rTexels);

    unsigned mTexture = 0, mLevel0Sampler = 0;
    int mRows = 0;  // the texture's height
    uint32_t mVersion = 0;
    std::vector<uint8_t> mLevel1, mLevel2;  // scratch: the smaller mip levels
    std::vector<AtlasRect> mChanges;        // scratch: what goes up
};

}  // namespace Engine
