// FatigueGauge: the gaming screen's fatigue bar, so that letting go in time is a skill. Every frame
// it reads the worker: the bar fills with fatigue (0 to the deadly 100), its colour goes from calm
// green through amber to alarm red, from `pulseFrom` on the gauge beats faster the closer death
// is, and while the worker's tired flag is set the "TIRED" badge with its cure (coffee, a cheer,
// a nap) is shown. Depends on: engine/ui, PlayerController, Character.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

namespace UI::Scripts {

class FatigueGauge : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> fill;            // horizontal fill
    Engine::Ref<Engine::SceneObject> tiredBadge;
    float pulseFrom = 60.f;                     // fatigue where the beat starts

    void OnUpdate() override;

    // The bar's share (0..1) and colour for a fatigue value.
    static float FillFor(float rFatigue);
    static Engine::Color ColorFor(float rFatigue);
    // The gauge's scale at game time rTime: 1 below rPulseFrom, then a beat that grows in depth
    // and speed up to death.
    static float PulseScaleFor(float rFatigue, float rPulseFrom, float rTime);

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("fill", &FatigueGauge::fill);
        v.Field("tiredBadge", &FatigueGauge::tiredBadge);
        v.Field("pulseFrom", &FatigueGauge::pulseFrom);
    }
};

}  // namespace UI::Scripts
