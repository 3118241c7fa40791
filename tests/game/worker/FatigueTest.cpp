// The worker's fatigue under the real frame loop: how long holding takes to kill, the tired flag,
// death and the ragdoll, the fatigue look, the love buff.
#include "engine/physics/BoxCollider.h"
#include "tests/game/support/LevelWorld.h"

#include <gtest/gtest.h>

using GameCore::Data::GameData;
using GameCore::Game::ECharacterState;
using GameCore::Manager::EGameStatus;
using GameTest::LevelWorld;

namespace {

// Holds from the current state until the worker dies; the frames it took, -1 when it lived.
int HoldUntilDead(LevelWorld& rRun, int rLimit) {
    // The finger is still down on return. The returned count includes the frame of death, and -1
    // fails the callers' lower bounds, so a worker that lives is not mistaken for one that died
    // early.
    rRun.Press();
    for (int i = 1; i <= rLimit; ++i) {
        rRun.world.RunFrames(1);
        if (rRun.Worker()->CurState() == ECharacterState::Dead) {
            EXPECT_EQ(rRun.Game()->CurStatus(), EGameStatus::Fail) << "the status turns Fail in the frame of death";
            return i;
        }
    }
    return -1;
}

}  // namespace

TEST(WorkerFatigue, HoldingFromFreshAtEnergyOneDiesAfterElevenSeconds) {
    LevelWorld run;
    run.Play();
    const int frames = HoldUntilDead(run, 2000);
    // 100 / (10 / 1.1) = 11 s of work: 660 frames at 60 per second, give or take rounding.
    EXPECT_GE(frames, 659);
    EXPECT_LE(frames, 662);
    using E = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(run.Events(), (E{{"start", "Floor001"}, {"fail", "Floor001"}}));
}

TEST(WorkerFatigue, TiredFlagFollowsTheFatigueAtRelease) {
    struct Case {
        float fatigue;
        bool tired;
    };
    for (Case c : {Case{69.f, false}, Case{70.f, false}, Case{70.01f, true}, Case{71.f, true}}) {
        LevelWorld run;
        run.Play();
        run.Worker()->fatigueValue = c.fatigue;
        // Rest is called directly with no frame in between, so the flag is judged on the fatigue
        // just set. The bound is strict: 70 is not tired, 70.01 is.
        run.Worker()->Rest();
        EXPECT_EQ(run.Worker()->IsTired(), c.tired) << c.fatigue;
    }
}

TEST(WorkerFatigue, PressingAgainWhenTiredDiesAfterAboutThreeQuartersOfASecond) {
    LevelWorld run;
    run.Play();
    run.Worker()->fatigueValue = 71.f;
    run.Worker()->Rest();
    ASSERT_TRUE(run.Worker()->IsTired());
    // The release frame's rest takes a little off; 29 / 40 s = 0.725 s of work from there on.
    const int frames = HoldUntilDead(run, 200);
    EXPECT_GE(frames, 43);
    EXPECT_LE(frames, 46);
}

TEST(WorkerFatigue, ExactlyOneHundredDoesNotKillAndAnythingAboveDoes) {
    LevelWorld run;
    run.Play();
    GameData::SetEnergyAbilityLevel(1);
    // One frame of work adds 10 / 1.1 / 60; start so that the frame ends exactly at and just over 100.
    const float step = 1.f / 60.f * (10.f / (1.f * 0.1f + 1.f));
    // At energy level 1 the step is about 0.1515, so the worker starts at about 99.8485. Work adds
    // the step at once, without a frame being run, and death needs more than 100, not 100 itself.
    run.Worker()->fatigueValue = 100.f - step;
    run.Worker()->Work();
    EXPECT_NE(run.Worker()->CurState(), ECharacterState::Dead) << run.Worker()->FatigueValue();
    run.Worker()->fatigueValue = 100.0001f;
    run.Worker()->Rest();
    // Rest has raised the tired flag by now, but the outcome does not hang on the rate: from about
    // 99.924 even the untired step of 0.15 ends near 100.076.
    run.Worker()->fatigueValue = 100.0001f - step * 0.5f;
    run.Worker()->Work();
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Dead);
}

TEST(WorkerFatigue, DeathHandsTheBodyToPhysicsAndStopsEverything) {
    LevelWorld run;
    run.Play();
    run.Worker()->fatigueValue = 99.99f;
    run.Press();
    run.world.RunFrames(2);
    ASSERT_EQ(run.Worker()->CurState(), ECharacterState::Dead);
    Engine::SceneObject* hips = run.Worker()->GetObject()->Find("Body/Hips");
    EXPECT_FALSE(hips->GetComponent<Engine::Rigidbody>()->IsKinematic());
    EXPECT_FALSE(hips->GetComponent<Engine::BoxCollider>()->IsTrigger());
    EXPECT_FALSE(run.WorkerAnimator()->IsEnabled());
    EXPECT_FALSE(run.Worker()->GetObject()->Find("Sweat")->IsActiveSelf());
    EXPECT_TRUE(run.Effect("DeadEffect")->IsPlaying());
    const float hipsY = hips->GetTransform()->GetPosition().y;
    run.world.RunSeconds(1.f);
    EXPECT_LT(hips->GetTransform()->GetPosition().y, hipsY - 1.f) << "the ragdoll falls";
    // Dead is final: no fatigue change, no countdown, no reaction to input.
    const float f = run.Worker()->FatigueValue();
    const int countdown = run.Worker()->CurEarnMoney();
    run.Release();
    run.world.RunFrames(30);
    EXPECT_EQ(run.Worker()->FatigueValue(), f);
    EXPECT_EQ(run.Worker()->CurEarnMoney(), countdown);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Dead);
}

