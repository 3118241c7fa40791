// PauseMenu: the pause of play, on the gaming screen. Escape, the pause button or the window losing
// focus during play stops game time (World time scale 0) and shows the small pause screen:
// resume, the sound and vibration switches, quit. Pausing lets go of the worker, and a press held
// into the pause never works after it, so resuming never leaves a stuck press: work starts again
// with a fresh press. Escape or Space on the pause screen resumes. Depends on: engine/input, engine/ui,
// GameData, GameManager, PlayerController, Character, game/fx (sound setting).
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

namespace UI::Scripts {

class PauseMenu : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> panel;  // the pause screen, hidden while playing
    Engine::Ref<Engine::Button> pauseBtn;
    Engine::Ref<Engine::Button> resumeBtn;
    Engine::Ref<Engine::Button> quitBtn;
    Engine::Ref<Engine::Toggle> soundToggle;
    Engine::Ref<Engine::Toggle> vibrateToggle;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    void Pause();
    void Resume();
    void Quit();
    bool IsPaused() const { return mPaused; }

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("panel", &PauseMenu::panel);
        v.Field("pauseBtn", &PauseMenu::pauseBtn);
        v.Field("resumeBtn", &PauseMenu::resumeBtn);
        v.Field("quitBtn", &PauseMenu::quitBtn);
        v.Field("soundToggle", &PauseMenu::soundToggle);
        v.Field("vibrateToggle", &PauseMenu::vibrateToggle);
    }

private:
    void SetTimeScale(float rScale);

    bool mPaused = false;
    bool mHadFocus = true;
};

}  // namespace UI::Scripts
