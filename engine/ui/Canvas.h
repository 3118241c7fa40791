// Canvas: the root of a user interface. Widgets below it are laid out in canvas units on a
// reference width (Display::kCanvasWidth, 1080); the canvas takes the screen's aspect for its
// height (1920 on a 9:16 screen, 2340 on 9:19.5, 1440 on 3:4), so widgets anchored to the top and
// to the bottom stay at the screen's edges. The screen is its world's display, read where the
// world keeps it: a canvas holds no size of its own, so a resize reaches every canvas at once and
// a frame without one costs the canvases nothing. Depends on: engine/core.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Display.h"
#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"

#include <vector>

namespace Engine {

class World;

class Canvas : public Behaviour {
public:
    static constexpr float kReferenceWidth = Display::kCanvasWidth;
    static constexpr float kReferenceHeight = 1920.f;  // the default display's 9:16

    Vec2 referenceResolution{kReferenceWidth, kReferenceHeight};
    // Canvases with a higher sort order are drawn above (and hit first); equal ones in creation order.
    int sortOrder = 0;

    Canvas();
    ~Canvas() override;

    // The game area of the world's display, in pixels.
    Vec2 GetScreenSize() const;
    // Pixels per canvas unit.
    float GetScaleFactor() const;
    // The canvas size in canvas units: the reference width and the height of the screen's aspect.
    Vec2 GetSize() const;
    UIRect GetRect() const { return {0, 0, GetSize().x, GetSize().y}; }

    // Screen pixels (lower-left origin) <-> canvas units (lower-left origin).
    Vec2 ScreenToCanvas(Vec2 rPixels) const;
    Vec2 CanvasToScreen(Vec2 rCanvas) const;
    // A point already projected to screen pixels, as the anchored position of a widget that is a
    // direct child of the canvas with both anchors at the lower-left corner.
    Vec2 ScreenToAnchoredPosition(Vec2 rPixels) const { return ScreenToCanvas(rPixels); }

    // Live canvases of a world that are active, in drawing order (low sort order first).
    // Transient: do not store.
    static void CollectActive(const World& rWorld, std::vector<Canvas*>& rOut);

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("referenceResolution", &Canvas::referenceResolution);
        v.Field("sortOrder", &Canvas::sortOrder);
    }

private:
    const Display& GetDisplay() const;

    uint64_t mSerial = 0;
};

}  // namespace Engine
