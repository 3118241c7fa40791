// The store screen as a player meets it: opened from the begin screen, the random unlock and what
// it charges, the free gift, close, and the faults a quick or unlucky player would hit.
#include "StoreRun.h"
#include "engine/core/Random.h"
#include "game/screens/ButtonFeedback.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

using namespace StoreTest;
using UI::Scripts::ButtonFeedback;

namespace {

// Both the path and a ButtonFeedback on it must exist in the open store: the result of Find is
// used with no null check.
ButtonFeedback* Feedback(StoreRun& rRun, const std::string& rPath) {
    return rRun.Find("StorePanel", rPath)->GetComponent<ButtonFeedback>();
}

// Counts the live BeginPanel views in the manager's pool. Entries whose object is gone give null,
// and a view already asked to be destroyed can still sit in the pool, so both are skipped;
// otherwise a screen on its way out would count as a second one.
int OpenBeginScreens() {
    int n = 0;
    for (auto& v : UI::Scripts::UIManager::Instance()->GetViewPool())
        if (auto* view = v.Get(); view && view->VIEWTABLE == "BeginPanel" && !view->GetObject()->IsDestroyRequested())
            ++n;
    return n;
}

// The gift's worth in popups as the store's template sets it.
int GiftPopupsInTheAssets() {
    // Read from the asset instead of being written here, so retuning the gift doesn't break these
    // tests. If no ViewStorePanel component is found the function returns 0, which would make
    // every gift check compare against zero.
    std::ifstream in(std::string(CO_GAME_ASSETS) + "/UIPrefabs/StorePanel.json");
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& c : doc["components"])
        if (c["type"] == "ViewStorePanel") return c["fields"]["giftPopups"].get<int>();
    return 0;
}

// What the gift pays at the stored Income level: that many popups of it.
int GiftNow() { return GiftPopupsInTheAssets() * GameData::IncomeAbilityLevel() * 10; }

// One error per line, for failure messages where the number of errors is itself what went wrong.
std::string AllErrors(const StoreRun& rRun) {
    std::string all;
    for (const std::string& e : rRun.log.Errors()) all += e + "\n";
    return all;
}

}  // namespace

TEST(StorePanel, AFreshStoreShowsSkinZeroUnlockedAndSelectedAndTheNumbersItActsOn) {
    StoreRun run;
    GameData::SetPlayerMoney(420);
    run.OpenStore();
    ASSERT_TRUE(run.IsOpen("StorePanel"));
    EXPECT_FALSE(run.IsOpen("BeginPanel"));
    StoreScrollPage* page = run.Page();
    ASSERT_NE(page, nullptr);
    // Twelve skins over two pages make six to a page. Other tests here lean on that split: skins 1
    // to 5 complete the first page beside skin 0, and a winner below 6 is on the page on show.
    ASSERT_EQ(run.Items().size(), 12u);
    EXPECT_EQ(run.SubPageCount(), 2);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // Skin 0 is the only one unlocked without a purchase, so loops that count bought skins
        // start at 1. The mask is the opposite of the unlock: shown on the eleven locked skins,
        // hidden on skin 0.
        EXPECT_EQ(run.Item(i)->IsUnlock(), i == 0);
        EXPECT_EQ(run.Item(i)->IsSelectShown(), i == 0);
        EXPECT_EQ(run.Item(i)->GetObject()->Find("Mask")->IsActiveSelf(), i != 0);
    }
    EXPECT_EQ(TextAt(run, "StorePanel", "Money/AmountText"), "420");
    EXPECT_EQ(TextAt(run, "StorePanel", "Main/BG/RandomUnlockBtn/UnlockPriceText"),
              std::to_string(ViewStorePanel::kUnlockPrice));
    EXPECT_EQ(TextAt(run, "StorePanel", "Main/BG/AddMoneyRVBtn/AddMoneyAmountText"), "+" + std::to_string(GiftNow()));
    EXPECT_FLOAT_EQ(run.Find("StorePanel", "Main")->GetComponent<Engine::RectTransform>()->anchoredPosition.y, 955.f);
    EXPECT_EQ(run.log.CountErrors(), 0u) << (run.log.Errors().empty() ? "" : run.log.Errors().front());
}

