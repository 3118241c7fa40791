/*
 * Takes payments for a decoration and switches its looks once it is bought. Pay and Buyout touch
 * price only after GameData has accepted the transaction, so a refusal leaves the object
 * unchanged. The live purchase and the scene-start path both pass through MarkBought, where
 * mIsBuyout lets the switch happen once.
 */
#include "game/home/Decoration.h"

#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameData.h"
#include "game/fx/EffectManager.h"

namespace GameCore::Game::Home {

using Data::GameData;

bool Decoration::HasKey() {
    if (!pathName.empty()) return true;
    // HomeActor retries while the figure stands on the area, so without the flag this error would
    // repeat with each attempt.
    if (!mReportedNoKey)
        Engine::Log::ErrorFormat("Decoration '{}' is not in the home's list of decorations; it cannot be bought",
                                 GetObject()->GetName());
    mReportedNoKey = true;
    return false;
}

void Decoration::ShowPrice() {
    if (Engine::TextMesh* t = priceText.Get()) t->SetText(std::to_string(price));
}

bool Decoration::Pay(int rAmount) {
    if (mIsBuyout || !HasKey()) return false;
    // The last argument is the price left afterwards: paying 100 towards 1000 passes 900, and
    // price drops to 900 only on success.
    if (!GameData::PayIntoDecoration(pathName, rAmount, price - rAmount)) return false;
    price -= rAmount;
    ShowPrice();
    return true;
}

void Decoration::ShowPaidPrice() {
    if (mIsBuyout || pathName.empty()) return;
    price = GameData::GetDecorationPrice(pathName, price);
    ShowPrice();
}

bool Decoration::Buyout() {
    if (mIsBuyout || !HasKey()) return false;
    if (!GameData::BuyOutDecoration(pathName, price)) return false;
    price = 0;
    BuyOutInGaming();
    if (auto* effects = Manager::EffectManager::Instance())
        effects->PlayEffect(Manager::EffectType::BuySmokeEffect, GetTransform()->GetPosition(),
                            Engine::Quat(1, 0, 0, 0));
    return true;
}

bool Decoration::MarkBought() {
    if (mIsBuyout) return false;
    mIsBuyout = true;
    Engine::Log::Info("买下");
    if (auto* area = GetComponent<Engine::BoxCollider>()) area->SetEnabled(false);
    // The label's parent is switched off, taking everything else under it along; a label without a
    // parent is left as it is.
    if (Engine::TextMesh* t = priceText.Get())
        if (Engine::Transform* holder = t->GetTransform()->GetParent()) holder->GetObject()->SetActive(false);
    if (Engine::SceneObject* before = beforeDecoration.Get()) before->SetActive(false);
    return true;
}

void Decoration::BuyOutInGaming() {
    const bool hadBefore = beforeDecoration.Get() != nullptr;
    if (!MarkBought()) return;
    Engine::SceneObject* after = afterDecoration.Get();
    if (!after) return;
    after->SetActive(true);
    if (hadBefore) return;
    // The growth ends at scale 1, whatever scale the scene gave, while ShowBuyOut keeps the
    // scene's scale.
    after->GetTransform()->SetLocalScale(Engine::Vec3(0));
    Engine::Tweens::Scale(after->GetTransform(), 1.f, 0.3f);
}

void Decoration::ShowBuyOut() {
    if (!MarkBought()) return;
    if (Engine::SceneObject* after = afterDecoration.Get()) after->SetActive(true);
}

}  // namespace GameCore::Game::Home
