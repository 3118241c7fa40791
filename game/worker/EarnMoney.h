// EarnMoney: one floating-money popup: shows "+$N" (Income level x 10), credits that much to the
// stored money when shown, and goes back to its pool when its "Show" animation calls Head.
// Depends on: engine/anim, GameData, GameManager, EarnMoneyPool.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Engine.h"
#include "engine/render/TextMesh.h"

namespace GameCore::Pools {
class EarnMoneyPool;
}

namespace GameCore::Game {

class EarnMoney : public Engine::Behaviour {
public:
    // What one popup credits at the stored Income level.
    static int PopupAmount();
    Engine::Ref<Engine::TextMesh> text;
    // The popup's controller (trigger "Show", whose clip calls Head at its end), given to its
    // animator when the popup first shows.
    Engine::AssetRef<Engine::AnimatorController> showController;

    // Starts the popup for rPool and credits the money.
    void Show(Pools::EarnMoneyPool* rPool);
    // The end of the popup (called by its animation).
    void Head();

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("text", &EarnMoney::text);
        v.Field("showController", &EarnMoney::showController);
        v.Method("Head", &EarnMoney::Head);
    }

private:
    Engine::Ref<Engine::Animator> mAnimator;
    Engine::Ref<Pools::EarnMoneyPool> mPool;
};

}  // namespace GameCore::Game
