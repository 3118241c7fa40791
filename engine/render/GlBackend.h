// GlBackend: draws RenderFrames with OpenGL ES 3.0 (GlApi: libepoxy, or WebGL 2). It expects a current GL
// context made by someone else (the platform's SDL window, or a test's hidden window) and draws
// into that context's default framebuffer. Every GL call of the engine is in GlBackend.cpp.
// A frame: the clear colour (or the sky and a clear of depth), opaque meshes instanced in runs of
// one (shader, mesh, submesh), nearest runs first, debug lines, particles and 3D text as one
// blended batch from the atlas, then the UI batches. Depends on: GlApi, RenderFrame, MeshLibrary,
// GlAtlasTexture, GlSceneTarget.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

struct MeshDraw;
struct UiBatch;
struct UiVertex;
enum class UiFill : uint8_t;
class UiDrawList;

class GlBackend final : public RenderBackend {
public:
    // A frame waits until at most this many earlier frames are still being drawn.
    static constexpr int kFramesInFlight = 2;
    static constexpr float kMinRenderScale = 0.5f;

    GlBackend();
    ~GlBackend() override;
    bool Init(const Display& rDisplay) override;
    void SetDisplay(const Display& rDisplay) override;
    void Draw(const RenderFrame& rFrame) override;
    bool ReadPixels(std::vector<uint8_t>& rRgba, int& rWidth, int& rHeight) override;
    bool IsNull() const override { return false; }
    // Frees every GL object; needs the context still current. The destructor leaves GL alone.
    void Shutdown() override;
    void Finish() override;
    void SetRenderScale(float rScale) override;
    void WarmUp(const std::function<bool()>& rKeepGoing) override;
    void SetPassProbe(std::function<void(const PassMark&)> rProbe) override;

    // Fills the current context's default framebuffer with one colour: what a window shows
    // before the renderer is set up (the launch frame). Needs no Init.
    static void ClearDefaultFramebuffer(const Color& rColor, int rWidth, int rHeight);
    // The widest and tallest framebuffer, in pixels, the current context can draw the game into:
    // the least of its largest viewport, renderbuffer and texture (the scene target). Needs no Init.
    static int LargestFramebufferSide();
    // Links one of the programs and draws one pixel with it in whatever context is current, then
    // frees it all: what a driver does once a process (starting its shader compiler and its code
    // generator), done on a helper thread while the main thread has other work. Needs no Init.
    static void WarmDriver();

private:
    struct State;
    void WaitForFrameSlot();
    void SortFrontToBack(const std::vector<MeshDraw>& rMeshes);
    void ReleaseFences();
    // Tells the pass probe, if any, that the step rMark names has finished on the GPU.
    void Mark(const PassMark& rMark);
    // The passes of Draw, in their order.
    void DrawPillarbox(const RenderFrame& rFrame, int rFbWidth, int rFbHeight);
    bool BindSceneTarget();
    void ClearScene(const RenderFrame& rFrame, bool rScaled, bool rPillarbox, bool rSkyUnderMeshes);
    void BeginMeshes();
    void DrawMeshes(const RenderFrame& rFrame, const Mat4& rViewProjection);
    void DrawSkyUnderMeshes(const RenderFrame& rFrame);
    void DrawLines(const RenderFrame& rFrame, const Mat4& rViewProjection);
    void DrawSprites(const RenderFrame& rFrame, const Mat4& rViewProjection, float rAtlasV);
    void DrawUpscaledScene();
    void DrawUi(const UiDrawList& rUi, float rAtlasV);
    void DrawUiBatches(const std::vector<UiVertex>& rVertices, const std::vector<uint32_t>& rIndices,
                       const std::vector<UiBatch>& rBatches, float rAtlasV);
    void DrawSky(const RenderFrame& rFrame);
    // The steps of WarmUp.
    bool WarmUpInto(bool rScene);
    void WarmUpMeshes(bool rFaceted);
    void WarmUpUi(bool rMipmapped, UiFill rFill);
    std::unique_ptr<State> mState;
};

}  // namespace Engine
