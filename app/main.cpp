// corneroffice: parses the command line, picks the backends and runs the world. Nothing else.
#include "AnalyticsCommand.h"
#include "PrefsCommands.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Analytics.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UIModule.h"
#include "lanternview/LanternView.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Corner Office: hold to work, let go to rest, climb the tower."};
    app.set_version_flag("--version", std::string("corneroffice ") + CO_VERSION);

    bool headless = false;
    int frames = -1;
    float dt = 1.f / 60.f;
    app.add_flag("--headless", headless, "Run the world with no window and null backends");
    app.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    std::string assets;
    app.add_option("--assets", assets, "The assets folder (default: assets beside the program)");
    app.add_option("--dt", dt, "Fixed frame time in seconds for a headless run")->check(CLI::PositiveNumber);

    std::string prefsPath;
    app.add_option("--prefs", prefsPath, "The preference store file (default: the user's data folder)");
    app.fallthrough();  // --prefs may also follow a subcommand
    PrefsCommands prefsCommands(app);
    AnalyticsCommand analyticsCommand(app);

    CLI11_PARSE(app, argc, argv);

    const std::filesystem::path prefsFile = prefsPath.empty() ? Engine::PrefStore::DefaultPath() : std::filesystem::path(prefsPath);
    if (prefsCommands.Chosen()) return prefsCommands.Run(prefsFile, std::cout, std::cerr);
    if (analyticsCommand.Chosen())
        return analyticsCommand.Run(Engine::Analytics::FileBeside(prefsFile), std::cout, std::cerr);
    Engine::Prefs::Open(prefsFile);

    Engine::RegisterCoreTypes();
    Engine::RegisterPhysicsTypes();
    Engine::RegisterAnimTypes();
    Engine::RegisterUITypes();
    LanternView::RegisterLanternViewTypes();
    Engine::World world;
    world.AddModule<Engine::TweenModule>();
    Engine::PhysicsWorld::Install(world);
    Engine::AnimationSystem::Install(world);
    Engine::Time::SetTargetFrameRate(60);
    if (!assets.empty()) Engine::Resources::SetRoot(assets);
    Engine::UseJsonScenes(world);

    // Until the platform layer is in, every run is headless.
    (void)headless;
    if (frames < 0) frames = 60;
    world.RunFrames(frames, dt);
    std::printf("{\"frames\":%lld}\n", static_cast<long long>(world.Time().frameCount));
    return 0;
}
