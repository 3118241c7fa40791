/*
 * Converts between a parent's local units, canvas units and camera pixels, so that a widget's
 * pivot can be read, moved or matched to a world point.
 */
#include "game/screens/WidgetPlace.h"

#include "engine/render/Camera.h"

namespace UI::Scripts {

using Engine::Vec2;

Vec2 WidgetPlace::GetPoint(const Engine::RectTransform* rRect) {
    if (!rRect) return {0, 0};
    Engine::UIRect r = rRect->GetCanvasRect();
    // The pivot is a fraction of the rectangle: x 100, width 200 and pivot 0.5 give 200.
    return {r.x + rRect->pivot.x * r.width, r.y + rRect->pivot.y * r.height};
}

void WidgetPlace::SetPoint(Engine::RectTransform* rRect, Vec2 rPoint) {
    if (!rRect) return;
    const Vec2 delta = rPoint - GetPoint(rRect);
    // The anchored position is in the parent's units: a canvas move of 30 under scale 0.5 becomes
    // 60. An axis with zero scale is left unmoved.
    const Vec2 scale = rRect->GetParentCanvasScale();
    rRect->anchoredPosition.x += scale.x != 0 ? delta.x / scale.x : 0.f;
    rRect->anchoredPosition.y += scale.y != 0 ? delta.y / scale.y : 0.f;
}

std::optional<Vec2> WidgetPlace::WorldToCanvas(Engine::Vec3 rWorld, Vec2 rCanvasSize) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    // The camera's pixels are its world's display, the same the canvas is laid over.
    const int w = camera->ScreenWidth(), h = camera->ScreenHeight();
    const Engine::Vec3 screen = camera->WorldToScreenPoint(rWorld);
    // On a canvas 1080 wide over 2160 pixels, pixel 540 lands at 270.
    return Vec2(rCanvasSize.x / float(w) * screen.x, rCanvasSize.y / float(h) * screen.y);
}

}  // namespace UI::Scripts
