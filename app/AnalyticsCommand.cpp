/*
 * Registers the analytics subcommand and, once it is chosen, reads the per-floor rows from an
 * events file and prints them under a header in fixed-width columns.
 */
#include "AnalyticsCommand.h"

#include "engine/services/Analytics.h"

#include <fmt/format.h>

#include <ostream>

AnalyticsCommand::AnalyticsCommand(CLI::App& rApp) {
    mCommand = rApp.add_subcommand("analytics", "Print the floor funnel: per floor, starts, fails and completions");
}

int AnalyticsCommand::Run(const std::filesystem::path& rAnalyticsFile, std::ostream& rOut, std::ostream& rErr) const {
    std::vector<Engine::Analytics::FunnelRow> funnel;
    std::string error;
    bool missing = !std::filesystem::exists(rAnalyticsFile);
    // An absent file is no failure: the header is still printed, the message follows and the exit
    // code is 0. A file that exists but cannot be read gives 1 and no table.
    if (!Engine::Analytics::ReadFunnel(rAnalyticsFile, funnel, error) && !missing) {
        rErr << "analytics: " << error << '\n';
        return 1;
    }
    rOut << fmt::format("{:<12}{:>8}{:>8}{:>13}\n", "floor", "starts", "fails", "completions");
    for (auto& row : funnel)
        rOut << fmt::format("{:<12}{:>8}{:>8}{:>13}\n", row.name, row.starts, row.fails, row.completions);
    if (missing) rErr << "analytics: " << error << '\n';
    return 0;
}
