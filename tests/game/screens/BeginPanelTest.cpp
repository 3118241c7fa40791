// The begin screen on the real templates: labels, the upgrade purchase rule, the level bar and the
// start area that a press in the middle of the screen reaches.
#include "ScreenRun.h"
#include "engine/audio/AudioModule.h"
#include "game/core/ExcelDataManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/screens/ButtonFeedback.h"
#include "game/screens/LevelProgressBar.h"
#include "game/screens/MoneyText.h"
#include "game/screens/ViewBeginPanel.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WalCommits.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>

using namespace ScreenTest;
using GameCore::Data::EAbilityType;
using GameCore::Data::ExcelDataManager;
using GameCore::Data::GameData;
using UI::Scripts::UIItem::BeginPanel::LevelProgressBar;
using UI::Scripts::ViewPanel::ViewBeginPanel;

// The store is written before Launch, so the labels show what the screen reads when it opens. The
// stored level counts from 0 and the label from 1: 0 reads "Level 1" and 9 reads "Level 10".
TEST(BeginPanel, LevelAndMoneyLabelsFromTheStore) {
    struct Case {
        int level, money;
        const char *levelLabel, *moneyLabel;
    };
    for (Case c : {Case{0, 0, "Level 1", "0"}, Case{9, 12345, "Level 10", "12345"}}) {
        ScreenRun run;
        GameData::SetCurGameLevel(c.level);
        GameData::SetPlayerMoney(c.money);
        run.Launch();
        ASSERT_TRUE(run.IsOpen("BeginPanel"));
        EXPECT_EQ(TextAt(run, "BeginPanel", "Level/Text"), c.levelLabel);
        EXPECT_EQ(TextAt(run, "BeginPanel", "Money/Amount"), c.moneyLabel);
        EXPECT_EQ(TextAt(run, "BeginPanel", "EnergyUpgradeBtn/Level"), "Lv.1");
        // The expected price comes from the same lookup the game uses, at the level now stored, so
        // new prices in the table do not break the test.
        EXPECT_EQ(TextAt(run, "BeginPanel", "EnergyUpgradeBtn/Cost"),
                  std::to_string(ExcelDataManager::GetAbilityCost(EAbilityType::Energy)));
        EXPECT_EQ(run.log.CountErrors(), 0u) << (run.log.Errors().empty() ? "" : run.log.Errors().front());
    }
}

