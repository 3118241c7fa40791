/*
 * Drives the fixture's animator with controllers written as inline JSON and checks which state
 * plays, how far it has run and what its curves write to the figure, arm and head. Tests install a
 * controller, set its parameters and then step time, because transitions are taken during a step
 * from the parameters as they stand then. Where exact times matter, Advance is called directly
 * with a chosen step. Tests that switch the figure off and on run frames of the world instead,
 * since they are about whether updates reach the animator at all.
 */
#include "AnimFixture.h"

using namespace Engine;
using AnimTest::AnimFixture;

namespace {

// Idle holds the arm at x 0; Dance holds it at x 1 for one second, then goes back to Idle by its
// exit time; the bool Kotow holds the arm at x -1 while it is set.
constexpr const char* kDanceController = R"({
  "name": "Dancer",
  "parameters": [{"name": "Dance", "type": "trigger"}, {"name": "Kotow", "type": "bool"}],
  "layers": [{
    "name": "Base", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": {"loop": true, "curves": [{"path": "Body/Arm", "property": "position",
                                  "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 0]}]}]}},
      {"name": "Dance", "clip": {"length": 1, "curves": [{"path": "Body/Arm", "property": "position",
                                  "keys": [{"time": 0, "value": [1, 0, 0]}]}]}},
      {"name": "Kotow", "clip": {"loop": true, "curves": [{"path": "Body/Arm", "property": "position",
                                  "keys": [{"time": 0, "value": [-1, 0, 0]}]}]}}
    ],
    "transitions": [
      {"from": "Any", "to": "Dance", "duration": 0.2, "conditions": [{"parameter": "Dance"}]},
      {"from": "Dance", "to": "Idle", "exitTime": 1.0},
      {"from": "Idle", "to": "Kotow", "conditions": [{"parameter": "Kotow", "is": true}]},
      {"from": "Kotow", "to": "Idle", "conditions": [{"parameter": "Kotow", "is": false}]}
    ]}]})";

class AnimatorTest : public AnimFixture {};

