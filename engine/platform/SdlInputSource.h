// SdlInputSource: turns SDL's mouse, touch and keyboard events into the InputModule's events.
// Depends on: SDL2, engine/input.
//
// SDL reports the mouse in window points from the top-left and touches as 0..1 of the window;
// the game wants drawable pixels from the lower-left, so both are scaled and flipped here.
// SDL also synthesises mouse events from touches and touches from the mouse; those copies are
// dropped so a finger is never counted twice.
#pragma once

#include "engine/input/Input.h"

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <vector>

namespace Engine {

class SdlInputSource {
public:
    // rWindowW/H in window points, rPixelW/H in drawable pixels (they differ on high-DPI screens).
    void SetSizes(int rWindowW, int rWindowH, int rPixelW, int rPixelH);
    // The game's area in drawable pixels when it is narrower than the window (a pillarbox):
    // positions are given from its lower-left corner. Default: the whole window.
    void SetGameArea(int rX, int rWidth);
    // The space bar is a finger of its own for keyboard players: it presses at this share of the
    // game's area (x, y from the lower-left), inside the begin screen's start area and below the
    // worker in play.
    static constexpr float kSpaceX = 0.5f, kSpaceY = 0.4f;
    static constexpr int kSpaceFingerId = -2;
    // Feeds one SDL event into rInput. Returns true when it was an input event that was used.
    bool Handle(const SDL_Event& rEvent, InputModule& rInput);
    // Fingers currently down (for tests and the window's focus loss).
    int FingersDown() const { return int(mFingers.size()); }
    // Lifts every held finger and the mouse button (the window lost focus mid-press).
    void ReleaseAll(InputModule& rInput);

private:
    Vec2 FromWindowPoint(int rX, int rY) const;
    Vec2 FromNormalized(float rX, float rY) const;
    Vec2 SpacePoint() const;
    int FingerIdFor(SDL_FingerID rId, bool rCreate);

    struct Finger {
        SDL_FingerID sdlId;
        int id;
        Vec2 last;
    };
    std::vector<Finger> mFingers;
    int mWindowW = 540, mWindowH = 960, mPixelW = 540, mPixelH = 960;
    int mAreaX = 0, mAreaW = 0;  // 0 wide: the whole window
    bool mMouseHeld = false;
    bool mSpaceHeld = false;
    Vec2 mMouseLast{0, 0};
};

}  // namespace Engine
