// GridLayoutGroup: children in cells of cellSize, row by row from the upper-left corner, `columns`
// to a row (0: as many as fit in the width). Each child is resized to the cell. Depends on: engine/core.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;

    void ApplyLayout() override;
    // The number of columns used for the current width.
    int GetColumnCount() const;

    template <class V>
    static void Describe(V& v) {
        LayoutGroup::Describe(v);
        v.Field("cellSize", &GridLayoutGroup::cellSize);
        v.Field("spacing", &GridLayoutGroup::spacing);
        v.Field("columns", &GridLayoutGroup::columns);
    }
};

}  // namespace Engine
