// Fuzzes the game's own asset readers with the game's registered types: any text is an asset file
// of any kind (templates, scenes, data assets, animation controllers, clips, timelines, meshes,
// view configurations), read by the real loader from a copy of the game's assets folder, so that
// the references it makes (prefabs, clips, tables) lead to the real files. What reads as a template
// or a scene is spawned into a world with the game's modules and run for two frames. The corpus
// starts from the game's own files (corpus/game_assets). Nothing may crash or trip a sanitizer.
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Analytics.h"
#include "game/core/GameWorld.h"
#include "game/screens/UIManager.h"
#include "tools/fuzz/FuzzScratch.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;
using namespace Engine;

namespace {
fs::path gInput;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fs::path root = FuzzSupport::ScratchFolder("co_fuzz_game_assets") / "assets";
    fs::copy(CO_GAME_ASSETS, root, fs::copy_options::recursive);
    fs::create_directories(root / "Fuzz");
    gInput = root / "Fuzz" / "Input.json";
    Resources::SetRoot(root);
    // The game under the fuzzer must not touch a player's files: values live in memory only.
    Prefs::Open(root / "prefs.db", PrefStore::Access::Session);
    Analytics::Disable();
    GameCore::RegisterAllTypes();
    Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* rData, size_t rSize) {
    LogCapture quiet;  // bad input is expected; its error lines are not interesting here
    std::ofstream(gInput, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(rData), std::streamsize(rSize));
    if (Resources::LoadAny("Fuzz/Input")) {
        if (auto t = Resources::Load<Template>("Fuzz/Input")) {
            World world;
            GameCore::InstallGameModules(world);
            UseJsonScenes(world);
            if (t->IsScene())
                InstantiateScene(world, *t);
            else
                Instantiate(*t);
            world.RunFrames(2);
            // The view controller holds copies in this world: let it go while the world stands.
            UI::Scripts::UIManager::Reset();
        }
    }
    // What only the cache holds goes, the input among it: the next input is read afresh.
    Resources::UnloadUnused();
    return 0;
}
