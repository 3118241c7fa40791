#include "game/worker/PlayerController.h"

#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/worker/Character.h"

namespace GameCore::Game {

void PlayerController::OnStart() {
    mCharacter = GetObject()->GetComponentInChildren<Game::Character>();
    if (!mCharacter) Engine::Log::Error("PlayerController: no Character on the worker");
}

void PlayerController::OnUpdate() {
    auto* gm = Manager::GameManager::Instance();
    const bool gaming = gm && gm->IsGaming();
    TrackPress(gaming);
    if (gaming)
        ControlBehavior();
    else
        LetGoOutsidePlay();
}

// Play ended under a held finger (the tower's top opens the complete screen): the hold is no
// longer anyone's, so the worker rests now rather than working on behind the screen. The other
// ends put him in a state of their own (promoting, dead), which this leaves alone.
void PlayerController::LetGoOutsidePlay() {
    Game::Character* c = mCharacter.Get();
    if (c && c->CurState() == ECharacterState::Working) c->Rest();
}

void PlayerController::TrackPress(bool rGaming) {
    // Whether a press works is decided once, when it goes down: a press that began on a widget
    // (or on the begin screen's start area, before play) never works, and a press that began on
    // the play area keeps working when a button or the coffee bubble pops up under the finger.
    // Asking "over a widget?" every frame instead stalled the worker mid-hold, slumped, until
    // the player pressed again. The answer is the UI's own, taken when it judged the press, so
    // the worker and the widgets never disagree about who has it.
    if (Engine::Time::TimeScale() <= 0.f) {
        mPressWorks = false;  // paused: a press held into the pause never works after it
        return;
    }
    if (Engine::Input::GetPointerDown()) {
        mPressWorks = rGaming && !Engine::Input::PointerPressBeganOverWidget();
    } else if (!Engine::Input::GetPointer() && !Engine::Input::GetPointerUp()) {
        mPressWorks = false;
    }
}

void PlayerController::ControlBehavior() {
    Game::Character* c = mCharacter.Get();
    if (!c || !mPressWorks) return;
    if (c->CurState() != ECharacterState::Resting && c->CurState() != ECharacterState::Working) return;
    if (Engine::Input::GetPointer()) c->Work();
    if (Engine::Input::GetPointerUp()) c->Rest();
}

}  // namespace GameCore::Game
