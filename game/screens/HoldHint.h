// HoldHint: the "HOLD TO WORK" hint of the gaming screen, with its pressing hand. It is for the
// newcomer: it shows on floor index 0 (a new player's first floor, and again after a death there)
// and stays until the worker has worked `workSeconds` in all, so the tap that started play and a
// quick poke do not count; then it fades over `fadeTime` and switches its object off. On a higher
// floor it switches itself off at once. Depends on: engine/tween, engine/ui, GameData,
// PlayerController, Character.
#pragma once

#include "engine/core/Engine.h"

namespace UI::Scripts {

class HoldHint : public Engine::Behaviour {
public:
    float fadeTime = 0.5f;    // seconds
    float workSeconds = 1.f;  // seconds of work before the hint goes

    void OnStart() override;
    void OnUpdate() override;

    // Seconds the worker has worked since the hint opened.
    float WorkedSeconds() const { return mWorked; }
    bool IsFading() const { return mFading; }

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("fadeTime", &HoldHint::fadeTime);
        v.Field("workSeconds", &HoldHint::workSeconds);
    }

private:
    void Fade();

    bool mFading = false;
    float mAlpha = 1.f;
    float mWorked = 0.f;
};

}  // namespace UI::Scripts
