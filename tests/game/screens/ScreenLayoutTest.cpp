// What the screens draw, where, at the shapes of screen a player has (9:16, a tall 9:19.5 phone,
// a 3:4 tablet): the letters and icons as the painter lays them out, checked for the overlaps a
// player trips over: titles under the money pill, icons over their button's words, the multiplier
// needle over the zone it stops on, the settings fold-out over the level bar, the switches' icons
// and the money read short wherever a pill shows it.
#include "ScreenRun.h"
#include "game/core/ExcelDataManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/screens/MoneyText.h"
#include "tests/game/support/DrawnLayout.h"

#include <algorithm>

using namespace ScreenTest;
using GameCore::Data::GameData;
using TestSupport::Drawn;
using TestSupport::DrawnBy;
using UI::Scripts::UIManager;

namespace {

// One shape of screen to run every layout test at; the name labels the test and its failure
// output.
struct Aspect {
    const char* name;
    int width, height;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const Aspect& rAspect, std::ostream* rOut) { *rOut << rAspect.name; }

// GoogleTest builds a new fixture, and so a new ScreenRun, for each test at each shape. SetUp
// gives the display its size before the test body calls Launch, so the screens open at the shape
// under test.
class ScreenLayout : public ::testing::TestWithParam<Aspect> {
protected:
    void SetUp() override { run.world.SetDisplay(Engine::Display::Whole(GetParam().width, GetParam().height)); }
    Drawn At(const std::string& rTable, const std::string& rPath) const { return DrawnBy(run.Find(rTable, rPath)); }
    // The frame after opening lets the screen update before anything is measured. Other views are
    // closed, so what is measured belongs to this one.
    void Open(const std::string& rTable) {
        UIManager::Instance()->OpenViewAndCloseOther(rTable, true, {});
        run.world.RunFrames(1);
    }
    // Nothing rA draws lies on anything rB draws.
    void ExpectApart(const std::string& rTable, const std::string& rA, const std::string& rB) const {
        const Drawn a = At(rTable, rA), b = At(rTable, rB);
        // A part that draws nothing overlaps nothing, so without these two checks a missing or
        // hidden part would pass as standing apart.
        EXPECT_TRUE(a.any) << rA << " draws nothing";
        EXPECT_TRUE(b.any) << rB << " draws nothing";
        EXPECT_FALSE(a.Overlaps(b)) << rA << " " << a << " lies on " << rB << " " << b;
    }
    ScreenRun run;
};

}  // namespace

TEST_P(ScreenLayout, EveryFloorsTitleStandsClearOfTheMoneyPillAndThePauseButton) {
    run.Launch();
    GameCore::Manager::GameManager::Instance()->GameStart();
    run.world.RunFrames(2);
    // The bound is inclusive: the top floor has a title too. Title lengths differ, so each floor
    // is measured, not just one.
    for (int floor = 0; floor <= GameData::kTopFloorIndex; ++floor) {
        SCOPED_TRACE(GameCore::Data::ExcelDataManager::GetProfessionLevelName(floor));
        GameData::SetCurFloorIndex(floor);
        // Opened again after the floor index changes, so that the title is measured for the floor
        // just set.
        Open("GamingPanel");
        ExpectApart("GamingPanel", "Profession/NextLevel", "Money");
        ExpectApart("GamingPanel", "Profession/NextLevel", "Pause/PauseBtn");
    }
}

TEST_P(ScreenLayout, ThePrizeButtonsGiftStandsBesideItsWords) {
    // A full progress brings the prize branch; below 100 the open button is not offered and there
    // would be no icon to measure.
    GameData::SetPrizeProgressValue(100);
    run.Launch();
    Open("GameCompletePanel");
    run.world.RunSeconds(3.f);
    ExpectApart("GameCompletePanel", "OpenPrizeBtn/Icon", "OpenPrizeBtn/Text");
}

