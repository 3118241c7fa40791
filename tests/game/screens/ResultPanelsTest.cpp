// The result screens and the coin flight on the real templates: the multiplier by bar value, the
// tap that stops the bar, the prize branch, and the only ways the stored level moves on.
#include "ScreenRun.h"
#include "game/core/ExcelDataManager.h"
#include "game/core/FloorManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/screens/MoneyEffectFactory.h"
#include "game/screens/PrizeReward.h"
#include "game/screens/UIPanel.h"
#include "game/screens/ViewGameCompletePanel.h"
#include "game/screens/ViewGameFailPanel.h"
#include "game/store/SkinData.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

#include <limits>

using namespace ScreenTest;
using GameCore::Data::GameData;
using UI::Scripts::UIManager;
using UI::Scripts::UIItem::StorePanel::MoneyEffectFactory;
using UI::Scripts::ViewPanel::ViewGameCompletePanel;

namespace {

void OpenResult(ScreenRun& rRun, const std::string& rTable) {
    rRun.Launch();
    GameCore::Manager::GameManager::Instance()->GameStart();
    rRun.world.RunFrames(2);
    UIManager::Instance()->OpenViewAndCloseOther(rTable, true, {});
    rRun.world.RunFrames(1);
}

Engine::Slider* Bar(ScreenRun& rRun) {
    return rRun.Find("GameCompletePanel", "MultipleBar")->GetComponent<Engine::Slider>();
}

}  // namespace

TEST(CompletePanel, MultiplierByBarValue) {
    struct Case {
        float value;
        int multiple;
    };
    for (Case c : {Case{0.f, 2}, Case{0.1f, 2}, Case{0.2649f, 2}, Case{0.265f, 3}, Case{0.43f, 8}, Case{0.5f, 8},
                   Case{0.595f, 5}, Case{0.7999f, 5}, Case{0.8f, 3}, Case{1.f, 3}})
        EXPECT_EQ(ViewGameCompletePanel::MultipleFor(c.value), c.multiple) << c.value;
}

TEST(CompletePanel, BarSwingsAtItsSpeedAndTheFirstTapStopsIt) {
    ScreenRun run;
    OpenResult(run, "GameCompletePanel");
    auto* panel = run.Module<ViewGameCompletePanel>("GameCompletePanel");
    ASSERT_NE(panel, nullptr);
    // A tap before the bar starts changes nothing.
    run.Tap({540, 1500});
    EXPECT_FALSE(panel->IsMultipleStart());
    run.world.RunSeconds(0.75f);
    ASSERT_TRUE(panel->IsMultipleStart());
    // One sweep a second: about half way after 0.5 s, at the end after 1 s, back after 2 s.
    const float start = Bar(run)->GetValue();
    run.world.RunSeconds(0.5f);
    EXPECT_NEAR(Bar(run)->GetValue(), start + 0.5f, 0.05f);
    run.world.RunSeconds(0.5f);
    EXPECT_NEAR(Bar(run)->GetValue(), 1.f, 0.05f);
    run.world.RunSeconds(0.5f);
    EXPECT_NEAR(Bar(run)->GetValue(), 0.5f, 0.05f);
    run.Tap({540, 1500});
    EXPECT_FALSE(panel->IsMultipleStart());
    const float stopped = Bar(run)->GetValue();
    run.world.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Bar(run)->GetValue(), stopped);
    EXPECT_EQ(TextAt(run, "GameCompletePanel", "MultipleRVBtn/Text"),
              "+" + std::to_string(ViewGameCompletePanel::MultipleFor(stopped) * panel->ClaimPerMultiple()));
}

