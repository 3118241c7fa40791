// PulseScale: a gentle endless breathing of an object's scale, for calls to action such as
// "TAP TO START". Depends on: engine/tween.
#pragma once

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace UI::Scripts {

class PulseScale : public Engine::Behaviour {
public:
    float amount = 0.08f;  // extra scale at the top of a breath
    float period = 0.6f;   // seconds from small to big

    void OnStart() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("amount", &PulseScale::amount);
        v.Field("period", &PulseScale::period);
    }
};

}  // namespace UI::Scripts
