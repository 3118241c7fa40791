// BenchProfile: a benchmark's own game profile, for the benchmarks that run the real game: a fresh
// folder under the temporary folder with the preference store (and the analytics file beside it)
// opened there, and the resource loader on the game's assets. Everything is closed and the folder
// removed when it goes. Depends on: engine/prefs, engine/assets.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/prefs/Prefs.h"

#include <filesystem>
#include <string>

namespace BenchSupport {

class BenchProfile {
public:
    // rName names the folder ("corneroffice-<rName>"); rAssets is the game's assets folder.
    BenchProfile(const std::string& rName, const std::filesystem::path& rAssets)
        : mFolder(std::filesystem::temp_directory_path() / ("corneroffice-" + rName)) {
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        Engine::Prefs::Open(mFolder / "prefs.db");
        Engine::Resources::SetRoot(rAssets);
    }
    ~BenchProfile() {
        Engine::Resources::Clear();
        Engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(mFolder, ec);
    }
    BenchProfile(const BenchProfile&) = delete;
    BenchProfile& operator=(const BenchProfile&) = delete;

    const std::filesystem::path& Folder() const { return mFolder; }

private:
    std::filesystem::path mFolder;
};

}  // namespace BenchSupport
