// The worker's scripted actions and the touch control: coffee and sleep from any state, dance,
// the floating money and its pay, and a press on a widget that must not make the worker work.
#include "engine/ui/UI.h"
#include "game/worker/EarnMoney.h"
#include "game/worker/EarnMoneyPool.h"
#include "tests/game/support/LevelWorld.h"

#include <gtest/gtest.h>

#include <limits>

using GameCore::Data::GameData;
using GameCore::Game::ECharacterState;
using GameCore::Manager::EGameStatus;
using GameTest::LevelOptions;
using GameTest::LevelWorld;

namespace {

// Puts the worker of a loaded, playing level into rState the way the game would.
void Enter(LevelWorld& rRun, ECharacterState rState) {
    // A level in play already has its worker resting, so Resting needs no call and falls to the
    // default; the check below still proves it.
    switch (rState) {
        case ECharacterState::Working:
            rRun.Worker()->Work();
            break;
        case ECharacterState::Promoting:
            rRun.Worker()->PlayTimeline();
            break;
        case ECharacterState::None:
            // With the default options MoveToTarget fires 1 second into the timeline, so 4.2
            // seconds leave time for the move that follows it to finish.
            rRun.Worker()->PlayTimeline();
            rRun.world.RunSeconds(4.2f);  // the timeline's move ends in None
            break;
        default:
            break;
    }
    // A fatal assertion leaves this helper but not the test that called it; it is allowed here
    // because the function returns void.
    ASSERT_EQ(rRun.Worker()->CurState(), rState);
}

// A button on the level's UI root (made a canvas), counting its clicks into rClicks; its rectangle
// is the caller's to set.
Engine::RectTransform* CanvasButton(LevelWorld& rRun, const char* rName, int& rClicks) {
    Engine::SceneObject* canvasObject = rRun.world.FindObject("Canvas");
    if (!canvasObject->GetComponent<Engine::Canvas>()) canvasObject->AddComponent<Engine::Canvas>();
    if (!canvasObject->GetComponent<Engine::RectTransform>()) canvasObject->AddComponent<Engine::RectTransform>();
    Engine::SceneObject* b = rRun.world.CreateObject(rName, canvasObject->GetTransform());
    auto* rect = b->AddComponent<Engine::RectTransform>();
    b->AddComponent<Engine::Image>();
    // The listener keeps a reference to the caller's counter, so the counter has to exist for as
    // long as the world may still deliver clicks.
    b->AddComponent<Engine::Button>()->onClick.AddListener([&rClicks] { ++rClicks; });
    return rect;
}

}  // namespace

// Runs four starting states against both actions, eight levels in all, each newly built so that no
// flag or fatigue carries over from the case before.
TEST(WorkerActions, CoffeeAndSleepTakeTheWorkerOutOfAnyStateAndBackToResting) {
    const ECharacterState from[] = {ECharacterState::Resting, ECharacterState::Working, ECharacterState::Promoting,
                                    ECharacterState::None};
    for (bool coffee : {true, false}) {
        for (ECharacterState state : from) {
            SCOPED_TRACE(std::string(coffee ? "coffee from " : "sleep from ") + Engine::EnumName(state));
            LevelWorld run;
            run.Play();
            Enter(run, state);
            // Set after Enter, because the way to None runs 4.2 seconds of frames that could move
            // the fatigue. The tired flag is raised by hand so that finding it down below proves
            // the action cleared it.
            run.Worker()->fatigueValue = 90.f;
            run.Worker()->SetIsTired(true);
            if (coffee)
                run.Worker()->DrinkCoffee();
            else
                run.Worker()->Sleep();
            EXPECT_EQ(run.Worker()->CurState(), coffee ? ECharacterState::CoffeeTime : ECharacterState::SleepTime);
            EXPECT_FALSE(run.Worker()->IsTired());
            EXPECT_TRUE(run.WorkerAnimator()->GetBool(coffee ? "Drink" : "Sleep"));
            if (coffee) {
                EXPECT_TRUE(run.Worker()->coffeeCup->IsActiveSelf());
            }
            // Touch is ignored; fatigue falls at 100 per second.
            run.Press();
            run.world.RunSeconds(0.5f);
            // Half a second at 100 per second takes 90 down to 40. One frame at 60 per second is
            // worth about 1.7, so the tolerance of 2 forgives a frame more or less.
            EXPECT_NEAR(run.Worker()->FatigueValue(), 40.f, 2.f);
            EXPECT_EQ(run.Worker()->CurState(), coffee ? ECharacterState::CoffeeTime : ECharacterState::SleepTime);
            if (coffee) {
                run.Worker()->CoffeeTimeOver();
                EXPECT_FALSE(run.Worker()->coffeeCup->IsActiveSelf());
            } else {
                run.Worker()->SleepEffect();
                EXPECT_TRUE(run.Effect("SleepEffect")->IsPlaying());
                run.Worker()->SleepTimeOver();
                EXPECT_FALSE(run.Effect("SleepEffect")->IsEmitting());
            }
            EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Resting);
            EXPECT_FALSE(run.WorkerAnimator()->GetBool(coffee ? "Drink" : "Sleep"));
            EXPECT_FALSE(run.Worker()->IsTired()) << "fatigue was under 70 when it ended";
            // The finger still down works again from the next frame, if the level is being played
            // (after the move to the next floor it is half-time).
            run.world.RunFrames(1);
            EXPECT_EQ(run.Worker()->CurState(),
                      run.Game()->IsGaming() ? ECharacterState::Working : ECharacterState::Resting);
        }
    }
}

