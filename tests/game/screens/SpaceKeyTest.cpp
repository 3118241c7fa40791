// The Space bar as the desktop delivers it (SDL key events through the platform's input source):
// the work finger in play and the start tap on the begin screen, and elsewhere only the screen's
// one obvious button, never whatever lies under the middle of the screen (the pause screen's quit).
#include "ScreenRun.h"
#include "engine/platform/SdlInputSource.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/screens/PauseMenu.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

#include <SDL2/SDL.h>

using namespace ScreenTest;
using GameCore::Data::GameData;
using GameCore::Game::ECharacterState;
using GameCore::Manager::GameManager;

namespace {

struct SpaceBar {
    // Held by reference, so a test declares its run before its SpaceBar and the run outlives it.
    ScreenRun& run;
    Engine::SdlInputSource source;

    // Hands the event straight to the input source rather than through SDL's queue. Fields not set
    // here stay zero, so the key counts as a fresh press, not an auto-repeat.
    void Feed(Uint32 rType) {
        SDL_Event e{};
        e.type = rType;
        e.key.keysym.sym = SDLK_SPACE;
        source.Handle(e, *run.Input(), run.world.GetDisplay());
    }
    // The frame after each event lets the game act on it, so in Tap the press and the release fall
    // in different frames.
    void Down() { Feed(SDL_KEYDOWN), run.world.RunFrames(1); }
    void Up() { Feed(SDL_KEYUP), run.world.RunFrames(1); }
    void Tap() { Down(), Up(); }
};

GameCore::Game::Character* Worker() { return GameCore::Game::PlayerController::Instance()->Character(); }
bool Paused(ScreenRun& rRun) {
    return rRun.Find("GamingPanel", "Pause")->GetComponent<UI::Scripts::PauseMenu>()->IsPaused();
}

// Calls GameStart directly instead of tapping the begin screen, so the first Space a test sends is
// the one it is about.
void StartPlay(ScreenRun& rRun) {
    rRun.Launch();
    GameManager::Instance()->GameStart();
    rRun.world.RunFrames(2);
}

// Shows rTable without playing up to it: play is started first, then the view is opened directly
// through the UIManager.
void OpenOverPlay(ScreenRun& rRun, const std::string& rTable) {
    StartPlay(rRun);
    UI::Scripts::UIManager::Instance()->OpenViewAndCloseOther(rTable, true, {});
    rRun.world.RunFrames(1);
}

}  // namespace

TEST(SpaceKey, StartsFromTheBeginScreenAndWorksWhileHeldInPlay) {
    ScreenRun run;
    SpaceBar space{run};
    run.Launch();
    space.Tap();
    ASSERT_TRUE(run.IsOpen("GamingPanel")) << "the start tap";
    EXPECT_TRUE(GameManager::Instance()->IsGaming());
    run.world.RunFrames(2);
    space.Down();
    // The state is read while the key is still down; after Up a single frame must be enough to
    // bring the worker back to rest.
    run.world.RunSeconds(0.5f);
    EXPECT_EQ(Worker()->CurState(), ECharacterState::Working);
    space.Up();
    EXPECT_EQ(Worker()->CurState(), ECharacterState::Resting);
}

TEST(SpaceKey, OnThePauseScreenItResumesAndNeverQuits) {
    ScreenRun run;
    SpaceBar space{run};
    StartPlay(run);
    // Escape is pushed as a ready-made input event; only Space takes the SDL path in these tests.
    run.Input()->Push({Engine::InputEventType::Key, -1, {0, 0}, "escape"});
    run.world.RunFrames(2);
    ASSERT_TRUE(Paused(run));
    space.Tap();
    EXPECT_FALSE(run.world.IsQuitRequested()) << "the quit button lies where the Space finger would press";
    EXPECT_FALSE(Paused(run)) << "Space resumes";
    // The press that resumed does not work the worker; the next one does.
    run.world.RunSeconds(0.3f);
    EXPECT_EQ(Worker()->CurState(), ECharacterState::Resting);
    space.Down();
    // The same 0.3 seconds as the wait after the resuming tap, which shows that wait was long
    // enough for the worker to have started.
    run.world.RunSeconds(0.3f);
    EXPECT_EQ(Worker()->CurState(), ECharacterState::Working);
    space.Up();
}

TEST(SpaceKey, OnTheFailedScreenItRetriesOnceTheButtonIsIn) {
    ScreenRun run;
    SpaceBar space{run};
    OpenOverPlay(run, "GameFailPanel");
    // Sent one frame after the screen opened, before its button has come in; the 2.5 seconds that
    // follow give the button time to arrive.
    space.Tap();
    EXPECT_TRUE(run.IsOpen("GameFailPanel")) << "a Space tapped as the worker burns out does not skip the screen";
    run.world.RunSeconds(2.5f);
    space.Tap();
    run.world.RunFrames(3);
    EXPECT_TRUE(run.IsOpen("BeginPanel")) << "retry: the same floor again";
    EXPECT_FALSE(run.world.IsQuitRequested());
}

TEST(SpaceKey, OnOtherScreensItPressesNothing) {
    for (const char* table : {"GameCompletePanel", "StorePanel"}) {
        SCOPED_TRACE(table);
        ScreenRun run;
        SpaceBar space{run};
        OpenOverPlay(run, table);
        // Read once the screen is open, so whatever opening it changes is not blamed on the key.
        const int level = GameData::CurGameLevel(), money = GameData::PlayerMoney();
        // Three seconds before the tap let late buttons arrive, and three after it let a delayed
        // effect show.
        run.world.RunSeconds(3.f);
        space.Tap();
        run.world.RunSeconds(3.f);
        EXPECT_TRUE(run.IsOpen(table));
        EXPECT_EQ(GameData::CurGameLevel(), level);
        EXPECT_EQ(GameData::PlayerMoney(), money);
        EXPECT_EQ(Engine::Input::TouchCount(), 0) << "no finger went down";
    }
}