TEST_F(AnimatorTest, TriggerTakesTheTransitionOnceAndBlendsOverItsTime) {
    animator->SetController(Controller(kDanceController));
    animator->Advance(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    EXPECT_FLOAT_EQ(arm->GetLocalPosition().x, 0.f);

    animator->SetTrigger("Dance");
    animator->Advance(0.1f);  // half of the 0.2 s blend
    EXPECT_EQ(animator->GetCurrentStateName(0), "Dance");
    EXPECT_TRUE(animator->IsInTransition(0));
    // Idle holds the arm at x 0 and Dance at x 1, so halfway through the blend the arm stands at 0
    // + 0.5 * (1 - 0) = 0.5. The state name is already that of the target while the blend is still
    // running.
    EXPECT_NEAR(arm->GetLocalPosition().x, 0.5f, 1e-4f);
    EXPECT_FALSE(animator->IsTriggerSet("Dance")) << "taking the transition uses the trigger up";

    // The two steps of 0.1 s fill the whole 0.2 s blend, so from here Dance alone places the arm.
    animator->Advance(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(arm->GetLocalPosition().x, 1.f);

    // "Any" never re-enters the state it is in, and the used trigger does not fire again.
    animator->Advance(0.5f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Dance");
    // Dance has run 0.1 + 0.1 + 0.5 = 0.7 s so far, and this step takes it to 1.05 s, past the
    // exit time of 1.0. The tiny step after it gives the animator one more update, so the check
    // holds whether the exit is taken in the step that crosses the time or in the next.
    animator->Advance(0.35f);  // past one play of the clip: the exit time sends it back
    animator->Advance(0.01f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    EXPECT_FLOAT_EQ(arm->GetLocalPosition().x, 0.f);
}

TEST_F(AnimatorTest, ResetTriggerTakesBackATriggerNotYetUsed) {
    animator->SetController(Controller(kDanceController));
    animator->SetTrigger("Dance");
    // No step runs between setting and resetting, so the trigger is gone before a transition can
    // look at it.
    animator->ResetTrigger("Dance");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
}

TEST_F(AnimatorTest, StateSpeedScalesItsTime) {
    // The clip lifts the head from y 0 to y 1 in one second, so y and the normalized time must
    // agree. A step of 0.25 s gives 0.125 at speed 0.5, 0.25 at speed 1 and 0.5 at speed 2.
    // Installing a controller anew on each pass makes the time start from zero.
    for (float speed : {0.5f, 1.f, 2.f}) {
        // std::to_string writes six decimals, such as 0.500000, which holds these three speeds
        // exactly and is a valid JSON number.
        std::string json = R"({"layers": [{"states": [{"name": "Walk", "speed": )" + std::to_string(speed) +
                           R"(, "clip": {"loop": true, "length": 1, "curves": [{"path": "Head", "property": "position",
                               "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 1, 0]}]}]}}]}]})";
        animator->SetController(Controller(json.c_str()));
        animator->Advance(0.25f);
        EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 0.25f * speed) << "speed " << speed;
        EXPECT_FLOAT_EQ(head->GetLocalPosition().y, 0.25f * speed);
    }
}

TEST_F(AnimatorTest, BoolConditionsFollowTheParameterBothWays) {
    animator->SetController(Controller(kDanceController));
    struct Step {
        bool kotow;
        const char* state;
        float armX;
    };
    // The repeated true shows that Kotow stays put while its condition holds, since its only way
    // out needs the bool to be false. These two transitions give no duration, so a single step of
    // 0.05 s already shows the arm at its full target value with no blend in between.
    for (Step s :
         {Step{false, "Idle", 0.f}, Step{true, "Kotow", -1.f}, Step{true, "Kotow", -1.f}, Step{false, "Idle", 0.f}}) {
        animator->SetBool("Kotow", s.kotow);
        EXPECT_EQ(animator->GetBool("Kotow"), s.kotow);
        animator->Advance(0.05f);
        EXPECT_EQ(animator->GetCurrentStateName(0), s.state) << "Kotow " << s.kotow;
        EXPECT_FLOAT_EQ(arm->GetLocalPosition().x, s.armX);
    }
}

TEST_F(AnimatorTest, UpperLayerBlendsOverTheBaseByItsWeightForWhatItAnimates) {
    animator->SetController(Controller(R"({
      "layers": [
        {"name": "Base", "states": [{"name": "Work", "clip": {"curves": [
            {"path": "Body/Arm", "property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}]},
            {"path": "Head", "property": "position", "keys": [{"time": 0, "value": [0, 1.5, 0]}]}]}}]},
        {"name": "Fatigue", "weight": 0, "states": [{"name": "Tired", "clip": {"curves": [
            {"path": "Body/Arm", "property": "position", "keys": [{"time": 0, "value": [2, 0, 0]}]}]}}]}]})"));
    // The base holds the arm at x 0 and the upper layer at x 2, so the expected x is twice the
    // weight, with the weight held between 0 and 1 for blending. A weight of 0.25 gives 0.5, 3.4
    // gives 2 and -1 gives 0, though the getter still returns 3.4 and -1.
    struct Case {
        float weight;
        float armX;
    };
    // Weights past 1 are kept as given but blend as 1.
    for (Case c :
         {Case{0.f, 0.f}, Case{0.25f, 0.5f}, Case{0.5f, 1.f}, Case{1.f, 2.f}, Case{3.4f, 2.f}, Case{-1.f, 0.f}}) {
        animator->SetLayerWeight(1, c.weight);
        animator->Advance(1.f / 60.f);
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), c.weight);
        EXPECT_NEAR(arm->GetLocalPosition().x, c.armX, 1e-5f) << "weight " << c.weight;
        EXPECT_FLOAT_EQ(head->GetLocalPosition().y, 1.5f) << "the upper layer does not animate the head";
    }
    EXPECT_EQ(animator->GetLayerCount(), 2);
    // An index past the last layer reads as weight 0 instead of failing.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(7), 0.f);
}

TEST_F(AnimatorTest, RootMotionCarriesTheObjectAlongItsFacingInsteadOfSettingIt) {
    const char* walk = R"({"layers": [{"states": [{"name": "Walk", "clip": {"loop": true, "curves": [
        {"path": "", "property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 1]}]}]}}]}]})";
    animator->SetController(Controller(walk));
    figure->GetTransform()->SetLocalPosition({5, 0, 0});
    figure->GetTransform()->SetLocalRotation(Math::Euler(0, 90, 0));  // facing +x
    animator->applyRootMotion = true;
    // The clip moves 1 unit along its z per loop of one second, so 25 steps of 0.1 s carry the
    // object 2.5 units. The turn of 90 degrees about y sends that motion along x, which gives 5 +
    // 2.5 = 7.5 and leaves z at 0. The curve jumps back to 0 at both loop ends, and that jump must
    // not pull the object back. The tolerance leaves room for the rounding of 25 added steps.
    for (int i = 0; i < 25; ++i) animator->Advance(0.1f);  // 2.5 loops of the walk
    Vec3 p = figure->GetTransform()->GetLocalPosition();
    EXPECT_NEAR(p.x, 7.5f, 1e-3f);
    EXPECT_NEAR(p.z, 0.f, 1e-3f);

    // Without root motion the curve sets the placement as it stands in the clip.
    animator->applyRootMotion = false;
    animator->Advance(0.1f);  // running time 2.6: 0.6 into the loop
    EXPECT_NEAR(figure->GetTransform()->GetLocalPosition().z, 0.6f, 1e-3f);
    // The start at x 5 and the distance carried since are both overwritten by the clip's x 0, and
    // the facing no longer turns the motion.
    EXPECT_NEAR(figure->GetTransform()->GetLocalPosition().x, 0.f, 1e-3f);
}

TEST_F(AnimatorTest, SwappedControllerStartsFreshFromTheRestPose) {
    // Write animates only the arm's rotation and Stand only its position. When Write plays again
    // after the swaps, the arm's position can come only from the rest pose, so a leftover y of 2
    // from Stand would show.
    auto writing = Controller(R"({"parameters": [{"name": "Stand", "type": "bool"}], "layers": [{"states": [
        {"name": "Write", "clip": {"curves": [{"path": "Body/Arm", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 40]}]}]}},
        {"name": "Stand", "clip": {"curves": [{"path": "Body/Arm", "property": "position", "keys": [{"time": 0, "value": [0, 2, 0]}]}]}}],
        "transitions": [{"from": "Write", "to": "Stand", "conditions": [{"parameter": "Stand"}]}]}]})");
    // The second layer has a weight of its own but a state without a clip, so the weight can be
    // checked while nothing but the head is animated.
    auto typing = Controller(R"({"parameters": [{"name": "Kotow", "type": "bool"}], "layers": [
        {"states": [{"name": "Type", "clip": {"curves": [{"path": "Head", "property": "position", "keys": [{"time": 0, "value": [0, 1.2, 0]}]}]}}]},
        {"weight": 0.5, "states": [{"name": "Tired"}]}]})");
    animator->SetController(writing);
    // The layer names no default state and starts in Write, listed first. The bool then takes it
    // to Stand within one step.
    animator->SetBool("Stand", true);
    animator->Advance(0.1f);
    ASSERT_EQ(animator->GetCurrentStateName(0), "Stand");
    ASSERT_FLOAT_EQ(arm->GetLocalPosition().y, 2.f);

    animator->SetController(typing);
    EXPECT_EQ(animator->GetLayerCount(), 2);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Type");
    EXPECT_FLOAT_EQ(head->GetLocalPosition().y, 1.2f);

    // Back to the first: it starts in its default state, and the arm's rest is still the
    // placement from before any controller moved it (x 0.3, y 0), not the "Stand" pose.
    LogCapture log;
    animator->SetController(writing);
    EXPECT_FALSE(animator->GetBool("Stand")) << "parameters start from the controller's defaults";
    animator->SetBool("Kotow", true);  // the other controller's parameter
    animator->SetBool("Kotow", true);
    EXPECT_EQ(log.CountErrors(), 1u) << "one line per unknown name";
    animator->Advance(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Write");
    EXPECT_NEAR(Math::EulerAngles(arm->GetLocalRotation()).z, 40.f, 1e-3f);
    EXPECT_FLOAT_EQ(arm->GetLocalPosition().y, 0.f);
    EXPECT_FLOAT_EQ(arm->GetLocalPosition().x, 0.3f);
}

