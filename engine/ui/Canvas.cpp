#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

namespace {
// Live canvases of every world. The engine runs on one thread; each canvas adds itself when made
// and leaves when it dies, so the module never has to search the scene for them. Never torn
// down: canvases inside cached templates die among the static destructors at exit.
std::vector<Canvas*>& AllCanvases() {
    static auto* sAll = new std::vector<Canvas*>;
    return *sAll;
}
uint64_t sNextSerial = 0;
}  // namespace

Canvas::Canvas() : mSerial(++sNextSerial) { AllCanvases().push_back(this); }

Canvas::~Canvas() { std::erase(AllCanvases(), this); }

const Display& Canvas::GetDisplay() const {
    static const Display sDefault;
    const World* w = GetObject() ? GetObject()->GetWorld() : nullptr;
    return w ? w->GetDisplay() : sDefault;
}

Vec2 Canvas::GetScreenSize() const {
    const Display& d = GetDisplay();
    return {float(d.width), float(d.height)};
}

float Canvas::GetScaleFactor() const {
    float refW = referenceResolution.x > 0 ? referenceResolution.x : kReferenceWidth;
    return float(GetDisplay().width) / refW;
}

Vec2 Canvas::GetSize() const {
    const Display& d = GetDisplay();
    float refW = referenceResolution.x > 0 ? referenceResolution.x : kReferenceWidth;
    return {refW, refW * float(d.height) / float(d.width)};
}

Vec2 Canvas::ScreenToCanvas(Vec2 rPixels) const { return rPixels / GetScaleFactor(); }

Vec2 Canvas::CanvasToScreen(Vec2 rCanvas) const { return rCanvas * GetScaleFactor(); }

void Canvas::CollectActive(const World& rWorld, std::vector<Canvas*>& rOut) {
    size_t first = rOut.size();
    for (Canvas* c : AllCanvases()) {
        SceneObject* o = c->GetObject();
        if (!o || o->GetWorld() != &rWorld || !c->IsActiveAndEnabled()) continue;
        // A canvas inside another canvas is drawn as part of it.
        Transform* parent = o->GetTransform()->GetParent();
        if (parent && parent->GetObject()->GetComponentInParent<Canvas>()) continue;
        rOut.push_back(c);
    }
    // The serial makes the order total, so an unstable sort (which needs no buffer) gives the same
    // result as a stable one; this runs for every pointer test.
    std::sort(rOut.begin() + long(first), rOut.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->mSerial < b->mSerial;
    });
}

}  // namespace Engine
