#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<LayoutGroup*>& AllGroups() {
    // Never destroyed: cached templates keep groups in worlds of their own, and the resource cache
    // may let them go among the static destructors at exit, after a list of ours would be gone.
    static auto* sAll = new std::vector<LayoutGroup*>;
    return *sAll;
}
int Depth(const LayoutGroup* rGroup) {
    int d = 0;
    for (const Transform* t = rGroup->GetTransform()->GetParent(); t; t = t->GetParent()) ++d;
    return d;
}
}  // namespace

LayoutGroup::LayoutGroup() { AllGroups().push_back(this); }

LayoutGroup::~LayoutGroup() { std::erase(AllGroups(), this); }

void LayoutGroup::CollectActive(const World& rWorld, std::vector<LayoutGroup*>& rOut) {
    size_t first = rOut.size();
    for (LayoutGroup* g : AllGroups())
        if (g->GetObject() && g->GetObject()->GetWorld() == &rWorld && g->IsActiveAndEnabled()) rOut.push_back(g);
    // A group sizes nothing of its parent, but a parent group may resize this group's rectangle:
    // parents go first.
    std::stable_sort(rOut.begin() + long(first), rOut.end(),
                     [](const LayoutGroup* a, const LayoutGroup* b) { return Depth(a) < Depth(b); });
}

void LayoutGroup::CollectChildren(std::vector<RectTransform*>& rOut) const {
    for (Transform* child : GetTransform()->Children()) {
        SceneObject* o = child->GetObject();
        if (!o->IsActiveSelf() || o->IsDestroyRequested()) continue;
        if (auto* r = o->GetComponent<RectTransform>()) rOut.push_back(r);
    }
}

void LayoutGroup::PlaceChild(RectTransform& rChild, float rLeft, float rTop, Vec2 rSize) {
    rChild.anchorMin = {0, 1};
    rChild.anchorMax = {0, 1};
    rChild.sizeDelta = rSize;
    rChild.anchoredPosition = {rLeft + rChild.pivot.x * rSize.x, -(rTop + (1.f - rChild.pivot.y) * rSize.y)};
}

}  // namespace Engine
