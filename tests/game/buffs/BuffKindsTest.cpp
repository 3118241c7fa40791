// The pickups in play: the worker's hitbox entering and leaving them as the desk rises, what each
// kind's launch does to the pickup and the worker, the flights, and the Bezier point.
#include "BuffWorld.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/buffs/EncourageBuff.h"
#include "game/buffs/LoveBuff.h"
#include "game/buffs/WarmBuff.h"
#include "game/worker/EarnMoney.h"

#include <gtest/gtest.h>

#include <set>

using namespace BuffTest;
using GameCore::Data::GameData;
using GameCore::Game::ECharacterState;
using GameTest::LevelOptions;

namespace {

// The first floor of the level scene: 24 boards from the desk to the ceiling (2.112).
constexpr int kFirstFloorBoards = 24;

// ASSERT_NE can only be used in a function returning void, and when it fails it leaves this helper
// alone. The calling test goes on, so a null panel shows up there again.
void StartPlay(BuffWorld& rRun) {
    rRun.LoadWithBuffs();
    rRun.Game()->GameStart();
    rRun.world.RunFrames(1);
    ASSERT_NE(rRun.Panel(), nullptr);
}

// Moves the desk (and with it the worker) to rY above its start and lets physics see it.
void RaiseDeskTo(BuffWorld& rRun, float rY) {
    // The height is absolute, measured from mOriY and not from where the desk stands now, so a
    // test can go up, down and up again with plain numbers. Only y changes; x and z are kept.
    Engine::Transform* desk = rRun.Desk()->GetTransform();
    Engine::Vec3 p = desk->GetPosition();
    p.y = rRun.Level()->mOriY + rY;
    desk->SetPosition(p);
    rRun.world.RunFrames(2);
}

// How far above its start the desk must rise to bring the worker's hitbox into rBuff's trigger.
float RiseToReach(BuffWorld& rRun, Buff* rBuff) {
    // The worker rides on the desk, so this offset stays the same at any height and the result
    // doesn't depend on where the desk is when it is measured. With the trigger at 1.5, the hitbox
    // 0.4 above the desk and mOriY at 0.1, the desk must rise 1.0.
    const float hitboxAboveDesk =
        rRun.Worker()->GetObject()->Find("Hitbox")->GetTransform()->GetPosition().y - rRun.DeskY();
    const float trigger =
        rBuff->GetTransform()->GetPosition().y + rBuff->GetComponent<Engine::Collider>()->GetCenter().y;
    return trigger - hitboxAboveDesk - rRun.Level()->mOriY;
}

// Play on the first floor with one Rest pickup in the column.
Buff* StartWithOneRestPickup(BuffWorld& rRun) {
    StartPlay(rRun);
    return rRun.PlaceOne(EBuffType::Rest);
}

// True only when both of the first two children are switched off themselves; a single hidden part
// gives false. The pickup must have at least two children.
bool HiddenParts(Buff* rBuff) {
    Engine::Transform* t = rBuff->GetTransform();
    return !t->GetChild(0)->GetObject()->IsActiveSelf() && !t->GetChild(1)->GetObject()->IsActiveSelf();
}

}  // namespace

TEST(BuffPickup, RisingThroughTheColumnShowsEachPickupsButtonInTurnAndHidesThemBetween) {
    BuffWorld run(LevelOptions{.boardsPerFloor = kFirstFloorBoards});
    // The offer is narrowed before GameStart because that call places the pickups. On a span of 24
    // * 0.088 = 2.112 the two stand about 0.704 and 1.408 above the base.
    run.LoadWithBuffs();
    run.Buffs()->buffTypes = {EBuffType::Money, EBuffType::Rest};
    run.Game()->GameStart();
    run.world.RunFrames(1);
    RecordingGamingPanel* panel = run.Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(run.Buffs()->CreatedBuffs().size(), 2u);
    EXPECT_TRUE(panel->calls.empty()) << "the worker starts below both pickups";
    // One board at a time, the way the desk climbs.
    int insideBoth = 0;
    for (int board = 1; board <= kFirstFloorBoards; ++board) {
        RaiseDeskTo(run, 0.088f * float(board));
        // The whole log is counted again after each board, so shows minus closes is the number of
        // buttons still open. A difference of 2 means the second pickup was entered before the
        // first was left. A call that doesn't begin with "show" counts as a close.
        int shows = 0, closes = 0;
        for (auto& c : panel->calls) (c.rfind("show", 0) == 0 ? shows : closes) += 1;
        insideBoth += shows - closes > 1;
    }
    // The kinds are drawn at random, so the expected names are read from the placed pickups,
    // lowest first, and not from buffTypes.
    const auto& placed = run.Buffs()->CreatedBuffs();
    const std::vector<std::string> expected = {
        "show " + std::string(Engine::EnumName(placed[0]->buffType)), "close buttons",
        "show " + std::string(Engine::EnumName(placed[1]->buffType)), "close buttons"};
    EXPECT_EQ(panel->calls, expected);
    EXPECT_EQ(insideBoth, 0) << "the pickups are touched one at a time";
    ASSERT_EQ(panel->shown.size(), 2u);
    // The names alone could match a different pickup of the same kind; this checks that the panel
    // was handed the very object.
    EXPECT_EQ(panel->shown[0].Get(), run.Buffs()->CreatedBuffs()[0].Get());
    EXPECT_EQ(panel->shown[1].Get(), run.Buffs()->CreatedBuffs()[1].Get());
}

