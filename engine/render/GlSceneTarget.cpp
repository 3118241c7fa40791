/*
 * Keeps one offscreen framebuffer alive between frames, rebuilding it only when the requested size
 * changes and giving up for good after the first failure.
 */
#include "engine/render/GlSceneTarget.h"

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"

namespace Engine {

bool GlSceneTarget::Bind(int rWidth, int rHeight) {
    if (mFailed) return false;
    // The texture's storage is immutable, so a new size needs new objects: going from 960x540 to
    // 1280x720 frees all three here, and the zeroed names send control into the block below.
    if (mFramebuffer && (rWidth != mWidth || rHeight != mHeight)) Release();
    if (!mFramebuffer) {
        glGenTextures(1, &mColour);
        glBindTexture(GL_TEXTURE_2D, mColour);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, rWidth, rHeight);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Clamping keeps bilinear samples at the border from blending in the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &mDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, rWidth, rHeight);
        glGenFramebuffers(1, &mFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mColour, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mDepth);
        mWidth = rWidth;
        mHeight = rHeight;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("Render: no framebuffer for a reduced render scale here; the world is drawn at full resolution");
            Release();
            // Release leaves this flag set, so later calls return false at once, without retrying
            // or logging again.
            mFailed = true;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    // Binding does not change the viewport; the caller must set it to the target's size.
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    return true;
}

void GlSceneTarget::Release() {
    if (mFramebuffer) glDeleteFramebuffers(1, &mFramebuffer);
    if (mColour) glDeleteTextures(1, &mColour);
    if (mDepth) glDeleteRenderbuffers(1, &mDepth);
    // Zero names make a repeated Release harmless and the next Bind build afresh.
    mFramebuffer = mColour = mDepth = 0;
    mWidth = mHeight = 0;
}

}  // namespace Engine
