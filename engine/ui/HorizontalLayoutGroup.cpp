/*
 * Places children in one row in two passes: the first measures them and totals the widths, the
 * second aligns that total inside the padding and advances x from child to child.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void HorizontalLayoutGroup::ApplyLayout() {
    RectTransform* self = GetObject()->GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children;
    CollectChildren(children);
    if (children.empty()) return;

    std::vector<Vec2> sizes;
    sizes.reserve(children.size());
    float total = 0;
    for (RectTransform* c : children) {
        // This is the resolved size, including any anchor stretch. PlaceChild overwrites anchors
        // and sizeDelta, so the measured size is what keeps the child's dimensions.
        sizes.push_back(c->GetRect().Size());
        total += sizes.back().x;
    }
    total += spacing * float(children.size() - 1);

    UIRect r = self->GetRect();
    float availW = r.width - padding.left - padding.right;
    float availH = r.height - padding.top - padding.bottom;
    float x = padding.left + (availW - total) * AnchorFactorX(childAlignment);
    for (size_t i = 0; i < children.size(); ++i) {
        // Vertical alignment is worked out per child, since heights may differ.
        float top = padding.top + (availH - sizes[i].y) * AnchorFactorFromTop(childAlignment);
        PlaceChild(*children[i], x, top, sizes[i]);
        x += sizes[i].x + spacing;
    }
}

}  // namespace Engine
