// A headless world with input and the UI module, a canvas on a 540 x 960 screen (half a pixel per
// canvas unit, so that any mix-up of pixels and canvas units shows), and helpers to place widgets
// by their canvas rectangle and to press, move and release the mouse in screen pixels.
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"

#include <gtest/gtest.h>

namespace UITest {

using namespace Engine;

class UIFixture : public ::testing::Test {
protected:
    UIFixture() {
        input = world.AddModule<InputModule>();
        ui = world.AddModule<UIModule>(world);
        world.SetDisplay(Display::Whole(540, 960));
        canvasObject = world.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<RectTransform>();
    }

    // An object with a RectTransform covering rRect (canvas units, lower-left origin) of its parent.
    SceneObject* Widget(const char* rName, UIRect rRect, SceneObject* rParent = nullptr) {
        SceneObject* o = world.CreateObject(rName, (rParent ? rParent : canvasObject)->GetTransform());
        auto* r = o->AddComponent<RectTransform>();
        r->anchorMin = r->anchorMax = {0, 0};
        r->pivot = {0, 0};
        r->anchoredPosition = {rRect.x, rRect.y};
        r->sizeDelta = {rRect.width, rRect.height};
        return o;
    }
    template <class T>
    T* WidgetWith(const char* rName, UIRect rRect, SceneObject* rParent = nullptr) {
        SceneObject* o = Widget(rName, rRect, rParent);
        if constexpr (!std::is_base_of_v<Graphic, T>) o->AddComponent<Image>();
        return o->AddComponent<T>();
    }

    // Canvas units to screen pixels of the fixture's screen.
    static Vec2 Px(Vec2 rCanvas) { return rCanvas * 0.5f; }
    void Pointer(InputEventType rType, Vec2 rCanvas, int rFinger = InputModule::kMouseFingerId) {
        InputEvent e;
        e.type = rType;
        e.fingerId = rFinger;
        e.position = Px(rCanvas);
        input->Push(e);
    }
    void Down(Vec2 rCanvas, int rFinger = -1) { Pointer(InputEventType::PointerDown, rCanvas, rFinger), Frame(); }
    void MoveTo(Vec2 rCanvas, int rFinger = -1) { Pointer(InputEventType::PointerMove, rCanvas, rFinger), Frame(); }
    void Up(Vec2 rCanvas, int rFinger = -1) { Pointer(InputEventType::PointerUp, rCanvas, rFinger), Frame(); }
    void Frame() { world.Step(1.f / 60.f); }

    World world;
    InputModule* input;
    UIModule* ui;
    SceneObject* canvasObject;
    Canvas* canvas;
};

}  // namespace UITest
