#include "engine/render/GlAtlasTexture.h"

#include "engine/render/GlApi.h"
#include "engine/render/HalveRgba.h"

#include <algorithm>

namespace Engine {

void GlAtlasTexture::Update(int& rRows, int& rTexels) {
    const FontAtlas& atlas = FontAtlas::Shared();
    if (mRows != atlas.Rows() || !mTexture) {
        if (mTexture) glDeleteTextures(1, &mTexture);
        mRows = atlas.Rows();
        mTexture = MakeTexture(mRows);
        // A new texture is written whole: the rectangle the atlas has drawn into, and clear
        // texels below it, so that filtering next to an entry never reads undefined texels. (A
        // GPU clear first would be shorter, but a software driver must then finish that clear
        // before it can copy anything in.)
        const int used = std::min(mRows, (atlas.UsedRows() + kBlock - 1) & ~(kBlock - 1));
        UploadRect(AtlasRect{0, 0, FontAtlas::kSize, used}, rRows, rTexels);
        UploadClearRowsFrom(used, rRows, rTexels);
    } else {
        atlas.ChangedSince(mVersion, mChanges);
        glBindTexture(GL_TEXTURE_2D, mTexture);
        for (const AtlasRect& r : mChanges) UploadRect(r, rRows, rTexels);
    }
    mVersion = atlas.Version();
}

unsigned GlAtlasTexture::MakeTexture(int rRows) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Two mip levels keep far labels and shrunken emoji from shimmering; the atlas pads its
    // entries enough that those levels do not bleed between neighbours.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLevels - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, kLevels, GL_RGBA8, FontAtlas::kSize, rRows);
    return texture;
}

// Rows [rFirstRow, the texture's height) of every level to clear texels. The atlas keeps its
// rows below the used ones clear, so level 0 comes from its pixels; the smaller levels from zeros.
void GlAtlasTexture::UploadClearRowsFrom(int rFirstRow, int& rRows, int& rTexels) {
    if (rFirstRow >= mRows) return;
    const int rows = mRows - rFirstRow;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rFirstRow, FontAtlas::kSize, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    FontAtlas::Shared().Pixels().data() + size_t(rFirstRow) * FontAtlas::kSize * 4);
    mLevel1.assign(size_t(FontAtlas::kSize / 2) * (rows / 2) * 4, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 1, 0, rFirstRow / 2, FontAtlas::kSize / 2, rows / 2, GL_RGBA, GL_UNSIGNED_BYTE,
                    mLevel1.data());
    glTexSubImage2D(GL_TEXTURE_2D, 2, 0, rFirstRow / 4, FontAtlas::kSize / 4, rows / 4, GL_RGBA, GL_UNSIGNED_BYTE,
                    mLevel1.data());
    rRows += rows;
    rTexels += FontAtlas::kSize * rows;
}

// One changed rectangle, widened to whole texels of the smallest level, so that each texel of
// the smaller levels is made from level-0 texels that are all in it.
void GlAtlasTexture::UploadRect(const AtlasRect& rRect, int& rRows, int& rTexels) {
    const int x0 = std::clamp(rRect.x0, 0, FontAtlas::kSize) & ~(kBlock - 1);
    const int y0 = std::clamp(rRect.y0, 0, mRows) & ~(kBlock - 1);
    const int x1 = std::min(FontAtlas::kSize, (std::max(rRect.x1, 0) + kBlock - 1) & ~(kBlock - 1));
    const int y1 = std::min(mRows, (std::max(rRect.y1, 0) + kBlock - 1) & ~(kBlock - 1));
    if (x1 <= x0 || y1 <= y0) return;
    const int w = x1 - x0, h = y1 - y0;
    const uint8_t* level0 = FontAtlas::Shared().Pixels().data() + (size_t(y0) * FontAtlas::kSize + x0) * 4;
    HalveRgba(level0, w, h, FontAtlas::kSize, mLevel1);
    HalveRgba(mLevel1.data(), w / 2, h / 2, w / 2, mLevel2);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, FontAtlas::kSize);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, level0);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 1, x0 / 2, y0 / 2, w / 2, h / 2, GL_RGBA, GL_UNSIGNED_BYTE, mLevel1.data());
    glTexSubImage2D(GL_TEXTURE_2D, 2, x0 / 4, y0 / 4, w / 4, h / 4, GL_RGBA, GL_UNSIGNED_BYTE, mLevel2.data());
    rRows += h;
    rTexels += w * h;
}

void GlAtlasTexture::StandIn() {
    Release();
    mTexture = MakeTexture(FontAtlas::kFirstRows);
}

unsigned GlAtlasTexture::Level0Sampler() {
    if (!mLevel0Sampler) {
        glGenSamplers(1, &mLevel0Sampler);
        glSamplerParameteri(mLevel0Sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(mLevel0Sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(mLevel0Sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(mLevel0Sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return mLevel0Sampler;
}

void GlAtlasTexture::Release() {
    if (mTexture) glDeleteTextures(1, &mTexture);
    if (mLevel0Sampler) glDeleteSamplers(1, &mLevel0Sampler);
    mTexture = mLevel0Sampler = 0;
    mRows = 0;
    mVersion = 0;
}

}  // namespace Engine
