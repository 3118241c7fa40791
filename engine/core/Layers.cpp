/*
 * Maps layer names to numbers in one shared table, where looking up an unknown name registers it.
 */
#include "engine/core/Layers.h"

#include <array>

namespace Engine {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> sNames = [] {
        std::array<std::string, 32> n;
        n[Layers::kDefault] = "Default";
        n[Layers::kUI] = "UI";
        n[Layers::kWorker] = "Worker";
        n[Layers::kDecorateArea] = "DecorateArea";
        n[Layers::kRagdoll] = "Ragdoll";
        return n;
    }();
    return sNames;
}
}  // namespace

int Layers::NameToLayer(std::string_view rName) {
    if (rName.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[size_t(i)] == rName) return i;
    // Starts just above kRagdoll (10), so the unnamed numbers below it are not handed out. The
    // first new name gets 11, and after 21 new names the result is -1.
    for (int i = 11; i < 32; ++i)
        if (names[size_t(i)].empty()) {
            names[size_t(i)] = std::string(rName);
            return i;
        }
    return -1;
}

std::string Layers::LayerToName(int rLayer) {
    if (rLayer < 0 || rLayer >= 32) return {};
    return Names()[size_t(rLayer)];
}

}  // namespace Engine
