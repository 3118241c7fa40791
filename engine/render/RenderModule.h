// RenderModule: the world module that draws. In OnRender it collects the scene (main camera,
// light, mesh renderers, shadows, particle systems, 3D text, debug lines, then the UI passes:
// the UI module's widgets and any overlays) into a RenderFrame and hands it to its backend. With
// the null backend (the default, headless) nothing is drawn but particles still simulate.
//
// It draws at the world's display (World::GetDisplay), which it hears of when it joins the world
// and whenever the platform publishes a change. The platform makes the GL context, then calls
// InitGL() once; ReadPixels() after a frame gives its pixels (screenshots, tests).
// Depends on: engine/core, the components of engine/render, a RenderBackend.
#pragma once

#include "engine/core/WorldModule.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class RenderModule final : public WorldModule {
public:
    // Headless (the null backend), or a chosen backend (owned from now on).
    explicit RenderModule(std::unique_ptr<RenderBackend> rBackend = nullptr);
    ~RenderModule() override;

    // Switches to the GL ES 3 backend on the current GL context, at the world's display. False
    // (with an error line) when the context cannot serve; the module then stays headless. Once
    // on GL, a further call keeps the backend as it is.
    bool InitGL();
    // Has the backend build the programs and pipeline states of the first frames ahead of them,
    // while rKeepGoing() says so (see RenderBackend::WarmUp). Touches nothing of the world.
    void WarmUpGpu(const std::function<bool()>& rKeepGoing) { mBackend->WarmUp(rKeepGoing); }
    // Frees GPU resources; call while the GL context is still current, before destroying it.
    void ShutdownGL();
    // The world drawn at this fraction of the screen's resolution, 0.5 to 1 (slow GPUs); the UI
    // and the camera's screen size stay at full resolution. Kept across InitGL.
    void SetRenderScale(float rScale);
    float RenderScale() const { return mRenderScale; }
    bool IsHeadless() const { return mBackend->IsNull(); }

    // The last drawn frame, RGBA rows from the top: the whole framebuffer, the sides of a
    // pillarbox included. False when headless.
    bool ReadPixels(std::vector<uint8_t>& rRgba, int& rWidth, int& rHeight);
    // Blocks until the GPU has drawn everything submitted (benchmarks measure whole frames).
    void Finish() { mBackend->Finish(); }
    // Benchmarks: each frame's passes timed one by one (see RenderBackend::SetPassProbe). Set
    // after InitGL, which changes the backend.
    void SetPassProbe(std::function<void(const PassMark&)> rProbe) { mBackend->SetPassProbe(std::move(rProbe)); }

    // The frame's UI draw list is what its passes add to it, those of a lower rOrder first and
    // those of one order as they were added. The UI module's widgets are the pass at
    // kUnderlayOrder, under every pass of the default order (overlays, tests).
    using UiPass = std::function<void(World&, UiDrawList&)>;
    static constexpr int kUnderlayOrder = -1;
    void AddUiPass(UiPass rPass, int rOrder = 0);

    // Debug lines of the world are drawn while this is on.
    bool drawDebugLines = true;
    // Off: frames are neither collected nor drawn, for runs that nobody watches (the balance
    // simulator); the camera math and the particles' simulation go on as before.
    bool drawFrames = true;
    // On: a frame that shows the picture drawn last (the same lists, camera, light and meshes)
    // is collected but not drawn again, and FrameDrawn() says so; the loop then presents nothing
    // and the screen keeps the picture (see IdleRule). The windowed loop turns it on; tests and
    // offscreen runs draw every frame.
    bool skipUnchangedFrames = false;
    // The last OnRender drew the frame (false when skipped as unchanged or frames are off).
    bool FrameDrawn() const { return mDrawn; }
    // The next frame is drawn even when unchanged: the window lost its pixels (exposed), or they
    // are to be read (a screenshot).
    void RedrawNextFrame() { mRedraw = true; }

    void OnRender(World& rWorld) override;
    void OnDisplayChanged(World& rWorld, const Display& rDisplay) override;

    // What the last frame held and cost. Transient.
    const RenderStats& Stats() const { return mBackend->Stats(); }
    const RenderFrame& LastFrame() const { return mFrames[mShown]; }

private:
    void Collect(World& rWorld, RenderFrame& rFrame);

    std::unique_ptr<RenderBackend> mBackend;
    Display mDisplay;  // the world's, as last told: what the backend is set up for
    float mRenderScale = 1.f;
    // Two frames in turn: the one drawn last (mShown; a frame skipped as unchanged is the same
    // picture) and the slot the next frame is collected into, to compare with it. Both keep their
    // lists' capacity, so a steady frame still allocates nothing.
    RenderFrame mFrames[2];
    int mShown = 0;
    bool mDrawn = false;
    bool mRedraw = true;
    struct OrderedUiPass {
        int order;
        UiPass pass;
    };
    std::vector<OrderedUiPass> mUiPasses;  // by order, then as added
    struct Blended {
        float depth;
        uint32_t index;
        bool isText;
    };
    std::vector<Blended> mBlended;
};

}  // namespace Engine
