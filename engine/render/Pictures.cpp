#include "engine/render/Pictures.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/PngReader.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace Engine {

const Glyph* FindPicture(std::string_view rResourcePath) {
    FontAtlas& atlas = FontAtlas::Shared();
    // Keyed by the file, so two assets folders (tests) never share a picture by name.
    const std::string file = (Resources::Root() / (std::string(rResourcePath) + ".png")).string();
    if (const Glyph* kept = atlas.FindPicture(file)) return kept;
    static std::unordered_set<std::string> sFailed;
    if (sFailed.count(file)) return nullptr;
    if (std::string why = Resources::CheckPath(rResourcePath); !why.empty()) {
        Log::ErrorFormat("Picture '{}': {}", rResourcePath, why);
        sFailed.insert(file);
        return nullptr;
    }
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    const Glyph* g = ReadPng(file, rgba, w, h) ? atlas.AddPicture(file, rgba, w, h) : nullptr;
    if (!g) sFailed.insert(file);
    return g;
}

}  // namespace Engine
