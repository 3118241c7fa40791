// The game drawn offscreen by the GL renderer over the real assets, for the picture tests: a
// fixture base (over ::testing::Test or a parameterised test) with a screen of W() x H() pixels
// (wider than 3:4, the game in its middle),
// the launch, one drawn frame read back, pixel counting over the rectangles of open views, and
// the screen box of what a subtree of the scene draws.
// Set CO_TEST_PICTURES to a folder to keep the frames as PNGs.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/services/Analytics.h"
#include "engine/ui/UI.h"
#include "game/core/GameWorld.h"
#include "game/screens/UIManager.h"
#include "tests/support/GlWindow.h"
#include "tests/support/ScopedPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

namespace PictureTest {

template <class TestBase>
class GamePicture : public TestBase {
protected:
    // The screen in pixels; the canvas is 1080 units wide.
    virtual int W() const = 0;
    virtual int H() const = 0;

    void SetUp() override {
        gl = std::make_unique<TestSupport::GlWindow>(W(), H());
        ASSERT_TRUE(gl->Ok()) << gl->error;
        // As a window of that size shows it: a screen wider than 3:4 has the game in its middle.
        world.SetDisplay(Engine::Display::ForFramebuffer(W(), H()));
        render = world.AddModule<Engine::RenderModule>();
        ASSERT_TRUE(render->InitGL());
        Engine::Resources::SetRoot(CO_GAME_ASSETS);
        GameCore::InstallGameModules(world);
        Engine::UseJsonScenes(world);
    }
    void TearDown() override {
        UI::Scripts::UIManager::Reset();
        Engine::Analytics::Shutdown();
        Engine::Resources::Clear();
        if (render) render->ShutdownGL();
    }
    // Launch scene, level scene "1", the begin screen up.
    void Launch() {
        ASSERT_TRUE(world.LoadSceneNow("Launch"));
        world.RunFrames(3);
        ASSERT_EQ(world.ActiveSceneName(), "1");
    }
    // One frame of 1/60 s, drawn and read back.
    void Frame() {
        world.Step(1.f / 60.f);
        ReadBack();
    }
    // The pixels of the frame drawn last.
    void ReadBack() { ASSERT_TRUE(render->ReadPixels(pixels, readW, readH)); }
    // The pixel at (x, y) from the lower-left corner, clamped to the screen.
    TestSupport::Rgba At(int x, int y) const {
        x = std::clamp(x, 0, readW - 1);
        y = std::clamp(y, 0, readH - 1);
        return TestSupport::PixelAt(pixels, readW, readH, x, y);
    }
    // The rectangle of the object at rPath under the open view of rTable, in pixels.
    Engine::UIRect PixelRect(const std::string& rTable, const std::string& rPath) const {
        const Engine::Display& d = world.GetDisplay();
        const float k = float(d.width) / 1080.f;
        for (auto& v : UI::Scripts::UIManager::Instance()->GetViewPool())
            if (auto* view = v.Get(); view && view->VIEWTABLE == rTable && !view->GetObject()->IsDestroyRequested())
                if (Engine::SceneObject* o = view->GetObject()->Find(rPath)) {
                    Engine::UIRect r = o->template GetComponent<Engine::RectTransform>()->GetCanvasRect();
                    return {d.gameX + r.x * k, r.y * k, r.width * k, r.height * k};
                }
        ADD_FAILURE() << "no " << rPath << " on " << rTable;
        return {};
    }
    int Count(Engine::UIRect rRect, const std::function<bool(const TestSupport::Rgba&)>& rPredicate) const {
        int n = 0;
        for (int y = int(rRect.y); y < int(rRect.YMax()); ++y)
            for (int x = int(rRect.x); x < int(rRect.XMax()); ++x)
                if (x >= 0 && y >= 0 && x < readW && y < readH && rPredicate(At(x, y))) ++n;
        return n;
    }
    void Save(const std::string& rName) const { TestSupport::KeepPicture(rName, pixels, readW, readH); }

    // Where the meshes drawn under an object land on the screen (pixels from the lower-left, the
    // corners of each mesh's bounds projected by the main camera), how many there are, and
    // whether every corner lies in front of the camera.
    struct ScreenBox {
        float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
        bool inFront = true;
        int meshes = 0;
        bool Inside(float rX0, float rY0, float rX1, float rY1) const {
            return inFront && meshes > 0 && x0 >= rX0 && y0 >= rY0 && x1 <= rX1 && y1 <= rY1;
        }
    };
    // The screen box of the meshes that are drawn (active) under rTop.
    ScreenBox BoxOf(Engine::Transform* rTop) const {
        ScreenBox b;
        Grow(b, rTop);
        return b;
    }

private:
    void Grow(ScreenBox& rBox, Engine::Transform* t) const {
        if (!t->GetObject()->IsActiveInHierarchy()) return;
        if (auto* r = t->GetObject()->template GetComponent<Engine::MeshRenderer>())
            if (Engine::Mesh* m = r->ResolveMesh()) {
                ++rBox.meshes;
                const Engine::Vec3 s = r->MeshScale();
                for (int k = 0; k < 8; ++k) {
                    const Engine::Vec3 local((k & 1 ? m->boundsMax.x : m->boundsMin.x) * s.x,
                                             (k & 2 ? m->boundsMax.y : m->boundsMin.y) * s.y,
                                             (k & 4 ? m->boundsMax.z : m->boundsMin.z) * s.z);
                    const Engine::Vec3 p = Engine::Camera::Main()->WorldToScreenPoint(
                        Engine::Vec3(t->LocalToWorld() * Engine::Vec4(local, 1)));
                    rBox.inFront = rBox.inFront && p.z > 0;
                    rBox.x0 = std::min(rBox.x0, p.x), rBox.x1 = std::max(rBox.x1, p.x);
                    rBox.y0 = std::min(rBox.y0, p.y), rBox.y1 = std::max(rBox.y1, p.y);
                }
            }
        for (Engine::Transform* c : t->Children()) Grow(rBox, c);
    }

protected:
    TestSupport::ScopedPrefs prefs;
    std::unique_ptr<TestSupport::GlWindow> gl;
    Engine::World world;
    Engine::RenderModule* render = nullptr;
    std::vector<uint8_t> pixels;
    int readW = 0, readH = 0;
};

}  // namespace PictureTest