// One press on the income card per case, on a fresh run. The cases sit on both sides of the two
// limits: the price (exact, one short) and the top level (19 still buys, 20 does not).
TEST(BeginPanel, UpgradePurchaseRule) {
    // Money relative to the price of the next level; what is left and the level after one press.
    struct Case {
        const char* name;
        int startLevel;
        // At level 20 there is no next price to add to, so there this is the whole purse.
        int moneyOverCost;  // money = cost + this
        bool buys;
    };
    const Case cases[] = {
        {"exactly the price buys and leaves nothing", 1, 0, true},
        {"one short buys nothing", 1, -1, false},
        {"level 19 buys the last level", 19, 0, true},
        {"at the top nothing happens", 20, 1000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRun run;
        GameData::SetIncomeAbilityLevel(c.startLevel);
        // GetAbilityCost answers for the level stored at the moment of the call. It has to be read
        // after the start level is set and before the press; after a purchase the same call gives
        // the following level's price, which the cost label is checked against below.
        const int cost = ExcelDataManager::GetAbilityCost(EAbilityType::Income);
        const int money = c.startLevel >= 20 ? c.moneyOverCost : cost + c.moneyOverCost;
        GameData::SetPlayerMoney(money);
        run.Launch();
        run.Tap(run.CentreOf("BeginPanel", "IncomeUpgradeBtn"));
        const int level = c.buys ? c.startLevel + 1 : c.startLevel;
        EXPECT_EQ(GameData::IncomeAbilityLevel(), level);
        EXPECT_EQ(GameData::PlayerMoney(), c.buys ? money - cost : money);
        // Compared through the label's own formatter, since the top case keeps 1000000 and the
        // plain digits need not be what is shown.
        EXPECT_EQ(TextAt(run, "BeginPanel", "Money/Amount"), UI::Scripts::MoneyText::Short(GameData::PlayerMoney()));
        EXPECT_EQ(TextAt(run, "BeginPanel", "IncomeUpgradeBtn/Level"), "Lv." + std::to_string(level));
        // The price label moves on to the level after the one bought; at the top there is none.
        EXPECT_EQ(TextAt(run, "BeginPanel", "IncomeUpgradeBtn/Cost"),
                  level >= 20 ? "" : std::to_string(ExcelDataManager::GetAbilityCost(EAbilityType::Income)));
        // A press on the income card must leave the other two abilities at their starting level.
        EXPECT_EQ(GameData::EnergyAbilityLevel(), 1);
        EXPECT_EQ(GameData::SpeedAbilityLevel(), 1);
    }
}

// Two halves: first a purchase that succeeds and is counted as a single commit, then one whose
// level write is refused by the database. Money and level must change together or not at all.
TEST(BeginPanel, AnUpgradeIsOneTransactionAndNeverTakesMoneyWithoutTheLevel) {
    ScreenRun run;
    GameData::SetPlayerMoney(100000);
    run.Launch();
    // Another program watches the file (and later refuses a write).
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Engine::Prefs::Path().c_str(), &other), SQLITE_OK);
    // The price from level 1 to 2, kept because the lookup moves on once the purchase is stored.
    // Both halves expect exactly this one amount to be gone.
    const int cost = ExcelDataManager::GetAbilityCost(EAbilityType::Energy);
    // The baseline is taken after the money is set and the game launched, so the difference counts
    // just the commits of the press. Writing money and level separately would give before + 2.
    const int before = TestSupport::WalCommits(Engine::Prefs::Path());
    run.Tap(run.CentreOf("BeginPanel", "EnergyUpgradeBtn"));
    EXPECT_EQ(GameData::EnergyAbilityLevel(), 2);
    EXPECT_EQ(GameData::PlayerMoney(), 100000 - cost);
    EXPECT_EQ(TestSupport::WalCommits(Engine::Prefs::Path()), before + 1)
        << "the money and the level are committed together";

    // When the level cannot be written, the money stays too.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = 'EnergyAbilityLevel' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The trigger is part of the database file, so it also binds the game's own connection. It
    // fires on UPDATE, which needs a row for the key to exist; the first purchase has stored one.
    // Clearing the log here lets the count below stand for the refused press alone.
    run.log.Clear();
    run.Tap(run.CentreOf("BeginPanel", "EnergyUpgradeBtn"));
    EXPECT_EQ(GameData::EnergyAbilityLevel(), 2);
    EXPECT_EQ(GameData::PlayerMoney(), 100000 - cost);
    // The label must not run ahead of the store: after the refused press it still shows the
    // balance left by the first purchase.
    EXPECT_EQ(TextAt(run, "BeginPanel", "Money/Amount"), std::to_string(100000 - cost));
    EXPECT_EQ(run.log.CountErrors(), 1u);
    sqlite3_close(other);
}

TEST(BeginPanel, LastLevelThenFurtherPressesChargeNothing) {
    ScreenRun run;
    GameData::SetSpeedAbilityLevel(19);
    GameData::SetPlayerMoney(10000000);
    run.Launch();
    run.Tap(run.CentreOf("BeginPanel", "SpeedUpgradeBtn"));
    // Stops here if the last level was not bought, since the further presses would then prove
    // nothing about the top.
    ASSERT_EQ(GameData::SpeedAbilityLevel(), 20);
    const int after = GameData::PlayerMoney();
    run.Tap(run.CentreOf("BeginPanel", "SpeedUpgradeBtn"));
    run.Tap(run.CentreOf("BeginPanel", "SpeedUpgradeBtn"));
    EXPECT_EQ(GameData::SpeedAbilityLevel(), 20);
    EXPECT_EQ(GameData::PlayerMoney(), after);
}

TEST(BeginPanel, LevelBarFillNeverDividesByZero) {
    struct Case {
        int pos, run;
        float fill;
    };
    // The fill is pos / (run - 1): 2 of 5 gives 2 / 4 = 0.5, and 4 of 5 gives a full bar. A run of
    // 1 would divide 0 by 0, and a run of 0 has no last position, so both must give 0.
    for (Case c : {Case{0, 5, 0.f}, Case{2, 5, 0.5f}, Case{4, 5, 1.f}, Case{0, 1, 0.f}, Case{0, 0, 0.f}}) {
        const float f = LevelProgressBar::FillFor(c.pos, c.run);
        EXPECT_FALSE(std::isnan(f)) << c.pos << "/" << c.run;
        EXPECT_FLOAT_EQ(f, c.fill) << c.pos << "/" << c.run;
    }
}

