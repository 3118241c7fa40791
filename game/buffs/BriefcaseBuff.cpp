#include "game/buffs/BriefcaseBuff.h"

namespace GameCore::Game::Buff {

void BriefcaseBuff::Launch() { HidePickup(); }

}  // namespace GameCore::Game::Buff
