/*
 * Reuses the coin template while something still keeps it alive, loads it otherwise, and hands
 * back the effect component of a fresh copy placed under the caller's parent.
 */
#include "game/screens/MoneyEffectFactory.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "game/core/ShippedAssets.h"

namespace UI::Scripts::UIItem::StorePanel {

MoneyRewardEffect* MoneyEffectFactory::GetCoinRewardEffect(Engine::Transform* rParent) {
    // The locked pointer keeps the template alive until the copy below is made.
    std::shared_ptr<const Engine::Template> effectTemplate = sCoinRewardEffect.lock();
    if (!effectTemplate) {
        // Found damaged at start-up, and named there: the coins do not fly.
        if (GameCore::ShippedAssets::DamageOf(kTemplatePath)) return nullptr;
        effectTemplate = Engine::Resources::Load<Engine::Template>(kTemplatePath);
        if (!effectTemplate) return nullptr;  // the loader has said why
        sCoinRewardEffect = effectTemplate;
        // Counts successful loads only; a failed one leaves the weak pointer empty, so the next
        // call tries again.
        ++sLoadCount;
    }
    Engine::SceneObject* copy = Engine::Instantiate(effectTemplate, rParent);
    auto* effect = copy ? copy->GetComponent<MoneyRewardEffect>() : nullptr;
    if (!effect)
        Engine::Log::ErrorFormat("MoneyEffectFactory: '{}' has no MoneyRewardEffect on its root", kTemplatePath);
    return effect;
}

}  // namespace UI::Scripts::UIItem::StorePanel