// Every part of the complete screen, once it is all in, in both of its branches: none lies on
// another.
TEST_P(ScreenLayout, TheCompleteScreensPartsStandApart) {
    for (bool prize : {false, true}) {
        SCOPED_TRACE(prize ? "prize branch" : "multiplier branch");
        // Set before the screen opens, because the progress decides which branch it shows.
        GameData::SetPrizeProgressValue(prize ? 100 : 0);
        run.Launch();
        Open("GameCompletePanel");
        run.world.RunSeconds(3.f);
        std::vector<std::string> parts = {"BlueTop/Text", "Money", "Win/Icon", "Win/Text", "Prize"};
        // The two branches offer different buttons, so each lists its own; a part of the other
        // branch would fail for drawing nothing.
        const std::vector<std::string> ways = prize
                                                  ? std::vector<std::string>{"OpenPrizeBtn", "GiveUpPrizeBtn"}
                                                  : std::vector<std::string>{"MultipleBar", "MultipleRVBtn", "NextBtn"};
        parts.insert(parts.end(), ways.begin(), ways.end());
        // Starting j at i + 1 takes each pair once and never a part with itself: 7 parts make 21
        // pairs in the prize branch, 8 make 28 in the other.
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j) ExpectApart("GameCompletePanel", parts[i], parts[j]);
        // And all of it on the screen.
        const Engine::Vec2 canvas = run.world.GetDisplay().CanvasSize();
        for (const std::string& p : parts) {
            const Drawn d = At("GameCompletePanel", p);
            EXPECT_TRUE(d.min.x >= 0 && d.min.y >= 0 && d.max.x <= canvas.x && d.max.y <= canvas.y) << p << " " << d;
        }
    }
}

TEST_P(ScreenLayout, TheMultiplierNeedleNeverHidesAZonesLabel) {
    run.Launch();
    Open("GameCompletePanel");
    run.world.RunSeconds(1.f);
    // A bar still swinging would move the needle away from the values set below.
    run.Tap({540, 60});  // stops the bar
    auto* bar = run.Find("GameCompletePanel", "MultipleBar")->GetComponent<Engine::Slider>();
    // One child is not a zone but the HandleArea that carries the needle, so 6 children mean 5
    // zones, Zone0 to Zone4.
    const int zones = int(run.Find("GameCompletePanel", "MultipleBar")->GetTransform()->GetChildCount()) - 1;
    ASSERT_EQ(zones, 5);
    // Wherever it stops, the needle leaves the zone labels readable.
    int covered = 0;
    // Whole steps divided by 100 cover 0, 0.01 and so on up to exactly 1, with no rounding error
    // building up on the way.
    for (int step = 0; step <= 100; ++step) {
        bar->SetValue(step / 100.f);
        run.world.RunFrames(1);
        const Drawn needle = At("GameCompletePanel", "MultipleBar/HandleArea/Handle");
        ASSERT_TRUE(needle.any);
        for (int z = 0; z < zones; ++z) {
            const Drawn label = At("GameCompletePanel", "MultipleBar/Zone" + std::to_string(z) + "/Text");
            ASSERT_TRUE(label.any);
            // The count goes up on each overlap, but only the first one is reported in detail, so
            // a badly placed needle does not flood the output.
            if (needle.Overlaps(label) && covered++ == 0)
                ADD_FAILURE() << "at " << step / 100.f << " the needle " << needle << " lies on zone " << z
                              << "'s label " << label;
        }
    }
    EXPECT_EQ(covered, 0) << "steps of the bar where the needle hides a label";
}

TEST_P(ScreenLayout, TheSettingsFoldOutCoversNoneOfTheTopBar) {
    run.Launch();
    run.Tap(run.CentreOf("BeginPanel", "SettingBtn"));
    run.world.RunSeconds(0.5f);
    const std::string content = "SettingBtn/Content";
    // A fold-out still closed would lie clear of the whole top bar and prove nothing, so its drawn
    // width is checked first.
    ASSERT_GT(At("BeginPanel", content).max.x - At("BeginPanel", content).min.x, 100.f) << "the fold-out is open";
    for (int i = 0; i < 5; ++i) ExpectApart("BeginPanel", content, "LevelProgressBar/Item" + std::to_string(i));
    ExpectApart("BeginPanel", content, "Level/Text");
    ExpectApart("BeginPanel", content, "Money");
    ExpectApart("BeginPanel", content, "FloorBadge");
}

