/*
 * Sorts a card into one of three states from money, price and top level, then paints that state on
 * its label and button.
 */
#include "game/screens/UpgradeCardLook.h"

#include "game/screens/ButtonFeedback.h"
#include "game/screens/MoneyText.h"

namespace UI::Scripts {

EUpgradeCardState UpgradeCardLook::StateFor(int rMoney, int rPrice, bool rIsMax) {
    // Tested first, so the price no longer counts at the top level. Below it, exact money is
    // enough: 50 against 50 is Affordable, 49 is TooDear.
    if (rIsMax) return EUpgradeCardState::Max;
    return rMoney >= rPrice ? EUpgradeCardState::Affordable : EUpgradeCardState::TooDear;
}

void UpgradeCardLook::Apply(Engine::Button* rCard, Engine::Text* rCost, EUpgradeCardState rState, int rPrice) {
    const bool max = rState == EUpgradeCardState::Max;
    if (rCost) {
        rCost->SetText(max ? std::string() : MoneyText::Short(rPrice, MoneyText::kCardDigits));
        rCost->color = rState == EUpgradeCardState::TooDear ? kTooDearPriceColor : kPriceColor;
    }
    // The label is already set, so it updates even without a button.
    if (!rCard) return;
    Engine::SceneObject* card = rCard->GetObject();
    if (auto* feedback = card->GetComponent<ButtonFeedback>())
        feedback->SetGreyed(rState != EUpgradeCardState::Affordable);
    if (Engine::SceneObject* coin = card->Find("CoinIcon")) coin->SetActive(!max);
    if (Engine::SceneObject* maxLabel = card->Find("Max")) maxLabel->SetActive(max);
}

}  // namespace UI::Scripts
