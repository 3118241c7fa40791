// Named layers of scene objects (0..31). A few are fixed so that scenes and code agree; other
// names get the next free number on first use.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;
    static constexpr int kWorker = 8;
    static constexpr int kDecorateArea = 9;
    static constexpr int kRagdoll = 10;

    // The number of a named layer, registering a new name on first use; -1 when all 32 are taken
    // or the name is empty.
    static int NameToLayer(std::string_view rName);
    // "" for an unnamed layer.
    static std::string LayerToName(int rLayer);
};

}  // namespace Engine
