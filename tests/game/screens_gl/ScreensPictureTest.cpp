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

TEST_F(ScreensPicture, StoreShowsTheWorkerInEachSkinLocksTheSelectionAndThePrice) {
    GameData::SetPlayerMoney(1000);
    GameData::UnlockSkin(2);
    Launch();
    UI::Scripts::UIManager::Instance()->OpenViewAndCloseOther("StorePanel", true, {});
    world.RunSeconds(0.7f);
    Frame();
    Save("store");
    // The six cards of the first sub page, found through the page's own list.
    auto* store = Module<UI::Scripts::ViewPanel::ViewStorePanel>();
    ASSERT_NE(store, nullptr);
    const auto& items = store->CurrentPage()->Items();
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
