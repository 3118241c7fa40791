// ShippedAssets: every file the game ships, checked at start-up (a parse and the loader's checks),
// so that a damaged one is found and named before anyone reaches for it, not when a player first
// opens the store. One table says what each file is for: the files the game cannot run without
// (the launch and level scenes with the floors and the worker they refer to, the screens of the
// floor loop, the balance tables), and for every other file the feature that is turned off when
// it is damaged (the store, the home, the prize, the coffee, a pickup, a skin, the window's icon).
// Files the table does not list are found by walking the assets folder and checked too.
//
// The required files, and those whose state the begin screen shows (its store and home buttons),
// are checked while the window opens; the others a few at a time in the frames after the first
// (ShippedAssetsStep), so the first frame of the world never waits on them. Asking about a file
// or a feature that is still to be checked checks it there and then, so every answer is the
// checked one. The checked assets stay in the resource cache, where the game finds them later.
// Depends on: engine/assets, engine/render (PngReader), the game's asset kinds (registered first
// by InstallGameModules).
#pragma once

#include "engine/assets/AssetOrigin.h"

#include <string>
#include <string_view>
#include <vector>

namespace GameCore {

// What a shipped file is for: the game itself, or the feature it turns off when it is damaged.
enum class AssetUse { Game, Store, Home, Prize, Coffee, CoinFlight, Pickup, Skin, WindowIcon, Unlisted };

class ShippedAssets {
public:
    ShippedAssets() = delete;

    // What one damaged file took away: the file and the loader's line (the innermost file: a
    // floor the level scene refers to, not the scene), and the uses it turned off.
    struct Damaged {
        Engine::AssetDamage damage;
        std::vector<AssetUse> uses;
    };

    // The resource paths of the files the game cannot run without, in the order they are checked.
    static std::vector<std::string> RequiredPaths();
    // Checks the required files: the file that broke the first one that cannot be loaded
    // ("UIPrefabs/GameFailPanel.json"), after the loader's line; empty when all load. A file
    // that loads with only a warning counts as loaded.
    static std::string FirstDamagedRequired();
    // Forgets what an earlier check found, checks the files the begin screen's buttons depend
    // on and lists the rest for CheckNext. Each damaged file gets one error line, with what the
    // game plays on without; a loader's warnings about a file that loads are said as they are.
    // Touches neither SDL nor GL.
    static void CheckAtStart();
    // Checks the next few files still to be checked (at most one picture); false when none was left.
    static bool CheckNext();
    // Checks every file still to be checked.
    static void Finish();

    // The damage that turned rUse off, or nullptr while it is on (also when nothing was checked).
    static const Engine::AssetDamage* Off(AssetUse rUse);
    // The damage of the file at rPath or of one it refers to: a resource path ("Prefabs/Love"),
    // or a picture's ("Skins/Skin03" for Skins/Skin03.png). nullptr when it loads or is not one
    // of the checked files.
    static const Engine::AssetDamage* DamageOf(std::string_view rPath);
    // Every damaged file found so far, in the order they were named.
    static const std::vector<Damaged>& Found();
    // Forgets what the checks found and what was still to be checked.
    static void Forget();
};

}  // namespace GameCore