TEST_F(AnimatorTest, StoppedAnimatorHoldsThePoseAndStartsOverUnlessToldToKeepItsState) {
    for (bool keep : {false, true}) {
        animator->keepStateOnDisable = keep;
        animator->SetController(Controller(kDanceController));
        animator->SetBool("Kotow", false);
        animator->SetTrigger("Dance");
        // Frames of the world are run because the test is about which updates the animator gets
        // while its object is inactive.
        world.RunFrames(30);
        ASSERT_EQ(animator->GetCurrentStateName(0), "Dance");
        animator->SetBool("Kotow", true);  // taken only from Idle
        figure->SetActive(false);
        world.RunFrames(120);  // long past the exit time: nothing moves while it doesn't run
        EXPECT_FLOAT_EQ(arm->GetLocalPosition().x, 1.f) << "keep " << keep;
        figure->SetActive(true);
        // Without keeping, Kotow is back at its default of false, so the one frame that follows
        // leaves the animator in Idle. With keeping, Kotow is still true, but Dance has no
        // transition to that state and its exit time has not come yet, so Dance plays on.
        EXPECT_EQ(animator->GetBool("Kotow"), keep) << "parameters start over unless kept";
        world.RunFrames(1);
        EXPECT_EQ(animator->GetCurrentStateName(0), keep ? "Dance" : "Idle") << "keep " << keep;
        animator->SetController(nullptr);
    }
}