TEST_P(ScreenLayout, ASwitchShowsTheIconOfItsState) {
    struct Switch {
        const char* table;
        const char* path;
        const char* on;
        const char* off;
    };
    // The begin screen's rows must come before the gaming screen's: the loop below starts play at
    // the first GamingPanel row, and the begin screen is not opened again until the next pass.
    const Switch switches[] = {
        {"BeginPanel", "SettingBtn/Content/BG/Sound", "emoji:🔊", "emoji:🔇"},
        {"BeginPanel", "SettingBtn/Content/BG/Vibrate", "emoji:📳", "emoji:📴"},
        {"GamingPanel", "Pause/Panel/Box/Sound", "emoji:🔊", "emoji:🔇"},
        {"GamingPanel", "Pause/Panel/Box/Vibrate", "emoji:📳", "emoji:📴"},
    };
    run.Launch();
    // Off, on, off takes the switches through a change in both directions, so an icon that only
    // ever turns one way is caught.
    for (bool on : {false, true, false}) {
        GameData::SetSoundIsOn(on);
        GameData::SetVibrateIsOn(on);
        Open("BeginPanel");
        run.Tap(run.CentreOf("BeginPanel", "SettingBtn"));
        run.world.RunSeconds(0.5f);
        for (const Switch& s : switches) {
            // Play is started and paused once per pass, for the first GamingPanel row; the second
            // finds the panel open and reads the same pause box.
            if (std::string(s.table) == "GamingPanel" && !run.IsOpen("GamingPanel")) {
                GameCore::Manager::GameManager::Instance()->GameStart();
                run.world.RunFrames(2);
                run.Tap(run.CentreOf("GamingPanel", "Pause/PauseBtn"));
                run.world.RunFrames(2);
            }
            SCOPED_TRACE(std::string(s.path) + (on ? " on" : " off"));
            const std::vector<std::string> drawn = TestSupport::DrawnSprites(run.Find(s.table, s.path));
            const auto shows = [&](const char* rSprite) { return std::ranges::count(drawn, rSprite) > 0; };
            // Both icons are checked, since a switch that draws the two at once would pass a check
            // on the right one alone.
            EXPECT_EQ(shows(s.on), on);
            EXPECT_EQ(shows(s.off), !on);
        }
        GameCore::Manager::GameManager::Instance()->LoadSceneByLevel();  // back to the begin screen
        run.world.RunFrames(3);
    }
}

TEST_P(ScreenLayout, TheStoresPillReadsTheMoneyShortBesideItsCoin) {
    GameData::SetPlayerMoney(1055840);
    run.Launch();
    run.Tap(run.CentreOf("BeginPanel", "ShopBtn"));
    run.world.RunSeconds(0.6f);
    EXPECT_EQ(TextAt(run, "StorePanel", "Money/AmountText"), UI::Scripts::MoneyText::Short(1055840));
    const Drawn pill = DrawnBy(run.Find("StorePanel", "Money"), false), amount = At("StorePanel", "Money/AmountText");
    // Only the sides are compared, as a long amount grows in width. Seven digits written out in
    // full would be the hard case for the pill.
    EXPECT_TRUE(amount.min.x >= pill.min.x && amount.max.x <= pill.max.x) << amount << " runs out of " << pill;
    ExpectApart("StorePanel", "Money/AmountText", "Money/Coin");
}

// Each shape's name becomes the end of its test's name, as in
// Aspects/ScreenLayout.ASwitchShowsTheIconOfItsState/Tablet3x4. GoogleTest needs these names to be
// unique and made of letters, digits and underscores, so a new shape cannot be called "3:4".
INSTANTIATE_TEST_SUITE_P(Aspects, ScreenLayout,
                         ::testing::Values(Aspect{"Phone9x16", 540, 960}, Aspect{"TallPhone9x19", 540, 1170},
                                           Aspect{"Tablet3x4", 720, 960}),
                         [](const auto& rInfo) { return std::string(rInfo.param.name); });
