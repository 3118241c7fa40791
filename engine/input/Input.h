// Input: the pointer, touches and keys as game code reads them during a frame.
//
// Sources (the SDL event pump, a scripted file, a test) push InputEvents into the world's
// InputModule at any time; at the start of each frame the module applies the queued events, so
// every behaviour of a frame sees the same state. Positions are in pixels of the world's display
// (its game area) from the lower-left corner.
//
// The module is the one keeper of which fingers are down. This frame's events stay readable
// (FrameEvents) for those that act on presses and releases as they happened (the UI); the UI
// decides once, when a press goes down, whether it landed on a widget, and the press carries that
// answer (PressBeganOverWidget) for everyone else.
//
// The primary pointer is the mouse on a desktop and the first finger on a touch screen. A held
// mouse button also reads as one touch with finger id kMouseFingerId, so code written for phones
// ("the first touch is over a widget") treats a mouse press the same way.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/WorldModule.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};       // pixels from the lower-left corner
    Vec2 deltaPosition{0, 0};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
    // Whether the press went down on a widget that takes pointer input, as the UI judged it
    // then; it stays so for the whole press, whatever appears under the finger later.
    bool pressOverWidget = false;
};

// Key is a key going down (by name); Text is typed text (UTF-8, in `key`), which the focused text
// field takes.
enum class InputEventType { PointerDown, PointerMove, PointerUp, Key, Text };
inline bool IsPointerEvent(InputEventType rType) {
    return rType == InputEventType::PointerDown || rType == InputEventType::PointerMove ||
           rType == InputEventType::PointerUp;
}

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int fingerId = -1;    // kMouseFingerId for the mouse, >= 0 for touch fingers
    Vec2 position{0, 0};  // pixels from the lower-left corner
    std::string key;      // Key events: the key's name ("space", "escape", "a", ...); Text: the text
};

class InputModule : public WorldModule {
public:
    static constexpr int kMouseFingerId = -1;

    // Queues an event for the next frame. Safe to call between frames and during one.
    void Push(InputEvent rEvent) { mQueue.push_back(std::move(rEvent)); }
    // Whether a finger is down once the queued events are applied: the state a source builds
    // its next event on (a release without a press is dropped).
    bool IsDown(int rFingerId) const;
    // Queues a release for every finger that is down then, where it was last (the window lost
    // the focus mid-press).
    void ReleaseAll();

    // Something that adds events at the start of a frame, before they are applied (scripts). It
    // reads the world's clock and display.
    using FrameSource = std::function<void(InputModule&, const World&)>;
    void SetFrameSource(FrameSource rSource) { mFrameSource = std::move(rSource); }

    void OnFrameBegin(World& rWorld, float rDeltaTime) override;

    // ---- state of this frame ----
    int TouchCount() const { return int(mTouches.size()); }
    const Touch* GetTouch(int rIndex) const;
    bool PointerHeld() const { return mPointerHeld; }
    bool PointerPressedThisFrame() const { return mPointerDown; }
    bool PointerReleasedThisFrame() const { return mPointerUp; }
    Vec2 PointerPosition() const { return mPointerPosition; }
    int PointerFingerId() const { return mPointerFinger; }
    bool KeyPressedThisFrame(std::string_view rName) const;
    // The pointer and key events applied this frame, in the order they came. Transient.
    const std::vector<InputEvent>& FrameEvents() const { return mApplied; }
    // Set by the UI when it takes a press: the press of rFingerId went down on a widget.
    void MarkPressOverWidget(int rFingerId);
    // Whether the press now held (or lifted this frame) by rFingerId went down on a widget.
    bool PressBeganOverWidget(int rFingerId) const;
    // Whether the window has the keyboard's focus (the platform says when it changes; a world
    // without a window always has it).
    void SetHasFocus(bool rFocus) { mHasFocus = rFocus; }
    bool HasFocus() const { return mHasFocus; }
    // Whether the Space bar also presses as a finger of its own (SdlInputSource: at one fixed
    // point of the game area) or is only a key. On by default; a game turns it off where that point
    // would press the wrong thing (a screen's button), so Space is then a key the screen reads. A
    // press already down lifts as usual.
    void SetSpaceFingerOn(bool rOn) { mSpaceFingerOn = rOn; }
    bool SpaceFingerOn() const { return mSpaceFingerOn; }

    // The user-interface test "is the pointer with this finger id over a widget now", filled in
    // by the widget layer (each call casts a ray: for a press, read PressBeganOverWidget).
    // Without one, nothing is over a widget.
    void SetOverWidgetTest(std::function<bool(int rFingerId)> rTest) { mOverWidget = std::move(rTest); }
    bool IsPointerOverWidget(int rFingerId) const { return mOverWidget && mOverWidget(rFingerId); }

private:
    void Apply(const InputEvent& rEvent);
    Touch* FindTouch(int rFingerId);
    const Touch* FindTouch(int rFingerId) const;

    std::vector<InputEvent> mQueue, mApplied;
    std::vector<Touch> mTouches;
    std::vector<std::string> mKeysDown;
    FrameSource mFrameSource;
    std::function<bool(int)> mOverWidget;
    bool mPointerHeld = false, mPointerDown = false, mPointerUp = false;
    bool mPointerReleasePending = false;
    bool mHasFocus = true;
    bool mSpaceFingerOn = true;
    int mPointerFinger = kMouseFingerId;
    Vec2 mPointerPosition{0, 0};
};

// Static access to the current world's input, for game code. Reads as "nothing pressed" in a
// world without an InputModule.
struct Input {
    static constexpr int kMouseFingerId = InputModule::kMouseFingerId;
    static InputModule* Module();
    static int TouchCount();
    // nullptr when out of range. Transient: do not store.
    static const Touch* GetTouch(int rIndex);
    static bool GetPointer();      // primary pointer held this frame
    static bool GetPointerDown();  // pressed this frame
    static bool GetPointerUp();    // released this frame
    static Vec2 PointerPosition();
    static bool GetKeyDown(std::string_view rName);
    static bool IsPointerOverWidget(int rFingerId);
    // Whether the primary pointer's press went down on a widget (decided once, at the press).
    static bool PointerPressBeganOverWidget();
    static bool HasFocus();
};

}  // namespace Engine
