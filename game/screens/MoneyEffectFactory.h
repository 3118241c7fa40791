// MoneyEffectFactory: spawns coin reward effects from the "UIPrefabs/CoinRewardEffect" template,
// loaded on first use and held (through the resource cache) from then on. Depends on: engine/assets, MoneyRewardEffect.
#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "game/screens/MoneyRewardEffect.h"

#include <memory>

namespace UI::Scripts::UIItem::StorePanel {

class MoneyEffectFactory {
public:
    MoneyEffectFactory() = delete;
    static constexpr const char* kTemplatePath = "UIPrefabs/CoinRewardEffect";

    // A new effect under rParent (owned by the world); nullptr after one error line when the
    // template is missing or has no MoneyRewardEffect on its root, and at once when the start-up
    // check found it damaged (and named it).
    static MoneyRewardEffect* GetCoinRewardEffect(Engine::Transform* rParent);
    // How many times the template was loaded (once, unless it failed).
    static int LoadCount() { return sLoadCount; }

private:
    // Weak: the resource cache owns the template and lets it go before the engine's tables at exit;
    // a strong static here would outlive them.
    static inline std::weak_ptr<const Engine::Template> sCoinRewardEffect;
    static inline int sLoadCount = 0;
};

}  // namespace UI::Scripts::UIItem::StorePanel
