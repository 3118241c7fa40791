/*
 * Maps shader names to ids and back by scanning one small table, with a caller-chosen fallback for
 * names outside it.
 */
#include "engine/render/Shaders.h"

#include "engine/core/Log.h"

#include <set>
#include <string>

namespace Engine {

namespace {
struct Entry {
    const char* name;
    ShaderId id;
};
constexpr Entry kShaders[] = {
    {"Lit", ShaderId::Lit},
    {"Unlit", ShaderId::Unlit},
    {"UI/Default", ShaderId::UiDefault},
    {"UI/CircleMask", ShaderId::UiCircleMask},
};
}  // namespace

ShaderId FindShader(std::string_view rName, ShaderId rFallback) {
    for (auto& e : kShaders)
        if (rName == e.name) return e.id;
    // An empty name means no shader was chosen, so it takes the fallback without an error line.
    if (rName.empty()) return rFallback;
    // Shared by every caller: a name already reported for one fallback stays silent with another.
    static std::set<std::string, std::less<>> sReported;
    if (sReported.find(rName) == sReported.end()) {
        sReported.emplace(rName);
        Log::ErrorFormat("Render: unknown shader '{}', drawing with '{}'", rName, ShaderName(rFallback));
    }
    return rFallback;
}

const char* ShaderName(ShaderId rId) {
    for (auto& e : kShaders)
        if (e.id == rId) return e.name;
    return "?";
}

}  // namespace Engine
