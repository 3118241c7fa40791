// HoldHint: the "HOLD TO WORK" hint of the gaming screen. It fades out over half a second the first
// time the finger goes down in play, then switches its object off. Depends on: engine/input,
// engine/tween, engine/ui.
#pragma once

#include "engine/core/Engine.h"

namespace UI::Scripts {

class HoldHint : public Engine::Behaviour {
public:
    float fadeTime = 0.5f;  // seconds

    void OnUpdate() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("fadeTime", &HoldHint::fadeTime);
    }

private:
    bool mFading = false;
    float mAlpha = 1.f;
};

}  // namespace UI::Scripts
