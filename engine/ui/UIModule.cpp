/*
 * Turns the frame's input events into pointer calls on scene objects, and hooks widget drawing and
 * the over-a-widget test into the render and input modules. ProcessPointers keeps a PointerState
 * for each finger that is down: Press fills it from a raycast, Move starts and feeds a drag,
 * Release ends it with an up, then an end of drag or a click. The targets found at the press stay
 * fixed until the release, except that a starting drag may drop the press target. They are held as
 * Refs, since objects can go away in between.
 */
#include "engine/ui/UIModule.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace Engine {

namespace {

// The first object from rStart up to the root with a component implementing I.
template <class... I>
SceneObject* FindHandlerObject(SceneObject* rStart) {
    // A press on a child image climbs to the button that holds it. With several interfaces one
    // match is enough: an object with just IDragHandler is a drag target too.
    for (SceneObject* o = rStart; o;) {
        for (auto& c : o->Components())
            if (!c->IsDestroyRequested() && ((ComponentCast<I>(c.get()) != nullptr) || ...)) return o;
        Transform* parent = o->GetTransform()->GetParent();
        o = parent ? parent->GetObject() : nullptr;
    }
    return nullptr;
}

// Calls rCall on every component of rObject implementing I. Handlers may add components or ask
// for destructions meanwhile, so the receivers are gathered first.
template <class I, class F>
void Send(SceneObject* rObject, F&& rCall) {
    // Accepts null, so callers can pass a Ref's Get() unchecked; an object gone inactive since the
    // press gets no event.
    if (!rObject || !rObject->IsActiveInHierarchy()) return;
    std::vector<Ref<Component>> receivers;
    for (auto& c : rObject->Components())
        if (ComponentCast<I>(c.get())) receivers.emplace_back(c.get());
    // Each Ref is resolved right before its call, so a receiver that an earlier one destroyed is
    // skipped.
    for (auto& r : receivers)
        if (Component* c = r.Get())
            if (auto* h = ComponentCast<I>(c)) rCall(*h);
}

// Parents come before their children and siblings keep their order, which is the drawing order; an
// inactive object cuts off its whole subtree.
void CollectFrom(SceneObject* rObject, std::vector<Graphic*>& rOut) {
    if (!rObject->IsActiveInHierarchy()) return;
    for (auto& c : rObject->Components())
        if (auto* g = ComponentCast<Graphic>(c.get()); g && g->IsActiveAndEnabled()) rOut.push_back(g);
    for (Transform* child : rObject->GetTransform()->Children()) CollectFrom(child->GetObject(), rOut);
}

}  // namespace

// Either module may still be absent here; OnFrameBegin then installs the hook once the module
// exists.
UIModule::UIModule(World& rWorld) : mWorld(rWorld), mAlive(std::make_shared<bool>(true)) {
    if (InputModule* input = rWorld.GetModule<InputModule>()) InstallOverWidgetTest(*input);
    if (RenderModule* render = rWorld.GetModule<RenderModule>()) InstallWidgetPass(*render);
}

void UIModule::InstallWidgetPass(RenderModule& rRender) {
    // Like the test above: the render module may draw a frame of a world whose UI module is gone.
    std::weak_ptr<bool> alive = mAlive;
    rRender.AddUiPass(
        [this, alive](World& rWorld, UiDrawList& rList) {
            if (auto a = alive.lock(); a && *a) mPainter.Paint(rWorld, rList);
        },
        RenderModule::kUnderlayOrder);
    mPassInstalled = true;
}

void UIModule::InstallOverWidgetTest(InputModule& rInput) {
    // The input module may outlive this one while the world is torn down: the test checks first.
    std::weak_ptr<bool> alive = mAlive;
    rInput.SetOverWidgetTest([this, alive](int rFingerId) {
        auto a = alive.lock();
        return a && *a && IsPointerOverWidget(rFingerId);
    });
    mTestInstalled = true;
}

// The flag turns false before the members are destroyed, so from here on neither installed lambda
// touches this object.
UIModule::~UIModule() { *mAlive = false; }

void UIModule::OnFrameBegin(World& rWorld, float) {
    if (!mPassInstalled)
        if (RenderModule* render = rWorld.GetModule<RenderModule>()) InstallWidgetPass(*render);
    InputModule* input = rWorld.GetModule<InputModule>();
    // Without an input module there are no pointers to process, but the widget pass above is
    // installed all the same.
    if (!input) return;
    if (!mTestInstalled) InstallOverWidgetTest(*input);
    ProcessPointers(*input);
}

void UIModule::OnAfterLateUpdate(World&) { UpdateLayout(); }

void UIModule::UpdateLayout() {
    mGroupScratch.clear();
    LayoutGroup::CollectActive(mWorld, mGroupScratch);
    for (LayoutGroup* g : mGroupScratch) g->ApplyLayout();
}

