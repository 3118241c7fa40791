#include "engine/render/GlAtlasTexture.h"

#include "engine/render/HalveRgba.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace Engine {

void GlAtlasTexture::Update(int& rRows, int& rTexels) {
    const FontAtlas& atlas = FontAtlas::Shared();
    if (mRows != atlas.Rows() || !mTexture) {
        if (mTexture) glDeleteTextures(1, &mTexture);
        mRows = atlas.Rows();
        glGenTextures(1, &mTexture);
        glBindTexture(GL_TEXTURE_2D, mTexture);
        // Two mip levels keep far labels and shrunken emoji from shimmering; the atlas pads its
        // entries enough that those levels do not bleed between neighbours.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLevels - 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexStorage2D(GL_TEXTURE_2D, kLevels, GL_RGBA8, FontAtlas::kSize, mRows);
        Clear();
        mChanges.assign(1, AtlasRect{0, 0, FontAtlas::kSize, atlas.UsedRows()});
    } else {
        atlas.ChangedSince(mVersion, mChanges);
    }
    glBindTexture(GL_TEXTURE_2D, mTexture);
    for (const AtlasRect& r : mChanges) UploadRect(r, rRows, rTexels);
    mVersion = atlas.Version();
}

// Every level to clear texels, as the atlas's own rows are before anything is drawn in them:
// filtering next to what is uploaded then never reads undefined texels.
void GlAtlasTexture::Clear() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClearColor(0, 0, 0, 0);
    for (int level = 0; level < kLevels; ++level) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTexture, level);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
}

// One changed rectangle, widened to whole texels of the smallest level, so that each texel of
// the smaller levels is made from level-0 texels that are all in it.
void GlAtlasTexture::UploadRect(const AtlasRect& rRect, int& rRows, int& rTexels) {
    constexpr int kBlock = 1 << (kLevels - 1);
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
