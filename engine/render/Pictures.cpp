#include "engine/render/Pictures.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/PngReader.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {

namespace {

struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view rPath) const { return std::hash<std::string_view>{}(rPath); }
};

// The pictures found under the current assets folder, by resource path: a frame that draws them
// again builds no file name. Forgotten when the folder changes.
struct Found {
    std::string root;
    std::unordered_map<std::string, const Glyph*, PathHash, std::equal_to<>> byPath;
};

}  // namespace

const Glyph* FindPicture(std::string_view rResourcePath) {
    static Found sFound;
    const std::filesystem::path& root = Resources::Root();
    if (root.native() != sFound.root) {
        sFound.root = root.native();
        sFound.byPath.clear();
    }
    if (auto it = sFound.byPath.find(rResourcePath); it != sFound.byPath.end()) return it->second;
    FontAtlas& atlas = FontAtlas::Shared();
    // Keyed by the file, so two assets folders (tests) never share a picture by name.
    const std::string file = (root / (std::string(rResourcePath) + ".png")).string();
    const Glyph* g = atlas.FindPicture(file);
    if (!g) {
        static std::unordered_set<std::string> sFailed;
        if (sFailed.count(file)) return nullptr;
        if (std::string why = Resources::CheckPath(rResourcePath); !why.empty()) {
            Log::ErrorFormat("Picture '{}': {}", rResourcePath, why);
            sFailed.insert(file);
            return nullptr;
        }
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        g = ReadPng(file, rgba, w, h) ? atlas.AddPicture(file, rgba, w, h) : nullptr;
        if (!g) {
            sFailed.insert(file);
            return nullptr;
        }
    }
    sFound.byPath.emplace(std::string(rResourcePath), g);
    return g;
}

}  // namespace Engine
