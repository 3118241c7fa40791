// Play on a disk that fills midway and is freed again: nothing of the session is lost, the player
// is told once, and the file ends up holding what play reached.
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/SaveWatch.h"
#include "game/screens/NoticeBoard.h"
#include "tests/game/screens/ScreenRun.h"
#include "tests/support/FullDiskVfs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

using GameCore::Data::GameData;
using ScreenTest::ScreenRun;

namespace {

struct Played {
    int money = 0;        // what the game reads at the end
    int storedMoney = 0;  // what the file holds once the run has closed its store
    int energyLevel = 0;
    size_t prefsLines = 0;                     // error lines of the store
    std::string noticeWhileFull, noticeAfter;  // the gaming screen's notice at 39 s and at the end
};

// The gaming screen's notice as shown: empty while its box is hidden.
std::string ShownNotice(const ScreenRun& rRun) {
    Engine::SceneObject* box = rRun.Find("GamingPanel", "Notices/Box");
    if (!box || !box->IsActiveInHierarchy()) return {};
    return ScreenTest::TextAt(rRun, "GamingPanel", "Notices/Box/Text");
}

// One minute of play on the first floor: work two seconds, rest three, from a fresh store. With
// rDisk, the disk is full from 15 s to 40 s of it; an upgrade is bought at 30 s.
Played PlayAMinute(TestSupport::FullDiskVfs* rDisk) {
    Played out;
    ScreenRun run;
    Engine::Random::InitState(29);
    run.Launch();
    GameData::SetPlayerMoney(500);
    const Engine::Vec2 play{540, 768};
    run.Tap(play);  // the begin screen's start area
    for (int second = 0; second < 60; ++second) {
        if (rDisk && second == 15) rDisk->Fill();
        if (second == 39) out.noticeWhileFull = ShownNotice(run);
        if (rDisk && second == 40) rDisk->Free();
        if (second == 30) GameData::Pay(100, {{GameData::kEnergyAbilityLevel, GameData::EnergyAbilityLevel() + 1}});
        if (second % 5 == 0) run.Press(play);
        if (second % 5 == 2) run.Release(play);
        run.world.RunSeconds(1.f);
    }
    run.Release(play);
    run.world.RunFrames(1);
    out.noticeAfter = ShownNotice(run);
    out.money = GameData::PlayerMoney();
    out.energyLevel = GameData::EnergyAbilityLevel();
    for (const std::string& line : run.log.Errors()) out.prefsLines += line.rfind("prefs:", 0) == 0;
    const auto file = run.prefs.File();
    Engine::Prefs::Close();
    out.storedMoney = Engine::PrefStore(file, Engine::PrefStore::Access::ReadOnly).GetInt(GameData::kPlayerMoney, -1);
    return out;
}

}  // namespace

TEST(FullDisk, PlayKeepsEveryCoinAndTheFileGetsThemOnceThereIsRoom) {
    // A minute of play takes well under a second here: the store tries every few milliseconds.
    const auto interval = Engine::PrefStore::RetryInterval();
    Engine::PrefStore::SetRetryInterval(std::chrono::milliseconds(5));
    const Played normal = PlayAMinute(nullptr);
    ASSERT_GT(normal.money, 500 - 100) << "the minute earned money";
    TestSupport::FullDiskVfs disk;
    const Played filled = PlayAMinute(&disk);
    Engine::PrefStore::SetRetryInterval(interval);
    ASSERT_GT(disk.Refused(), 0) << "the disk did refuse writes";
    EXPECT_EQ(filled.money, normal.money);
    EXPECT_EQ(filled.energyLevel, normal.energyLevel) << "the upgrade was bought on the full disk";
    EXPECT_EQ(filled.storedMoney, normal.money);
    EXPECT_EQ(filled.prefsLines, 1u) << "one line for the whole spell";
    EXPECT_EQ(normal.noticeWhileFull, "");
    EXPECT_EQ(filled.noticeWhileFull,
              UI::Scripts::NoticeBoard::Wrap(GameCore::Manager::SaveWatch::NoticeText("database or disk is full"), 34));
    EXPECT_NE(filled.noticeWhileFull.find("disk is full"), std::string::npos);
    EXPECT_EQ(filled.noticeAfter, "") << "the notice goes once all is written";
}
