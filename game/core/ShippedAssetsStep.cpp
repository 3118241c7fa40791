/*
 * Spends the first update setting a flag, and disables itself one update after the last batch.
 */
#include "game/core/ShippedAssetsStep.h"

#include "game/core/ShippedAssets.h"

#include <utility>

namespace GameCore::Manager {

void ShippedAssetsStep::OnUpdate() {
    if (!std::exchange(mFirstFrameDone, true)) return;
    if (!ShippedAssets::CheckNext()) SetEnabled(false);
}

}  // namespace GameCore::Manager