void UIModule::CollectGraphics(std::vector<Graphic*>& rOut) const {
    std::vector<Canvas*> canvases;
    Canvas::CollectActive(mWorld, canvases);
    for (Canvas* c : canvases) CollectFrom(c->GetObject(), rOut);
}

void UIModule::Raycast(Vec2 rScreenPixels, std::vector<Graphic*>& rOut) const { RaycastInto(rScreenPixels, &rOut); }

Graphic* UIModule::RaycastTop(Vec2 rScreenPixels) const { return RaycastInto(rScreenPixels, nullptr); }

Graphic* UIModule::RaycastInto(Vec2 rScreenPixels, std::vector<Graphic*>* rAll) const {
    // The game asks "over a widget?" every frame a finger is down: no allocation once warm.
    mRaycastCanvases.clear();
    Canvas::CollectActive(mWorld, mRaycastCanvases);
    Graphic* top = nullptr;
    // Canvases and their graphics are walked against the drawing order, so the first hit is the
    // one drawn last, on top. The scratch lists are shared by all raycasts of this module: a
    // Graphic's Raycast must not start another one here.
    for (auto it = mRaycastCanvases.rbegin(); it != mRaycastCanvases.rend(); ++it) {
        mScratch.clear();
        CollectFrom((*it)->GetObject(), mScratch);
        // Canvases may differ in scale, so the point is converted for each of them.
        Vec2 p = (*it)->ScreenToCanvas(rScreenPixels);
        for (auto g = mScratch.rbegin(); g != mScratch.rend(); ++g) {
            if (!(*g)->Raycast(p)) continue;
            if (!top) top = *g;
            if (!rAll) return top;
            rAll->push_back(*g);
        }
    }
    return top;
}

bool UIModule::IsPointerOverWidget(int rFingerId) const {
    InputModule* input = mWorld.GetModule<InputModule>();
    if (!input) return false;
    // A finger found among the touches is tested where it is now. The mouse has a fallback to the
    // pointer position, for when it is not pressed; an unknown finger is over nothing.
    for (int i = 0; i < input->TouchCount(); ++i) {
        const Touch* t = input->GetTouch(i);
        if (t->fingerId == rFingerId) return RaycastTop(t->position) != nullptr;
    }
    if (rFingerId == InputModule::kMouseFingerId) return RaycastTop(input->PointerPosition()) != nullptr;
    return false;
}

UIModule::PointerState* UIModule::FindState(int rFingerId) {
    for (auto& s : mPointers)
        if (s.fingerId == rFingerId) return &s;
    return nullptr;
}

PointerEventData UIModule::MakeData(const PointerState& rState, Vec2 rPosition, Vec2 rDelta) const {
    PointerEventData d;
    d.fingerId = rState.fingerId;
    d.position = rPosition;
    d.delta = rDelta;
    d.pressPosition = rState.pressPosition;
    d.dragging = rState.dragging;
    d.pressed = rState.pressTarget.Get();
    // The canvas is looked up from the drag target first, then the press and click targets. At
    // scale 2 a move of 30 pixels becomes 15 canvas units; with no target or canvas the scale is 1
    // and both units agree.
    SceneObject* anchor = rState.dragTarget.Get();
    if (!anchor) anchor = rState.pressTarget.Get();
    if (!anchor) anchor = rState.clickTarget.Get();
    Canvas* canvas = anchor ? anchor->GetComponentInParent<Canvas>() : nullptr;
    float scale = canvas ? canvas->GetScaleFactor() : 1.f;
    d.canvasPosition = rPosition / scale;
    d.canvasDelta = rDelta / scale;
    return d;
}

void UIModule::ProcessPointers(InputModule& rInput) {
    // Both keys act before the event loop, so a backspace works on the text as it was before this
    // frame's typing. After return, this frame's text events find no field unless a click focuses
    // one again.
    if (InputField* f = mFocused.Get()) {
        if (rInput.KeyPressedThisFrame("backspace")) f->Backspace();
        if (rInput.KeyPressedThisFrame("return") || rInput.KeyPressedThisFrame("enter")) Focus(nullptr);
    }

    // The events as they came, so a press and its release within one frame are still a press at
    // where it went down and a release at where it came up.
    for (const InputEvent& e : rInput.FrameEvents()) {
        // Looked up anew for each event, because Press and Release change mPointers and would
        // leave an older pointer stale.
        PointerState* s = FindState(e.fingerId);
        switch (e.type) {
            case InputEventType::PointerDown:
                // A second press of a finger already down (a source that lost a release) moves it.
                if (s)
                    Move(*s, e.position);
                else
                    Press(rInput, e.fingerId, e.position);
                break;
            case InputEventType::PointerMove:
                // A finger without a press has no state, so hovering sends no events.
                if (s && e.position != s->lastPosition) Move(*s, e.position);
                break;
            case InputEventType::PointerUp:
                if (s) {
                    // After the erase, s would point at the next finger's state or past the end,
                    // so Release works on a copy.
                    PointerState copy = *s;
                    mPointers.erase(mPointers.begin() + (s - mPointers.data()));
                    Release(copy, e.position);
                }
                break;
            case InputEventType::Key:
                break;
            case InputEventType::Text:
                if (InputField* f = mFocused.Get()) f->AppendText(e.key);
                break;
        }
    }
}

