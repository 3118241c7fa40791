// LayoutGroup: the base of the components that place their object's active children (those with a
// RectTransform) each frame before drawing: padding inside the group's rectangle, the alignment of
// the children's block in the space left. A child placed by a group has both anchors and the
// anchored position written by the group; its pivot is kept. Depends on: engine/core.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace Engine {

class RectTransform;
class World;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    template <class V>
    static void Describe(V& v) {
        v.Field("left", &RectOffset::left);
        v.Field("right", &RectOffset::right);
        v.Field("top", &RectOffset::top);
        v.Field("bottom", &RectOffset::bottom);
    }
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    LayoutGroup();
    ~LayoutGroup() override;

    // Places the children now.
    virtual void ApplyLayout() = 0;

    // Every running layout group of a world, parents before their descendants.
    static void CollectActive(const World& rWorld, std::vector<LayoutGroup*>& rOut);

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("padding", &LayoutGroup::padding);
        v.Field("childAlignment", &LayoutGroup::childAlignment);
    }

protected:
    // The active children that have a RectTransform, in sibling order. Transient.
    void CollectChildren(std::vector<RectTransform*>& rOut) const;
    // Puts a child's rectangle (size in its own units) with its upper-left corner at (rLeft, rTop)
    // measured from the group's upper-left corner, x right, y down.
    static void PlaceChild(RectTransform& rChild, float rLeft, float rTop, Vec2 rSize);
};

}  // namespace Engine
