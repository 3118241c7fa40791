// The game drawn offscreen by the GL renderer over the real assets, for the picture tests: a
// fixture base (over ::testing::Test or a parameterised test) with a screen of W() x H() pixels
// (wider than 3:4, the game in its middle),
// the launch, one drawn frame read back, and pixel counting over the rectangles of open views.
// Set CO_TEST_PICTURES to a folder to keep the frames as PNGs.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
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

    TestSupport::ScopedPrefs prefs;
    std::unique_ptr<TestSupport::GlWindow> gl;
    Engine::World world;
    Engine::RenderModule* render = nullptr;
    std::vector<uint8_t> pixels;
    int readW = 0, readH = 0;
};

}  // namespace PictureTest
