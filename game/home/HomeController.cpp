#include "game/home/HomeController.h"

#include "engine/core/Display.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace GameCore::Game::Home {

using Engine::Input;
using Engine::Vec3;

void HomeController::OnStart() { mHomeActor = GetComponent<HomeActor>(); }

// Steering is a stick on a leash: the anchor is where the press went down, and it is pulled along
// behind the finger so that it never lags more than kLeashShare of the screen's width. The figure
// turns towards the finger from the anchor, so a drag turns him the way the finger goes now: a drag
// back the other way turns him round within a few pixels, and short drags act at once. (The anchor
// that only crept halfway to the finger once a second left him walking on, often into a wall or the
// table, while the finger went back the other way.)
void HomeController::ControlMove() {
    if (Input::TouchCount() > 0) {
        const Engine::Touch* touch = Input::GetTouch(0);
        if (touch && Input::IsPointerOverWidget(touch->fingerId)) return;
    }
    const Engine::Vec2 p = Input::PointerPosition();
    const Vec3 pointer{p.x, p.y, 0};
    HomeActor* actor = mHomeActor.Get();
    if (Input::GetPointerDown()) {
        mTouchStartPos = pointer;
    } else if (Input::GetPointer()) {
        const float leash = std::max(kMinimumDrag * 2.f, kLeashShare * float(Engine::Display::Current().width));
        Vec3 d = pointer - mTouchStartPos;
        if (glm::length(d) > leash) {
            mTouchStartPos = pointer - glm::normalize(d) * leash;
            d = pointer - mTouchStartPos;
        }
        if (glm::length(d) > kMinimumDrag) {
            mOffsetPos = glm::normalize(d);
            if (actor) actor->Turn({mOffsetPos.x, 0, mOffsetPos.y});
        }
        if (actor) actor->Move();
    } else if (actor) {
        actor->StopMove();
    }
}

}  // namespace GameCore::Game::Home
