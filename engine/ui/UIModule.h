// UIModule: the user interface's place in the frame, as a WorldModule.
//   OnFrameBegin (add it after the InputModule, so it reads this frame's input): the input
//   module's events of this frame, in their order, become the pointer events: presses, drags past
//   a small threshold, releases and clicks (a release over the object that took the press, with
//   no drag in between). A press that lands on a widget is marked so on the input module's
//   touch (Touch::pressOverWidget), the one answer everyone else reads for that press.
//   OnAfterLateUpdate: layout groups place their children.
//   The world's render module draws its widgets: the first UI pass of every frame
//   (RenderModule::kUnderlayOrder) paints them into the frame's draw list (UiPainter), canvases by
//   sort order.
// Canvases read the world's display themselves, so nothing here resizes them. It also answers the
// input layer's "is the pointer with this finger id over a widget now" test. Depends on:
// engine/core, engine/input, engine/render (the draw list and its render module).
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldModule.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiPainter.h"

#include <memory>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class InputField;
class InputModule;
class LayoutGroup;
class RenderModule;

class UIModule : public WorldModule {
public:
    explicit UIModule(World& rWorld);
    ~UIModule() override;

    // Screen pixels a pointer must move from its press before a drag begins.
    float dragThresholdPixels = 10.f;

    void OnFrameBegin(World& rWorld, float rDeltaTime) override;
    void OnAfterLateUpdate(World& rWorld) override;

    // Runs the layout groups now (the renderer may call it right before drawing).
    void UpdateLayout();
    // Every graphic that is drawn, in drawing order (first drawn first). Transient: do not store.
    void CollectGraphics(std::vector<Graphic*>& rOut) const;
    // The graphics that take pointer input under a screen point, topmost first. Transient.
    void Raycast(Vec2 rScreenPixels, std::vector<Graphic*>& rOut) const;
    // The topmost graphic taking pointer input under a screen point; nullptr when none.
    Graphic* RaycastTop(Vec2 rScreenPixels) const;
    // Whether the pointer with this finger id (-1: the mouse, also while not pressed) is over a
    // widget that takes pointer input.
    bool IsPointerOverWidget(int rFingerId) const;
    // The input field being edited, if any.
    InputField* GetFocusedInputField() const { return mFocused.Get(); }

private:
    struct PointerState {
        int fingerId = 0;
        Vec2 pressPosition{0, 0};
        Vec2 lastPosition{0, 0};
        Ref<SceneObject> pressTarget;  // object of the down/up handlers
        Ref<SceneObject> clickTarget;  // object of the click handlers
        Ref<SceneObject> dragTarget;   // object of the drag handlers
        bool dragging = false;
    };
    void ProcessPointers(InputModule& rInput);
    void Press(InputModule& rInput, int rFingerId, Vec2 rPosition);
    void Move(PointerState& rState, Vec2 rPosition);
    void Release(PointerState& rState, Vec2 rPosition);
    PointerEventData MakeData(const PointerState& rState, Vec2 rPosition, Vec2 rDelta) const;
    PointerState* FindState(int rFingerId);
    void Focus(InputField* rField);
    void InstallOverWidgetTest(InputModule& rInput);
    void InstallWidgetPass(RenderModule& rRender);
    // The topmost hit; every hit, topmost first, into rAll when given.
    Graphic* RaycastInto(Vec2 rScreenPixels, std::vector<Graphic*>* rAll) const;

    World& mWorld;
    std::shared_ptr<bool> mAlive;
    std::vector<PointerState> mPointers;
    Ref<InputField> mFocused;
    bool mTestInstalled = false;
    bool mPassInstalled = false;
    UiPainter mPainter;
    mutable std::vector<Graphic*> mScratch;
    mutable std::vector<Canvas*> mRaycastCanvases;
    // Kept between frames so that a steady frame allocates nothing.
    std::vector<LayoutGroup*> mGroupScratch;
};

// Registers the widget types for templates. Safe to call more than once.
void RegisterUITypes();

}  // namespace Engine
