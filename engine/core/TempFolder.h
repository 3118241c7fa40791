// TempFolder: a fresh folder of its own under the system's temp folder, removed with everything in
// it when the TempFolder goes (also after parts of it were made read-only). Path() is empty when
// the folder could not be made.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace Engine {

class TempFolder {
public:
    // rPrefix begins the folder's name ("corneroffice-sim" makes "corneroffice-sim-Ab12Cd").
    explicit TempFolder(const std::string& rPrefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (rPrefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) mPath = pattern;
    }
    ~TempFolder() {
        if (mPath.empty()) return;
        std::error_code ec;
        for (auto& e : std::filesystem::recursive_directory_iterator(mPath, ec))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::permissions(mPath, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(mPath, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    std::filesystem::path operator/(const std::string& rName) const { return mPath / rName; }

private:
    std::filesystem::path mPath;
};

}  // namespace Engine
