/*
 * Arranges children in a grid of equal cells. ApplyLayout collects them, takes the row length from
 * GetColumnCount, aligns the whole block inside the padding and passes each cell to PlaceChild.
 * Both methods read the group's current rectangle, so its size must be settled first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int GridLayoutGroup::GetColumnCount() const {
    if (columns > 0) return columns;
    RectTransform* self = GetObject()->GetComponent<RectTransform>();
    if (!self) return 1;
    float availW = self->GetRect().width - padding.left - padding.right;
    float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    // A row of n cells has n - 1 gaps, hence the one extra spacing: width 320, cells 100, gaps 10
    // give 330 / 110 = 3. At least 1 is returned because ApplyLayout divides by it.
    return std::max(1, int(std::floor((availW + spacing.x) / step)));
}

void GridLayoutGroup::ApplyLayout() {
    RectTransform* self = GetObject()->GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children;
    CollectChildren(children);
    if (children.empty()) return;

    int cols = GetColumnCount();
    int n = int(children.size());
    // With fewer children than columns, only the occupied width is aligned.
    int usedCols = std::min(cols, n);
    int rows = (n + cols - 1) / cols;
    float blockW = float(usedCols) * cellSize.x + float(usedCols - 1) * spacing.x;
    float blockH = float(rows) * cellSize.y + float(rows - 1) * spacing.y;

    UIRect r = self->GetRect();
    float availW = r.width - padding.left - padding.right;
    float availH = r.height - padding.top - padding.bottom;
    float left = padding.left + (availW - blockW) * AnchorFactorX(childAlignment);
    float top = padding.top + (availH - blockH) * AnchorFactorFromTop(childAlignment);
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        PlaceChild(*children[size_t(i)], left + float(col) * (cellSize.x + spacing.x),
                   top + float(row) * (cellSize.y + spacing.y), cellSize);
    }
}

}  // namespace Engine
