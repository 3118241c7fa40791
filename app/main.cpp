// corneroffice: parses the command line, picks the backends and runs the world. Nothing else.
#include "AnalyticsCommand.h"
#include "NumberOptions.h"
#include "PageReport.h"
#include "PrefsCommands.h"
#include "SimulateCommand.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Notices.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Analytics.h"
#include "game/core/GameStartup.h"
#include "game/core/HeadlessReport.h"
#include "game/screens/DebugOnly.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>

// Options are bound to locals and parsed first. The three subcommands then return before the log
// file, the random source or the world is set up, and only a plain start goes on to open the
// application and run its frames. Exit code 2 is a usage error and 1 a failed start or a damaged
// install; otherwise the code comes from the subcommand or the application.
int main(int argc, char** argv) {
    CLI::App app{"Corner Office: hold to work, let go to rest, climb the tower."};
    app.set_version_flag("--version", std::string("corneroffice ") + CO_VERSION);

    Engine::ApplicationConfig config;
    config.launchColor = Engine::Color::Hex("#2B3A67");  // the top of the dusk sky the tower stands in
    bool headless = false, offscreen = false;
    std::string size;
    app.add_flag("--headless", headless, "Run the world with no window and null backends");
    // Giving both flags is a parse error, so the choice of mode below never has to rank them.
    app.add_flag("--offscreen", offscreen, "Render with no display (SDL offscreen driver, EGL)")
        ->excludes("--headless");
    // The check returns the problem as text, and CLI11 takes an empty text as acceptance.
    app.add_option("--size", size, "Window or offscreen size in pixels, WxH (default 540x960)")
        ->check([](const std::string& s) { return Engine::SizeProblem(s); });
    app.add_option("--frames", config.frames, "Stop after N frames")
        ->check(NumberOptions::WholeNumber<int>(0, INT32_MAX));
    // Checks run only on typed values, so -1 can stand as the default although the list below
    // would refuse it from the command line.
    config.samples = -1;  // 4x where a GPU draws, none on a software rasteriser
    app.add_option("--msaa", config.samples,
                   "Multisampling of the window's edges: 0, 2, 4 or 8 (default: 4 where a GPU draws, off on a "
                   "software rasteriser, which takes tens of milliseconds longer to start with it)")
        ->check(CLI::IsMember({0, 2, 4, 8}));
    app.add_option(
           "--render-scale", config.renderScale,
           "Draw the world at this fraction of the window's resolution, 0.5 to 1 (slow GPUs); the UI stays sharp")
        ->check(NumberOptions::Number(0.5, 1.0));
    app.add_option(
           "--max-world-pixel-ratio", config.maxWorldPixelRatio,
           "Draw the world at no more than this many pixels per window point, lowering the render scale down to "
           "0.5 on dense screens (the web page sets 2 for phones); the UI stays sharp")
        ->check(NumberOptions::Number(1.0, 4.0));
    app.add_option("--dt", config.fixedFrameTime, "Fixed frame time in seconds for headless and offscreen runs")
        ->check([](const std::string& s) { return Engine::FrameTimeProblem(s); });
    app.add_option("--screenshot", config.screenshotPath, "Write the last frame as a PNG to PATH");
    app.add_flag("--print-first-frame-time", config.printFirstFrameTime,
                 "Print the monotonic clock times of the launch frame and the first world frame (start-up benchmark)");
    bool debug = false;
    app.add_flag("--debug", debug, "Show the development shortcuts (complete, fail, reload) in play");
    std::string script;
    app.add_option("--script", script,
                   "Scripted input: one event a line (at SECONDS down X Y | move X Y | up | key NAME)");
    // The check refuses an empty path, so an empty string after parsing can only mean that the
    // option was not given. The same holds for --prefs.
    std::string assets;
    app.add_option("--assets", assets, "The assets folder (default: assets beside the program)")
        ->check(NumberOptions::NonEmptyPath());
    // Optional, so that "--seed 0" counts as a real seed and is not mistaken for no seed.
    std::optional<uint64_t> seed;
    app.add_option("--seed", seed, "Seed of the random source, to repeat a run (default: from the clock)")
        ->check(NumberOptions::WholeNumber<uint64_t>(0, UINT64_MAX));

    bool verbose = false;
    app.add_flag("--verbose", verbose,
                 "Also print the game's info lines on the terminal (they always go to the log file)");
    std::string prefsPath;
    app.add_option("--prefs", prefsPath, "The preference store file (default: the user's data folder)")
        ->check(NumberOptions::NonEmptyPath());
    // Must come before the subcommands are added, because each copies this setting from its parent
    // when it is created. A subcommand matches its own options first, so a --seed after simulate
    // is that command's and not the one above.
    app.fallthrough();  // --prefs may also follow a subcommand
    // These three objects hold the fields that parsing writes to, so they are built before parse
    // and live until main returns.
    PrefsCommands prefsCommands(app);
    AnalyticsCommand analyticsCommand(app);
    SimulateCommand simulateCommand(app);

    try {
        // Success derives from ParseError, so it has to be caught first; otherwise --help and
        // --version would end with code 2.
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help, --version
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; the code it returns is dropped in favour of 2.
        app.exit(e);
        return 2;  // a usage error, as command-line tools report one
    }
    Engine::Log::SetConsoleInfo(verbose);
    // Set ahead of the subcommands, since simulate prepares a game world as well.
    if (!assets.empty()) Engine::Resources::SetRoot(assets);
    config.mode = headless    ? Engine::RunMode::Headless
                  : offscreen ? Engine::RunMode::Offscreen
                              : Engine::RunMode::Windowed;
    if (auto s = Engine::ParseSize(size)) config.width = s->first, config.height = s->second;
    // Any typed size turns the fitting off, even one equal to the default.
    config.fitToDisplay = size.empty();  // a window fitted to the screen it opens on

    // The prefs and analytics commands work from this resolved path. The simulate command gets the
    // typed text instead, because there an empty path means a fresh store and not the user's own.
    const std::filesystem::path prefsFile =
        prefsPath.empty() ? Engine::PrefStore::DefaultPath() : std::filesystem::path(prefsPath);
    if (prefsCommands.Chosen()) return prefsCommands.Run(prefsFile, std::cout, std::cerr);
    if (analyticsCommand.Chosen())
        return analyticsCommand.Run(Engine::Analytics::FileBeside(prefsFile), std::cout, std::cerr);
    // Before the log file: a simulated hour of play must not push the player's last log aside.
    if (simulateCommand.Chosen())
        return simulateCommand.Run(
            prefsPath,
            [](Engine::World& w) {
                bool damaged = false;  // headless: a damaged install is its error line and no run
                // No input script, and the same false that a headless start passes for its third
                // argument below.
                return GameCore::PrepareGame(w, "", false, damaged);
            },
            std::cout, std::cerr);
    if (const auto logFile = Engine::Log::DefaultFilePath(); !logFile.empty()) Engine::Log::OpenFile(logFile);
    // Seeded before the world exists, so that draws made while scenes load follow the seed too.
    Engine::Random::InitState(seed ? *seed : Engine::Random::ClockSeed());
    UI::Scripts::DebugOnly::SetDebugMode(debug);

    // Declared before the application, so it is destroyed after it and outlives the callbacks that
    // hold a reference to it.
    Engine::World world;
    Engine::Time::SetTargetFrameRate(60);
    Engine::UseJsonScenes(world);
    config.iconPath = (Engine::Resources::Root() / "Icon.png").string();  // drawn by tools/appicon

    Engine::Application application(config);
    // Shared by reference: the preparation sets it, the later-screens callback reads it, and so
    // does the exit code after the run.
    bool damaged = false;  // a damaged install: its error screen runs until closed, then exit 1
    const bool headlessRun = config.mode == Engine::RunMode::Headless;
    // The profile opens with the rest of the preparation, while the window opens.
    if (!application.Open(
            world,
            [&] {
                // The order matters: the profile opens first, and if that fails the game is not
                // prepared at all and the callback returns false.
                return GameCore::OpenProfile(prefsFile, headlessRun) &&
                       GameCore::PrepareGame(world, script, !headlessRun, damaged);
            },
            [&world, &damaged] {
                // With a damaged install only the error screen is to run, so the remaining screens
                // are not prepared.
                if (!damaged) GameCore::PrepareLaterScreens(world);
            }))
        return 1;
    // The page's scripts also read the standing notices the begin screen shows.
    ShareReportWithPage([&world] {
        // Built anew at each request, so it shows the world as it is then. The report text is
        // parsed back into JSON to add one more key, which needs it to be a valid JSON object.
        nlohmann::json report = nlohmann::json::parse(GameCore::HeadlessReport(world));
        report["notices"] = Engine::Notices::Texts();
        return report.dump();
    });
    int code = application.Run(world);
    // Overrides whatever the frame loop returned, so closing the error screen still reports
    // failure to the caller.
    if (damaged) code = 1;
    // Printed after the last frame, so it describes the final state; an offscreen run prints none.
    if (config.mode == Engine::RunMode::Headless) std::printf("%s\n", GameCore::HeadlessReport(world).c_str());
    return code;
}
