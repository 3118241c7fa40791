/*
 * Sends banknotes from the figure to a target and recycles them. Buy takes a note from GetInstance
 * and starts it with Init; at the end of its flight the note calls RecoveryInstance, which queues
 * it for a later Buy.
 */
#include "game/home/Wallet.h"

#include "engine/assets/Instantiate.h"
#include "game/home/HomeController.h"

namespace GameCore::Game::Home {

Money* Wallet::GetInstance(Engine::Vec3 rBornPos) {
    // A parked banknote can still die by hand; those are skipped, not reused.
    Money* money = mPoolInstanceQueue.Take();
    if (!money) {
        if (!mMoneyPrefab) {
            Engine::Log::Error("Wallet: no banknote template");
            return nullptr;
        }
        Engine::SceneObject* copy = Engine::Instantiate(mMoneyPrefab, GetTransform(), true);
        if (!copy) return nullptr;
        copy->GetTransform()->SetPositionAndRotation(rBornPos, Engine::Quat(1, 0, 0, 0));
        copy->SetActive(true);
        money = copy->GetComponent<Money>();
        if (!money) {
            Engine::Log::ErrorFormat("Wallet: the banknote template \"{}\" has no Money", copy->GetName());
            // A copy without Money could not return to the queue, so it is destroyed; money is
            // still null and is what the caller gets.
            GetWorld()->Destroy(copy);
        }
        return money;
    }
    money->GetObject()->SetActive(true);
    money->GetTransform()->SetPosition(rBornPos);
    return money;
}

void Wallet::RecoveryInstance(Money* rMoney) {
    if (!rMoney) return;
    mPoolInstanceQueue.Give(rMoney);
    rMoney->GetObject()->SetActive(false);
    rMoney->GetTransform()->SetParent(GetTransform(), true);
}

void Wallet::Buy(Engine::Vec3 rEndPos) {
    HomeController* figure = HomeController::Instance();
    if (!figure) return;
    const Engine::Vec3 start = figure->GetTransform()->GetPosition();
    // A reused note comes back with its work flag cleared, so without Init it would hang at the
    // start.
    if (Money* money = GetInstance(start)) money->Init(start, rEndPos);
}

}  // namespace GameCore::Game::Home