TEST(WorkerFatigue, ASecondFailDuringTheHandOffChangesNothing) {
    LevelWorld run;
    run.Play();
    run.Game()->GameFail();
    EXPECT_EQ(run.Game()->CurStatus(), EGameStatus::Fail);
    run.world.RunSeconds(1.f);
    run.Game()->GameFail();
    // A late completion must not turn a lost level into a won one; the event list below would also
    // show it as a third entry.
    run.Game()->GameComplete();
    EXPECT_EQ(run.Game()->CurStatus(), EGameStatus::Fail);
    using E = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(run.Events(), (E{{"start", "Floor001"}, {"fail", "Floor001"}})) << "one failure reported";
}

TEST(WorkerFatigue, LookFollowsFatigueWhileWorking) {
    struct Case {
        float fatigue;
        float layer;
        bool kotow;
        float amount;
        float sweat;
        float heart;
    };
    // In the last two rows amount, sweat and heart grow by 0.02, 5 and 0.015 for each point above
    // 20: at 50 that is 30 points, giving 0.6, 150 and 0.45. At 10 they are zero. The layer weight
    // is fatigue / 175 in the first two rows but 1.4 at 80, where the kotow is on.
    const Case cases[] = {
        {10.f, 10.f / 175.f, false, 0.f, 0.f, 0.f},
        {50.f, 50.f / 175.f, false, 0.6f, 150.f, 0.45f},
        {80.f, 1.4f, true, 1.2f, 300.f, 0.9f},
    };
    for (const Case& c : cases) {
        LevelWorld run;
        run.Play();
        run.Worker()->Work();
        run.Worker()->AddLoveBuff(nullptr);  // holds fatigue where it is set
        run.Worker()->fatigueValue = c.fatigue;
        run.Worker()->ExpressionByFatigue();
        EXPECT_NEAR(run.WorkerAnimator()->GetLayerWeight(1), c.layer, 1e-4f) << c.fatigue;
        EXPECT_EQ(run.WorkerAnimator()->GetBool("Kotow"), c.kotow) << c.fatigue;
        EXPECT_NEAR(run.Worker()->skinMR->GetMaterial(1)->GetFloat("_Amount"), c.amount, 1e-4f) << c.fatigue;
        EXPECT_NEAR(run.Effect("Sweat")->emissionRate, c.sweat, 1e-3f) << c.fatigue;
        EXPECT_NEAR(run.Worker()->heartAudioSource->volume, c.heart, 1e-4f) << c.fatigue;
    }
}

TEST(WorkerFatigue, LoveBuffFreezesFatigueForFiveSecondsWhileBoardsGoOn) {
    LevelWorld run;
    run.Play();
    run.Worker()->fatigueValue = 30.f;
    Engine::SceneObject* heart = run.world.CreateObject("LoveEffect");
    // A Ref turns false once its object is destroyed, so the test can still ask about the heart
    // after the buff has ended, which the raw pointer could not answer.
    Engine::Ref<Engine::SceneObject> heartRef = heart;
    run.Worker()->AddLoveBuff(heart->GetTransform());
    EXPECT_EQ(heart->GetTransform()->GetParent(), run.Worker()->Head.Get());
    EXPECT_EQ(heart->GetTransform()->GetLocalPosition(), Engine::Vec3(0, 0.15f, 0));
    // A second buff during the first is ignored, and its effect left where it is.
    Engine::SceneObject* other = run.world.CreateObject("OtherLove");
    run.Worker()->AddLoveBuff(other->GetTransform());
    EXPECT_EQ(other->GetTransform()->GetParent(), nullptr);

    run.Press();
    run.world.RunSeconds(4.9f);
    // Without the buff, 4.9 s of work at 10 / 1.1 per second would have added about 44.5. The two
    // checks, at 4.9 and 5.2 s, lie on either side of the buff's end.
    EXPECT_FLOAT_EQ(run.Worker()->FatigueValue(), 30.f);
    EXPECT_GT(run.Boards()->BoardCount(), 5) << "boards continue";
    run.world.RunSeconds(0.3f);
    EXPECT_FALSE(heartRef) << "the heart effect goes after 5 s";
    EXPECT_FALSE(run.Worker()->HasLoveBuff());
    EXPECT_GT(run.Worker()->FatigueValue(), 30.f) << "fatigue rises again";
}
