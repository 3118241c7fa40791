// AnalyticsCommand: `corneroffice analytics` prints the floor funnel (per floor: starts, fails,
// completions) from the progression events recorded beside the store that --prefs names.
// Depends on: engine/services (Analytics), CLI11.
#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iosfwd>

class AnalyticsCommand {
public:
    explicit AnalyticsCommand(CLI::App& rApp);
    bool Chosen() const { return mCommand->parsed(); }
    // Prints the funnel of the events file rAnalyticsFile. Returns the exit code.
    int Run(const std::filesystem::path& rAnalyticsFile, std::ostream& rOut, std::ostream& rErr) const;

private:
    CLI::App* mCommand;
};
