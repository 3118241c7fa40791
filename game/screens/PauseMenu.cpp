#include "game/screens/PauseMenu.h"

#include "engine/input/Input.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/fx/SoundSetting.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

namespace UI::Scripts {

using GameCore::Data::GameData;

void PauseMenu::OnStart() {
    if (Engine::SceneObject* p = panel.Get()) p->SetActive(false);
    if (Engine::Button* b = pauseBtn.Get()) b->onClick.AddListener([this] { Pause(); });
    if (Engine::Button* b = resumeBtn.Get()) b->onClick.AddListener([this] { Resume(); });
    if (Engine::Button* b = quitBtn.Get()) b->onClick.AddListener([this] { Quit(); });
    if (Engine::Toggle* t = soundToggle.Get()) {
        // The stored value is shown before the listener is added, so this first setting does not
        // come back as a change by the player. The vibration switch below keeps the same order.
        t->SetIsOn(GameData::SoundIsOn());
        t->onValueChanged.AddListener([this](bool rOn) {
            GameData::SetSoundIsOn(rOn);
            if (Engine::World* world = GetWorld()) GameCore::Manager::ApplySoundSetting(*world);
        });
    }
    if (Engine::Toggle* t = vibrateToggle.Get()) {
        t->SetIsOn(GameData::VibrateIsOn());
        t->onValueChanged.AddListener([](bool rOn) { GameData::SetVibrateIsOn(rOn); });
    }
    // Starting from the real focus state means a window that opens in the background does not
    // count as having just lost focus.
    mHadFocus = Engine::Input::HasFocus();
}

void PauseMenu::OnUpdate() {
    const bool focus = Engine::Input::HasFocus();
    const bool focusLost = mHadFocus && !focus;
    mHadFocus = focus;
    const bool escape = Engine::Input::GetKeyDown("escape");
    if (mPaused) {
        // Space is not a finger on this screen (GameManager::SpaceIsAFinger): it resumes, the one
        // obvious thing to do here, and never reaches the quit button in the middle.
        if (escape || Engine::Input::GetKeyDown("space")) Resume();
        return;
    }
    auto* gm = GameCore::Manager::GameManager::Instance();
    if (gm && gm->IsGaming() && (escape || focusLost)) Pause();
}

void PauseMenu::Pause() {
    if (mPaused) return;
    mPaused = true;
    // The worker lets go now: a hold must not go on working behind the pause screen.
    if (auto* pc = GameCore::Game::PlayerController::Instance())
        if (auto* worker = pc->Character(); worker && worker->CurState() == GameCore::Game::ECharacterState::Working)
            worker->Rest();
    SetTimeScale(0.f);
    if (Engine::SceneObject* p = panel.Get()) p->SetActive(true);
}

void PauseMenu::Resume() {
    if (!mPaused) return;
    mPaused = false;
    SetTimeScale(1.f);
    if (Engine::SceneObject* p = panel.Get()) p->SetActive(false);
}

void PauseMenu::Quit() {
    // Time runs again and the panel is hidden before the quit request goes out; when not paused
    // this does nothing.
    Resume();
    if (Engine::World* world = GetWorld()) world->RequestQuit();
}

void PauseMenu::SetTimeScale(float rScale) {
    if (Engine::World* world = GetWorld()) world->Time().timeScale = rScale;
}

void PauseMenu::OnDestroyed() {
    // The screen closing under a pause (a reload, a result screen) must not leave time stopped.
    if (mPaused) SetTimeScale(1.f);
}

}  // namespace UI::Scripts
