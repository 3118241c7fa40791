/*
 * Turns pointer input into calls on the figure's HomeActor once a frame. The anchor moves first,
 * then the press state picks one of three branches: set a new anchor, steer and walk, or stop.
 */
#include "game/home/HomeController.h"

#include "engine/input/Input.h"

namespace GameCore::Game::Home {

using Engine::Input;
using Engine::Vec3;

void HomeController::OnStart() { mHomeActor = GetComponent<HomeActor>(); }

void HomeController::ControlMove() {
    if (Input::TouchCount() > 0) {
        const Engine::Touch* touch = Input::GetTouch(0);
        // Returning here also freezes the anchor's countdown.
        if (touch && Input::IsPointerOverWidget(touch->fingerId)) return;
    }
    const Engine::Vec2 p = Input::PointerPosition();
    const Vec3 pointer{p.x, p.y, 0};
    mCountTime -= Engine::Time::DeltaTime();
    if (mCountTime <= 0) {
        mCountTime = mTouchIntervalTime;
        // An anchor at x 100 with the pointer at 300 moves to 200. A press starting in this frame
        // overwrites the result below.
        mTouchStartPos = (mTouchStartPos + pointer) / 2.f;
    }
    HomeActor* actor = mHomeActor.Get();
    if (Input::GetPointerDown()) {
        mTouchStartPos = pointer;
    } else if (Input::GetPointer()) {
        const Vec3 d = pointer - mTouchStartPos;
        // The threshold also keeps a zero vector away from normalize.
        if (glm::length(d) > 1.f) {
            mOffsetPos = glm::normalize(d);
            // Screen up becomes world +z, so the figure turns on the ground plane.
            if (actor) actor->Turn({mOffsetPos.x, 0, mOffsetPos.y});
        }
        if (actor) actor->Move();
    } else if (actor) {
        actor->StopMove();
    }
}

}  // namespace GameCore::Game::Home
