#include "game/core/Launch.h"

#include "engine/core/World.h"
#include "game/core/GameData.h"
#include "game/fx/SoundSetting.h"

#include <cstdint>

namespace GameCore::Manager {

std::string Launch::LevelSceneName(int rLevel, int rMaxLevel) {
    // In 64 bits: the largest level plus one, and the smallest level by -1, must not overflow.
    int64_t r = rMaxLevel == 0 ? int64_t(rLevel) : int64_t(rLevel) % int64_t(rMaxLevel);
    return std::to_string(r + 1);
}

std::string Launch::LevelSceneName() {
    return LevelSceneName(Data::GameData::CurGameLevel(), Data::GameData::MaxGameLevel);
}

void Launch::OnStart() {
    // The stored sound setting holds from the first sound on, not only once the switch is touched.
    ApplySoundSetting(*GetWorld());
    GetWorld()->LoadScene(LevelSceneName());
}

}  // namespace GameCore::Manager
