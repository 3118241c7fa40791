// Canvas: the root of a user interface. Widgets below it are laid out in canvas units on a
// reference width of 1080; the canvas takes the screen's aspect for its height (1920 on a 9:16
// screen, 2340 on 9:19.5, 1440 on 3:4), so widgets anchored to the top and to the bottom stay at the
// screen's edges. One canvas unit is scaleFactor pixels. Depends on: engine/core.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"

#include <vector>

namespace Engine {

class World;

class Canvas : public Behaviour {
public:
    static constexpr float kReferenceWidth = 1080.f;
    static constexpr float kReferenceHeight = 1920.f;

    Vec2 referenceResolution{kReferenceWidth, kReferenceHeight};
    // Canvases with a higher sort order are drawn above (and hit first); equal ones in creation order.
    int sortOrder = 0;

    Canvas();
    ~Canvas() override;

    // The screen in pixels; the UI module sets it from the input module every frame.
    void SetScreenSize(int rWidth, int rHeight);
    Vec2 GetScreenSize() const { return {float(mScreenWidth), float(mScreenHeight)}; }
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
    // Every live canvas of a world, active or not. Transient.
    static void CollectAll(const World& rWorld, std::vector<Canvas*>& rOut);

    void OnCreate() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("referenceResolution", &Canvas::referenceResolution);
        v.Field("sortOrder", &Canvas::sortOrder);
    }

private:
    int mScreenWidth = int(kReferenceWidth);
    int mScreenHeight = int(kReferenceHeight);
    uint64_t mSerial = 0;
};

}  // namespace Engine
