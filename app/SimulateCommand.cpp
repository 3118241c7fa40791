#include "SimulateCommand.h"

#include "NumberOptions.h"

#include "game/sim/SimReport.h"
#include "game/sim/Simulation.h"

#include <fstream>
#include <ostream>

SimulateCommand::SimulateCommand(CLI::App& rApp) {
    using GameCore::Sim::SimOptions;
    mCommand = rApp.add_subcommand("simulate", "Play the game headless with a policy for the finger and print one row per floor");
    mCommand->add_option("--policy", mPolicy, "hold (never lets go), careful (works to --work-to, rests to --rest-to) or player "
                                              "(careful, buying the cheapest upgrade it can at every begin screen)")
        ->check(CLI::IsMember({"hold", "careful", "player"}))
        ->capture_default_str();
    mCommand->add_option("--work-to", mOptions.workTo, "Fatigue the careful finger works up to")
        ->check(NumberOptions::Number(0, 100))
        ->capture_default_str();
    mCommand->add_option("--rest-to", mOptions.restTo, "Fatigue the careful finger rests down to")
        ->check(NumberOptions::Number(0, 100))
        ->capture_default_str();
    mCommand->add_option("--floors", mOptions.floors, "Floors to climb from the stored one")->check(NumberOptions::WholeNumber<int>(1, 1000))->capture_default_str();
    mCommand->add_option("--seed", mOptions.seed, "Seed of the game's random source; a seed repeats its run exactly")
        ->check(NumberOptions::WholeNumber<uint64_t>(0, UINT64_MAX))
        ->capture_default_str();
    mCommand->add_option("--max-deaths", mOptions.maxDeaths, "Deaths on one floor that end the run")
        ->check(NumberOptions::WholeNumber<int>(1, 1000))
        ->capture_default_str();
    mCommand->add_option("--csv", mCsv, "Also write the rows to FILE as CSV");
}

int SimulateCommand::Run(const std::filesystem::path& rFrom, const std::function<bool(Engine::World&)>& rPrepare,
                         std::ostream& rOut, std::ostream& rErr) const {
    GameCore::Sim::SimOptions options = mOptions;
    GameCore::Sim::ParsePolicy(mPolicy, options.policy);
    if (options.policy != GameCore::Sim::ESimPolicy::Hold && options.restTo >= options.workTo) {
        rErr << "simulate: --rest-to must be below --work-to\n";
        return 2;
    }
    std::ofstream csv;
    if (!mCsv.empty()) {
        csv.open(mCsv);
        if (!csv) {
            rErr << "simulate: cannot write " << mCsv << '\n';
            return 1;
        }
    }
    auto result = GameCore::Sim::RunSimulation(options, rFrom, rPrepare);
    if (!result) return 1;
    GameCore::Sim::WriteTable(*result, rOut);
    if (csv.is_open()) GameCore::Sim::WriteCsv(*result, csv);
    return result->stopReason.empty() ? 0 : 3;
}