TEST(CompletePanel, PrizeBranchAtAFullProgress) {
    struct Case {
        int prize;
        bool offered;
        const char* percent;
        int storedAfter;
    };
    // The progress stays full while the prize is only offered: it is used up when granted.
    for (Case c : {Case{100, true, "100%", 100}, Case{99, false, "99%", 99}}) {
        ScreenRun run;
        GameData::SetPrizeProgressValue(c.prize);
        OpenResult(run, "GameCompletePanel");
        auto* panel = run.Module<ViewGameCompletePanel>("GameCompletePanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(TextAt(run, "GameCompletePanel", "Prize/PercentText"), c.percent);
        EXPECT_FLOAT_EQ(run.Find("GameCompletePanel", "Prize/LightBox")->GetComponent<Engine::Image>()->GetFillAmount(),
                        c.prize / 100.f);
        run.world.RunSeconds(1.f);
        EXPECT_EQ(run.Find("GameCompletePanel", "OpenPrizeBtn")->IsActiveSelf(), c.offered);
        EXPECT_EQ(panel->IsMultipleStart(), !c.offered);
        EXPECT_EQ(GameData::PrizeProgressValue(), c.storedAfter);
        if (!c.offered) continue;
        // Opening the prize and collecting it hands over to the multiplier.
        run.world.RunSeconds(2.f);
        run.Tap(run.CentreOf("GameCompletePanel", "OpenPrizeBtn"));
        ASSERT_TRUE(run.IsOpen("PrizePanel"));
        EXPECT_TRUE(run.IsOpen("GameCompletePanel"));
        EXPECT_EQ(GameData::PrizeProgressValue(), 0);
        run.Tap(run.CentreOf("PrizePanel", "CollectBtn"));
        run.world.RunFrames(2);
        EXPECT_FALSE(run.IsOpen("PrizePanel"));
        EXPECT_FALSE(run.Find("GameCompletePanel", "OpenPrizeBtn")->IsActiveSelf());
        run.world.RunSeconds(0.5f);
        EXPECT_TRUE(panel->IsMultipleStart());
    }
}

TEST(CompletePanel, GiveUpPrizeGoesToTheMultiplier) {
    ScreenRun run;
    GameData::SetPrizeProgressValue(150);
    OpenResult(run, "GameCompletePanel");
    auto* panel = run.Module<ViewGameCompletePanel>("GameCompletePanel");
    run.world.RunSeconds(3.f);
    run.Tap(run.CentreOf("GameCompletePanel", "GiveUpPrizeBtn"));
    run.world.RunSeconds(0.5f);
    EXPECT_FALSE(run.Find("GameCompletePanel", "GiveUpPrizeBtn")->IsActiveSelf());
    EXPECT_TRUE(panel->IsMultipleStart());
    EXPECT_FALSE(run.IsOpen("PrizePanel"));
    EXPECT_EQ(GameData::PrizeProgressValue(), 0) << "a prize given up is gone";
}

// Every way out of a result screen, and what it does to the stored level and money. The complete
// screen's tower was counted at its top (GameData::CompleteTower): its ways out only reload.
TEST(ResultPanels, LevelMovesOnOnlyThroughSkip) {
    struct Case {
        const char* name;
        const char* table;
        int levelRise;
        bool credits;
    };
    const Case cases[] = {
        {"next", "GameCompletePanel", 0, false},
        {"claim", "GameCompletePanel", 0, true},
        {"retry", "GameFailPanel", 0, false},
        {"skip", "GameFailPanel", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRun run;
        GameData::SetCurGameLevel(4);
        GameData::SetPlayerMoney(1000);
        OpenResult(run, c.table);
        run.world.RunSeconds(3.f);
        const std::string name = c.name;
        int claimed = 0;
        if (name == "next") run.Tap(run.CentreOf(c.table, "NextBtn"));
        if (name == "retry") run.Tap(run.CentreOf(c.table, "RetryBtn"));
        if (name == "skip") run.Module<UI::Scripts::ViewPanel::ViewGameFailPanel>(c.table)->OnClickSkipBtn();
        if (name == "claim") {
            run.Tap(run.CentreOf(c.table, "MultipleRVBtn"));  // the tap stops the bar ...
            const std::string label = TextAt(run, c.table, "MultipleRVBtn/Text");
            claimed = std::stoi(label.substr(1));
            run.Tap(run.CentreOf(c.table, "MultipleRVBtn"));  // ... a second press is ignored
            // Nothing moves until the coins are home.
            run.world.RunSeconds(1.f);
            EXPECT_EQ(GameData::CurGameLevel(), 4);
            EXPECT_EQ(GameData::PlayerMoney(), 1000);
            run.world.RunSeconds(0.5f);
        }
        run.world.RunFrames(3);
        EXPECT_EQ(GameData::CurGameLevel(), 4 + c.levelRise);
        EXPECT_EQ(GameData::PlayerMoney(), 1000 + (c.credits ? claimed : 0));
        if (c.credits) {
            EXPECT_GE(claimed, 40);
        }
        EXPECT_TRUE(run.IsOpen("BeginPanel"));
        EXPECT_EQ(TextAt(run, "BeginPanel", "Level/Text"), "Level " + std::to_string(5 + c.levelRise));
        run.world.RunSeconds(2.f);
        EXPECT_EQ(GameData::CurGameLevel(), 4 + c.levelRise);  // once
    }
}

// A second way off a result screen while the first one runs does nothing: the level moves on once
// and a game started after the reload is not thrown back to the begin screen.
TEST(ResultPanels, ASecondWayOutWhileOneRunsDoesNothing) {
    using UI::Scripts::ViewPanel::ViewGameFailPanel;
    struct Case {
        const char* name;
        const char* table;
        int levelRise;
    };
    const Case cases[] = {
        {"claim, then next while the coins fly", "GameCompletePanel", 0},
        {"next and claim in one frame", "GameCompletePanel", 0},
        {"skip twice", "GameFailPanel", 1},
        {"retry, then skip", "GameFailPanel", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRun run;
        GameData::SetCurGameLevel(4);
        OpenResult(run, c.table);
        run.world.RunSeconds(3.f);
        const std::string name = c.name;
        auto* complete = run.Module<ViewGameCompletePanel>(c.table);
        auto* fail = run.Module<ViewGameFailPanel>(c.table);
        if (name == "claim, then next while the coins fly") {
            run.Tap(run.CentreOf(c.table, "MultipleRVBtn"));
            run.world.RunSeconds(0.3f);
            run.Tap(run.CentreOf(c.table, "NextBtn"));
        } else if (name == "next and claim in one frame") {
            complete->OnClickNextBtn();
            complete->OnClickMultipleRVBtn();
        } else if (name == "skip twice") {
            fail->OnClickSkipBtn();
            fail->OnClickSkipBtn();
        } else {
            fail->OnClickRetryBtn();
            fail->OnClickSkipBtn();
        }
        run.world.RunSeconds(1.5f);  // the claim's coins are home
        ASSERT_TRUE(run.IsOpen("BeginPanel"));
        GameCore::Manager::GameManager::Instance()->GameStart();  // the player starts at once
        run.world.RunSeconds(3.f);
        EXPECT_EQ(GameData::CurGameLevel(), 4 + c.levelRise);
        EXPECT_EQ(GameCore::Manager::GameManager::Instance()->CurStatus(), GameCore::Manager::EGameStatus::Gaming);
        EXPECT_TRUE(run.IsOpen("GamingPanel"));
    }
}

// A claim pressed while the bar still swings (the press began before it started) stops the bar:
// the label stands on the amount that is credited.
TEST(CompletePanel, TheClaimFreezesTheLabelOnWhatItCredits) {
    ScreenRun run;
    GameData::SetPlayerMoney(1000);
    OpenResult(run, "GameCompletePanel");
    auto* panel = run.Module<ViewGameCompletePanel>("GameCompletePanel");
    ASSERT_NE(panel, nullptr);
    run.world.RunSeconds(1.f);
    ASSERT_TRUE(panel->IsMultipleStart());
    panel->OnClickMultipleRVBtn();
    const std::string label = TextAt(run, "GameCompletePanel", "MultipleRVBtn/Text");
    for (int i = 0; i < 4; ++i) {
        run.world.RunSeconds(0.2f);
        EXPECT_EQ(TextAt(run, "GameCompletePanel", "MultipleRVBtn/Text"), label) << "after " << (i + 1) * 0.2f << " s";
    }
    EXPECT_FALSE(panel->IsMultipleStart());
    run.world.RunSeconds(1.f);
    EXPECT_EQ(GameData::PlayerMoney(), 1000 + std::stoi(label.substr(1)));
}

namespace {

// Play starts on the top floor and its last board is laid. Hundreds of boards are climbed as the
// level's own tests climb them; here the desk starts one board under the ceiling and the last
// board is laid as play lays it.
void LayTheTopFloorsLastBoard(ScreenRun& rRun) {
    GameCore::Manager::GameManager::Instance()->GameStart();
    rRun.world.RunFrames(1);
    auto* level = GameCore::Manager::LevelManager::Instance();
    GameCore::Game::Floor* top = level->GetFloorManager()->CurFloor();
    Engine::Transform* desk = top->desk->GetTransform();
    Engine::Vec3 at = desk->GetPosition();
    at.y = top->ceiling->GetPosition().y - 0.05f;
    desk->SetPosition(at);
    level->MoneyBoardLevelUp();
}

}  // namespace

// The top of the tower on the game's own assets: the last floor's last board, the complete screen,
// its next, and the begin screen of the next tower.
TEST(ResultPanels, ClimbingTheTopFloorEndsOnTheCompleteScreenAndNextStartsTheNextTower) {
    ScreenRun run;
    GameData::SetCurFloorIndex(12);
    run.Launch();
    EXPECT_EQ(TextAt(run, "BeginPanel", "Level/Text"), "Level 1");
    auto* gm = GameCore::Manager::GameManager::Instance();
    LayTheTopFloorsLastBoard(run);
    run.world.RunSeconds(0.3f);
    ASSERT_EQ(gm->CurStatus(), GameCore::Manager::EGameStatus::Complete);
    run.world.RunSeconds(2.f);
    ASSERT_TRUE(run.IsOpen("GameCompletePanel"));
    // The banner names the tower climbed; under it, the title the climb made of the worker.
    EXPECT_EQ(TextAt(run, "GameCompletePanel", "BlueTop/Text"), "TOWER 1 CLIMBED");
    EXPECT_EQ(TextAt(run, "GameCompletePanel", "Win/Text"),
              GameCore::Data::ExcelDataManager::GetProfessionLevelName(GameData::kTopFloorIndex));
    run.world.RunSeconds(3.f);
    run.Tap(run.CentreOf("GameCompletePanel", "NextBtn"));
    run.world.RunFrames(3);
    EXPECT_TRUE(run.IsOpen("BeginPanel"));
    EXPECT_EQ(TextAt(run, "BeginPanel", "Level/Text"), "Level 2");
    EXPECT_EQ(GameData::CurFloorIndex(), 0);
    EXPECT_EQ(gm->CurStatus(), GameCore::Manager::EGameStatus::None);
}

// A quit on the complete screen, before any way out is pressed, loses neither the climbed tower
// nor the prize it brought: both are stored at the tower's top, the prize is used up only when it
// is granted, and the way out does not count the tower a second time.
TEST(ResultPanels, AQuitOnTheCompleteScreenKeepsTheTowerAndThePrize) {
    ScreenRun run;
    GameData::SetCurFloorIndex(12);
    GameData::SetPrizeProgressValue(100 - GameData::kPrizeStepPerTower);
    run.Launch();
    LayTheTopFloorsLastBoard(run);
    run.world.RunSeconds(5.f);
    ASSERT_TRUE(run.IsOpen("GameCompletePanel"));
    ASSERT_TRUE(run.Find("GameCompletePanel", "OpenPrizeBtn")->IsActiveSelf());
    // What a quit here leaves in the file.
    run.prefs.Restart();
    EXPECT_EQ(GameData::CurGameLevel(), 1) << "the tower is counted at its top";
    EXPECT_EQ(GameData::CurFloorIndex(), 0);
    EXPECT_EQ(GameData::PrizeProgressValue(), 100) << "the prize waits until it is granted";

    run.Tap(run.CentreOf("GameCompletePanel", "OpenPrizeBtn"));
    ASSERT_TRUE(run.IsOpen("PrizePanel"));
    EXPECT_EQ(GameData::PrizeProgressValue(), 0);
    run.Tap(run.CentreOf("PrizePanel", "CollectBtn"));
    run.world.RunSeconds(3.f);
    run.Tap(run.CentreOf("GameCompletePanel", "NextBtn"));
    run.world.RunFrames(3);
    ASSERT_TRUE(run.IsOpen("BeginPanel"));
    EXPECT_EQ(GameData::CurGameLevel(), 1) << "the way out does not count the tower again";
    EXPECT_EQ(TextAt(run, "BeginPanel", "Level/Text"), "Level 2");
}

// The claim is worth what the tower's top floor earned: the multiplier times a tenth of the money
// the worker's work made there, counted over a quit and return mid-floor, not a fixed 20 a step.
TEST(ResultPanels, TheClaimIsTheMultiplierTimesATenthOfWhatTheTopFloorEarned) {
    ScreenRun run;
    GameData::SetCurGameLevel(1);  // the second tower
    GameData::SetCurFloorIndex(12);
    GameData::SetIncomeAbilityLevel(20);
    run.Launch();
    auto* gm = GameCore::Manager::GameManager::Instance();
    gm->GameStart();
    run.world.RunFrames(1);
    // Work the top floor a while; the money earned by the last board laid is what is stored.
    auto* worker = GameCore::Game::PlayerController::Instance()->Character();
    auto* level = GameCore::Manager::LevelManager::Instance();
    const int start = GameData::PlayerMoney();
    int earnedByLastBoard = 0;
    while (level->ColumnBoards() < 4 || earnedByLastBoard < 2000) {
        worker->fatigueValue = 0;
        const int boards = level->ColumnBoards(), before = GameData::PlayerMoney();
        worker->Work();  // a board, when one comes, is laid before this frame's popups
        if (level->ColumnBoards() > boards) earnedByLastBoard = before - start;
        run.world.RunFrames(1);
    }
    worker->Rest();
    // A quit mid-floor, and the game started again: the count goes on from the last board.
    run.prefs.Restart();
    ASSERT_TRUE(run.world.LoadSceneNow("Launch"));
    run.world.RunFrames(3);
    EXPECT_EQ(GameData::FloorEarnings(), earnedByLastBoard);
    // The rest of the column is the level's tests' to climb; here the floor is finished the way
    // its last rise finishes it.
    gm->GameStart();
    run.world.RunFrames(1);
    ASSERT_TRUE(GameCore::Manager::LevelManager::Instance()->FinishFloor());
    run.world.RunSeconds(2.5f);
    ASSERT_TRUE(run.IsOpen("GameCompletePanel"));
    EXPECT_EQ(TextAt(run, "GameCompletePanel", "BlueTop/Text"), "TOWER 2 CLIMBED");
    EXPECT_EQ(GameData::TopFloorEarnings(), earnedByLastBoard);
    EXPECT_EQ(GameData::FloorEarnings(), 0) << "the next tower's first floor counts from nothing";
    run.world.RunSeconds(1.f);
    auto* panel = run.Module<ViewGameCompletePanel>("GameCompletePanel");
    ASSERT_TRUE(panel && panel->IsMultipleStart());
    const int money = GameData::PlayerMoney();
    run.Tap(run.CentreOf("GameCompletePanel", "MultipleRVBtn"));
    const int claim = panel->GetMoneyAmount() * (earnedByLastBoard / 10);
    EXPECT_EQ(TextAt(run, "GameCompletePanel", "MultipleRVBtn/Text"), "+" + std::to_string(claim));
    run.world.RunSeconds(2.f);
    EXPECT_EQ(GameData::PlayerMoney(), money + claim);
}

TEST(CompletePanel, AClaimOnABalanceNearTheLimitStopsAtTheLargestValue) {
    ScreenRun run;
    GameData::SetPlayerMoney(std::numeric_limits<int>::max() - 30);
    OpenResult(run, "GameCompletePanel");
    run.world.RunSeconds(1.f);
    run.Tap(run.CentreOf("GameCompletePanel", "MultipleRVBtn"));
    run.world.RunSeconds(2.f);
    EXPECT_EQ(GameData::PlayerMoney(), std::numeric_limits<int>::max());
}

TEST(CoinFlight, CoinCountAndWhenTheCallbackRuns) {
    struct Case {
        int count;
        float before, after;  // seconds: not yet run / has run
    };
    // 0.3 s scatter, a coin every 0.03 s, 0.4 s for the last one.
    for (Case c : {Case{20, 1.2f, 1.35f}, Case{1, 0.65f, 0.8f}}) {
        ScreenRun run;
        run.Launch();
        Engine::Transform* root = run.world.FindObject("Canvas")->GetTransform();
        auto* effect = MoneyEffectFactory::GetCoinRewardEffect(root);
        ASSERT_NE(effect, nullptr);
        Engine::Ref<Engine::SceneObject> flight(effect->GetObject());
        int calls = 0;
        std::vector<Engine::Vec2> landed;
        effect->Init(Engine::Vec2(540, 300), Engine::Vec2(900, 1800), c.count, 200.f, [&calls, &landed, effect] {
            ++calls;
            // Every coin has arrived when the callback runs.
            for (Engine::Transform* coin : effect->GetTransform()->Children()) {
                Engine::UIRect r = coin->GetObject()->GetComponent<Engine::RectTransform>()->GetCanvasRect();
                landed.push_back({r.x + r.width / 2, r.y + r.height / 2});
            }
        });
        EXPECT_EQ(effect->GetTransform()->GetChildCount(), c.count);
        run.world.RunSeconds(c.before);
        EXPECT_EQ(calls, 0) << c.count;
        run.world.RunSeconds(c.after - c.before);
        EXPECT_EQ(calls, 1) << c.count;
        ASSERT_EQ(landed.size(), size_t(c.count));
        for (Engine::Vec2 p : landed) {
            EXPECT_NEAR(p.x, 900.f, 1.f);
            EXPECT_NEAR(p.y, 1800.f, 1.f);
        }
        // The flight is over and gone, so flights never pile up under the UI root.
        EXPECT_FALSE(flight);
    }
}

TEST(CoinFlight, TemplateIsLoadedOnce) {
    ScreenRun run;
    run.Launch();
    Engine::Transform* root = run.world.FindObject("Canvas")->GetTransform();
    const int before = MoneyEffectFactory::LoadCount();
    for (int i = 0; i < 5; ++i) ASSERT_NE(MoneyEffectFactory::GetCoinRewardEffect(root), nullptr);
    EXPECT_LE(MoneyEffectFactory::LoadCount() - before, 1);
    EXPECT_GE(MoneyEffectFactory::LoadCount(), 1);
}

// The prize means something: a random skin that is still locked, then, once every skin is
// unlocked, a money chest; the prize screen says which. The complete screen shows the prize box.
TEST(CompletePanel, ThePrizeUnlocksALockedSkinOrPaysAChestWhenAllAreUnlocked) {
    auto skins = [] {
        Engine::Resources::SetRoot(CO_GAME_ASSETS);
        auto data = SkinData::Load();
        return data ? data->UsableSkins() : std::vector<SkinAssetData>{};
    }();
    ASSERT_GT(skins.size(), 2u);
    for (bool allUnlocked : {false, true}) {
        SCOPED_TRACE(allUnlocked ? "every skin unlocked" : "locked skins left");
        ScreenRun run;
        GameData::SetPrizeProgressValue(100);
        GameData::SetPlayerMoney(0);
        for (const SkinAssetData& s : skins)
            if (allUnlocked || s.index == skins[1].index) GameData::UnlockSkin(s.index);
        OpenResult(run, "GameCompletePanel");
        run.world.RunSeconds(1.f);
        EXPECT_FLOAT_EQ(run.Find("GameCompletePanel", "Prize")->GetTransform()->GetLocalScale().x, 1.f)
            << "the prize box shows";
        run.world.RunSeconds(2.f);
        run.Tap(run.CentreOf("GameCompletePanel", "OpenPrizeBtn"));
        ASSERT_TRUE(run.IsOpen("PrizePanel"));
        size_t unlocked = 0;
        std::string wonName;
        for (const SkinAssetData& s : skins)
            if (GameData::IsUnlock(s.index)) ++unlocked;
        if (allUnlocked) {
            EXPECT_EQ(GameData::PlayerMoney(), UI::Scripts::ViewPanel::PrizeReward::kChestMoney);
            EXPECT_EQ(TextAt(run, "PrizePanel", "Box/Reward"), "+1000 coins");
        } else {
            // Skin 0 is always unlocked, skin 1 was: the prize is a third one.
            const size_t before = skins[0].index == 0 ? 2 : 1;
            EXPECT_EQ(unlocked, before + 1);
            EXPECT_EQ(GameData::PlayerMoney(), 0);
            EXPECT_EQ(TextAt(run, "PrizePanel", "Box/Reward").rfind("New look: ", 0), 0u);
        }
        // A second press grants nothing more.
        const int money = GameData::PlayerMoney();
        run.Module<ViewGameCompletePanel>("GameCompletePanel")->OnClickOpenPrizeBtn();
        size_t after = 0;
        for (const SkinAssetData& s : skins)
            if (GameData::IsUnlock(s.index)) ++after;
        EXPECT_EQ(after, unlocked);
        EXPECT_EQ(GameData::PlayerMoney(), money);
    }
}
