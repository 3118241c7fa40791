// RenderBackend: what draws a RenderFrame. Two exist: GlBackend (OpenGL ES 3.0 through libepoxy;
// the only code that calls GL) and NullBackend (headless: draws nothing, reads no pixels).
// Depends on: RenderFrame, the world's Display.
#pragma once

#include "engine/core/Display.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

struct RenderFrame;

struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;
    int sprites = 0;  // quads
    int uiTriangles = 0;
    int framesInFlight = 0;       // frames drawn whose GPU work may still be pending, this one included
    int atlasRowsUploaded = 0;    // rows of the glyph atlas sent to the GPU in this frame, summed over its rectangles
    int atlasTexelsUploaded = 0;  // level-0 texels of the glyph atlas sent to the GPU in this frame
};

// One step of a drawn frame, told to a pass probe once the GPU has finished it: a whole pass
// ("pillarbox", "clear", "sky", "lines", "sprites", "upscale"), one instanced run of meshes
// ("meshes") or one UI batch ("ui"). Transient: the views point into the backend.
struct PassMark {
    std::string_view pass;
    std::string_view program;  // the program drawn with; "" for a clear
    int index = -1;            // the UI batch's index in the frame's draw list; the mesh run's order
    uint32_t meshId = 0;       // "meshes": the mesh drawn
    int instances = 0;         // "meshes": how many of it
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Prepares for drawing on this display; false (with an error line) when it cannot.
    virtual bool Init(const Display& rDisplay) = 0;
    // The display changed: the game is drawn into its game area, and a framebuffer wider than
    // that (a pillarbox) shows the sky at the sides.
    virtual void SetDisplay(const Display& rDisplay) = 0;
    virtual void Draw(const RenderFrame& rFrame) = 0;
    // The last drawn frame as RGBA rows from the top; false when there are no pixels (null).
    virtual bool ReadPixels(std::vector<uint8_t>& rRgba, int& rWidth, int& rHeight) = 0;
    virtual bool IsNull() const = 0;
    // Waits until the GPU has finished every frame drawn so far (benchmarks); nothing for null.
    virtual void Finish() {}
    // Releases GPU resources while the context is still current (GL); nothing for null.
    virtual void Shutdown() {}
    // Builds ahead of the first frame, one kind of draw at a time while rKeepGoing() says so, the
    // programs and pipeline states that frames draw with (a software driver compiles each on its
    // first draw), drawing nothing that a frame does not draw over. Touches nothing outside the
    // backend, so the world may be prepared on another thread meanwhile. Nothing for null.
    virtual void WarmUp(const std::function<bool()>& rKeepGoing) { (void)rKeepGoing; }
    // Draws the world at this fraction of the screen's resolution and stretches it over the
    // screen (the UI stays at full resolution); 1 draws it at full resolution. Nothing for null.
    virtual void SetRenderScale(float rScale) { (void)rScale; }
    // Benchmarks: with a probe set, every frame waits for the GPU before it starts and after
    // each pass, run of meshes and UI batch, and tells the probe which one just finished (what
    // ran since the previous call is that step's cost). Empty: frames run as ever. Nothing for null.
    virtual void SetPassProbe(std::function<void(const PassMark&)> rProbe) { (void)rProbe; }
    const RenderStats& Stats() const { return mStats; }

protected:
    RenderStats mStats;
};

class NullBackend final : public RenderBackend {
public:
    bool Init(const Display&) override { return true; }
    void SetDisplay(const Display&) override {}
    void Draw(const RenderFrame& rFrame) override;
    bool ReadPixels(std::vector<uint8_t>&, int& rW, int& rH) override {
        rW = rH = 0;
        return false;
    }
    bool IsNull() const override { return true; }
};

}  // namespace Engine
