// PrefsCommands: `corneroffice prefs list | get KEY | set KEY VALUE | reset`, for the people who
// test and tune the game. Each works on the store that --prefs names (or the default one). set
// and reset change nothing while a game holds the store (ProfileLock) unless --force is given, and
// set takes only keys that list can show (printable, no tab or line break).
// Depends on: engine/prefs, CLI11.
#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iosfwd>
#include <string>

class PrefsCommands {
public:
    // Adds the "prefs" subcommand and its own subcommands to rApp.
    explicit PrefsCommands(CLI::App& rApp);
    // True when the command line chose "prefs".
    bool Chosen() const { return mPrefs->parsed(); }
    // Runs the chosen subcommand on the store file rPrefsFile. Returns the exit code.
    int Run(const std::filesystem::path& rPrefsFile, std::ostream& rOut, std::ostream& rErr) const;

private:
    CLI::App* mPrefs;
    CLI::App* mList;
    CLI::App* mGet;
    CLI::App* mSet;
    CLI::App* mReset;
    std::string mKey;
    std::string mValue;
    bool mForce = false;
};
