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
    if (auto* gm = Manager::GameManager::Instance(); gm && gm->IsGaming()) ControlBehavior();
}

void PlayerController::ControlBehavior() {
    // A held mouse button reads as the first touch too (the mouse's finger id), so a click on a
    // button never makes the worker work on a desktop either.
    if (Engine::Input::TouchCount() > 0) {
        const Engine::Touch* touch = Engine::Input::GetTouch(0);
        if (touch && Engine::Input::IsPointerOverWidget(touch->fingerId)) return;
    }
    Game::Character* c = mCharacter.Get();
    if (!c) return;
    if (c->CurState() != ECharacterState::Resting && c->CurState() != ECharacterState::Working) return;
    if (Engine::Input::GetPointer()) c->Work();
    if (Engine::Input::GetPointerUp()) c->Rest();
}

}  // namespace GameCore::Game
