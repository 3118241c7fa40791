// The development aids of a --debug run over the real launch scene: the pointer hand follows the
// pointer with its two poses, Space and J show and hide the hand and the level-jump field, a floor
// typed into the field is where its entry leads, and neither aid takes a press from the game.
#include "engine/platform/SdlInputSource.h"
#include "game/core/GameData.h"
#include "game/screens/DebugOnly.h"
#include "game/screens/HandUI.h"
#include "tests/game/screens/ScreenRun.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using GameCore::Data::GameData;
using ScreenTest::ScreenRun;

namespace {

struct DebugRun : ScreenRun {
    explicit DebugRun(bool rDebug = true) { UI::Scripts::DebugOnly::SetDebugMode(rDebug); }
    ~DebugRun() { UI::Scripts::DebugOnly::SetDebugMode(false); }
    Engine::SceneObject* Canvas() const {
        Engine::Transform* t = world.FindObject("Game")->GetTransform()->Find("DebugCanvas");
        return t ? t->GetObject() : nullptr;
    }
    Engine::SceneObject* Part(const std::string& rPath) const {
        Engine::Transform* t = Canvas()->GetTransform()->Find(rPath);
        return t ? t->GetObject() : nullptr;
    }
    void Key(const char* rName) { Input()->Push({Engine::InputEventType::Key, -1, {}, rName}); }
    bool Pressing() const { return Part("Hand/Press")->IsActiveSelf() && !Part("Hand/Idle")->IsActiveSelf(); }
};

}  // namespace

TEST(DebugHand, TheHandStaysUnderThePointerAfterAResize) {
    DebugRun run;
    run.Launch();
    // The window grows to 9:19.5 at twice the pixels; the pointer then stands at the middle.
    run.world.SetDisplay(Engine::Display::Whole(1080, 2340));
    run.Input()->Push({Engine::InputEventType::PointerMove, Engine::InputModule::kMouseFingerId, {540, 1170}, {}});
    run.world.RunFrames(1);
    const Engine::Vec2 at = run.Part("Hand")->GetComponent<Engine::RectTransform>()->anchoredPosition;
    EXPECT_NEAR(at.x, 540, 0.5f) << "the middle of the 1080-unit canvas";
    EXPECT_NEAR(at.y, 1170, 0.5f);
}

TEST(DebugHand, OnlyADebugRunHasTheAids) {
    DebugRun plain(false);
    plain.Launch();
    EXPECT_FALSE(plain.Canvas()->IsActiveSelf());
}

TEST(DebugHand, TheHandFollowsThePointerAndPressesForATenthAfterTheRelease) {
    DebugRun run;
    run.Launch();
    ASSERT_TRUE(run.Canvas()->IsActiveInHierarchy());
    run.Press({200, 400});  // canvas units; the screen is half the canvas
    run.world.RunFrames(1);
    EXPECT_TRUE(run.Pressing());
    const Engine::Vec2 at = run.Part("Hand")->GetComponent<Engine::RectTransform>()->anchoredPosition;
    EXPECT_NEAR(at.x, 200, 0.5f);
    EXPECT_NEAR(at.y, 400, 0.5f);
    // A frame longer than the pose's tenth, still held: the idle pose for that frame.
    run.world.Step(0.12f);
    EXPECT_FALSE(run.Pressing());
    run.world.RunFrames(1);
    EXPECT_TRUE(run.Pressing());
    // The tenth counts from the last held frame (1/60 s here).
    run.Release({200, 400});
    run.world.Step(0.05f);
    EXPECT_TRUE(run.Pressing()) << "the press pose outlasts the release";
    run.world.Step(0.03f);
    EXPECT_TRUE(run.Pressing());
    run.world.Step(0.01f);
    EXPECT_FALSE(run.Pressing());
}

TEST(DebugHand, SpaceTwiceLeavesTheHandAsItWasAndJShowsTheJumpField) {
    DebugRun run;
    run.Launch();
    Engine::SceneObject* hand = run.Part("Hand");
    Engine::SceneObject* field = run.Part("JumpLevel");
    ASSERT_TRUE(hand->IsActiveSelf());
    ASSERT_FALSE(field->IsActiveSelf());
    run.Key("space");
    run.world.RunFrames(1);
    EXPECT_FALSE(hand->IsActiveSelf());
    run.Key("space");
    run.world.RunFrames(1);
    EXPECT_TRUE(hand->IsActiveSelf());
    run.Key("j");
    run.world.RunFrames(1);
    EXPECT_TRUE(field->IsActiveSelf());
    // Typing into the field: Space is the field's, not the hand's; J still closes the field.
    run.Tap(Engine::Vec2(540, 1920 - 615));  // the field, under the top bar
    ASSERT_TRUE(field->GetComponent<Engine::InputField>()->IsFocused());
    run.Key("space");
    run.world.RunFrames(1);
    EXPECT_TRUE(hand->IsActiveSelf());
    run.Key("j");
    run.world.RunFrames(1);
    EXPECT_FALSE(field->IsActiveSelf()) << "J closes the field it is typing into";
    EXPECT_EQ(GameData::CurFloorIndex(), 0) << "closing jumps nowhere";
}

// The level jump as the desktop types it (SDL's key and text events through the platform's input
// source): digits go into the field, Return jumps to that floor under the begin screen; what is
// not a floor is one error line and no jump.
TEST(DebugHand, AFloorTypedIntoTheJumpFieldIsWhereReturnLeads) {
    struct Case {
        const char* typed;
        int floorIndexAfter;
        size_t errors;
    };
    for (Case c : {Case{"7", 6, 0}, Case{"13", 12, 0}, Case{"0", 0, 1}, Case{"x99", 0, 1}}) {
        SCOPED_TRACE(c.typed);
        DebugRun run;
        run.Launch();
        Engine::SdlInputSource source;
        auto feed = [&](const SDL_Event& e) { source.Handle(e, *run.Input(), run.world.GetDisplay()); };
        auto key = [&](SDL_Keycode k) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = k;
            feed(e);
            e.type = SDL_KEYUP;
            feed(e);
        };
        key(SDLK_j);
        run.world.RunFrames(1);
        Engine::SceneObject* field = run.Part("JumpLevel");
        ASSERT_TRUE(field->IsActiveSelf());
        run.Tap(Engine::Vec2(540, 1920 - 615));
        for (const char* ch = c.typed; *ch; ++ch) {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            e.text.text[0] = *ch;
            feed(e);
        }
        run.world.RunFrames(1);
        const std::string digits = std::string(c.typed).substr(c.typed[0] == 'x' ? 1 : 0);
        EXPECT_EQ(field->GetComponent<Engine::InputField>()->GetText(), digits) << "the field takes digits";
        key(SDLK_RETURN);
        run.world.RunFrames(3);
        EXPECT_EQ(GameData::CurFloorIndex(), c.floorIndexAfter);
        EXPECT_TRUE(run.IsOpen("BeginPanel"));
        EXPECT_EQ(run.log.CountErrors(), c.errors);
    }
}

TEST(DebugHand, TheHandUnderThePointerTakesNoPress) {
    DebugRun run;
    run.Launch();
    run.Tap({540, 960});
    run.Press({540, 960});
    run.world.RunFrames(2);
    // The hand sits right under the pointer, yet the press went to the start area below it.
    EXPECT_TRUE(run.IsOpen("GamingPanel"));
    EXPECT_FALSE(Engine::Input::IsPointerOverWidget(Engine::Input::kMouseFingerId));
    run.Release({540, 960});
    run.world.RunFrames(1);
}