// The end of the coffee decides the flag from the fatigue that is left: 95 less 0.1 s at 100 per
// second is about 85, still above 70, so the worker ends tired although nothing here had raised
// the flag before.
TEST(WorkerActions, CoffeeLeavesTheWorkerTiredWhenItEndsAboveSeventy) {
    LevelWorld run;
    run.Play();
    run.Worker()->fatigueValue = 95.f;
    run.Worker()->DrinkCoffee();
    run.world.RunSeconds(0.1f);
    run.Worker()->CoffeeTimeOver();
    EXPECT_TRUE(run.Worker()->IsTired());
}

TEST(WorkerActions, TheDrinkAndSleepAnimationsEndTheirActionsThroughTheirEvents) {
    // The worker's clips call CoffeeTimeOver, SleepEffect and SleepTimeOver by name.
    LevelWorld run;
    run.Play();
    run.Worker()->DrinkCoffee();
    // Clip events reach their handlers by name at run time, so a renamed or undescribed method
    // still compiles and shows up only as a null lookup here.
    auto* type = &run.Worker()->GetType();
    for (const char* name : {"CoffeeTimeOver", "SleepEffect", "SleepTimeOver", "MoveToTarget", "Dance", "HappyEmoji"})
        EXPECT_NE(type->FindMethod(name), nullptr) << name;
    type->FindMethod("CoffeeTimeOver")->invoke(run.Worker(), nullptr);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Resting);
}

TEST(WorkerActions, DanceClearsTheTiredFlagAndStartsTheMoneyFountain) {
    LevelWorld run;
    run.Load();
    run.Worker()->SetIsTired(true);
    run.Worker()->Dance();
    EXPECT_FALSE(run.Worker()->IsTired());
    EXPECT_TRUE(run.WorkerAnimator()->applyRootMotion);
    EXPECT_TRUE(run.Effect("MoneyFountain")->IsPlaying());
}

TEST(WorkerActions, PlayTimelineTwiceStartsThePromotionOnce) {
    LevelWorld run;
    run.Play();
    Engine::LogCapture log;
    run.Worker()->PlayTimeline();
    run.world.RunSeconds(0.5f);
    // The timeline's own time is the proof: a restart by the second call would set it back from
    // about half a second. No frame runs between the two readings, so they must match.
    const float t = run.Worker()->GetComponent<Engine::TimelinePlayer>()->GetTime();
    run.Worker()->PlayTimeline();
    EXPECT_FLOAT_EQ(run.Worker()->GetComponent<Engine::TimelinePlayer>()->GetTime(), t) << "not restarted";
    // Two log lines are expected for two calls though the timeline started once, so this count
    // does not show that the second call was ignored; the time check above does.
    size_t promotions = 0;
    for (auto& line : log.Infos()) promotions += line == "升职";
    EXPECT_EQ(promotions, 2u);
}

TEST(FloatingMoney, IncomeLevelPaysTenTimesItsLevelPerPopup) {
    for (int income : {1, 3, 20}) {
        LevelWorld run;
        GameData::SetIncomeAbilityLevel(income);
        // Both values go in after the level world exists and before Play, so the level starts with
        // them. With income 3 the balance goes from 5 to 35 and the popup reads +$30.
        GameData::SetPlayerMoney(5);
        run.Play();
        run.Press();
        run.world.RunFrames(1);
        EXPECT_EQ(GameData::PlayerMoney(), 5 + income * 10) << "the first working frame shows a popup at once";
        Engine::Transform* pool = run.Desk()->earnMoneyPool->GetTransform();
        ASSERT_EQ(pool->GetChildCount(), 1);
        auto* label = pool->GetChild(0)->GetObject()->Find("Text")->GetComponent<Engine::TextMesh>();
        EXPECT_EQ(label->text, "+$" + std::to_string(income * 10));
    }
}

