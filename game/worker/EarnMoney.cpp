/*
 * Carries one popup from its showing to its return. Show starts the animation, writes the label
 * and credits both the stored money and the level's earnings, then has the money display
 * refreshed. It also records the pool, which Head needs to give the popup back.
 */
#include "game/worker/EarnMoney.h"

#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/worker/EarnMoneyPool.h"

namespace GameCore::Game {

using Data::GameData;

int EarnMoney::PopupAmount() { return GameData::IncomeAbilityLevel() * 10; }

void EarnMoney::Show(Pools::EarnMoneyPool* rPool) {
    if (!mAnimator) {
        mAnimator = GetComponent<Engine::Animator>();
        if (Engine::Animator* a = mAnimator.Get(); a && showController && !a->GetController())
            a->SetController(showController.Shared());
    }
    if (Engine::Animator* a = mAnimator.Get()) a->SetTrigger("Show");
    mPool = rPool;
    // Read once so that the label and both credits agree: Income level 3 shows "+$30" and pays 30.
    const int amount = PopupAmount();
    if (Engine::TextMesh* label = text.Get()) label->SetText(fmt::format("+${0}", amount));
    GameData::AddPlayerMoney(amount);
    if (auto* level = Manager::LevelManager::Instance()) level->AddEarnings(amount);
    if (auto* gm = Manager::GameManager::Instance())
        if (Manager::IGamingPanel* panel = gm->GamingPanel()) panel->RefreshMoneyUI();
}

void EarnMoney::Head() {
    if (Pools::EarnMoneyPool* pool = mPool.Get()) pool->RecoveryInstance(this);
}

}  // namespace GameCore::Game
