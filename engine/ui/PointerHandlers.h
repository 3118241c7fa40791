// The pointer events that the UI module sends to components, and the interfaces a component
// implements to ask for them. The module finds a handler by walking up from the topmost graphic under
// the pointer to the first object with a component of that interface, and calls every component of
// that object that implements it.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

struct PointerEventData {
    int fingerId = -1;          // -1: the mouse
    Vec2 position{0, 0};        // screen pixels, lower-left origin
    Vec2 delta{0, 0};           // screen pixels since the previous event of this pointer
    Vec2 pressPosition{0, 0};   // screen pixels where the press began
    Vec2 canvasPosition{0, 0};  // canvas units, on the canvas of the pressed widget
    Vec2 canvasDelta{0, 0};     // canvas units
    bool dragging = false;
    SceneObject* pressed = nullptr;  // the object that took the press. Transient: do not store.
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& rData) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& rData) = 0;
};
// A click: press and release over the same object, without a drag in between.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& rData) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& rData) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& rData) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& rData) = 0;
};

}  // namespace Engine