TEST(FloatingMoney, ABalanceNearTheLimitStopsAtTheLargestValue) {
    LevelWorld run;
    // From 15 below the limit, the first popup leaves 5 to spare, the second would pass the limit
    // by 5 and the third finds the balance already there. A plain int addition would overflow at
    // the second.
    GameData::SetPlayerMoney(std::numeric_limits<int>::max() - 15);
    run.Play();
    run.Press();
    run.world.RunFrames(60);  // three popups of 10
    EXPECT_EQ(GameData::PlayerMoney(), std::numeric_limits<int>::max());
}

TEST(FloatingMoney, PopupsComeEveryTwentyWorkingFramesAndAreReused) {
    LevelWorld run;
    run.Play();
    auto* pool = run.Desk()->earnMoneyPool.Get();
    std::vector<int> popupFrames;
    int money = GameData::PlayerMoney();
    run.Press();
    // The counter stands for working frames alone: the 40 resting frames run inside one pass
    // without advancing it. The break after frame 30 falls between the second popup (frame 21 or
    // 22) and the third (41 or 43), so a clock that ran on while resting would bring the third one
    // early.
    for (int frame = 1; frame <= 70; ++frame) {
        run.world.RunFrames(1);
        if (GameData::PlayerMoney() != money) popupFrames.push_back(frame), money = GameData::PlayerMoney();
        if (frame == 30) {
            run.Release();
            run.world.RunFrames(40);  // resting: the popup clock stands still
            run.Press();
        }
    }
    ASSERT_GE(popupFrames.size(), 3u);
    EXPECT_EQ(popupFrames[0], 1);
    // Either length is accepted, but the second gap must equal the first. With 21 the popups fall
    // on frames 1, 22, 43 and 64, so 70 frames are enough for the three that are needed.
    const int gap = popupFrames[1] - popupFrames[0];
    EXPECT_TRUE(gap == 20 || gap == 21) << gap;
    EXPECT_EQ(popupFrames[2] - popupFrames[1], gap) << "only working frames count";

    // Head hands a popup back; the next one reuses it instead of spawning.
    Engine::Transform* t = pool->GetTransform();
    const int spawned = t->GetChildCount();
    auto* first = t->GetChild(0)->GetObject()->GetComponent<GameCore::Game::EarnMoney>();
    first->Head();
    EXPECT_FALSE(first->GetObject()->IsActiveSelf());
    // One pooled popup means that none was waiting before, so this is the one GetInstance has to
    // give, and the unchanged child count shows that nothing new was spawned.
    EXPECT_EQ(pool->PooledCount(), 1);
    EXPECT_EQ(pool->GetInstance(), first);
    EXPECT_TRUE(first->GetObject()->IsActiveSelf());
    EXPECT_EQ(t->GetChildCount(), spawned);
}

TEST(TouchControl, APressOnAButtonPressesTheButtonAndDoesNotWork) {
    LevelWorld run;
    run.Play();
    int clicks = 0;
    Engine::RectTransform* rect = CanvasButton(run, "CoffeeButton", clicks);
    // Anchors and pivot sit in the corner, so the button covers 0 to 400 on both axes. The press
    // at (100, 100) lies inside it and the one at (800, 1500) outside, but still on the 1080 by
    // 1920 display.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0, 0};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {400, 400};
    run.world.SetDisplay(Engine::Display::Whole(1080, 1920));

    auto press = [&](Engine::InputEventType rType, Engine::Vec2 rAt) {
        Engine::InputEvent e;
        e.type = rType;
        e.fingerId = Engine::InputModule::kMouseFingerId;
        e.position = rAt;
        run.world.GetModule<Engine::InputModule>()->Push(e);
    };
    press(Engine::InputEventType::PointerDown, {100, 100});
    run.world.RunFrames(20);
    press(Engine::InputEventType::PointerUp, {100, 100});
    run.world.RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Resting) << "the mouse over a button is a touch over a widget";
    // The state is read after the release, when a worker that had worked would be resting again;
    // the board count covers the 20 frames before it.
    EXPECT_EQ(run.Boards()->BoardCount(), 0);

    press(Engine::InputEventType::PointerDown, {800, 1500});
    run.world.RunFrames(1);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Working) << "outside the button it works";
}

namespace {

// Shows its widget in the fixed step of the frame a press goes down: after the UI judged the
// press, before the worker's control reads it.
class ShowOnPress : public Engine::Behaviour {
public:
    Engine::SceneObject* widget = nullptr;
    void OnFixedUpdate() override {
        if (Engine::Input::GetPointerDown() && widget) widget->SetActive(true);
    }
};

}  // namespace