// A pooled popup: its show animation hides it at the end, and the next show plays it again.
TEST_F(AnimatorTest, PooledObjectShownAgainPlaysItsAnimationFromTheStart) {
    animator->SetController(Controller(R"({"parameters": [{"name": "Show", "type": "trigger"}], "layers": [{
        "defaultState": "Hidden",
        "states": [{"name": "Hidden"},
                   {"name": "Show", "clip": {"length": 0.5, "events": [{"time": 0.5, "method": "Hide"}]}}],
        "transitions": [{"from": "Any", "to": "Show", "conditions": [{"parameter": "Show"}]}]}]})"));
    for (int round = 1; round <= 3; ++round) {
        figure->SetActive(true);
        // The trigger is set after the figure is switched on, because switching on starts the
        // parameters over and would drop a trigger set earlier. "Any" does not re-enter the state
        // it is in, so rounds 2 and 3 can fire the event again only if the animator is back in
        // Hidden.
        animator->SetTrigger("Show");
        world.RunFrames(40);
        EXPECT_FALSE(figure->IsActiveSelf()) << "round " << round;
        // One more call per round means the event at the very end of the clip fires exactly once
        // for each show.
        EXPECT_EQ(probe->calls.size(), size_t(round));
    }
}

TEST_F(AnimatorTest, AnyTransitionRestartsItsOwnStateOnlyWhenAllowed) {
    for (bool toSelf : {false, true}) {
        // The first literal is wrapped in std::string because two character pointers cannot be
        // added, and the choice of true or false needs its parentheses because + binds tighter
        // than ?:.
        std::string json = std::string(R"({"parameters": [{"name": "Punch", "type": "trigger"}], "layers": [{
            "states": [{"name": "Idle"}, {"name": "Punch", "clip": {"length": 1}}],
            "transitions": [{"from": "Any", "to": "Punch", "conditions": [{"parameter": "Punch"}], "toSelf": )") +
                           (toSelf ? "true" : "false") + "}]}]}";
        animator->SetController(Controller(json.c_str()));
        animator->SetTrigger("Punch");
        animator->Advance(0.5f);
        ASSERT_EQ(animator->GetCurrentStateName(0), "Punch");
        // Punch is 0.5 s into its one-second clip here. If it may restart itself, the next step
        // leaves it at 0.1 and uses the trigger up; otherwise it runs on to 0.6 and the trigger
        // stays set.
        animator->SetTrigger("Punch");
        animator->Advance(0.1f);
        EXPECT_NEAR(animator->GetNormalizedTime(0), toSelf ? 0.1f : 0.6f, 1e-5f) << "toSelf " << toSelf;
        EXPECT_EQ(animator->IsTriggerSet("Punch"), !toSelf) << "an untaken trigger waits";
    }
}

TEST_F(AnimatorTest, MissingChildIsReportedOnceAndTheRestStillAnimates) {
    LogCapture log;
    animator->SetController(Controller(R"({"layers": [{"states": [{"name": "S", "clip": {"curves": [
        {"path": "Body/Leg", "property": "position", "keys": [{"time": 0, "value": [9, 9, 9]}]},
        {"path": "Head", "property": "scale", "keys": [{"time": 0, "value": [2, 2, 2]}]}]}}]}]})"));
    // Three steps with one error in total show that the missing path is not reported again on each
    // update. Capturing began before the controller was installed, so the count is right whether
    // the path is looked up then or at the first step.
    for (int i = 0; i < 3; ++i) animator->Advance(0.1f);
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("Body/Leg"));
    EXPECT_FLOAT_EQ(head->GetLocalScale().x, 2.f);
}

}  // namespace
