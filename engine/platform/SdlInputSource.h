// SdlInputSource: turns SDL's mouse, touch and keyboard events into the InputModule's events.
// Depends on: SDL2, engine/input.
//
// SDL reports the mouse in window points from the top-left and touches as 0..1 of the window;
// the game wants pixels of the display's game area from the lower-left, so both are scaled,
// flipped and shifted here, by the display the world holds.
// Which fingers are down is the input module's to know: this source keeps only the table from
// SDL's finger ids to the game's small ones.
// SDL also synthesises mouse events from touches and touches from the mouse; those copies are
// dropped so a finger is never counted twice.
#pragma once

#include "engine/core/Display.h"
#include "engine/input/Input.h"

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <vector>

namespace Engine {

class SdlInputSource {
public:
    // The window's size in points (the display's framebuffer is larger on a high-DPI screen).
    void SetWindowPoints(int rWidth, int rHeight);
    // The space bar is a finger of its own for keyboard players: it presses at this share of the
    // game's area (x, y from the lower-left), inside the begin screen's start area and below the
    // worker in play; only while the input module has it on (InputModule::SetSpaceFingerOn), and
    // the key itself is always reported too.
    static constexpr float kSpaceX = 0.5f, kSpaceY = 0.4f;
    static constexpr int kSpaceFingerId = -2;
    // Feeds one SDL event into rInput, at rDisplay's pixels. Returns true when it was an input
    // event that was used.
    bool Handle(const SDL_Event& rEvent, InputModule& rInput, const Display& rDisplay);
    // SDL fingers this source has an id for (for tests).
    int FingersDown() const { return int(mFingers.size()); }
    // Lifts every held finger and the mouse button (the window lost focus mid-press).
    void ReleaseAll(InputModule& rInput);

private:
    Vec2 FromWindowPoint(int rX, int rY, const Display& rDisplay) const;
    static Vec2 FromNormalized(float rX, float rY, const Display& rDisplay);
    static Vec2 SpacePoint(const Display& rDisplay);
    int FingerIdFor(SDL_FingerID rId, bool rCreate);

    struct Finger {
        SDL_FingerID sdlId;
        int id;
    };
    std::vector<Finger> mFingers;
    // 0 until the platform says: window points are then taken as drawable pixels.
    int mWindowW = 0, mWindowH = 0;
};

}  // namespace Engine
