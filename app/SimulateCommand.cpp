/*
 * Registers the simulate subcommand and, once parsing has filled its members, plays one headless
 * run or a series of them. The constructor binds options straight to fields of the object, so it
 * must stay at its address until parsing is over. Run works on a copy of those options, settles
 * the rules that span several of them, and passes the results to the table or summary writer and,
 * when asked, the CSV writer. Its exit code is 1 for a run or CSV file that fails, 2 for options
 * that clash and 3 for a run that stopped early.
 */
#include "SimulateCommand.h"

#include "NumberOptions.h"

#include "game/sim/SimReport.h"
#include "game/sim/Simulation.h"

#include <fstream>
#include <ostream>

SimulateCommand::SimulateCommand(CLI::App& rApp) {
    using GameCore::Sim::SimOptions;
    mCommand = rApp.add_subcommand("simulate",
                                   "Play the game headless with a policy for the finger and print one row per floor");
    // Here and below, capture_default_str copies the field's present value into the help text, so
    // the defaults must be set before this constructor's body runs.
    mCommand
        ->add_option("--policy", mPolicy,
                     "hold (never lets go), careful (works to --work-to, rests to --rest-to), player "
                     "(careful, buying the cheapest upgrade it can at every begin screen) or human "
                     "(a person: --react, --aim, --jitter, --adapt, --cosmetics)")
        ->check(CLI::IsMember({"hold", "careful", "player", "human"}))
        ->capture_default_str();
    mCommand->add_option("--react", mOptions.react, "Seconds the human sees the game late")
        ->check(NumberOptions::Number(0, 2))
        ->capture_default_str();
    mCommand->add_option("--aim", mOptions.aim, "Fatigue the human lets go at")
        ->check(NumberOptions::Number(1, 100))
        ->capture_default_str();
    mCommand
        ->add_option("--jitter", mOptions.jitter, "The human's aim moves by a draw from -jitter to +jitter every hold")
        ->check(NumberOptions::Number(0, 50))
        ->capture_default_str();
    mCommand->add_flag("--adapt", mOptions.adapt,
                       "The human aims 10 lower after every second death on a floor (down to 55)");
    mCommand
        ->add_option("--cosmetics", mCosmetics,
                     "What the human buys with what upgrades leave: none, skins, or all (skins, and the "
                     "cheapest decoration left whenever the money covers it)")
        ->check(CLI::IsMember({"none", "skins", "all"}))
        ->capture_default_str();
    mCommand
        ->add_option("--runs", mRuns,
                     "Play this many seeds from --seed on and print per floor the median and the 90th "
                     "percentile of seconds and deaths")
        ->check(NumberOptions::WholeNumber<int>(1, 1000))
        ->capture_default_str();
    // This range and the next are each checked alone. That the rest level lies below the work
    // level is tested in Run, where both are known.
    mCommand->add_option("--work-to", mOptions.workTo, "Fatigue the careful finger works up to")
        ->check(NumberOptions::Number(0, 100))
        ->capture_default_str();
    mCommand->add_option("--rest-to", mOptions.restTo, "Fatigue the careful finger rests down to")
        ->check(NumberOptions::Number(0, 100))
        ->capture_default_str();
    mCommand->add_option("--floors", mOptions.floors, "Floors to climb from the stored one")
        ->check(NumberOptions::WholeNumber<int>(1, 1000))
        ->capture_default_str();
    mCommand->add_option("--seed", mOptions.seed, "Seed of the game's random source; a seed repeats its run exactly")
        ->check(NumberOptions::WholeNumber<uint64_t>(0, UINT64_MAX))
        ->capture_default_str();
    // The option's handle is kept because the bound number alone cannot tell Run whether a person
    // typed it or it is the default.
    mMaxDeaths = mCommand
                     ->add_option("--max-deaths", mOptions.maxDeaths,
                                  "Deaths on one floor that end the run (the human, who never gives up, 1000)")
                     ->check(NumberOptions::WholeNumber<int>(1, 1000))
                     ->capture_default_str();
    mCommand->add_option("--csv", mCsv, "Also write the rows to FILE as CSV");
}

int SimulateCommand::Run(const std::filesystem::path& rFrom, const std::function<bool(Engine::World&)>& rPrepare,
                         std::ostream& rOut, std::ostream& rErr) const {
    GameCore::Sim::SimOptions options = mOptions;
    // The parser has already limited both names to its fixed lists, so the results of these two
    // calls are not looked at.
    GameCore::Sim::ParsePolicy(mPolicy, options.policy);
    GameCore::Sim::ParseCosmetics(mCosmetics, options.cosmetics);
    // A typed limit wins: "--policy human" alone gets 1000 deaths, while "--policy human
    // --max-deaths 20" keeps 20.
    if (options.policy == GameCore::Sim::ESimPolicy::Human && mMaxDeaths->count() == 0) options.maxDeaths = 1000;
    // Equal levels are refused too, so 60 and 60 ends with exit code 2. A level left out takes
    // part with its default.
    if (options.policy != GameCore::Sim::ESimPolicy::Hold && options.policy != GameCore::Sim::ESimPolicy::Human &&
        options.restTo >= options.workTo) {
        rErr << "simulate: --rest-to must be below --work-to\n";
        return 2;
    }
    // Opened before the first run, so a bad path is reported at once and not after a long
    // simulation. Opening also empties a file that is already there.
    std::ofstream csv;
    if (!mCsv.empty()) {
        csv.open(mCsv);
        if (!csv) {
            rErr << "simulate: cannot write " << mCsv << '\n';
            return 1;
        }
    }
    if (mRuns == 1) {
        auto result = GameCore::Sim::RunSimulation(options, rFrom, rPrepare);
        if (!result) return 1;
        GameCore::Sim::WriteTable(*result, rOut);
        if (csv.is_open()) GameCore::Sim::WriteCsv(*result, csv);
        return result->stopReason.empty() ? 0 : 3;
    }
    std::vector<GameCore::Sim::SimResult> results;
    bool allClimbed = true;
    // The first run uses the typed seed itself: "--seed 5 --runs 3" plays 5, 6 and 7.
    for (int i = 0; i < mRuns; ++i) {
        options.seed = mOptions.seed + uint64_t(i);
        auto result = GameCore::Sim::RunSimulation(options, rFrom, rPrepare);
        // One failed run ends the series without a summary, though the rows of earlier runs have
        // already gone to the CSV stream.
        if (!result) return 1;
        // A run that stopped early does not end the series; it only turns the final exit code into
        // 3.
        allClimbed &= result->stopReason.empty();
        // The rows must be written before the next line, which moves the result's contents away.
        if (csv.is_open()) GameCore::Sim::WriteCsv(*result, csv);
        results.push_back(std::move(*result));
    }
    GameCore::Sim::WriteSummary(results, rOut);
    return allClimbed ? 0 : 3;
}
