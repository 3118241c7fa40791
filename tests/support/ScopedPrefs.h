// Points the process's preference store at a fresh file in a temporary folder for one test, and
// closes it afterwards, so game code under test never touches a real player's saved state.
#pragma once

#include "engine/prefs/Prefs.h"
#include "tests/support/TempFolder.h"

namespace TestSupport {

class ScopedPrefs {
public:
    ScopedPrefs() { Engine::Prefs::Open(File()); }
    ~ScopedPrefs() { Engine::Prefs::Close(); }
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;

    std::filesystem::path File() const { return mFolder / "prefs.db"; }
    const std::filesystem::path& Folder() const { return mFolder.Path(); }
    // Closes and opens the file again, as the next run of the game would.
    void Restart() {
        Engine::Prefs::Close();
        Engine::Prefs::Open(File());
    }

private:
    TempFolder mFolder;
};

}  // namespace TestSupport
