// Launch: the component of the launch scene. On first activation it applies the stored sound
// setting and turns the stored level into the name of a level scene and loads it.
// Depends on: engine/core, GameData, game/fx (SoundSetting).
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace GameCore::Manager {

class Launch : public Engine::Behaviour {
public:
    void OnStart() override;

    // The level scene for level rLevel of rMaxLevel scenes: the remainder of rLevel by rMaxLevel
    // (truncating toward zero; no wrapping when rMaxLevel is 0) plus one, in decimal.
    static std::string LevelSceneName(int rLevel, int rMaxLevel);
    // The same for the stored level and GameData::MaxGameLevel.
    static std::string LevelSceneName();

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
    }
};

}  // namespace GameCore::Manager