TEST(TouchControl, TheWorkerAndTheWidgetsAgreeWhoHasAPress) {
    LevelWorld run;
    run.Play();
    int clicks = 0;
    Engine::RectTransform* rect = CanvasButton(run, "Popup", clicks);
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};  // the whole screen, so it lies under the finger wherever it is
    Engine::SceneObject* popup = rect->GetObject();
    popup->SetActive(false);
    run.world.CreateObject("Shower")->AddComponent<ShowOnPress>()->widget = popup;
    // The frame of the press must hold a fixed step, because ShowOnPress acts there. Frames of
    // 1/60 s are shorter than 0.02 s, so some would hold none and the popup could miss the press.
    constexpr float kOneFixedStep = 0.02f;

    // The press goes down on the play area; the popup opens under it within the same frame.
    run.Press();
    run.world.RunFrames(1, kOneFixedStep);
    ASSERT_TRUE(popup->IsActiveSelf());
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Working) << "the press began on nothing";
    run.world.RunFrames(15, kOneFixedStep);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Working) << "and keeps working under the popup";
    run.Release();
    run.world.RunFrames(2, kOneFixedStep);
    EXPECT_EQ(clicks, 0) << "the popup never had the press either";
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Resting);

    // A press that begins on the popup is the popup's for as long as it is held.
    run.Press();
    // The popup is still open from the first half. The state is checked after every frame, since
    // one check at the end would miss a worker that worked for a single frame.
    for (int frame = 0; frame < 15; ++frame) {
        run.world.RunFrames(1, kOneFixedStep);
        ASSERT_NE(run.Worker()->CurState(), ECharacterState::Working) << "frame " << frame;
    }
    run.Release();
    run.world.RunFrames(2, kOneFixedStep);
    // The counter is not reset between the halves: it was 0 after the first press, so this one
    // click belongs to the second.
    EXPECT_EQ(clicks, 1);
}

TEST(TouchControl, InputIsIgnoredOutsidePlayAndWhilePromoting) {
    LevelWorld run;
    run.Load();
    run.Press();
    run.world.RunFrames(10);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Resting) << "status None";
    run.Game()->GameStart();
    run.world.RunFrames(1);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Resting) << "a press held from before play does not work";
    run.Release();
    run.world.RunFrames(1);
    run.Press();
    run.world.RunFrames(1);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Working);
    run.Worker()->PlayTimeline();
    run.Release();
    run.world.RunFrames(1);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Promoting) << "a release while promoting does not rest";
}

TEST(GameFlow, IsGamingOnlyInGaming) {
    LevelWorld run;
    run.Load();
    for (EGameStatus s :
         {EGameStatus::None, EGameStatus::Halftime, EGameStatus::Gaming, EGameStatus::Fail, EGameStatus::Complete}) {
        run.Game()->SetCurStatus(s);
        EXPECT_EQ(run.Game()->IsGaming(), s == EGameStatus::Gaming) << Engine::EnumName(s);
    }
}

TEST(GameFlow, TheGameManagerAndCanvasSurviveAReloadAndTheCopyRemovesItself) {
    LevelWorld run;
    run.Load();
    auto* gm = run.Game();
    run.Game()->GameStart();
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    gm->LoadSceneByLevel();
    run.world.RunFrames(2);
    // The address is compared across the reload, because a new manager that took over would answer
    // just as well but from another address. The count of one below shows that the scene's own
    // copy is gone too.
    EXPECT_EQ(run.Game(), gm);
    EXPECT_EQ(gm->CurStatus(), EGameStatus::None) << "a reload under the begin screen is a fresh start";
    std::vector<GameCore::Manager::GameManager*> all;
    run.world.FindAllOfType(all, true);
    EXPECT_EQ(all.size(), 1u);
    EXPECT_NE(run.world.FindObject("Game/Canvas"), nullptr);
}

TEST(GameFlow, AReloadUnderTheBeginScreenIgnoresTouchUntilTheStart) {
    LevelWorld run;
    run.Play();
    run.Game()->LoadSceneByLevel();  // the debug restart, the last floor's reset, every result screen
    run.world.RunFrames(2);
    run.Press();
    run.world.RunFrames(10);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Resting) << "a press beside the start area works nothing";
    EXPECT_EQ(run.Boards()->BoardCount(), 0);
    run.Game()->GameStart();
    run.world.RunFrames(1);
    // A press is judged when it goes down: the finger that was down before the start works once
    // it presses again.
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Resting) << "the press from before the start is not a hold";
    // The release gets a frame of its own, so that the press after it is seen as a new one.
    run.Release();
    run.world.RunFrames(1);
    run.Press();
    run.world.RunFrames(1);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Working);
}
