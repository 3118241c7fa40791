// The pause of play on the real gaming screen: what starts it, that game time stops, and that
// resuming never leaves a stuck press.
#include "ScreenRun.h"
#include "game/core/GameManager.h"
#include "game/screens/PauseMenu.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

using namespace ScreenTest;
using GameCore::Game::ECharacterState;

namespace {

GameCore::Game::Character* Worker() { return GameCore::Game::PlayerController::Instance()->Character(); }
// The component sits on the Pause object itself, while PanelShown looks at its Panel child, so a
// test can check the menu's state and what the player sees separately.
UI::Scripts::PauseMenu* Menu(ScreenRun& rRun) {
    return rRun.Find("GamingPanel", "Pause")->GetComponent<UI::Scripts::PauseMenu>();
}
bool PanelShown(ScreenRun& rRun) { return rRun.Find("GamingPanel", "Pause/Panel")->IsActiveInHierarchy(); }

void StartPlay(ScreenRun& rRun) {
    rRun.Launch();
    GameCore::Manager::GameManager::Instance()->GameStart();
    rRun.world.RunFrames(2);
}

// The event is pushed first and one frame run after it, so callers can check the key's effect at
// once.
void Key(ScreenRun& rRun, const char* rName) {
    rRun.Input()->Push({Engine::InputEventType::Key, -1, {0, 0}, rName});
    rRun.world.RunFrames(1);
}

const Engine::Vec2 kPlayArea{540, 700};

}  // namespace

TEST(Pause, EscapeFocusLossAndTheButtonPauseAndGameTimeStops) {
    // A new ScreenRun for each trigger keeps one pause from carrying over into the next case.
    for (const char* how : {"escape", "focus", "button"}) {
        SCOPED_TRACE(how);
        ScreenRun run;
        StartPlay(run);
        ASSERT_FALSE(PanelShown(run));
        if (std::string(how) == "escape") Key(run, "escape");
        if (std::string(how) == "focus") {
            run.Input()->SetHasFocus(false);
            run.world.RunFrames(1);
        }
        if (std::string(how) == "button") run.Tap(run.CentreOf("GamingPanel", "Pause/PauseBtn"));
        ASSERT_TRUE(Menu(run)->IsPaused());
        EXPECT_TRUE(PanelShown(run));
        const double before = run.world.Time().time;
        run.world.RunFrames(30);
        EXPECT_EQ(run.world.Time().time, before) << "game time stands still";
        // Only the focus case took the focus away, but giving it back in every case lets one
        // resume path serve all three.
        run.Input()->SetHasFocus(true);
        run.Tap(run.CentreOf("GamingPanel", "Pause/Panel/Box/ResumeBtn"));
        EXPECT_FALSE(Menu(run)->IsPaused());
        EXPECT_FALSE(PanelShown(run));
        run.world.RunFrames(2);
        EXPECT_GT(run.world.Time().time, before);
    }
}

TEST(Pause, AHoldIntoThePauseIsLetGoAndResumingNeedsAFreshPress) {
    ScreenRun run;
    StartPlay(run);
    run.Press(kPlayArea);
    run.world.RunSeconds(0.5f);
    // Without this the Resting check below would also pass if the press had never reached the
    // worker.
    ASSERT_EQ(Worker()->CurState(), ECharacterState::Working);
    Key(run, "escape");
    EXPECT_EQ(Worker()->CurState(), ECharacterState::Resting) << "the pause lets go of the worker";
    const float fatigue = Worker()->FatigueValue();
    run.world.RunFrames(30);
    EXPECT_EQ(Worker()->FatigueValue(), fatigue) << "nothing works behind the pause screen";
    // Escape again resumes with the finger still down: that old press does not work.
    Key(run, "escape");
    ASSERT_FALSE(Menu(run)->IsPaused());
    // As long as the hold that got the worker going at the start, so Resting here means the old
    // press is ignored, not that it was too short.
    run.world.RunSeconds(0.5f);
    EXPECT_EQ(Worker()->CurState(), ECharacterState::Resting);
    // The finger has to come up first, or the next press would not be a new one.
    run.Release(kPlayArea);
    run.world.RunFrames(2);
    run.Press(kPlayArea);
    run.world.RunSeconds(0.3f);
    EXPECT_EQ(Worker()->CurState(), ECharacterState::Working) << "a fresh press works";
    run.Release(kPlayArea);
    run.world.RunFrames(2);
}

TEST(Pause, EscapeOutsidePlayDoesNothingAndAClosedScreenLeavesTimeRunning) {
    ScreenRun run;
    run.Launch();
    Key(run, "escape");
    EXPECT_EQ(run.world.Time().timeScale, 1.f);
    GameCore::Manager::GameManager::Instance()->GameStart();
    run.world.RunFrames(2);
    Key(run, "escape");
    ASSERT_EQ(run.world.Time().timeScale, 0.f);
    // Leaves while still paused, with no resume in between: a time scale left at 0 would freeze
    // the begin screen that loads next.
    GameCore::Manager::GameManager::Instance()->LoadSceneByLevel();
    run.world.RunFrames(3);
    EXPECT_EQ(run.world.Time().timeScale, 1.f);
}
