/*
 * Adds up the time the worker spends working and fades the hint out once that reaches a threshold.
 * OnUpdate() does the counting and calls Fade() once, which tweens one shared alpha over all
 * graphics below the object and then deactivates it.
 */
#include "game/screens/HoldHint.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"
#include "game/core/GameData.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

#include <vector>

namespace UI::Scripts {

void HoldHint::OnStart() {
    if (GameCore::Data::GameData::CurFloorIndex() > 0) GetObject()->SetActive(false);
}

void HoldHint::OnUpdate() {
    // mWorked stays above the threshold, so without this guard each frame would start another
    // fade.
    if (mFading) return;
    auto* pc = GameCore::Game::PlayerController::Instance();
    auto* worker = pc ? pc->Character() : nullptr;
    // Pauses do not reset the sum: two spells of 0.5 s reach the default of 1 s.
    if (worker && worker->CurState() == GameCore::Game::ECharacterState::Working) mWorked += Engine::Time::DeltaTime();
    if (mWorked >= workSeconds) Fade();
}

void HoldHint::Fade() {
    mFading = true;
    Engine::SceneObject* self = GetObject();
    std::vector<Engine::Graphic*> graphics;
    self->GetComponentsInChildren(graphics);
    std::vector<Engine::Ref<Engine::Graphic>> refs(graphics.begin(), graphics.end());
    std::vector<float> alphas;
    // Starting alphas are kept so that translucent graphics fade in proportion: 0.5 at a fade
    // value of 0.4 becomes 0.2.
    for (Engine::Graphic* g : graphics) alphas.push_back(g->color.a);
    Engine::Tweens::To(
        this, [this] { return mAlpha; },
        [this, refs, alphas](float a) {
            mAlpha = a;
            for (size_t i = 0; i < refs.size(); ++i)
                if (Engine::Graphic* g = refs[i].Get()) g->color.a = alphas[i] * a;
        },
        0.f, fadeTime)
        .OnComplete([self] { self->SetActive(false); });
}

}  // namespace UI::Scripts
