// The begin and gaming screens drawn by the GL renderer offscreen, over the real level scene, and
// checked the way a person looks at them: the money reads in the top bar, "TAP TO START" sits in
// the middle, the three upgrade cards are green at the bottom, play shows its own bar and hint.
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/store/StoreScrollPage.h"
#include "game/store/ViewStorePanel.h"
#include "tests/game/screens_gl/GamePicture.h"

#include <gtest/gtest.h>

using namespace Engine;
using GameCore::Data::GameData;

namespace {

constexpr int kW = 540, kH = 960;
constexpr float kPxPerUnit = kW / 1080.f;

class ScreensPicture : public PictureTest::GamePicture<::testing::Test> {
protected:
    int W() const override { return kW; }
    int H() const override { return kH; }
    // The module of type T on an open view, or none.
    template <class T>
    T* Module() const {
        for (auto& v : UI::Scripts::UIManager::Instance()->GetViewPool())
            if (auto* view = v.Get(); view && !view->GetObject()->IsDestroyRequested())
                if (auto* m = view->GetObject()->GetComponent<T>()) return m;
        return nullptr;
    }
    std::string TextOf(const std::string& rTable, const std::string& rPath) const {
        for (auto& v : UI::Scripts::UIManager::Instance()->GetViewPool())
            if (auto* view = v.Get(); view && view->VIEWTABLE == rTable && !view->GetObject()->IsDestroyRequested())
                if (SceneObject* o = view->GetObject()->Find(rPath)) return o->GetComponent<Text>()->GetText();
        return "<none>";
    }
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
        if (c.max) {
            EXPECT_GT(Count(PixelRect("BeginPanel", std::string(c.card) + "/Max"), IsPrimary), 100);
        }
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

TEST_F(ScreensPicture, StoreShowsTheWorkerInEachSkinLocksTheSelectionAndThePrice) {
    GameData::SetPlayerMoney(1000);
    GameData::UnlockSkin(2);
    Launch();
    UI::Scripts::UIManager::Instance()->OpenViewAndCloseOther("StorePanel", true, {});
    world.RunSeconds(0.7f);
    Frame();
    Save("store");
    // The six cards of the first sub page: the grid's first cards.
    auto* store = Module<UI::Scripts::ViewPanel::ViewStorePanel>();
    ASSERT_NE(store, nullptr);
    std::vector<StoreUiItem*> items;
    store->CurrentPage()->GetObject()->GetComponentsInChildren<StoreUiItem>(items, true);
    ASSERT_EQ(items.size(), 12u);
    const auto rectOf = [](SceneObject* o) {
        UIRect r = o->GetComponent<RectTransform>()->GetCanvasRect();
        return UIRect{r.x * kPxPerUnit, r.y * kPxPerUnit, r.width * kPxPerUnit, r.height * kPxPerUnit};
    };
    const auto face = [](const TestSupport::Rgba& p) { return TestSupport::Near(p, Color::Hex("#F1C27D"), 60); };
    const auto green = [](const TestSupport::Rgba& p) { return TestSupport::Near(p, Color::Hex("#43B05C"), 30); };
    const auto backdrop = [](const TestSupport::Rgba& p) { return TestSupport::Near(p, Color::Hex("#DCE6F3"), 12); };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        SceneObject* card = items[size_t(i)]->GetObject();
        const UIRect picture = rectOf(card->Find("Picture"));
        const bool locked = i != 0 && i != 2;
        // Every card shows a worker: plain on an unlocked card, dimmed under the lock's cover.
        if (locked) {
            EXPECT_LT(Count(picture, backdrop), int(picture.width * picture.height * 0.05f)) << "covered";
        } else {
            EXPECT_GT(Count(picture, backdrop), int(picture.width * picture.height * 0.3f));
            EXPECT_GT(Count(picture, face), 200);
        }
        // The green ring only around the selected card (skin 0).
        const UIRect top = rectOf(card->Find("Select/Top"));
        if (i == 0)
            EXPECT_GT(Count(top, green), int(top.width * top.height * 0.5f));
        else
            EXPECT_LT(Count(rectOf(card), green), 10);
    }
    // Two cards drawn differently: the skins are told apart at a glance.
    const UIRect a = rectOf(items[0]->GetObject()->Find("Picture"));
    const UIRect b = rectOf(items[2]->GetObject()->Find("Picture"));
    const auto shirt0 = [](const TestSupport::Rgba& p) { return TestSupport::Near(p, Color::Hex("#F7F9FC"), 25); };
    EXPECT_GT(Count(a, shirt0), 3 * std::max(1, Count(b, shirt0)));
    // The price reads in white on the green button, and the gift on the blue one.
    EXPECT_GT(Count(PixelRect("StorePanel", "Main/BG/RandomUnlockBtn/UnlockPriceText"), IsWhite), 40);
    EXPECT_GT(Count(PixelRect("StorePanel", "Main/BG/RandomUnlockBtn"), IsCard), 2000);
    EXPECT_GT(Count(PixelRect("StorePanel", "Main/BG/AddMoneyRVBtn/AddMoneyAmountText"), IsWhite), 40);
}

}  // namespace

// Mesa's drivers leak a little when they are unloaded, and by then the leak checker can no longer
// name them to suppress them, so leak checking is off in this GL program; every other check stays on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
