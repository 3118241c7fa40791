/*
 * Checks how the launch scene picks a level scene and hands over to it. The name rule is tested
 * first as a plain function; the later tests run the Launch component in a small world of stub
 * scenes, with the level taken from the prefs store and the wrap count from
 * GameData::MaxGameLevel. Both must be set before the Launch scene is loaded, because the
 * component reads them once it runs.
 */
#include "engine/core/Engine.h"
#include "game/core/GameData.h"
#include "game/core/Launch.h"
#include "tests/support/ScopedPrefs.h"

#include <gtest/gtest.h>

#include <climits>

using GameCore::Data::GameData;
using GameCore::Manager::Launch;

// The name is level % max + 1, or level + 1 when max is 0: 7 of 3 gives 1 + 1, scene "2". The
// INT_MAX and INT_MIN cases need arithmetic wider than int, since both INT_MAX + 1 and INT_MIN %
// -1 overflow it.
TEST(Launch, LevelSceneNameWrapsByTheNumberOfLevelScenes) {
    struct Case {
        int level, max;
        const char* scene;
    };
    const Case cases[] = {
        {0, 1, "1"},    // fresh install
        {41, 1, "1"},   // with one level scene every level plays in "1"
        {41, 0, "42"},  // no wrapping
        {7, 3, "2"},        {2, 3, "3"},  {3, 3, "1"},
        {-4, 3, "0"},  // truncating toward zero: -4 % 3 is -1
        {-3, 3, "1"},       {-1, 0, "0"}, {INT_MAX, 0, "2147483648"},
        {INT_MIN, -1, "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Launch::LevelSceneName(c.level, c.max), c.scene) << c.level << " of " << c.max;
}

namespace {

// The scene builders capture this, so a LaunchRun must stay where it was constructed.
struct LaunchRun {
    Engine::World world;
    std::vector<std::string> built;
    LaunchRun() {
        for (const char* name : {"1", "2", "3", "42"})
            world.RegisterScene(name, [this, name](Engine::World& w) {
                // Records each build, so a scene loaded twice shows up as two entries.
                built.push_back(name);
                w.CreateObject(std::string("Level") + name);
                return true;
            });
        world.RegisterScene("Launch", [](Engine::World& w) {
            w.CreateObject("Launch")->AddComponent<Launch>();
            return true;
        });
    }
};

// Restores the wrap count in its destructor, so even a failed ASSERT, which returns early, doesn't
// leak it into later tests.
class MaxLevelScope {
public:
    explicit MaxLevelScope(int rMax) : mOld(GameData::MaxGameLevel) { GameData::MaxGameLevel = rMax; }
    ~MaxLevelScope() { GameData::MaxGameLevel = mOld; }

private:
    int mOld;
};

}  // namespace

TEST(Launch, LoadsTheStoredLevelsSceneOnFirstActivation) {
    struct Case {
        std::optional<int> storedLevel;
        int max;
        const char* scene;
    };
    const Case cases[] = {{std::nullopt, 1, "1"}, {41, 1, "1"}, {41, 0, "42"}, {7, 3, "2"}};
    for (const Case& c : cases) {
        TestSupport::ScopedPrefs prefs;
        MaxLevelScope max(c.max);
        if (c.storedLevel) GameData::SetCurGameLevel(*c.storedLevel);
        LaunchRun run;
        ASSERT_TRUE(run.world.LoadSceneNow("Launch"));
        // Launch's request is carried out while frames run; the spare frames would expose a second
        // load.
        run.world.RunFrames(3);
        EXPECT_EQ(run.world.ActiveSceneName(), c.scene);
        EXPECT_EQ(run.built, std::vector<std::string>{c.scene}) << "loaded once";
        EXPECT_EQ(run.world.FindObject("Launch"), nullptr) << "the launch scene is replaced";
    }
}

TEST(Launch, MissingLevelSceneIsReportedAndTheGameKeepsRunning) {
    TestSupport::ScopedPrefs prefs;
    MaxLevelScope max(0);
    GameData::SetCurGameLevel(9);  // scene "10" does not exist
    LaunchRun run;
    Engine::LogCapture log;
    run.world.LoadSceneNow("Launch");
    run.world.RunFrames(2);
    EXPECT_TRUE(log.Contains("Scene '10' couldn't be loaded"));
    EXPECT_EQ(run.world.ActiveSceneName(), "Launch");
}
