// RenderBackend: what draws a RenderFrame. Two exist: GlBackend (OpenGL ES 3.0 through libepoxy;
// the only code that calls GL) and NullBackend (headless: draws nothing, reads no pixels).
// Depends on: RenderFrame.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

struct RenderFrame;

struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;
    int sprites = 0;      // quads
    int uiTriangles = 0;
    int framesInFlight = 0;     // frames drawn whose GPU work may still be pending, this one included
    int atlasRowsUploaded = 0;  // rows of the glyph atlas sent to the GPU in this frame, summed over its rectangles
    int atlasTexelsUploaded = 0;  // level-0 texels of the glyph atlas sent to the GPU in this frame
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Prepares for drawing at this size; false (with an error line) when it cannot.
    virtual bool Init(int rWidth, int rHeight) = 0;
    virtual void Resize(int rWidth, int rHeight) = 0;
    // The window's framebuffer when it is larger than the game's area (a pillarbox): the area of
    // Resize's size sits at (rX, rY) in it, and the rest shows the sky. Default: the same size.
    virtual void SetFramebuffer(int rFbWidth, int rFbHeight, int rX, int rY) {
        (void)rFbWidth, (void)rFbHeight, (void)rX, (void)rY;
    }
    virtual void Draw(const RenderFrame& rFrame) = 0;
    // The last drawn frame as RGBA rows from the top; false when there are no pixels (null).
    virtual bool ReadPixels(std::vector<uint8_t>& rRgba, int& rWidth, int& rHeight) = 0;
    virtual bool IsNull() const = 0;
    // Waits until the GPU has finished every frame drawn so far (benchmarks); nothing for null.
    virtual void Finish() {}
    // Releases GPU resources while the context is still current (GL); nothing for null.
    virtual void Shutdown() {}
    // Draws the world at this fraction of the screen's resolution and stretches it over the
    // screen (the UI stays at full resolution); 1 draws it at full resolution. Nothing for null.
    virtual void SetRenderScale(float rScale) { (void)rScale; }
    const RenderStats& Stats() const { return mStats; }

protected:
    RenderStats mStats;
};

class NullBackend final : public RenderBackend {
public:
    bool Init(int, int) override { return true; }
    void Resize(int, int) override {}
    void Draw(const RenderFrame& rFrame) override;
    bool ReadPixels(std::vector<uint8_t>&, int& rW, int& rH) override {
        rW = rH = 0;
        return false;
    }
    bool IsNull() const override { return true; }
};

}  // namespace Engine
