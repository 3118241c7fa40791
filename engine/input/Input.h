// Input: the pointer, touches and keys as game code reads them during a frame.
//
// Sources (the SDL event pump, a scripted file, a test) push InputEvents into the world's
// InputModule at any time; at the start of each frame the module applies the queued events, so
// every behaviour of a frame sees the same state. Positions are in screen pixels from the
// lower-left corner.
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
};

enum class InputEventType { PointerDown, PointerMove, PointerUp, Key };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int fingerId = -1;      // kMouseFingerId for the mouse, >= 0 for touch fingers
    Vec2 position{0, 0};    // pixels from the lower-left corner
    std::string key;        // Key events: the key's name ("space", "escape", "a", ...)
};

class InputModule : public WorldModule {
public:
    static constexpr int kMouseFingerId = -1;

    // Queues an event for the next frame. Safe to call between frames and during one.
    void Push(InputEvent rEvent) { mQueue.push_back(std::move(rEvent)); }
    void SetScreenSize(int rWidth, int rHeight) {
        mScreenWidth = rWidth;
        mScreenHeight = rHeight;
    }
    int ScreenWidth() const { return mScreenWidth; }
    int ScreenHeight() const { return mScreenHeight; }

    // Something that adds events at the start of a frame, before they are applied (scripts).
    void SetFrameSource(std::function<void(InputModule&, double rGameTime)> rSource) { mFrameSource = std::move(rSource); }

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
    // Whether the window has the keyboard's focus (the platform says when it changes; a world
    // without a window always has it).
    void SetHasFocus(bool rFocus) { mHasFocus = rFocus; }
    bool HasFocus() const { return mHasFocus; }

    // The user-interface test "is the pointer with this finger id over a widget", filled in by
    // the widget layer. Without one, nothing is over a widget.
    void SetOverWidgetTest(std::function<bool(int rFingerId)> rTest) { mOverWidget = std::move(rTest); }
    bool IsPointerOverWidget(int rFingerId) const { return mOverWidget && mOverWidget(rFingerId); }

private:
    void Apply(const InputEvent& rEvent);
    Touch* FindTouch(int rFingerId);

    std::vector<InputEvent> mQueue, mApplying;
    std::vector<Touch> mTouches;
    std::vector<std::string> mKeysDown;
    std::function<void(InputModule&, double)> mFrameSource;
    std::function<bool(int)> mOverWidget;
    int mScreenWidth = 540;
    int mScreenHeight = 960;
    bool mPointerHeld = false, mPointerDown = false, mPointerUp = false;
    bool mPointerReleasePending = false;
    bool mHasFocus = true;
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
    static bool HasFocus();
    static int ScreenWidth();
    static int ScreenHeight();
};

}  // namespace Engine
