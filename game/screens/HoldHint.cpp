#include "game/screens/HoldHint.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"

#include <vector>

namespace UI::Scripts {

void HoldHint::OnUpdate() {
    if (mFading || !Engine::Input::GetPointer()) return;
    mFading = true;
    Engine::SceneObject* self = GetObject();
    std::vector<Engine::Graphic*> graphics;
    self->GetComponentsInChildren(graphics);
    std::vector<Engine::Ref<Engine::Graphic>> refs(graphics.begin(), graphics.end());
    std::vector<float> alphas;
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