TEST(BuffPickup, OnlyTheWorkerLayerCounts) {
    BuffWorld run(LevelOptions{.boardsPerFloor = kFirstFloorBoards});
    StartPlay(run);
    Buff* buff = run.Buffs()->CreatedBuffs()[0].Get();
    Engine::LogCapture log;
    // A body on another layer passing through the pickup's slab.
    Engine::SceneObject* other = run.world.CreateObject("Stranger");
    other->GetTransform()->SetPosition(buff->GetTransform()->GetPosition() + Engine::Vec3(0, 1.f, -1.f));
    // A kinematic body isn't pulled down by gravity, so it stays in place for all three frames.
    other->AddComponent<Engine::Rigidbody>()->SetKinematic(true);
    other->AddComponent<Engine::SphereCollider>()->SetTrigger(true);
    run.world.RunFrames(3);
    // Destroying the body inside the trigger covers the leaving side too: an empty call list means
    // neither a show nor a close was sent.
    run.world.Destroy(other);
    run.world.RunFrames(2);
    EXPECT_TRUE(run.Panel()->calls.empty());
    EXPECT_FALSE(log.Contains("触发Buff"));
}

TEST(BuffLaunch, BriefcaseAndMoneyOnlyStopAndDarkenThePickupAndPayNothingThemselves) {
    for (EBuffType kind : {EBuffType::Briefcase, EBuffType::Money}) {
        BuffWorld run;
        StartPlay(run);
        // A balance other than zero reveals both a payment and an accidental reset.
        GameData::SetPlayerMoney(300);
        Buff* buff = run.PlaceOne(kind);
        ASSERT_NE(buff, nullptr);
        Engine::LogCapture log;
        buff->Launch();
        EXPECT_TRUE(HiddenParts(buff)) << Engine::EnumName(kind);
        // The search includes inactive objects, since Launch has just switched off the children
        // the animator may sit under.
        EXPECT_FALSE(buff->GetObject()->GetComponentInChildren<Engine::Animator>(true)->IsEnabled());
        EXPECT_TRUE(buff->GetObject()->IsActiveSelf()) << "the pickup itself stays";
        EXPECT_TRUE(buff->GetComponent<Engine::Collider>()->IsEnabled());
        EXPECT_EQ(GameData::PlayerMoney(), 300);
        // One comparison checks both directions: Money must write this line and Briefcase must
        // not.
        EXPECT_EQ(log.Contains("金钱Buff"), kind == EBuffType::Money);
    }
}

TEST(BuffLaunch, EncourageClearsTirednessAndPlaysTheHealOverTheWorker) {
    BuffWorld run;
    StartPlay(run);
    auto* buff = dynamic_cast<GameCore::Game::Buff::EncourageBuff*>(run.PlaceOne(EBuffType::Encourage));
    ASSERT_NE(buff, nullptr);
    ASSERT_TRUE(buff->healEffect);
    // The worker is made tired first, otherwise the check after the launch would pass without any
    // effect.
    run.Worker()->SetIsTired(true);
    buff->Launch();
    EXPECT_FALSE(run.Worker()->IsTired());
    EXPECT_TRUE(buff->healEffect->IsPlaying());
    const Engine::Vec3 root = GameCore::Game::PlayerController::Instance()->GetTransform()->GetPosition();
    EXPECT_NEAR(buff->healEffect->GetTransform()->GetPosition().y, root.y + 0.2f, 1e-5f);
    EXPECT_TRUE(HiddenParts(buff));
    // Working costs the normal rate again, not the tired 40 per second.
    run.Worker()->fatigueValue = 10.f;
    run.Press();
    run.world.RunSeconds(0.5f);
    // Half a second at the tired rate would add 40 * 0.5 = 20 and end at 30. The limit is half of
    // that, 10 + 10 = 20, which leaves room for the normal rate without tying the test to its
    // exact value.
    EXPECT_LT(run.Worker()->fatigueValue, 10.f + 40.f * 0.5f * 0.5f);
}