TEST(StorePanel, TheRandomUnlockChargesOnlyWhenItCanUnlockAndGreysOutSayingWhyOtherwise) {
    struct Case {
        const char* name;
        int money;
        bool unlockFirstPage;  // every skin of the page on show already unlocked
        bool acts;
        const char* reason;
    };
    // The first two cases sit on either side of the price, 150, which must itself be enough. The
    // third has plenty of money, so the full page alone can refuse it, even though skins 6 to 11
    // are still locked.
    const Case cases[] = {
        {"149 money", 149, false, false, ViewStorePanel::kNotEnoughMoney},
        {"150 money", 150, false, true, ""},
        {"page all unlocked, the next not", 1000, true, false, ViewStorePanel::kAllUnlockedHere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRun run;
        GameData::SetPlayerMoney(c.money);
        // Must come before OpenStore, so that the page is already complete when the button's first
        // state is checked. Skin 0 needs no call, being unlocked from the start.
        if (c.unlockFirstPage)
            for (int i = 1; i < 6; ++i) GameData::UnlockSkin(i);
        run.OpenStore();
        ButtonFeedback* button = Feedback(run, "Main/BG/RandomUnlockBtn");
        EXPECT_EQ(button->IsGreyed(), !c.acts);
        EXPECT_EQ(TextAt(run, "StorePanel", "Main/BG/RandomUnlockBtn/Reason"), c.reason);
        run.PressButton("Main/BG/RandomUnlockBtn");
        EXPECT_EQ(GameData::PlayerMoney(), c.acts ? c.money - 150 : c.money) << "at once, not after the run";
        // A paid press starts the random run, and the page refuses control until it ends; a
        // refused press leaves control where it was.
        EXPECT_EQ(run.Page()->CanControl(), !c.acts);
        // A greyed button still takes the press and answers with its own sound, so grey here
        // doesn't mean that input is ignored.
        EXPECT_EQ(button->LastClipName(), c.acts ? "Click" : "Denied");
        EXPECT_EQ(TextAt(run, "StorePanel", "Money/AmountText"), std::to_string(GameData::PlayerMoney()));
        // Long enough for the random run to finish, so the checks below see the settled state.
        run.world.RunSeconds(2.5f);
        int unlocked = 0;
        for (int i = 1; i < 12; ++i) unlocked += GameData::IsUnlock(i);
        // With 150 money this is 0 + 1 = 1; with the first page unlocked beforehand it is 5 + 0 =
        // 5, which also shows that the refused press didn't unlock a skin on the next page.
        EXPECT_EQ(unlocked, (c.unlockFirstPage ? 5 : 0) + (c.acts ? 1 : 0));
        EXPECT_TRUE(run.Page()->CanControl());
    }
}

TEST(StorePanel, TheUnlockItPaysForIsStoredWithTheChargeBeforeTheAnimation) {
    StoreRun run;
    GameData::SetPlayerMoney(500);
    run.OpenStore();
    run.PressButton("Main/BG/RandomUnlockBtn");
    ASSERT_FALSE(run.Page()->CanControl());
    // Quitting now (the next run reads the file again) loses neither the money nor the skin.
    run.prefs.Restart();
    // Only one skin beyond skin 0 can be unlocked at this point, so the last match is the winner.
    // If none was stored, -1 remains and the assertion below stops the test before the value is
    // used as an index.
    int winner = -1;
    for (int i = 1; i < 12; ++i)
        if (GameData::IsUnlock(i)) winner = i;
    ASSERT_GT(winner, 0);
    ASSERT_LT(winner, 6) << "a skin of the page on show";
    EXPECT_EQ(GameData::CurSelectSkinIndex(), winner);
    EXPECT_EQ(GameData::PlayerMoney(), 350);
    // The animation ends on the same skin.
    run.world.RunSeconds(2.5f);
    // The winner was settled at the press, so the animation must end on the stored skin and not
    // draw another.
    EXPECT_EQ(run.Selected(), run.Item(winner));
    EXPECT_TRUE(run.Item(winner)->IsUnlock());
    EXPECT_FALSE(run.Item(winner)->GetObject()->Find("Mask")->IsActiveSelf());
    EXPECT_EQ(GameData::CurSelectSkinIndex(), winner);
}

TEST(StorePanel, CloseIsHarmlessAtEveryMomentAndOpensTheBeginScreenOnce) {
    struct Case {
        const char* name;
        float openFor;   // seconds after the Store press before the first close
        bool duringRun;  // the first close comes during a random run
        int presses;     // closes in a row, a frame apart
    };
    // A close during the slide-in must still work, a repeated one must not open a second begin
    // screen, and one during a run must be refused without blocking the close that follows.
    const Case cases[] = {
        {"during the slide-in", 0.2f, false, 1},
        {"twice", 0.6f, false, 2},
        {"during a run, then after", 0.6f, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRun run;
        GameData::SetPlayerMoney(300);
        run.Launch();
        run.Tap(run.CentreOf("BeginPanel", "ShopBtn"));
        run.world.RunSeconds(c.openFor);
        auto* store = run.Store();
        if (c.duringRun) {
            run.PressButton("Main/BG/RandomUnlockBtn");
            store->OnClickCloseBtn();
            EXPECT_EQ(Feedback(run, "Main/CloseBtn")->LastClipName(), "Denied");
            run.world.RunSeconds(0.6f);
            EXPECT_TRUE(run.IsOpen("StorePanel")) << "close does nothing during a run";
            EXPECT_FALSE(store->IsClosing());
            // With the 0.6 seconds above this outlasts the run, so the closes below are no longer
            // refused.
            run.world.RunSeconds(2.f);
        }
        for (int k = 0; k < c.presses; ++k) {
            store->OnClickCloseBtn();
            run.world.RunFrames(1);
        }
        EXPECT_TRUE(store->IsClosing());
        // Everything pressed while it slides out does nothing.
        const int money = GameData::PlayerMoney();
        // The handlers are called directly. The balance still covers an unlock (300, or 150 after
        // the run) and the gift hasn't been taken, so only the closing state can be what keeps the
        // money unchanged.
        store->OnClickRandomUnlockBtn();
        store->OnClickAddMoneyRVBtn();
        EXPECT_EQ(GameData::PlayerMoney(), money);
        // Brackets the slide-out: the store is still there after 0.3 seconds and gone after 0.7,
        // and the begin screen appears only once it has left.
        run.world.RunSeconds(0.3f);
        EXPECT_TRUE(run.IsOpen("StorePanel"));
        EXPECT_FALSE(run.IsOpen("BeginPanel"));
        run.world.RunSeconds(0.4f);
        EXPECT_FALSE(run.IsOpen("StorePanel"));
        EXPECT_TRUE(run.IsOpen("BeginPanel"));
        EXPECT_EQ(OpenBeginScreens(), 1);
        EXPECT_EQ(run.log.CountErrors(), 0u) << (run.log.Errors().empty() ? "" : run.log.Errors().front());
    }
}

TEST(StorePanel, TheFreeGiftCreditsOncePerFloorReachedAndSaysWhenItComesBack) {
    StoreRun run;
    GameData::SetPlayerMoney(10);
    GameData::SetCurGameLevel(3);
    GameData::SetCurFloorIndex(12);
    run.OpenStore();
    ButtonFeedback* gift = Feedback(run, "Main/BG/AddMoneyRVBtn");
    EXPECT_FALSE(gift->IsGreyed());
    auto* canvas = run.world.FindObject("Canvas")->GetTransform();
    // Taken before the gift is pressed, as the baseline that shows the coin flight leaves no
    // objects behind on the canvas.
    const int canvasChildren = canvas->GetChildCount();
    run.PressButton("Main/BG/AddMoneyRVBtn");
    // The balance is credited at the press, while the text on screen waits for the coins. A quit
    // during the flight therefore can't cost the player the gift.
    EXPECT_EQ(GameData::PlayerMoney(), 10 + GiftNow());
    EXPECT_EQ(TextAt(run, "StorePanel", "Money/AmountText"), "10") << "the counter moves when the coins land";
    EXPECT_TRUE(gift->IsGreyed());
    EXPECT_EQ(TextAt(run, "StorePanel", "Main/BG/AddMoneyRVBtn/Reason"), "back on the next floor");
    run.world.RunSeconds(1.5f);
    EXPECT_EQ(TextAt(run, "StorePanel", "Money/AmountText"), std::to_string(10 + GiftNow()));
    EXPECT_EQ(canvas->GetChildCount(), canvasChildren) << "the finished coin flight is gone";
    // Again on the same floor: denied, nothing more.
    run.PressButton("Main/BG/AddMoneyRVBtn");
    run.world.RunSeconds(1.5f);
    EXPECT_EQ(GameData::PlayerMoney(), 10 + GiftNow());
    EXPECT_EQ(gift->LastClipName(), "Denied");
    // The next floor reached brings it back, here the first floor of the next tower.
    GameData::SetCurGameLevel(4);
    // The floor index drops from 12 to 0 while the level rises from 3 to 4, so comparing floor
    // indexes alone would wrongly keep the gift locked.
    GameData::SetCurFloorIndex(0);
    run.Store()->OnClickCloseBtn();
    run.world.RunSeconds(0.6f);
    run.Tap(run.CentreOf("BeginPanel", "ShopBtn"));
    run.world.RunSeconds(0.6f);
    EXPECT_FALSE(Feedback(run, "Main/BG/AddMoneyRVBtn")->IsGreyed());
    run.PressButton("Main/BG/AddMoneyRVBtn");
    // GiftNow is the same for both presses because the Income level hasn't changed in between.
    EXPECT_EQ(GameData::PlayerMoney(), 10 + 2 * GiftNow());
}

TEST(StorePanel, ACoinFlightWhoseStoreHasGoneLandsWithoutTouchingIt) {
    StoreRun run;
    run.OpenStore();
    run.PressButton("Main/BG/AddMoneyRVBtn");
    // Closes while the coins are still flying. The store is gone 0.6 seconds later, so the landing
    // must cope without the counter it would have updated.
    run.Store()->OnClickCloseBtn();
    run.world.RunSeconds(0.6f);
    ASSERT_FALSE(run.IsOpen("StorePanel"));
    run.world.RunSeconds(1.2f);  // the coins land after the store's copy is destroyed
    EXPECT_EQ(GameData::PlayerMoney(), GiftNow());
    EXPECT_EQ(run.log.CountErrors(), 0u);
}

TEST(StorePanel, BrokenSkinListsGiveOneErrorLineAndAStoreThatStillCloses) {
    struct Case {
        const char* name;
        std::optional<std::string> list;
        std::vector<std::string> missing;
        size_t items;
        const char* error;  // a part of the one error line
    };
    // Each fault must cost only what it touches: an unreadable or empty list gives no items, a
    // repeated index drops just the duplicate (four entries, three items), and a missing point
    // template leaves all eight skins.
    const Case cases[] = {
        {"empty list", std::string(R"({"$type": "SkinData", "mSkinDatas": []})"), {}, 0, "has no skins"},
        {"no list", std::nullopt, {}, 0, "Data/SkinData"},
        {"cut short",
         std::string(R"({"$type": "SkinData", "mSkinDatas": [{"index": 0}, {"ind)"),
         {},
         0,
         "Data/SkinData.json: broken JSON"},
        {"repeated index",
         std::string(
             R"({"$type": "SkinData", "mSkinDatas": [{"index": 0}, {"index": 1}, {"index": 1}, {"index": 2}]})"),
         {},
         3,
         "repeats skin 1"},
        {"no point template", SkinList(8), {"UIPrefabs/ShopPoint.json"}, 8, "ShopPoint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRun run(c.list, c.missing);
        GameData::SetPlayerMoney(1000);
        run.OpenStore();
        ASSERT_TRUE(run.IsOpen("StorePanel"));
        ASSERT_NE(run.Page(), nullptr);
        EXPECT_EQ(run.Items().size(), c.items);
        // Exactly one line after opening, and still one at the end: pressing, dragging and closing
        // a store with a broken list must not add errors, even when it has no items to act on.
        ASSERT_EQ(run.log.CountErrors(), 1u) << AllErrors(run);
        EXPECT_NE(run.log.Errors().front().find(c.error), std::string::npos) << run.log.Errors().front();
        run.PressButton("Main/BG/RandomUnlockBtn");
        run.world.RunSeconds(2.5f);
        run.Drag(-300.f);
        run.Store()->OnClickCloseBtn();
        run.world.RunSeconds(0.6f);
        EXPECT_TRUE(run.IsOpen("BeginPanel"));
        EXPECT_EQ(run.log.CountErrors(), 1u) << AllErrors(run);
    }
}

TEST(StorePanel, TheGiftOnABalanceNearTheLimitStopsAtTheLargestValue) {
    StoreRun run;
    // Only 10 below the largest int, so a plain addition of a larger gift would overflow. The
    // balance has to stop at the limit instead.
    GameData::SetPlayerMoney(std::numeric_limits<int>::max() - 10);
    run.OpenStore();
    run.PressButton("Main/BG/AddMoneyRVBtn");
    EXPECT_EQ(GameData::PlayerMoney(), std::numeric_limits<int>::max());
    // The gift counts as taken for this floor even though the limit cut it short.
    EXPECT_EQ(GameData::StoreGiftFloor(), 1);
}

// The gift grows with the Income level: it is worth the same stretch of work at every level.
TEST(StorePanel, TheGiftIsWorthTheSamePopupsOfIncomeAtEveryLevel) {
    // Guards the loop below: a worth of 0 would satisfy the comparisons at both levels without
    // proving anything.
    ASSERT_GT(GiftPopupsInTheAssets(), 0);
    for (int income : {1, 9}) {
        StoreRun run;
        GameData::SetIncomeAbilityLevel(income);
        run.OpenStore();
        // Worked out from the level directly, not through GiftNow: level 1 pays 10 for each popup
        // and level 9 pays 90. The run starts with no money, so the balance after the press is the
        // gift alone.
        const int gift = GiftPopupsInTheAssets() * income * 10;
        EXPECT_EQ(TextAt(run, "StorePanel", "Main/BG/AddMoneyRVBtn/AddMoneyAmountText"), "+" + std::to_string(gift))
            << income;
        run.PressButton("Main/BG/AddMoneyRVBtn");
        EXPECT_EQ(GameData::PlayerMoney(), gift) << income;
    }
}
