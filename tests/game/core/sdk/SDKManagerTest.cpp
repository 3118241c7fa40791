/*
 * Drives the SDK glue in a two-scene world and checks that one instance outlives scene loads,
 * starts analytics and the social platform once, and sends its level reports to the event store
 * and the log. Apart from the level formatting test, each test builds a GlueRun, loads "Launch" to
 * create the glue and then steps frames, because start-up happens on the first frame and the
 * platform answers later. Level events are read back from the analytics database, activations from
 * the world's SocialPlatform module.
 */
#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "engine/services/SocialPlatform.h"
#include "game/core/GameData.h"
#include "game/core/sdk/SDKManager.h"
#include "tests/support/ProgressionEvents.h"
#include "tests/support/ScopedPrefs.h"

#include <gtest/gtest.h>

using Engine::SocialPlatform;
using Engine::World;
using GameCore::Data::GameData;
using SDK::SDKManager;

namespace {

// The glue's scene ("Launch" holds it) and a level scene; the glue in a reloaded "Launch" is the
// duplicate case.
struct GlueRun {
    // Declared before world, so it is built first and destroyed last: the world is torn down while
    // the scoped preferences still stand.
    TestSupport::ScopedPrefs prefs;
    World world;
    GlueRun() {
        world.RegisterScene("Launch", [](World& w) {
            w.CreateObject("SDKManager")->AddComponent<SDKManager>();
            return true;
        });
        world.RegisterScene("1", [](World& w) {
            w.CreateObject("Level");
            return true;
        });
    }
    // A destructor's body runs before its members go, so analytics shuts down while prefs still
    // holds the folder its database sits in.
    ~GlueRun() { Engine::Analytics::Shutdown(); }

    // Reads the database on each call, so a test can look while the glue is still alive. A pair is
    // the status, then the level name, as in {"start", "Floor001"}.
    std::vector<std::pair<std::string, std::string>> Events() const {
        return TestSupport::ProgressionEvents(prefs.Folder() / "analytics.db");
    }
};

using Events = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST(SDKManager, FormatLevelWritesAtLeastThreeDigits) {
    // 9 and 10, then 99 and 100, sit on either side of a change in padding; 1234 shows that longer
    // numbers are not cut.
    const std::pair<int, const char*> cases[] = {{1, "001"},  {9, "009"},   {10, "010"},    {12, "012"},
                                                 {99, "099"}, {100, "100"}, {1234, "1234"}, {0, "000"}};
    for (auto [level, text] : cases) EXPECT_EQ(SDKManager::FormatLevel(level), text) << level;
}

TEST(SDKManager, FirstInstanceStaysThroughSceneLoadsAndLaterOnesDestroyThemselves) {
    GlueRun run;
    EXPECT_EQ(SDKManager::Instance(), nullptr) << "none before the first was created";
    ASSERT_TRUE(run.world.LoadSceneNow("Launch"));
    SDKManager* first = SDKManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetObject()->SurvivesSceneLoads());
    run.world.RunFrames(2);

    run.world.LoadScene("1");
    run.world.RunFrames(2);
    EXPECT_EQ(SDKManager::Instance(), first) << "survives the level scene's load";

    // The glue's scene loaded again: its new glue goes, the first stays the only one.
    run.world.LoadScene("Launch");
    run.world.RunFrames(2);
    EXPECT_EQ(SDKManager::Instance(), first);
    std::vector<SDKManager*> all;
    // Comparing with a one-element list checks count and identity together: a leftover duplicate
    // fails, and so does a replacement.
    run.world.FindAllOfType(all, true);
    EXPECT_EQ(all, std::vector<SDKManager*>{first});
}

