// UIRect: an axis-aligned rectangle in canvas units, x and y at its lower-left corner.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, so two touching rectangles both take a point on their shared edge.
    bool Contains(Vec2 rPoint) const {
        return rPoint.x >= x && rPoint.x <= XMax() && rPoint.y >= y && rPoint.y <= YMax();
    }
    friend bool operator==(const UIRect&, const UIRect&) = default;
};

}  // namespace Engine