// The bar follows the climb through the tower: its markers stand for floors spread from the
// first to the top, each lit once reached, and the fill moves with every promotion; the towers
// climbed only change the level above it.
TEST(BeginPanel, LevelBarMovesWithTheFloorsOfTheTower) {
    struct Case {
        int level, floor;
        float fill;
        int active;
    };
    // Floors count from 0 to 12, so the fill is floor / 12: floor 5 gives 5/12. Markers stand
    // three floors apart, so floor / 3 + 1 of them are lit: floor 5 lights 2, floor 11 lights 4,
    // and just floor 12 lights the fifth. The cases with level 3 show that the towers climbed do
    // not move the bar.
    const Case cases[] = {
        {0, 0, 0.f, 1},          {0, 1, 1.f / 12.f, 1}, {0, 3, 0.25f, 2}, {0, 5, 5.f / 12.f, 2},
        {0, 11, 11.f / 12.f, 4}, {0, 12, 1.f, 5},       {3, 0, 0.f, 1},   {3, 6, 0.5f, 3},
    };
    // The markers' floors as the player counts them, from 1: indices 0, 3, 6, 9 and 12.
    const std::vector<std::string> labels = {"1", "4", "7", "10", "13"};
    for (const Case& c : cases) {
        ScreenRun run;
        GameData::SetCurGameLevel(c.level);
        GameData::SetCurFloorIndex(c.floor);
        run.Launch();
        Engine::SceneObject* bar = run.Find("BeginPanel", "LevelProgressBar");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(TextAt(run, "BeginPanel", "Level/Text"), "Level " + std::to_string(c.level + 1));
        EXPECT_FLOAT_EQ(bar->Find("Fill")->GetComponent<Engine::Image>()->GetFillAmount(), c.fill) << c.floor;
        for (int i = 0; i < 5; ++i) {
            Engine::SceneObject* item = bar->Find("Item" + std::to_string(i));
            EXPECT_EQ(item->Find("Num")->GetComponent<Engine::Text>()->GetText(), labels[size_t(i)]);
            // Lit markers run from the left without gaps, and the first is lit even on floor 0.
            EXPECT_EQ(item->Find("Active")->IsActiveSelf(), i < c.active) << "floor " << c.floor << " marker " << i;
        }
    }
}

TEST(BeginPanel, SettingsShowTheStoredVibrationAndFoldBothWays) {
    ScreenRun run;
    GameData::SetVibrateIsOn(false);
    GameData::SetSoundIsOn(false);
    run.Launch();
    Engine::SceneObject* content = run.Find("BeginPanel", "SettingBtn/Content");
    ASSERT_NE(content, nullptr);
    // Folded means a vertical scale of 0; the object itself stays in the tree, so its scale can be
    // read throughout.
    EXPECT_FLOAT_EQ(content->GetTransform()->GetLocalScale().y, 0.f);
    run.Tap(run.CentreOf("BeginPanel", "SettingBtn"));
    EXPECT_FALSE(run.Find("BeginPanel", "SettingBtn/Content/BG/Vibrate")->GetComponent<Engine::Toggle>()->IsOn());
    EXPECT_FALSE(run.Find("BeginPanel", "SettingBtn/Content/BG/Sound")->GetComponent<Engine::Toggle>()->IsOn());
    // Long enough for the unfolding to end, so the switches are pressed at their full size and
    // final place.
    run.world.RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(content->GetTransform()->GetLocalScale().y, 1.f);
    // Switching vibration on stores it; the sound switch stores its own setting.
    run.Tap(run.CentreOf("BeginPanel", "SettingBtn/Content/BG/Vibrate"));
    EXPECT_TRUE(GameData::VibrateIsOn());
    run.Tap(run.CentreOf("BeginPanel", "SettingBtn/Content/BG/Sound"));
    EXPECT_TRUE(GameData::SoundIsOn());
    // A press halfway back turns the fold round from where it is.
    run.Tap(run.CentreOf("BeginPanel", "SettingBtn"));
    // Short enough to land inside the folding, which the two bounds on mid confirm. The next press
    // must then reverse it: a fold that ignored presses while moving would finish at 0 instead of
    // 1.
    run.world.RunSeconds(0.1f);
    const float mid = content->GetTransform()->GetLocalScale().y;
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 1.f);
    run.Tap(run.CentreOf("BeginPanel", "SettingBtn"));
    run.world.RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(content->GetTransform()->GetLocalScale().y, 1.f);
}

// The volume is checked straight after launch, so the stored setting must be applied without
// opening the settings, and again after each press.
TEST(BeginPanel, TheSoundSwitchSetsTheMasterVolume) {
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored on" : "stored off");
        ScreenRun run;
        GameData::SetSoundIsOn(stored);
        run.Launch();
        auto* audio = run.world.GetModule<Engine::AudioModule>();
        EXPECT_FLOAT_EQ(audio->MasterVolume(), stored ? 1.f : 0.f);
        run.Tap(run.CentreOf("BeginPanel", "SettingBtn"));
        run.world.RunSeconds(0.4f);
        // The state expected after each of two presses: stored off goes on, then off again; stored
        // on goes the other way.
        for (bool on : {!stored, stored}) {
            run.Tap(run.CentreOf("BeginPanel", "SettingBtn/Content/BG/Sound"));
            EXPECT_EQ(GameData::SoundIsOn(), on);
            EXPECT_FLOAT_EQ(audio->MasterVolume(), on ? 1.f : 0.f);
        }
    }
}