TEST(BuffLaunch, RestPutsTheWorkerToSleep) {
    BuffWorld run;
    StartPlay(run);
    Buff* buff = run.PlaceOne(EBuffType::Rest);
    ASSERT_NE(buff, nullptr);
    buff->Launch();
    // No frame runs between the launch and this check, so the change of state has to happen inside
    // Launch itself.
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::SleepTime);
    EXPECT_TRUE(HiddenParts(buff));
}

TEST(BuffLaunch, LoveFliesItsHeartToTheHeadInAboutFiftyFixedStepsThenFiveSecondsOfWorkCostNothing) {
    BuffWorld run;
    StartPlay(run);
    auto* buff = dynamic_cast<GameCore::Game::Buff::LoveBuff*>(run.PlaceOne(EBuffType::Love));
    ASSERT_NE(buff, nullptr);
    Engine::ParticleSystem* heart = buff->loveEffect.Get();
    ASSERT_NE(heart, nullptr);
    EXPECT_FALSE(heart->GetObject()->IsActiveSelf());
    buff->Launch();
    EXPECT_TRUE(heart->GetObject()->IsActiveSelf());
    // At 60 frames per second a fixed step of 0.02 s comes 5 times in 6 frames.
    int steps = 0;
    // Frames of 0.02 s are as long as a fixed step, so counting frames counts steps, and 50 of
    // them make one second. The cap of 100 stops a flight that never lands from hanging the test;
    // the upper bound below then fails.
    while (buff->IsFlying() && steps < 100) {
        run.world.RunFrames(1, 0.02f);
        ++steps;
    }
    EXPECT_GE(steps, 50);
    EXPECT_LE(steps, 52);
    EXPECT_EQ(heart->GetTransform()->GetParent(), run.Worker()->Head.Get());
    EXPECT_TRUE(run.Worker()->HasLoveBuff());
    run.Worker()->fatigueValue = 20.f;
    run.Press();
    // The spell lasts 5 s from the landing. After 4.5 s of work the fatigue must be exactly what
    // it was, and one more second takes the total to 5.5 s, past the end.
    run.world.RunSeconds(4.5f);
    EXPECT_FLOAT_EQ(run.Worker()->fatigueValue, 20.f);
    run.world.RunSeconds(1.f);
    EXPECT_GT(run.Worker()->fatigueValue, 20.f) << "the spell is over";
}

TEST(BuffLaunch, WarmsPhotoLandsOnTheDeskAndItsPoolPaysBesideTheDesks) {
    BuffWorld run;
    StartPlay(run);
    auto* buff = dynamic_cast<GameCore::Game::Buff::WarmBuff*>(run.PlaceOne(EBuffType::Warm));
    ASSERT_NE(buff, nullptr);
    run.world.RunFrames(1);  // its first activation finds the pool
    ASSERT_NE(buff->EarnMoneyPool(), nullptr);
    GameData::SetPlayerMoney(0);
    // Without the warm buff: the money of some working frames.
    for (int i = 0; i < 60; ++i) run.Worker()->Work();
    const int alone = GameData::PlayerMoney();
    // With nothing earned here, the comparison with 2 * alone at the end would be 0 == 0 and prove
    // nothing.
    ASSERT_GT(alone, 0);
    // Rest and zero fatigue undo the first 60 steps, so the second measurement isn't distorted by
    // a worn-out worker.
    run.Worker()->Rest();
    run.Worker()->fatigueValue = 0;

    buff->Launch();
    EXPECT_FALSE(buff->GetComponent<Engine::Collider>()->IsEnabled());
    EXPECT_TRUE(buff->GetComponent<Engine::Rigidbody>()->IsKinematic());
    EXPECT_FALSE(buff->GetTransform()->GetChild(1)->GetObject()->IsActiveSelf());
    // 1.2 s has to outlast the photo's flight; the parent and the local position are only
    // meaningful once it has landed.
    run.world.RunSeconds(1.2f);
    ASSERT_FALSE(buff->IsFlying());
    Engine::Transform* target = run.Desk()->photoTarget.Get();
    EXPECT_EQ(buff->photo->GetParent(), target);
    EXPECT_NEAR(glm::length(buff->photo->GetLocalPosition()), 0.f, 1e-6f);
    EXPECT_EQ(run.Worker()->warmBuff.Get(), buff);

    // Starting from zero again makes the balance the earnings of the second run alone: if the desk
    // paid 30 before, 60 is expected now.
    GameData::SetPlayerMoney(0);
    for (int i = 0; i < 60; ++i) run.Worker()->Work();
    EXPECT_EQ(GameData::PlayerMoney(), 2 * alone) << "both pools tick on every work step";
}

