// UpgradeCardLook: what an upgrade card on the begin screen says about itself. A card the player
// can pay for is green with its price in white; one that costs more than the money is grey
// (ButtonFeedback's greyed look, so a press answers "denied") with its price in red; one at the top
// level is grey too, for it cannot act either, and shows "MAX" in place of its price. Children it expects on the card:
// "CoinIcon" and "Max" (each optional). Depends on: engine/ui, ButtonFeedback, MoneyText.
#pragma once

#include "engine/ui/UI.h"

namespace UI::Scripts {

enum class EUpgradeCardState { Affordable, TooDear, Max };

struct UpgradeCardLook {
    static inline const Engine::Color kPriceColor = Engine::Color::Hex("#FFFFFF");
    static inline const Engine::Color kTooDearPriceColor = Engine::Color::Hex("#F2545B");

    static EUpgradeCardState StateFor(int rMoney, int rPrice, bool rIsMax);
    // Shows rState on the card rCard (its button) and its price label rCost.
    static void Apply(Engine::Button* rCard, Engine::Text* rCost, EUpgradeCardState rState, int rPrice);
};

}  // namespace UI::Scripts