TEST(BeginPanel, APressInTheMiddleOfTheScreenStartsPlay) {
    ScreenRun run;
    run.Launch();
    // Press without release: play starts as the finger goes down, and everything below is checked
    // while it is still held.
    run.Press({540, 960});
    run.world.RunFrames(2);
    EXPECT_TRUE(run.IsOpen("GamingPanel"));
    EXPECT_FALSE(run.IsOpen("BeginPanel"));
    ASSERT_NE(GameCore::Manager::GameManager::Instance(), nullptr);
    EXPECT_EQ(GameCore::Manager::GameManager::Instance()->CurStatus(), GameCore::Manager::EGameStatus::Gaming);
    // The gaming screen is what the level and the worker talk to.
    EXPECT_NE(GameCore::Manager::GameManager::Instance()->GamingPanel(), nullptr);
    run.Release({540, 960});
    run.world.RunFrames(1);
}

TEST(BeginPanel, AScreenWithoutItsTemplateLeavesTheBeginScreenUp) {
    // A screen whose template is missing (a broken install): a press on its button must not close
    // the begin screen and leave the player with nothing.
    struct Case {
        const char* button;
        const char* removed;
    };
    for (Case c : {Case{"ShopBtn", "UIPrefabs/StorePanel"}, Case{"GoHomeBtn", "UIPrefabs/HomePanel"}}) {
        const char* button = c.button;
        // Declared before the run, so it is destroyed after it and the copied assets outlast the
        // world that reads them.
        TestSupport::TempFolder assets;
        const std::filesystem::path root = CopyOfGameAssets(assets, {std::string(c.removed) + ".json"});
        ScreenRun run;
        // Set before Launch, so the game starts on the copy that lacks the template.
        Engine::Resources::SetRoot(root);
        run.Launch();
        // Drops whatever the launch logged, so the one error expected below belongs to the press.
        run.log.Clear();
        run.Tap(run.CentreOf("BeginPanel", button));
        run.world.RunFrames(2);
        EXPECT_TRUE(run.IsOpen("BeginPanel")) << button;
        EXPECT_EQ(run.log.CountErrors(), 1u) << button;
    }
}

// The card's look is checked before the press, its answer while the finger is down, and the stored
// level after the release.
TEST(BeginPanel, ACardThatCannotBuyDeniesThePressAndSaysWhy) {
    struct Case {
        const char* name;
        int level;
        int moneyOverCost;
        bool denied;
        const char* cost;  // "" at the top level, else the price
    };
    const Case cases[] = {
        {"affordable buys", 3, 0, false, nullptr},
        {"too dear", 3, -1, true, nullptr},
        {"at the top", 20, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRun run;
        GameData::SetEnergyAbilityLevel(c.level);
        const int price = ExcelDataManager::GetAbilityCost(EAbilityType::Energy);
        // At the top the purse holds exactly what the lookup returns, so the refusal there comes
        // from the level and not from a shortage of money.
        GameData::SetPlayerMoney(price + c.moneyOverCost);
        run.Launch();
        Engine::SceneObject* card = run.Find("BeginPanel", "EnergyUpgradeBtn");
        auto* feedback = card->GetComponent<UI::Scripts::ButtonFeedback>();
        // Already grey on opening, before any press, both for a price out of reach and for the top
        // level.
        EXPECT_EQ(feedback->IsGreyed(), c.denied);
        EXPECT_EQ(card->Find("Max")->IsActiveSelf(), c.level >= 20);
        EXPECT_EQ(card->Find("CoinIcon")->IsActiveSelf(), c.level < 20);
        EXPECT_EQ(TextAt(run, "BeginPanel", "EnergyUpgradeBtn/Cost"), c.cost ? c.cost : std::to_string(price));
        // Held down rather than tapped, so the denial and its clip are read one frame into the
        // press.
        run.Press(run.CentreOf("BeginPanel", "EnergyUpgradeBtn"));
        run.world.RunFrames(1);
        EXPECT_EQ(feedback->IsDenying(), c.denied);
        EXPECT_EQ(feedback->LastClipName(), c.denied ? "Denied" : "Click");
        run.Release(run.CentreOf("BeginPanel", "EnergyUpgradeBtn"));
        run.world.RunFrames(2);
        EXPECT_EQ(GameData::EnergyAbilityLevel(), c.denied ? c.level : c.level + 1);
    }
}
