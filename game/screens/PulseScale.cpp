/*
 * Swings without end between the starting scale and that scale times 1 + amount: with the
 * defaults, 1 grows to 1.08 in 0.6 s and takes as long to shrink back.
 */
#include "game/screens/PulseScale.h"

#include "engine/tween/Tweens.h"

namespace UI::Scripts {

void PulseScale::OnStart() {
    Engine::Tweens::Scale(GetTransform(), GetTransform()->GetLocalScale() * (1.f + amount), period)
        .SetEase(Engine::Ease::OutQuad)
        .SetLoops(Engine::Tween::kEndless, Engine::LoopType::Yoyo);
}

}  // namespace UI::Scripts
