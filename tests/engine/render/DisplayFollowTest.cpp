// One resize of the window, as the platform publishes it, reaches the renderer, the camera, the
// canvases and the input positions once; a frame without one touches none of them.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace {

// A backend that draws nothing and remembers what it was set up for, and with which UI scale the
// frames it was handed were collected.
class RecordingBackend final : public RenderBackend {
public:
    std::vector<Display>* told;
    std::vector<float>* drawnScales;
    RecordingBackend(std::vector<Display>& rTold, std::vector<float>& rScales) : told(&rTold), drawnScales(&rScales) {}
    bool Init(const Display& rDisplay) override {
        told->push_back(rDisplay);
        return true;
    }
    void SetDisplay(const Display& rDisplay) override { told->push_back(rDisplay); }
    void Draw(const RenderFrame& rFrame) override { drawnScales->push_back(rFrame.ui.CanvasScale()); }
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
    bool IsNull() const override { return false; }
};

TEST(DisplayFollow, OneResizeReachesRendererCameraCanvasAndInputOnce) {
    std::vector<Display> told;
    std::vector<float> scales;
    World world;
    auto* input = world.AddModule<InputModule>();
    world.AddModule<UIModule>(world);
    world.AddModule<RenderModule>(std::make_unique<RecordingBackend>(told, scales));
    SceneObject* canvasObject = world.CreateObject("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<RectTransform>();
    SceneObject* button = world.CreateObject("Button", canvasObject->GetTransform());
    auto* rect = button->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->sizeDelta = {540, 960};  // the lower-left quarter of a 9:16 canvas
    button->AddComponent<Image>();
    Camera* camera = world.CreateObject("Camera")->AddComponent<Camera>();
    world.RunFrames(3);
    const size_t toldBefore = told.size();

    // The window goes from 9:16 to a landscape 1600 x 900: a 675 x 900 strip in its middle.
    world.SetDisplay(Display::ForFramebuffer(1600, 900));
    ASSERT_EQ(told.size(), toldBefore + 1) << "the renderer hears of a resize once";
    EXPECT_EQ(told.back().framebufferWidth, 1600);
    EXPECT_EQ(told.back().gameX, 462);
    EXPECT_EQ(camera->ScreenWidth(), 675);
    EXPECT_NEAR(canvas->GetScaleFactor(), 675.f / 1080.f, 1e-6f) << "at once, not at the next frame";
    EXPECT_NEAR(canvas->GetSize().y, 1440.f, 1e-2f) << "3:4";

    // A scripted tap at the middle of the lower-left quarter lands there in the new pixels, and on
    // the button.
    InputScript script;
    ASSERT_TRUE(script.Parse("at 0 down 0.25 0.25\n"));
    script.AttachTo(*input);
    world.RunFrames(1);
    EXPECT_EQ(Input::PointerPosition(), Vec2(675 * 0.25f, 900 * 0.25f));
    EXPECT_TRUE(Input::PointerPressBeganOverWidget());
    EXPECT_NEAR(scales.back(), 675.f / 1080.f, 1e-6f) << "the UI is drawn at the new scale";

    world.RunFrames(10);
    EXPECT_EQ(told.size(), toldBefore + 1) << "frames without a resize resize nothing";
}

}  // namespace
