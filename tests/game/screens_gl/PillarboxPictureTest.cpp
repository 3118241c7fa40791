// A landscape window (1920 x 1080) shows the portrait game in a 3:4 area in its middle, the sky at
// the sides, laid out as on a tall screen: drawn offscreen and looked at.
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderModule.h"
#include "engine/services/Analytics.h"
#include "engine/ui/UI.h"
#include "game/core/GameData.h"
#include "game/core/GameWorld.h"
#include "game/screens/FloorBadge.h"
#include "game/screens/UIManager.h"
#include "tests/support/GlWindow.h"
#include "tests/support/ScopedPrefs.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(GameArea, TallWindowsUseTheirWidthWiderOnesGetAThreeByFourMiddle) {
    struct Case {
        int w, h, x, areaW;
    };
    for (Case c : {Case{540, 960, 0, 540}, Case{1080, 2340, 0, 1080}, Case{1536, 2048, 0, 1536}, Case{1920, 1080, 555, 810},
                   Case{1000, 1000, 125, 750}}) {
        const Display d = Display::ForFramebuffer(c.w, c.h);
        EXPECT_EQ(d.gameX, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(d.width, c.areaW) << c.w << "x" << c.h;
    }
}

TEST(Pillarbox, TheBeginScreenStandsInTheMiddleAndItsCardsClearTheStartArea) {
    constexpr int kW = 1920, kH = 1080;
    // At full resolution and with the world drawn at half of it (--render-scale 0.5).
    for (float scale : {1.f, 0.5f}) {
    SCOPED_TRACE(scale);
    TestSupport::ScopedPrefs prefs;
    TestSupport::GlWindow gl{kW, kH};
    ASSERT_TRUE(gl.Ok()) << gl.error;
    UI::Scripts::FloorBadge::ForgetLastFloor();
    World world;
    world.SetDisplay(Display::ForFramebuffer(kW, kH));
    const int areaX = world.GetDisplay().gameX, areaW = world.GetDisplay().width;
    auto* render = world.AddModule<RenderModule>();
    ASSERT_TRUE(render->InitGL());
    render->SetRenderScale(scale);
    Resources::SetRoot(CO_GAME_ASSETS);
    GameCore::InstallGameModules(world);
    UseJsonScenes(world);
    GameCore::Data::GameData::SetPlayerMoney(100000);
    ASSERT_TRUE(world.LoadSceneNow("Launch"));
    world.RunFrames(3);
    world.Step(1.f / 60.f);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(render->ReadPixels(px, w, h));
    ASSERT_EQ(w, kW);
    auto at = [&](int x, int y) { return TestSupport::PixelAt(px, w, h, x, y); };
    auto count = [&](int x0, int y0, int x1, int y1, auto pred) {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x) n += pred(at(x, y));
        return n;
    };
    auto card = [](const TestSupport::Rgba& p) { return TestSupport::Near(p, Color::Hex("#47C96B"), 30); };
    auto primary = [](const TestSupport::Rgba& p) { return TestSupport::Near(p, Color::Hex("#FFC629"), 40); };
    // The sides: the dusk sky from top to bottom, no card, no label.
    for (int x : {10, areaX - 10, areaX + areaW + 10, kW - 10}) {
        EXPECT_TRUE(TestSupport::Near(at(x, kH - 3), Color::Hex("#2B3A67"), 40)) << "the sky's top at x " << x;
        EXPECT_TRUE(TestSupport::Near(at(x, 3), Color::Hex("#F29E6D"), 40)) << "the sky's bottom at x " << x;
    }
    EXPECT_EQ(count(0, 0, areaX - 2, kH, card), 0);
    EXPECT_EQ(count(areaX + areaW + 2, 0, kW, kH, card), 0);
    EXPECT_EQ(count(0, 0, areaX - 2, kH, primary), 0);
    // The middle: the cards at the bottom, "TAP TO START" across the centre, and the cards stay
    // below the start area.
    auto* c = UI::Scripts::UIManager::Instance();
    auto canvasRect = [&](const std::string& rPath) {
        for (auto& v : c->GetViewPool())
            if (auto* view = v.Get(); view && view->VIEWTABLE == "BeginPanel")
                if (SceneObject* o = view->GetObject()->Find(rPath)) return o->GetComponent<RectTransform>()->GetCanvasRect();
        ADD_FAILURE() << rPath;
        return UIRect{};
    };
    const float k = float(areaW) / 1080.f;
    const UIRect start = canvasRect("StartPanel");
    for (const char* name : {"EnergyUpgradeBtn", "IncomeUpgradeBtn", "SpeedUpgradeBtn"}) {
        const UIRect r = canvasRect(name);
        EXPECT_LE(r.YMax(), start.y) << name << " covers the start area";
        EXPECT_GT(count(areaX + int(r.x * k), int(r.y * k), areaX + int(r.XMax() * k), int(r.YMax() * k), card),
                  int(r.width * r.height * k * k * 0.4f))
            << name;
    }
    EXPECT_GT(count(areaX, kH / 2 - 30, areaX + areaW, kH / 2 + 30, primary), 300);
    TestSupport::KeepPicture(scale < 1.f ? "pillarbox-begin-half" : "pillarbox-begin", px, w, h);
    UI::Scripts::UIManager::Reset();
    Analytics::Shutdown();
    Resources::Clear();
    render->ShutdownGL();
    }
}
