// The begin and gaming screens drawn by the GL renderer offscreen, over the real level scene, and
// checked the way a person looks at them: the money reads in the top bar, "TAP TO START" sits in
// the middle, the three upgrade cards are green at the bottom, play shows its own bar and hint.
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "tests/game/screens_gl/GamePicture.h"

#include <gtest/gtest.h>

using namespace Engine;
using GameCore::Data::GameData;

namespace {

constexpr int kW = 540, kH = 960;

class ScreensPicture : public PictureTest::GamePicture<::testing::Test> {
protected:
    int W() const override { return kW; }
    int H() const override { return kH; }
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

    // Three green cards in a row near the bottom, each with its level and price in white.
    for (const char* card : {"EnergyUpgradeBtn", "IncomeUpgradeBtn", "SpeedUpgradeBtn"}) {
        const UIRect r = PixelRect("BeginPanel", card);
        EXPECT_LT(r.YMax(), kH * 0.3f) << card;
        EXPECT_GT(Count(r, IsCard), int(r.width * r.height * 0.4f)) << card;
        EXPECT_GT(Count(PixelRect("BeginPanel", std::string(card) + "/Level"), IsWhite), 20) << card;
        EXPECT_GT(Count(PixelRect("BeginPanel", std::string(card) + "/Cost"), IsWhite), 20) << card;
    }

    // A longer amount draws more of the label: the pixels follow the stored money.
    GameData::SetPlayerMoney(8888888);
    UI::Scripts::UIManager::Instance()->OpenViewAndCloseOther("BeginPanel", true, {});
    world.RunFrames(2);
    Frame();
    EXPECT_GT(Count(PixelRect("BeginPanel", "Money/Amount"), IsWhite), whiteAtZero * 3);
    Save("begin");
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

}  // namespace

// Mesa's drivers leak a little when they are unloaded, and by then the leak checker can no longer
// name them to suppress them, so leak checking is off in this GL program; every other check stays on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