TEST(BuffFlight, TheBezierPointAtStartMiddleAndEnd) {
    const Engine::Vec3 p0(0, 0, 0), p1(1, 2, 0), p2(4, 0, 2);
    struct Case {
        float t;
        Engine::Vec3 expected;
    };
    // At t = 0.5 the weights (1-t)^2, 2t(1-t) and t^2 are 0.25, 0.5 and 0.25, which gives (1.5, 1,
    // 0.5). The curve starts at p0 and ends at p2 but is only drawn towards p1.
    for (const Case& c : {Case{0.f, p0}, Case{0.5f, 0.25f * p0 + 0.5f * p1 + 0.25f * p2}, Case{1.f, p2}}) {
        const Engine::Vec3 got = Buff::Bezier(p0, p1, p2, c.t);
        EXPECT_NEAR(glm::length(got - c.expected), 0.f, 1e-5f) << "t = " << c.t;
    }
}

TEST(BuffLaunch, APickupLaunchesOnceAndShowsNoButtonWhenTheWorkerComesBack) {
    BuffWorld run(LevelOptions{.boardsPerFloor = kFirstFloorBoards});
    Buff* buff = StartWithOneRestPickup(run);
    ASSERT_NE(buff, nullptr);
    const float at = RiseToReach(run, buff);
    RaiseDeskTo(run, at);
    ASSERT_EQ(run.Panel()->calls, std::vector<std::string>{"show Rest"});
    buff->Launch();
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::SleepTime);
    // The worker has to be woken first: while still asleep, a second launch that did work would
    // look the same as one that did nothing.
    run.Worker()->Rest();
    buff->Launch();
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Resting) << "a second launch does nothing";
    // Out of the pickup and back in: a launched pickup offers nothing.
    RaiseDeskTo(run, at - 1.f);
    RaiseDeskTo(run, at);
    EXPECT_EQ(run.Panel()->calls, (std::vector<std::string>{"show Rest", "close buttons"}));
}

TEST(BuffLaunch, PickupsActOnlyDuringPlay) {
    BuffWorld run(LevelOptions{.boardsPerFloor = kFirstFloorBoards});
    Buff* buff = StartWithOneRestPickup(run);
    ASSERT_NE(buff, nullptr);
    const float at = RiseToReach(run, buff);
    // The status is set directly and Dead isn't called, so the panel gets no closing calls and the
    // worker stays in Resting. A launch that went through would show as SleepTime.
    run.Game()->SetCurStatus(GameCore::Manager::EGameStatus::Fail);  // as the worker's death leaves it
    RaiseDeskTo(run, at);
    EXPECT_TRUE(run.Panel()->calls.empty()) << "no button over a dead worker";
    buff->Launch();
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Resting) << "no launch after death";
    EXPECT_FALSE(HiddenParts(buff));
}

TEST(BuffLaunch, DeathHidesAButtonOnShow) {
    BuffWorld run(LevelOptions{.boardsPerFloor = kFirstFloorBoards});
    Buff* buff = StartWithOneRestPickup(run);
    ASSERT_NE(buff, nullptr);
    RaiseDeskTo(run, RiseToReach(run, buff));
    ASSERT_EQ(run.Panel()->calls, std::vector<std::string>{"show Rest"});
    // No frame follows, so all the closing calls must be made within Dead. The coffee is closed
    // even though none was on offer.
    run.Worker()->Dead();
    // Death ends play at once: the buttons and the coffee bubble go with it.
    EXPECT_EQ(run.Panel()->calls, (std::vector<std::string>{"show Rest", "close buttons", "coffee close"}));
}
