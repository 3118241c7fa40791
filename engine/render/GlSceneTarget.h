// GlSceneTarget: the framebuffer the world is drawn into when it is drawn at less than the
// window's resolution (a render scale below 1, for slow GPUs): a colour texture and a depth
// buffer of the scaled size, made on first use and again when the size changes. The backend then
// stretches the texture over the window and draws the UI on top at full resolution.
// Every call needs the GL context current. Depends on: GlApi.
#pragma once

namespace Engine {

class GlSceneTarget {
public:
    // Binds a target of rWidth x rHeight pixels for drawing; false when the driver cannot make
    // one (the caller then draws at full resolution).
    bool Bind(int rWidth, int rHeight);
    // The colour texture of the last bound target.
    unsigned Texture() const { return mColour; }
    // Frees the GL objects.
    void Release();

private:
    unsigned mFramebuffer = 0, mColour = 0, mDepth = 0;
    int mWidth = 0, mHeight = 0;
    bool mFailed = false;
};

}  // namespace Engine
