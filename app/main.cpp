// corneroffice: parses the command line, picks the backends and runs the world. Nothing else.
#include "engine/core/Engine.h"
#include "engine/tween/TweenModule.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"Corner Office: hold to work, let go to rest, climb the tower."};
    app.set_version_flag("--version", std::string("corneroffice ") + CO_VERSION);

    bool headless = false;
    int frames = -1;
    float dt = 1.f / 60.f;
    app.add_flag("--headless", headless, "Run the world with no window and null backends");
    app.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--dt", dt, "Fixed frame time in seconds for a headless run")->check(CLI::PositiveNumber);

    CLI11_PARSE(app, argc, argv);

    Engine::RegisterCoreTypes();
    Engine::World world;
    world.AddModule<Engine::TweenModule>();
    Engine::Time::SetTargetFrameRate(60);

    // Until the platform layer is in, every run is headless.
    (void)headless;
    if (frames < 0) frames = 60;
    world.RunFrames(frames, dt);
    std::printf("{\"frames\":%lld}\n", static_cast<long long>(world.Time().frameCount));
    return 0;
}
