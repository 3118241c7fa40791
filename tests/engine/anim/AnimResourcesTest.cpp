/*
 * Loads animation assets from fixture files by resource path and plays them on an instantiated
 * template, so that references between files are tested along with the parsing. The probe
 * component records the method calls made by clip and timeline events, and the tests compare that
 * record. Files that cannot be used must give null and one error line.
 */
#include "AnimFixture.h"

#include "engine/anim/AnimTypes.h"
#include "engine/assets/Assets.h"

using namespace Engine;

namespace {

class AnimResourcesTest : public ::testing::Test {
protected:
    // Types are registered and the root is set before a test loads a template that names those
    // components and paths.
    void SetUp() override {
        RegisterCoreTypes();
        RegisterAnimTypes();
        Registry::Register<AnimTest::Probe>();
        Resources::SetRoot(CO_ANIM_FIXTURES);
        AnimationSystem::Install(world);
    }
    void TearDown() override { Resources::Clear(); }
    World world;
};

TEST_F(AnimResourcesTest, TemplateReferencesControllerAndTimelineByResourcePath) {
    SceneObject* figure = Instantiate(Resources::Load<Template>("Prefabs/Figure"));
    ASSERT_NE(figure, nullptr);
    auto* animator = figure->GetComponent<Animator>();
    auto* player = figure->GetComponent<TimelinePlayer>();
    auto* probe = figure->GetComponent<AnimTest::Probe>();
    ASSERT_TRUE(animator && player && probe);
    EXPECT_EQ(animator->GetController(), Resources::Load<AnimatorController>("Anim/Worker"));
    // The controller's state names its clip by path: the same shared clip as the timeline's.
    EXPECT_EQ(animator->GetController()->layers[0].states[0].clip, Resources::Load<AnimationClip>("Anim/Wave"));

    // 1 s: the animator's clip event once, the timeline's two events (its clip track only poses).
    world.RunFrames(4, 0.25f);
    // Four frames of 0.25 reach exactly 1 s, so the event at 1.00 falls on the last frame's end
    // and must still fire.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"MarkString wave@0.25", "MarkInt 1@0.75", "MarkInt 2@1.00"}));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimResourcesTest, BrokenControllerFileGetsTheLoadersErrorLineAndNothing) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<AnimatorController>("Anim/Broken"), nullptr);
    ASSERT_EQ(log.CountErrors(), 1u);
    // The load path has no extension, but the error names the actual file.
    EXPECT_TRUE(log.Contains("Anim/Broken.json at /layers/0/states/0/speeed: unknown key \"speeed\""))
        << log.Errors()[0];
}

// The first test loads this path as a clip, so the type asked for is what makes it fail here.
TEST_F(AnimResourcesTest, AFileOfAnotherKindIsNotAController) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<AnimatorController>("Anim/Wave"), nullptr);
    EXPECT_EQ(log.CountErrors(), 1u);
}

}  // namespace
