// PrizeReward: what the complete screen's prize gives. A random skin that is still locked is
// unlocked; once every skin of the skin list ("Data/SkinData") is unlocked, or without a list, a
// money chest is paid instead. Depends on: GameData, SkinData, engine/core (Random).
#pragma once

#include <string>

namespace UI::Scripts::ViewPanel {

struct PrizeReward {
    static constexpr int kChestMoney = 1000;

    int skinIndex = -1;  // the skin unlocked, or -1 for the money chest
    int money = 0;       // what the chest paid
    std::string skinName, skinIcon;

    bool IsSkin() const { return skinIndex >= 0; }

    // Draws the prize and stores it at once with the prize progress back at 0, in one transaction
    // (GameData::GrantPrize).
    static PrizeReward Grant();
};

}  // namespace UI::Scripts::ViewPanel