TEST(SDKManager, InitialisesBothServicesOnceOnFirstActivation) {
    GlueRun run;
    // Capturing begins before the scene loads, so start-up errors count too.
    Engine::LogCapture log;
    run.world.LoadSceneNow("Launch");
    run.world.Step(1.f / 60.f);  // first activation: analytics opened, social initialisation begun
    EXPECT_TRUE(Engine::Analytics::IsInitialized());
    EXPECT_TRUE(std::filesystem::exists(run.prefs.Folder() / "analytics.db")) << "beside the preference store";
    SocialPlatform& social = SocialPlatform::Of(run.world);
    EXPECT_TRUE(social.Activations().empty()) << "the platform answers on a later frame";
    run.world.Step(1.f / 60.f);
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(social.Activations().size(), 1u) << "the completion reports the activation";

    run.world.LoadScene("Launch");
    run.world.RunFrames(3);
    EXPECT_EQ(social.Activations().size(), 1u) << "a reloaded glue scene initialises nothing again";
    EXPECT_FALSE(log.Contains("Failed to Initialize the Facebook SDK"));
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST(SDKManager, AlreadyInitialisedPlatformHearsTheActivationAtOnce) {
    GlueRun run;
    SocialPlatform& social = SocialPlatform::Of(run.world);
    // The platform is ready before any glue exists, so one frame is enough for the activation; in
    // the test above it takes two.
    social.Init({});
    run.world.Step(1.f / 60.f);
    ASSERT_TRUE(social.IsInitialized());
    run.world.LoadSceneNow("Launch");
    run.world.Step(1.f / 60.f);
    EXPECT_EQ(social.Activations().size(), 1u);
}

TEST(SDKManager, FailedSocialInitialisationIsLoggedAndPlayGoesOn) {
    GlueRun run;
    // The failing platform must be in place before "Launch" loads, because the glue begins the
    // initialisation on its first frame.
    run.world.AddModule<SocialPlatform>(SocialPlatform::Settings{2, false});
    Engine::LogCapture log;
    run.world.LoadSceneNow("Launch");
    run.world.RunFrames(5);
    // The whole list is compared: the failure is one info line, written once and with nothing
    // beside it.
    EXPECT_EQ(log.Infos(), std::vector<std::string>{"Failed to Initialize the Facebook SDK"});
    EXPECT_TRUE(SocialPlatform::Of(run.world).Activations().empty());
    SDKManager::Instance()->OnAnalyticLevelStart();  // analytics still works
    EXPECT_EQ(run.Events().size(), 1u);
}

TEST(SDKManager, GlueDestroyedBeforeThePlatformAnswersIsNotCalled) {
    GlueRun run;
    // These settings delay the answer until after the glue is destroyed, which is the order this
    // test needs.
    auto* social = run.world.AddModule<SocialPlatform>(SocialPlatform::Settings{3, true});
    run.world.LoadSceneNow("Launch");
    run.world.Step(1.f / 60.f);  // initialisation begun
    run.world.Destroy(SDKManager::Instance()->GetObject());
    run.world.Step(1.f / 60.f);  // the glue is gone at the end of this frame
    EXPECT_EQ(SDKManager::Instance(), nullptr) << "a destroyed registration reads as none";
    run.world.RunFrames(3);  // the platform answers to nobody
    // The first check proves that the answer did come, so the empty list below means the dead
    // glue's completion did nothing, not that it was still pending.
    EXPECT_TRUE(social->IsInitialized());
    EXPECT_TRUE(social->Activations().empty());
}

TEST(SDKManager, ReportsNameTheStoredFloorAndLogTheirLines) {
    GlueRun run;
    run.world.LoadSceneNow("Launch");
    run.world.RunFrames(2);
    SDKManager* glue = SDKManager::Instance();
    // Starts after the start-up frames, so the log holds just the lines of the six reports below.
    Engine::LogCapture log;

    // Dying on the first floor: a start and a failure, both Floor001.
    glue->OnAnalyticLevelStart();
    glue->OnAnalyticLevelFail();
    // A floor done in the middle of the tower names the floor just finished.
    GameData::SetCurFloorIndex(11);
    // The stored index counts from 0, so 11 is reported as 11 + 1 = 12, written Floor012.
    glue->OnAnalyticLevelStart();
    glue->OnAnalyticLevelComplete();
    // After the last floor the index is already back at 0 when the completion is reported.
    GameData::SetCurFloorIndex(12);
    glue->OnAnalyticLevelStart();
    GameData::SetCurFloorIndex(0);
    // The name comes from the index at the moment of the report: the start at index 12 gave
    // Floor013, this completion reads 0 and gives Floor001.
    glue->OnAnalyticLevelComplete();

    EXPECT_EQ(run.Events(), (Events{{"start", "Floor001"},
                                    {"fail", "Floor001"},
                                    {"start", "Floor012"},
                                    {"complete", "Floor012"},
                                    {"start", "Floor013"},
                                    {"complete", "Floor001"}}));
    // The log text depends on the kind of report alone: the three starts write the same line for
    // three different floors.
    EXPECT_EQ(log.Infos(), (std::vector<std::string>{"关卡开始统计", "关卡失败统计", "关卡开始统计", "关卡成功统计",
                                                     "关卡开始统计", "关卡成功统计"}));
}
