#include "game/sim/Simulation.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/TempFolder.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderModule.h"
#include "engine/services/Analytics.h"
#include "game/screens/UIManager.h"
#include "game/sim/BalanceSim.h"

#include <chrono>
#include <limits>
#include <system_error>

namespace GameCore::Sim {

namespace {

// The given store's file (with its write-ahead log, which may hold the latest sets) is copied into
// the workspace and opened there: nothing of the run, not even the store's own repair of a damaged
// file, touches the original.
bool CopyStore(const std::filesystem::path& rFrom, const std::filesystem::path& rTo) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(rFrom, ec)) {
        Engine::Log::ErrorFormat("simulate: no preference store at {}", rFrom.string());
        return false;
    }
    for (const char* suffix : {"", "-wal"}) {
        const std::filesystem::path from = rFrom.string() + suffix;
        if (!std::filesystem::exists(from, ec)) continue;
        if (!std::filesystem::copy_file(from, rTo.string() + suffix, ec)) {
            Engine::Log::ErrorFormat("simulate: cannot copy {}: {}", from.string(), ec.message());
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<SimResult> RunSimulation(const SimOptions& rOptions, const std::filesystem::path& rFrom,
                                       const std::function<bool(Engine::World&)>& rPrepare) {
    const Engine::TempFolder workspace("corneroffice-sim");  // this run's only, removed when it ends
    if (workspace.Path().empty()) {
        Engine::Log::Error("simulate: cannot make a temporary folder for the run's preference store");
        return std::nullopt;
    }
    const std::filesystem::path store = workspace.Path() / "prefs.db";
    if (!rFrom.empty() && !CopyStore(rFrom, store)) return std::nullopt;
    Engine::Prefs::Open(store);
    std::optional<SimResult> result;
    const auto wallStart = std::chrono::steady_clock::now();
    Engine::ApplicationConfig config;
    config.mode = Engine::RunMode::Headless;
    config.frames = std::numeric_limits<int>::max();
    Engine::Application application(config);
    {
        Engine::World world;
        Engine::Time::SetTargetFrameRate(60);
        Engine::UseJsonScenes(world);
        if (application.Open(world, [&] { return rPrepare(world); })) {
            // Nobody watches: no frame is collected for drawing.
            if (auto* render = world.GetModule<Engine::RenderModule>()) render->drawFrames = false;
            Engine::Random::InitState(rOptions.seed);
            BalanceSim sim(rOptions);
            SimResult r;
            r.rows = sim.Play(world, [&] { return application.RunOneFrame(world); });
            r.stopReason = sim.StopReason();
            r.frames = sim.Frames();
            r.gameSeconds = sim.GameSeconds();
            r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            result = std::move(r);
        }
        application.Close();
        // The screens' controller belongs to this world's run.
        UI::Scripts::UIManager::Reset();
    }
    Engine::Analytics::Shutdown();
    Engine::Prefs::Close();
    return result;
}

}  // namespace GameCore::Sim
