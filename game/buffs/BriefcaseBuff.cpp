/*
 * Launching this pickup only stops its animation and darkens it.
 */
#include "game/buffs/BriefcaseBuff.h"

namespace GameCore::Game::Buff {

void BriefcaseBuff::OnLaunch() { HidePickup(); }

}  // namespace GameCore::Game::Buff
