// The begin and gaming screens drawn by the GL renderer offscreen, over the real level scene, and
// checked the way a person looks at them: the money reads in the top bar, "TAP TO START" sits in
// the middle, the three upgrade cards are green at the bottom, play shows its own bar and hint.
// Set CO_TEST_PICTURES to a folder to keep the frames as PNGs.
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderModule.h"
#include "engine/services/Analytics.h"
#include "engine/ui/UI.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/screens/FloorBadge.h"
#include "game/screens/UIManager.h"
#include "tests/engine/render/gl/GlFixture.h"
#include "tests/support/ScopedPrefs.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;
using GameCore::Data::GameData;

namespace {

constexpr int kW = 540, kH = 960;
constexpr float kPxPerUnit = kW / 1080.f;

class ScreensPicture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.Ok()) << gl.error;
        UI::Scripts::FloorBadge::ForgetLastFloor();  // a fresh game: nobody was promoted yet
        render = world.AddModule<RenderModule>();
        ASSERT_TRUE(render->InitGL(kW, kH));
        Resources::SetRoot(CO_GAME_ASSETS);
        GameCore::InstallGameModules(world);
        UseJsonScenes(world);
        world.GetModule<InputModule>()->SetScreenSize(kW, kH);
    }
    void TearDown() override {
        UI::Scripts::UIManager::Reset();
        Analytics::Shutdown();
        Resources::Clear();
        if (render) render->ShutdownGL();
    }
    void Launch() {
        ASSERT_TRUE(world.LoadSceneNow("Launch"));
        world.RunFrames(3);
        ASSERT_EQ(world.ActiveSceneName(), "1");
    }
    void Frame() {
        world.Step(1.f / 60.f);
        ASSERT_TRUE(render->ReadPixels(pixels, readW, readH));
    }
    TestSupport::Rgba At(int x, int y) const {
        size_t i = (size_t(readH - 1 - y) * readW + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    // The canvas rectangle of the object at rPath under the open view of rTable, in pixels.
    UIRect PixelRect(const std::string& rTable, const std::string& rPath) const {
        auto* c = UI::Scripts::UIManager::Instance();
        for (auto& v : c->GetViewPool())
            if (auto* view = v.Get(); view && view->VIEWTABLE == rTable && !view->GetObject()->IsDestroyRequested())
                if (SceneObject* o = view->GetObject()->Find(rPath)) {
                    UIRect r = o->GetComponent<RectTransform>()->GetCanvasRect();
                    return {r.x * kPxPerUnit, r.y * kPxPerUnit, r.width * kPxPerUnit, r.height * kPxPerUnit};
                }
        ADD_FAILURE() << "no " << rPath << " on " << rTable;
        return {};
    }
    int Count(UIRect rRect, const std::function<bool(const TestSupport::Rgba&)>& rPredicate) const {
        int n = 0;
        for (int y = int(rRect.y); y < int(rRect.YMax()); ++y)
            for (int x = int(rRect.x); x < int(rRect.XMax()); ++x)
                if (x >= 0 && y >= 0 && x < readW && y < readH && rPredicate(At(x, y))) ++n;
        return n;
    }
    void Save(const std::string& rName) const;
    std::string TextOf(const std::string& rTable, const std::string& rPath) const {
        auto* c = UI::Scripts::UIManager::Instance();
        for (auto& v : c->GetViewPool())
            if (auto* view = v.Get(); view && view->VIEWTABLE == rTable && !view->GetObject()->IsDestroyRequested())
                if (SceneObject* o = view->GetObject()->Find(rPath)) return o->GetComponent<Text>()->GetText();
        return "<none>";
    }

    TestSupport::ScopedPrefs prefs;
    TestSupport::GlWindow gl{kW, kH};
    World world;
    RenderModule* render = nullptr;
    std::vector<uint8_t> pixels;
    int readW = 0, readH = 0;
};

bool IsWhite(const TestSupport::Rgba& p) { return p.r > 225 && p.g > 225 && p.b > 225; }
bool IsPrimary(const TestSupport::Rgba& p) { return TestSupport::Near(p, Color::Hex("#FFC629"), 40); }
bool IsCard(const TestSupport::Rgba& p) { return TestSupport::Near(p, Color::Hex("#47C96B"), 30); }

TEST_F(ScreensPicture, BeginScreenShowsMoneyStartAndUpgrades) {
    GameData::SetPlayerMoney(0);
    Launch();
    Frame();
    const UIRect amount = PixelRect("BeginPanel", "Money/Amount");
    const int whiteAtZero = Count(amount, IsWhite);
    EXPECT_GT(whiteAtZero, 20) << "the money amount should read in white in the top bar";
    EXPECT_GT(amount.y, kH * 0.85f) << "the money sits in the top bar";

    // "TAP TO START" in yellow across the middle of the screen, the centre line included.
    const UIRect middle{0, kH / 2.f - 40, float(kW), 80};
    EXPECT_GT(Count(middle, IsPrimary), 300);

    // A longer amount draws more of the label: the pixels follow the stored money.
    GameData::SetPlayerMoney(888888);
    UI::Scripts::UIManager::Instance()->OpenViewAndCloseOther("BeginPanel", true, {});
    world.RunFrames(2);
    Frame();
    EXPECT_GT(Count(PixelRect("BeginPanel", "Money/Amount"), IsWhite), whiteAtZero * 3);

    // Three green cards the money covers in a row near the bottom, each with its level and price in white.
    for (const char* card : {"EnergyUpgradeBtn", "IncomeUpgradeBtn", "SpeedUpgradeBtn"}) {
        const UIRect r = PixelRect("BeginPanel", card);
        EXPECT_LT(r.YMax(), kH * 0.3f) << card;
        EXPECT_GT(Count(r, IsCard), int(r.width * r.height * 0.4f)) << card;
        EXPECT_GT(Count(PixelRect("BeginPanel", std::string(card) + "/Level"), IsWhite), 20) << card;
        EXPECT_GT(Count(PixelRect("BeginPanel", std::string(card) + "/Cost"), IsWhite), 20) << card;
    }
    Save("begin");
}

TEST_F(ScreensPicture, UpgradeCardsShowWhetherTheyCanBuy) {
    // Energy at the top level, Income within the money, Speed beyond it.
    GameData::SetEnergyAbilityLevel(20);
    GameData::SetSpeedAbilityLevel(15);
    GameData::SetPlayerMoney(5000);
    Launch();
    Frame();
    auto isGrey = [](const TestSupport::Rgba& p) { return TestSupport::Near(p, Color::Hex("#9AA3AF"), 20); };
    auto isRed = [](const TestSupport::Rgba& p) { return TestSupport::Near(p, Color::Hex("#F2545B"), 40); };
    struct Case {
        const char* card;
        bool green, redPrice, max;
    };
    for (Case c : {Case{"EnergyUpgradeBtn", false, false, true}, Case{"IncomeUpgradeBtn", true, false, false},
                   Case{"SpeedUpgradeBtn", false, true, false}}) {
        SCOPED_TRACE(c.card);
        const UIRect r = PixelRect("BeginPanel", c.card);
        const int area = int(r.width * r.height);
        EXPECT_EQ(Count(r, IsCard) > area * 0.4f, c.green);
        EXPECT_EQ(Count(r, isGrey) > area * 0.4f, !c.green);
        const UIRect price = PixelRect("BeginPanel", std::string(c.card) + "/Cost");
        EXPECT_EQ(Count(price, isRed) > 30, c.redPrice);
        EXPECT_EQ(Count(price, IsWhite) > 20, c.green);
        if (c.max) EXPECT_GT(Count(PixelRect("BeginPanel", std::string(c.card) + "/Max"), IsPrimary), 100);
    }
    Save("cards");
}

TEST_F(ScreensPicture, LongNumbersStayInsideTheirCircleAndPill) {
    GameData::SetCurGameLevel(9995);  // markers 9996 to 10000
    GameData::SetPlayerMoney(2147483647);
    Launch();
    Frame();
    // Between two markers' circles the bar shows no digits.
    for (int i = 0; i < 4; ++i) {
        const UIRect a = PixelRect("BeginPanel", "LevelProgressBar/Item" + std::to_string(i));
        const UIRect b = PixelRect("BeginPanel", "LevelProgressBar/Item" + std::to_string(i + 1));
        const UIRect gap{a.XMax() + 1, a.y, b.x - a.XMax() - 2, a.height};
        EXPECT_EQ(Count(gap, IsWhite), 0) << "marker " << i;
        EXPECT_GT(Count(b, IsWhite), 20) << "marker " << i + 1 << " shows its number";
    }
    // The money reads short and stays right of its coin.
    EXPECT_EQ(TextOf("BeginPanel", "Money/Amount"), "2.1B");
    const UIRect coin = PixelRect("BeginPanel", "Money/Coin");
    EXPECT_EQ(Count(UIRect{coin.XMax() - 4, coin.y, 4, coin.height}, IsWhite), 0);
    Save("long-numbers");
}

TEST_F(ScreensPicture, TheLongestTitleFitsItsPillOnBothScreens) {
    GameData::SetCurFloorIndex(12);  // "Chief Executive Officer"
    Launch();
    Frame();
    // Left and right of the floor pill, in its rows, no white letters spill over.
    const UIRect pill = PixelRect("BeginPanel", "FloorBadge");
    EXPECT_GT(Count(pill, IsWhite), 200) << "the floor line reads";
    EXPECT_EQ(Count(UIRect{0, pill.y, pill.x - 1, pill.height}, IsWhite), 0);
    EXPECT_EQ(Count(UIRect{pill.XMax() + 1, pill.y, kW - pill.XMax() - 1, pill.height}, IsWhite), 0);
    Save("begin-ceo");
    GameCore::Manager::GameManager::Instance()->GameStart();
    world.RunFrames(2);
    Frame();
    const UIRect title = PixelRect("GamingPanel", "Profession/NextLevel");
    EXPECT_GT(Count(title, IsWhite), 200);
    // (Left of the pause button's edge only: its "II" shares these rows.)
    const float pauseEdge = 160 * kPxPerUnit;
    EXPECT_EQ(Count(UIRect{pauseEdge, title.y, title.x - 1 - pauseEdge, title.height}, IsWhite), 0);
    EXPECT_EQ(Count(UIRect{title.XMax() + 1, title.y, kW - title.XMax() - 1, title.height}, IsWhite), 0);
    Save("gaming-ceo");
}

TEST_F(ScreensPicture, GamingScreenShowsMoneyProgressAndHoldHint) {
    GameData::SetPlayerMoney(1234);
    Launch();
    GameCore::Manager::GameManager::Instance()->GameStart();
    world.RunFrames(2);
    Frame();
    EXPECT_GT(Count(PixelRect("GamingPanel", "Money/Amount"), IsWhite), 40);
    EXPECT_GT(Count(PixelRect("GamingPanel", "Profession/NextLevel"), IsWhite), 20);
    EXPECT_GT(Count(PixelRect("GamingPanel", "HoldHint/Text"), IsPrimary), 200);
    // The begin screen's cards are gone: their place shows the office, not green cards.
    const UIRect bottom{0, 0, float(kW), kH * 0.2f};
    EXPECT_LT(Count(bottom, IsCard), int(kW * kH * 0.2f * 0.1f));
    Save("gaming");
}

TEST_F(ScreensPicture, ResultTitlePopsInRatherThanStandingThereFromTheStart) {
    Launch();
    GameCore::Manager::GameManager::Instance()->GameStart();
    world.RunFrames(2);
    UI::Scripts::UIManager::Instance()->OpenViewAndCloseOther("GameCompletePanel", true, {});
    world.RunFrames(1);
    Frame();
    std::vector<uint8_t> first = pixels;
    world.RunSeconds(1.f);
    Frame();
    // The title's box once it has popped in; the first frame must show nothing of the title there.
    const UIRect title = PixelRect("GameCompletePanel", "Win");
    EXPECT_GT(Count(title, IsPrimary), 500);
    std::swap(pixels, first);
    EXPECT_LT(Count(title, IsPrimary), 20) << "the title should still be at scale 0";
    std::swap(pixels, first);
    Save("complete");
}

void ScreensPicture::Save(const std::string& rName) const {
    const char* folder = std::getenv("CO_TEST_PICTURES");
    if (!folder || !*folder) return;
    WritePng(std::string(folder) + "/" + rName + ".png", pixels, readW, readH);
}

}  // namespace

// Mesa's drivers leak a little when they are unloaded, and by then the leak checker can no longer
// name them to suppress them, so leak checking is off in this GL program; every other check stays on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
