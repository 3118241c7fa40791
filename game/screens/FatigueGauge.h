// FatigueGauge: the gaming screen's fatigue bar, so that letting go in time is a skill. After every
// frame's steps it reads the worker: the bar fills with fatigue (0 to the deadly 100), a tick marks
// the tired line (letting go above it makes the worker tired), its colour stays calm green up to
// `warnFrom` and turns through amber to alarm red at the tired line, from `pulseFrom` on the gauge
// beats faster the closer death is, and while the worker's tired flag is set the "TIRED" badge
// says why it came and what cures it (coffee, a cheer, a nap). Read after the frame's steps, the
// badge shows the flag of the frame drawn, whatever set or cleared it (a release, a coffee, the
// promotion's dance). Depends on: engine/ui, PlayerController, Character.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

#include <string>

namespace UI::Scripts {

class FatigueGauge : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> fill;  // horizontal fill
    Engine::Ref<Engine::SceneObject> tiredBadge;
    Engine::Ref<Engine::RectTransform> tiredTick;  // placed at the tired line along the bar
    Engine::Ref<Engine::Text> tiredReason;         // the badge's "why": the line let go above
    float pulseFrom = 60.f;                        // fatigue where the beat starts
    static constexpr float kWarnFrom = 60.f;       // fatigue where the colour leaves calm green

    void OnStart() override;
    void OnLateUpdate() override;

    // What the badge says made the worker tired.
    static std::string ReasonText();
    // The tick's place along the bar, 0..1.
    static float TickShare();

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
        v.Field("tiredTick", &FatigueGauge::tiredTick);
        v.Field("tiredReason", &FatigueGauge::tiredReason);
        v.Field("pulseFrom", &FatigueGauge::pulseFrom);
    }
};

}  // namespace UI::Scripts
