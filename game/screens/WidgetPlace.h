// WidgetPlace: where a widget is on its canvas, and the camera-to-canvas conversion the screens use
// to put a bubble over a point of the 3D world. Screens talk about a widget's "world position" as
// the canvas point (canvas units, lower-left origin) of its pivot: the UI has no other world.
// Depends on: engine/ui, engine/render (Camera), engine/input (screen size).
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

#include <optional>

namespace UI::Scripts {

class WidgetPlace {
public:
    WidgetPlace() = delete;
    // The canvas point of rRect's pivot; (0, 0) for none.
    static Engine::Vec2 GetPoint(const Engine::RectTransform* rRect);
    // Moves rRect (through its anchored position) so that its pivot lies at the canvas point rPoint.
    static void SetPoint(Engine::RectTransform* rRect, Engine::Vec2 rPoint);
    // The world point rWorld as a position on a canvas of size rCanvasSize (canvas units), through
    // the main camera and the screen size in pixels; nullopt without a camera or a screen.
    static std::optional<Engine::Vec2> WorldToCanvas(Engine::Vec3 rWorld, Engine::Vec2 rCanvasSize);
};

}  // namespace UI::Scripts