void UIModule::Press(InputModule& rInput, int rFingerId, Vec2 rPosition) {
    Graphic* hit = RaycastTop(rPosition);
    // Any hit marks the press, even a plain image with no handler above it.
    if (hit) rInput.MarkPressOverWidget(rFingerId);
    SceneObject* obj = hit ? hit->GetObject() : nullptr;
    PointerState s;
    s.fingerId = rFingerId;
    s.pressPosition = rPosition;
    s.lastPosition = rPosition;
    // The three searches are independent: for a button inside a scroll view the button can take
    // the press and click while the scroll view takes the drag.
    s.pressTarget = FindHandlerObject<IPointerDownHandler>(obj);
    s.clickTarget = FindHandlerObject<IPointerClickHandler>(obj);
    s.dragTarget = FindHandlerObject<IBeginDragHandler, IDragHandler, IEndDragHandler>(obj);
    // A press anywhere but on the focused field ends its editing; a press on the field itself
    // keeps it.
    if (InputField* f = mFocused.Get(); f && f->GetObject() != s.clickTarget.Get()) Focus(nullptr);
    mPointers.push_back(s);
    PointerEventData d = MakeData(s, rPosition, {0, 0});
    Send<IPointerDownHandler>(s.pressTarget.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void UIModule::Move(PointerState& rState, Vec2 rPosition) {
    Vec2 delta = rPosition - rState.lastPosition;
    rState.lastPosition = rPosition;
    SceneObject* dragObj = rState.dragTarget.Get();
    if (!dragObj) return;
    if (!rState.dragging) {
        // Measured from the press, so slow small moves add up. With a threshold of 10, a press at
        // (100, 100) moved to (106, 108) is exactly 10 away and starts the drag, with a first
        // delta of (6, 8).
        if (glm::length(rPosition - rState.pressPosition) < dragThresholdPixels) return;
        rState.dragging = true;
        // A drag takes the pointer from a pressed button inside a scroll view: the button lets go
        // of its pressed look now, and will not be clicked.
        if (SceneObject* pressed = rState.pressTarget.Get(); pressed && pressed != dragObj) {
            PointerEventData up = MakeData(rState, rPosition, {0, 0});
            Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
            // Without this reset, Release would send the button a second up. When one object takes
            // both press and drag, it keeps its target and gets its up at the release.
            rState.pressTarget.Reset();
        }
        // The first drag event carries the whole way from the press, so content follows the finger.
        PointerEventData d = MakeData(rState, rPosition, rPosition - rState.pressPosition);
        // OnBeginDrag and OnDrag get the same data here, so a handler that adds up the delta in
        // both counts the first stretch twice.
        Send<IBeginDragHandler>(dragObj, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        Send<IDragHandler>(dragObj, [&](IDragHandler& h) { h.OnDrag(d); });
        return;
    }
    PointerEventData d = MakeData(rState, rPosition, delta);
    Send<IDragHandler>(dragObj, [&](IDragHandler& h) { h.OnDrag(d); });
}

void UIModule::Release(PointerState& rState, Vec2 rPosition) {
    // An up at a new place counts as a move first, so a flick within one frame can still become a
    // drag instead of a click.
    if (rPosition != rState.lastPosition) Move(rState, rPosition);
    PointerEventData d = MakeData(rState, rPosition, {0, 0});
    Send<IPointerUpHandler>(rState.pressTarget.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Once a drag has begun there is no click, even if the finger comes back to where it went
    // down.
    if (rState.dragging) {
        Send<IEndDragHandler>(rState.dragTarget.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
        return;
    }
    SceneObject* pressedClick = rState.clickTarget.Get();
    if (!pressedClick) return;
    // The raycast runs after the up handlers, so it sees what they changed. Handler objects are
    // compared, not graphics: pressing a button's icon and releasing on its background still
    // clicks.
    Graphic* hit = RaycastTop(rPosition);
    SceneObject* releasedClick = FindHandlerObject<IPointerClickHandler>(hit ? hit->GetObject() : nullptr);
    if (releasedClick != pressedClick) return;
    Send<IPointerClickHandler>(pressedClick, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    // Asked after the click handlers ran: the field is recorded as the receiver of keys and text
    // only if it reports focus itself.
    if (auto* f = pressedClick->GetComponent<InputField>(); f && f->IsFocused()) mFocused = f;
}

void UIModule::Focus(InputField* rField) {
    InputField* old = mFocused.Get();
    // Switched before the old field is deactivated, so code run by DeactivateInputField already
    // sees the new focus. Focusing the same field again does not deactivate it.
    mFocused = rField;
    if (old && old != rField) old->DeactivateInputField();
}

}  // namespace Engine
