// RequiredAssets: the files the game cannot run without (the launch and level scenes, the screens
// of the floor loop, the balance tables), checked once at start-up so that a damaged install
// shows one plain error instead of a game that is stuck: a dead worker with no screen, an empty
// world behind the start, a begin screen that cannot start. Depends on: engine/assets, the game's
// asset kinds (registered first by InstallGameModules).
#pragma once

#include <string>
#include <vector>

namespace GameCore {

class RequiredAssets {
public:
    RequiredAssets() = delete;

    // Resource paths, in the order they are checked.
    static std::vector<std::string> Paths();
    // Loads each (into the asset cache, where the game finds it later). The file that broke the
    // first one that cannot be loaded ("UIPrefabs/GameFailPanel.json", or the floor template
    // "Prefabs/Floors/Floor05.json" that the level scene refers to), after the loader's lines;
    // empty when all load. A file that loads with only a warning counts as loaded.
    static std::string FirstDamaged();
};

}  // namespace GameCore
