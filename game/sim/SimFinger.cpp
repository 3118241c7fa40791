/*
 * Turns taps and holds into pointer events on the input module, one press at a time. mDown is the
 * shared state: while it is set, Tap refuses and Hold returns, and Release sends the matching up
 * event at the point kept in mAt. A tap ends through BeforeFrame, while a hold stays down until
 * Release is called.
 */
#include "game/sim/SimFinger.h"

#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIModule.h"

namespace GameCore::Sim {

SimFinger::SimFinger(Engine::World& rWorld)
    : mWorld(rWorld), mInput(rWorld.GetModule<Engine::InputModule>()), mUI(rWorld.GetModule<Engine::UIModule>()) {}

void SimFinger::Push(Engine::InputEventType rType, Engine::Vec2 rPixels) {
    if (!mInput) return;
    mInput->Push({rType, Engine::InputModule::kMouseFingerId, rPixels, {}});
}

bool SimFinger::FreeAt(Engine::Vec2 rPixels) const { return !mUI || !mUI->RaycastTop(rPixels); }

bool SimFinger::FindFreePoint(Engine::Vec2& rOut) const {
    if (!mInput) return false;
    const float w = float(mWorld.GetDisplay().width), h = float(mWorld.GetDisplay().height);
    // Where a thumb rests: the lower middle of the screen first, then outwards and upwards.
    static constexpr float kXs[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f};
    // Heights count from the bottom edge. All five x positions are tried at one height before the
    // next, so a 1000 by 2000 screen is probed first at (500, 500), then at (300, 500).
    static constexpr float kYs[] = {0.25f, 0.15f, 0.35f, 0.45f, 0.55f};
    for (float y : kYs)
        for (float x : kXs)
            if (const Engine::Vec2 p{w * x, h * y}; FreeAt(p)) {
                rOut = p;
                return true;
            }
    return false;
}

bool SimFinger::Tap(Engine::SceneObject* rWidget) {
    if (mDown || !rWidget || !rWidget->IsActiveInHierarchy() || !mUI) return false;
    auto* rect = rWidget->GetComponent<Engine::RectTransform>();
    auto* canvas = rWidget->GetComponentInParent<Engine::Canvas>();
    if (!rect || !canvas) return false;
    const Engine::UIRect r = rect->GetCanvasRect();
    const Engine::Vec2 at = canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
    // A widget still sliding in from off the screen cannot be pressed yet.
    const Engine::Display& screen = mWorld.GetDisplay();
    if (at.x < 0 || at.y < 0 || at.x >= float(screen.width) || at.y >= float(screen.height)) return false;
    Engine::Graphic* top = mUI->RaycastTop(at);
    // The topmost graphic may be a child of the widget, such as its label, so the hierarchy
    // decides and not the graphic itself.
    if (!top || !top->GetTransform()->IsChildOf(rWidget->GetTransform())) return false;
    Push(Engine::InputEventType::PointerDown, at);
    mAt = at;
    mDown = mTapping = true;
    mTapFrames = 0;
    return true;
}

void SimFinger::Hold() {
    if (mDown) return;
    Engine::Vec2 at;
    if (!FindFreePoint(at)) return;
    Push(Engine::InputEventType::PointerDown, at);
    mAt = at;
    mDown = true;
}

void SimFinger::Release() {
    if (!mDown) return;
    Push(Engine::InputEventType::PointerUp, mAt);
    mDown = mTapping = false;
}

void SimFinger::BeforeFrame() {
    // The first call after Tap compares 0 and keeps the press down; the second compares 1 and
    // releases, so the frame between them sees the finger down.
    if (mTapping && mTapFrames++ >= 1) Release();
}

}  // namespace GameCore::Sim
