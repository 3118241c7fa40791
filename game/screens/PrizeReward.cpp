/*
 * Gathers the offered skins that are still locked, then stores one of them or the chest through
 * GameData before the caller gets the result to show.
 */
#include "game/screens/PrizeReward.h"

#include "engine/core/Random.h"
#include "game/core/GameData.h"
#include "game/store/SkinData.h"

#include <vector>

namespace UI::Scripts::ViewPanel {

using GameCore::Data::GameData;

PrizeReward PrizeReward::Grant() {
    PrizeReward reward;
    std::vector<SkinAssetData> locked;
    if (auto skins = SkinData::Load())
        for (const SkinAssetData& s : skins->OfferedSkins())
            if (!GameData::IsUnlock(s.index)) locked.push_back(s);
    // The prize progress is used up in the same transaction as the prize is given.
    if (locked.empty()) {
        reward.money = kChestMoney;
        GameData::GrantPrize({}, kChestMoney);
        return reward;
    }
    // The list is not empty here, and the index relies on Range leaving out its upper bound: three
    // locked skins give 0 to 2.
    const SkinAssetData& won = locked[size_t(Engine::Random::Range(0, int(locked.size())))];
    GameData::GrantPrize(GameData::SkinKey(won.index), 0);
    reward.skinIndex = won.index;
    reward.skinName = won.name;
    reward.skinIcon = won.icon;
    return reward;
}

}  // namespace UI::Scripts::ViewPanel
