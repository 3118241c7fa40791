// A landscape window (1920 x 1080) shows the portrait game in a 3:4 area in its middle, the sky at
// the sides, laid out as on a tall screen: drawn offscreen and looked at.
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "game/core/GameData.h"
#include "tests/game/screens_gl/GamePicture.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(GameArea, TallWindowsUseTheirWidthWiderOnesGetAThreeByFourMiddle) {
    struct Case {
        int w, h, x, areaW;
    };
    for (Case c : {Case{540, 960, 0, 540}, Case{1080, 2340, 0, 1080}, Case{1536, 2048, 0, 1536},
                   Case{1920, 1080, 555, 810}, Case{1000, 1000, 125, 750}}) {
        const Display d = Display::ForFramebuffer(c.w, c.h);
        EXPECT_EQ(d.gameX, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(d.width, c.areaW) << c.w << "x" << c.h;
    }
}

namespace {

constexpr int kW = 1920, kH = 1080;

// At full resolution and with the world drawn at half of it (--render-scale 0.5).
class Pillarbox : public PictureTest::GamePicture<::testing::TestWithParam<float>> {
protected:
    int W() const override { return kW; }
    int H() const override { return kH; }
};

}  // namespace

TEST_P(Pillarbox, TheBeginScreenStandsInTheMiddleAndItsCardsClearTheStartArea) {
    const float scale = GetParam();
    const int areaX = world.GetDisplay().gameX, areaW = world.GetDisplay().width;
    render->SetRenderScale(scale);
    GameCore::Data::GameData::SetPlayerMoney(100000);
    Launch();
    Frame();
    ASSERT_EQ(readW, kW);
    auto count = [&](int x0, int y0, int x1, int y1, auto pred) {
        return Count(UIRect{float(x0), float(y0), float(x1 - x0), float(y1 - y0)}, pred);
    };
    auto card = [](const TestSupport::Rgba& p) { return TestSupport::Near(p, Color::Hex("#47C96B"), 30); };
    auto primary = [](const TestSupport::Rgba& p) { return TestSupport::Near(p, Color::Hex("#FFC629"), 40); };
    // The sides: the dusk sky from top to bottom, no card, no label.
    for (int x : {10, areaX - 10, areaX + areaW + 10, kW - 10}) {
        EXPECT_TRUE(TestSupport::Near(At(x, kH - 3), Color::Hex("#2B3A67"), 40)) << "the sky's top at x " << x;
        EXPECT_TRUE(TestSupport::Near(At(x, 3), Color::Hex("#F29E6D"), 40)) << "the sky's bottom at x " << x;
    }
    EXPECT_EQ(count(0, 0, areaX - 2, kH, card), 0);
    EXPECT_EQ(count(areaX + areaW + 2, 0, kW, kH, card), 0);
    EXPECT_EQ(count(0, 0, areaX - 2, kH, primary), 0);
    // The middle: the cards at the bottom, "TAP TO START" across the centre, and the cards stay
    // below the start area.
    const UIRect start = PixelRect("BeginPanel", "StartPanel");
    for (const char* name : {"EnergyUpgradeBtn", "IncomeUpgradeBtn", "SpeedUpgradeBtn"}) {
        const UIRect r = PixelRect("BeginPanel", name);
        EXPECT_LE(r.YMax(), start.y) << name << " covers the start area";
        EXPECT_GT(Count(r, card), int(r.width * r.height * 0.4f)) << name;
    }
    EXPECT_GT(count(areaX, kH / 2 - 30, areaX + areaW, kH / 2 + 30, primary), 300);
    Save(scale < 1.f ? "pillarbox-begin-half" : "pillarbox-begin");
}

INSTANTIATE_TEST_SUITE_P(Screens, Pillarbox, ::testing::Values(1.f, 0.5f));
