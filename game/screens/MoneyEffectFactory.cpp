#include "game/screens/MoneyEffectFactory.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"

namespace UI::Scripts::UIItem::StorePanel {

MoneyRewardEffect* MoneyEffectFactory::GetCoinRewardEffect(Engine::Transform* rParent) {
    if (!sCoinRewardEffect) {
        sCoinRewardEffect = Engine::Resources::Load<Engine::Template>(kTemplatePath);
        if (!sCoinRewardEffect) return nullptr;  // the loader has said why
        ++sLoadCount;
    }
    Engine::SceneObject* copy = Engine::Instantiate(sCoinRewardEffect, rParent);
    auto* effect = copy ? copy->GetComponent<MoneyRewardEffect>() : nullptr;
    if (!effect) Engine::Log::ErrorFormat("MoneyEffectFactory: '{}' has no MoneyRewardEffect on its root", kTemplatePath);
    return effect;
}

}  // namespace UI::Scripts::UIItem::StorePanel
