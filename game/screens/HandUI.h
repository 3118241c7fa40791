// HandUI: the debug pointer hand, two poses as children: 0 the idle hand, 1 the pressing hand,
// shown while the primary pointer button is held and for mCD (0.1 s) after it is let go.
// Depends on: engine/input.
#pragma once

#include "engine/core/Engine.h"

namespace UI::Scripts {

class HandUI : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> hand0;
    Engine::Ref<Engine::SceneObject> hand1;

    void OnStart() override;
    void OnUpdate() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("hand0", &HandUI::hand0);
        v.Field("hand1", &HandUI::hand1);
        v.Field("mCD", &HandUI::mCD);
    }

private:
    float mCurCountTime = 0;
    float mCD = 0.1f;
};

}  // namespace UI::Scripts
