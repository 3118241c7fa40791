/*
 * Turns queued input events into one steady picture of touches, keys and a primary pointer for
 * each frame. Sources push events into mQueue; OnFrameBegin clears what lasted only one frame,
 * lets the frame source add more, swaps the queue into mApplied and runs Apply on each event in
 * order. IsDown and ReleaseAll look ahead through the events still queued, while the other queries
 * read the state already applied. The static Input functions look up the current world's module on
 * every call and fall back to neutral answers without one.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

// A touch lifted this frame (released or cancelled): it goes at the start of the next.
bool Lifted(const Touch& rTouch) { return rTouch.phase == TouchPhase::Ended || rTouch.phase == TouchPhase::Canceled; }

}  // namespace

const Touch* InputModule::FindTouch(int rFingerId) const {
    for (auto& t : mTouches)
        if (t.fingerId == rFingerId) return &t;
    return nullptr;
}

Touch* InputModule::FindTouch(int rFingerId) { return const_cast<Touch*>(std::as_const(*this).FindTouch(rFingerId)); }

// The last queued press or release of the finger decides: a finger held now with Up then Down
// queued reads as down, with only Up queued as not.
bool InputModule::IsDown(int rFingerId) const {
    const Touch* t = FindTouch(rFingerId);
    bool down = t && !Lifted(*t);
    for (const InputEvent& e : mQueue)
        if (e.fingerId == rFingerId && (e.type == InputEventType::PointerDown || e.type == InputEventType::PointerUp))
            down = e.type == InputEventType::PointerDown;
    return down;
}

// Replays the queue over the current touches without changing them. With finger 0 held and Up 0,
// Down 1 at (5,5), Move 1 to (8,5) queued, it adds one release, for finger 1 at (8,5). A second
// call finds that release queued and adds nothing.
void InputModule::ReleaseAll() {
    // The fingers down once the queue is applied, each where it was last.
    struct Held {
        int fingerId;
        Vec2 position;
    };
    std::vector<Held> held;
    for (const Touch& t : mTouches)
        if (!Lifted(t)) held.push_back({t.fingerId, t.position});
    for (const InputEvent& e : mQueue) {
        if (!IsPointerEvent(e.type)) continue;
        auto it = std::find_if(held.begin(), held.end(), [&](const Held& h) { return h.fingerId == e.fingerId; });
        if (e.type == InputEventType::PointerUp) {
            if (it != held.end()) held.erase(it);
        } else if (it != held.end()) {
            it->position = e.position;
        } else if (e.type == InputEventType::PointerDown) {
            held.push_back({e.fingerId, e.position});
        }
    }
    // Pushing waits until the walk over mQueue is done, because growing the vector would
    // invalidate that loop's iterators.
    for (const Held& h : held) Push({InputEventType::PointerUp, h.fingerId, h.position, {}});
}

void InputModule::MarkPressOverWidget(int rFingerId) {
    if (Touch* t = FindTouch(rFingerId)) t->pressOverWidget = true;
}

// A lifted touch stays in mTouches until the next OnFrameBegin, so the answer can still be read in
// the frame its release is applied.
bool InputModule::PressBeganOverWidget(int rFingerId) const {
    const Touch* t = FindTouch(rFingerId);
    return t && t->pressOverWidget;
}

const Touch* InputModule::GetTouch(int rIndex) const {
    if (rIndex < 0 || rIndex >= int(mTouches.size())) return nullptr;
    return &mTouches[size_t(rIndex)];
}

bool InputModule::KeyPressedThisFrame(std::string_view rName) const {
    return std::find(mKeysDown.begin(), mKeysDown.end(), rName) != mKeysDown.end();
}

void InputModule::OnFrameBegin(World& rWorld, float) {
    // Last frame's ended touches go; the rest become stationary until moved.
    std::erase_if(mTouches, Lifted);
    for (auto& t : mTouches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    mKeysDown.clear();
    mPointerDown = false;
    mPointerUp = false;
    if (mPointerReleasePending) {
        // A press and release inside one frame still read as held for that frame; the release
        // reaches the game one frame later so neither edge is lost.
        mPointerReleasePending = false;
        mPointerHeld = false;
        mPointerUp = true;
    }

    // Must run before the swap, so that what the source pushes is applied in this same frame.
    if (mFrameSource) mFrameSource(*this, rWorld);
    // Last frame's events make way for this frame's; both lists keep their capacity.
    mApplied.clear();
    // From here mQueue is empty, and anything pushed later in the frame waits for the next one.
    mApplied.swap(mQueue);
    for (auto& e : mApplied) Apply(e);
}

void InputModule::Apply(const InputEvent& rEvent) {
    switch (rEvent.type) {
        case InputEventType::Key:
            mKeysDown.push_back(rEvent.key);
            return;
        case InputEventType::Text:
            return;  // read from FrameEvents by the focused text field
        case InputEventType::PointerDown: {
            Touch* t = FindTouch(rEvent.fingerId);
            // A finger still listed reuses its entry, which keeps one touch per finger id.
            if (!t) {
                mTouches.push_back({rEvent.fingerId, rEvent.position, {0, 0}, TouchPhase::Began, false});
            } else {
                t->position = rEvent.position;
                t->phase = TouchPhase::Began;
                t->pressOverWidget = false;
            }
            // The first finger down (or the mouse) drives the primary pointer.
            if (!mPointerHeld || mPointerFinger == rEvent.fingerId) {
                mPointerHeld = true;
                mPointerDown = true;
                // A new press in the same batch cancels the release postponed by the one before
                // it, so the pointer stays held.
                mPointerReleasePending = false;
                mPointerFinger = rEvent.fingerId;
                mPointerPosition = rEvent.position;
            }
            return;
        }
        case InputEventType::PointerMove: {
            if (Touch* t = FindTouch(rEvent.fingerId)) {
                // Several moves in a frame add up: from x 10 to 14 to 20 gives 4 + 6 = 10.
                t->deltaPosition += rEvent.position - t->position;
                t->position = rEvent.position;
                // A touch that began this frame stays Began, so moving at once does not hide the
                // press.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            }
            // Needs no held button, so a hovering mouse moves the pointer while it is the
            // pointer's finger.
            if (rEvent.fingerId == mPointerFinger) mPointerPosition = rEvent.position;
            return;
        }
        case InputEventType::PointerUp: {
            if (Touch* t = FindTouch(rEvent.fingerId)) {
                t->position = rEvent.position;
                t->phase = TouchPhase::Ended;
            }
            if (mPointerHeld && rEvent.fingerId == mPointerFinger) {
                mPointerPosition = rEvent.position;
                if (mPointerDown) {
                    mPointerReleasePending = true;  // pressed this very frame: release next frame
                } else {
                    mPointerHeld = false;
                    mPointerUp = true;
                }
            }
            return;
        }
    }
}

InputModule* Input::Module() {
    World* w = World::Current();
    return w ? w->GetModule<InputModule>() : nullptr;
}

int Input::TouchCount() { return Module() ? Module()->TouchCount() : 0; }
const Touch* Input::GetTouch(int rIndex) { return Module() ? Module()->GetTouch(rIndex) : nullptr; }
bool Input::GetPointer() { return Module() && Module()->PointerHeld(); }
bool Input::GetPointerDown() { return Module() && Module()->PointerPressedThisFrame(); }
bool Input::GetPointerUp() { return Module() && Module()->PointerReleasedThisFrame(); }
Vec2 Input::PointerPosition() { return Module() ? Module()->PointerPosition() : Vec2(0, 0); }
bool Input::GetKeyDown(std::string_view rName) { return Module() && Module()->KeyPressedThisFrame(rName); }
bool Input::IsPointerOverWidget(int rFingerId) { return Module() && Module()->IsPointerOverWidget(rFingerId); }
bool Input::PointerPressBeganOverWidget() {
    return Module() && Module()->PressBeganOverWidget(Module()->PointerFingerId());
}
// Without a module the answer is true, unlike the other queries.
bool Input::HasFocus() { return !Module() || Module()->HasFocus(); }

}  // namespace Engine
