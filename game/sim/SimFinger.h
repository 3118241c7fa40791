// SimFinger: the balance run's one finger on the real screen. It presses a widget only where a
// player could (the widget's centre, when the top widget under it is that one, so a button still
// scaling in or covered is waited for), and it holds the screen at a point no widget covers.
// Every press goes through the input module like the mouse's, so the screens, buttons and touch
// control see a player.
// Depends on: engine/input, engine/ui.
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace Engine {
class UIModule;
}

namespace GameCore::Sim {

class SimFinger {
public:
    explicit SimFinger(Engine::World& rWorld);

    // Presses rWidget now and lets go in the next frame; false (and nothing pressed) while the
    // widget cannot be hit, or while the finger is busy.
    bool Tap(Engine::SceneObject* rWidget);
    // Holds the screen at a free point (no-op while held).
    void Hold();
    // Lets go (no-op while up).
    void Release();
    bool IsDown() const { return mDown; }
    // Once per frame, before the frame runs: lets a tap go once a frame has seen it down.
    void BeforeFrame();

private:
    bool FreeAt(Engine::Vec2 rPixels) const;
    bool FindFreePoint(Engine::Vec2& rOut) const;
    void Push(Engine::InputEventType rType, Engine::Vec2 rPixels);

    Engine::World& mWorld;
    Engine::InputModule* mInput;
    Engine::UIModule* mUI;
    bool mDown = false;
    bool mTapping = false;
    int mTapFrames = 0;  // frames the tap's press has been down
    Engine::Vec2 mAt{0, 0};
};

}  // namespace GameCore::Sim
