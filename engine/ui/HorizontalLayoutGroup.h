// HorizontalLayoutGroup: children side by side, left to right, spacing apart, each keeping its own
// size. Depends on: engine/core.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;  // canvas units between neighbours

    void ApplyLayout() override;

    template <class V>
    static void Describe(V& v) {
        LayoutGroup::Describe(v);
        v.Field("spacing", &HorizontalLayoutGroup::spacing);
    }
};

}  // namespace Engine
