// What the widgets of a screen really cover on the canvas: each graphic painted alone by the
// renderer's own painter (UiPainter::PaintGraphic), at the world's display scale, and the extent of
// the quads it makes, in canvas units. A text covers its letters (shrunk to fit, outline included),
// not its rectangle; an emoji covers its bitmap fitted into its box. No GL: the painter only needs
// the font atlas, so layout tests run headless at any display.
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UI.h"
#include "engine/ui/UiPainter.h"

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace TestSupport {

struct Drawn {
    bool any = false;
    Engine::Vec2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

    void Add(Engine::Vec2 rPoint) {
        any = true;
        min = glm::min(min, rPoint);
        max = glm::max(max, rPoint);
    }
    void Add(const Drawn& rOther) {
        if (!rOther.any) return;
        Add(rOther.min);
        Add(rOther.max);
    }
    Engine::Vec2 Center() const { return (min + max) * 0.5f; }
    // The two share more than a sliver (rSlack canvas units, for anti-aliased edges that touch).
    bool Overlaps(const Drawn& rOther, float rSlack = 2.f) const {
        return any && rOther.any && min.x + rSlack < rOther.max.x && rOther.min.x + rSlack < max.x &&
               min.y + rSlack < rOther.max.y && rOther.min.y + rSlack < max.y;
    }
    friend std::ostream& operator<<(std::ostream& rOut, const Drawn& rDrawn) {
        if (!rDrawn.any) return rOut << "(nothing drawn)";
        return rOut << "(" << rDrawn.min.x << ", " << rDrawn.min.y << ")-(" << rDrawn.max.x << ", " << rDrawn.max.y
                    << ")";
    }
};

// What rObject's own graphics draw now (none when it or they are not active), and with rSubtree
// what everything under it draws too. Images drawn fully transparent draw nothing.
inline Drawn DrawnBy(Engine::SceneObject* rObject, bool rSubtree = true) {
    Drawn out;
    if (!rObject || !rObject->IsActiveInHierarchy()) return out;
    const float scale = rObject->GetWorld()->GetDisplay().CanvasScale();
    Engine::UiDrawList list;
    for (auto& c : rObject->Components()) {
        auto* g = Engine::ComponentCast<Engine::Graphic>(c.get());
        if (!g || !g->IsActiveAndEnabled()) continue;
        list.Begin(scale, 1, 1);
        Engine::UiPainter::PaintGraphic(*g, list);
        for (const Engine::UiVertex& v : list.Vertices())
            if ((v.rgba >> 24) != 0) out.Add(v.position / scale);
    }
    if (rSubtree)
        for (Engine::Transform* child : rObject->GetTransform()->Children()) out.Add(DrawnBy(child->GetObject()));
    return out;
}

// The sprites of the images under rObject (itself included) that draw something now, in drawing
// order: which icon a player sees.
inline std::vector<std::string> DrawnSprites(Engine::SceneObject* rObject) {
    std::vector<std::string> out;
    if (!rObject || !rObject->IsActiveInHierarchy()) return out;
    if (auto* image = rObject->GetComponent<Engine::Image>(); image && DrawnBy(rObject, false).any)
        out.push_back(image->sprite);
    for (Engine::Transform* child : rObject->GetTransform()->Children())
        for (std::string& s : DrawnSprites(child->GetObject())) out.push_back(std::move(s));
    return out;
}

}  // namespace TestSupport
