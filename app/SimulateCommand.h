// SimulateCommand: `corneroffice simulate` plays the game headless with a policy in place of the
// finger and prints one row per floor (game/sim), or, over several seeds, the median and the 90th
// percentile of each floor. Starts from a fresh store, or from a copy of the
// store --prefs names, which the run never writes. Depends on: game/sim, CLI11.
#pragma once

#include "game/sim/SimOptions.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace Engine {
class World;
}

class SimulateCommand {
public:
    explicit SimulateCommand(CLI::App& rApp);
    bool Chosen() const { return mCommand->parsed(); }
    // Runs the simulation from rFrom (empty: a fresh store), rPrepare preparing its world as a
    // headless run of the game does. Returns the exit code: 0 when every floor asked for was climbed.
    int Run(const std::filesystem::path& rFrom, const std::function<bool(Engine::World&)>& rPrepare, std::ostream& rOut,
            std::ostream& rErr) const;

private:
    CLI::App* mCommand;
    std::string mPolicy = "player";
    std::string mCosmetics = "all";
    int mRuns = 1;
    CLI::Option* mMaxDeaths = nullptr;
    GameCore::Sim::SimOptions mOptions;
    std::string mCsv;
};
