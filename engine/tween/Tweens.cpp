/*
 * Builds transform tweens and hands them to the current world's tween module. Most shortcuts go
 * through To, which packs getter, setter and end value into a TweenDef; PunchScale fills its own,
 * and both paths end in Start. The lambdas hold the raw transform pointer, so that pointer is also
 * passed as the target, whose destruction stops the tween before its setter runs again.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"

namespace Engine::Tweens {

Tween Start(TweenDef&& rDef) {
    TweenModule* m = TweenModule::Current();
    if (!m) {
        Log::Error("Tween not started: the current world has no tween module");
        return {};
    }
    return m->Start(std::move(rDef));
}

Tween Move(Transform* rTransform, Vec3 rEnd, float rDuration) {
    return To(
        rTransform, [rTransform] { return rTransform->GetPosition(); },
        [rTransform](Vec3 v) { rTransform->SetPosition(v); }, rEnd, rDuration);
}

Tween MoveY(Transform* rTransform, float rEnd, float rDuration) {
    return To(
        rTransform, [rTransform] { return rTransform->GetPosition().y; },
        [rTransform](float y) {
            // Reads the position afresh at each step, so x and z written by other code or another
            // tween meanwhile are kept.
            Vec3 p = rTransform->GetPosition();
            p.y = y;
            rTransform->SetPosition(p);
        },
        rEnd, rDuration);
}

Tween LocalMove(Transform* rTransform, Vec3 rEnd, float rDuration) {
    return To(
        rTransform, [rTransform] { return rTransform->GetLocalPosition(); },
        [rTransform](Vec3 v) { rTransform->SetLocalPosition(v); }, rEnd, rDuration);
}

Tween Scale(Transform* rTransform, Vec3 rEnd, float rDuration) {
    return To(
        rTransform, [rTransform] { return rTransform->GetLocalScale(); },
        [rTransform](Vec3 v) { rTransform->SetLocalScale(v); }, rEnd, rDuration);
}

Tween Scale(Transform* rTransform, float rEnd, float rDuration) { return Scale(rTransform, Vec3(rEnd), rDuration); }

Tween ScaleY(Transform* rTransform, float rEnd, float rDuration) {
    return To(
        rTransform, [rTransform] { return rTransform->GetLocalScale().y; },
        [rTransform](float y) {
            // Only y is replaced: a scale of (2, 1, 3) with y = 0.5 is written back as (2, 0.5,
            // 3).
            Vec3 s = rTransform->GetLocalScale();
            s.y = y;
            rTransform->SetLocalScale(s);
        },
        rEnd, rDuration);
}

Tween PunchScale(Transform* rTransform, Vec3 rPunch, float rDuration, int rVibrato, float rElasticity) {
    // Filled by hand because To leaves the kind at Value and sets no vibrato or elasticity.
    TweenDef def;
    def.accessor = TweenAccessor::Make<Vec3>([rTransform] { return rTransform->GetLocalScale(); },
                                             [rTransform](Vec3 v) { rTransform->SetLocalScale(v); });
    def.target = rTransform;
    def.kind = TweenKind::Punch;
    def.components = 3;
    // An offset, not a final scale: from a rest scale of 1, a punch of 0.2 swings towards 1.2 and
    // returns to 1.
    TweenValue<Vec3>::Write(rPunch, def.end);
    def.duration = rDuration;
    def.ease = Ease::Linear;  // the swings are the shape; easing would only bunch them up
    def.vibrato = rVibrato;
    def.elasticity = rElasticity;
    return Start(std::move(def));
}

}  // namespace Engine::Tweens
