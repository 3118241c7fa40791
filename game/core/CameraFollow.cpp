/*
 * After each frame's updates, moves the camera part of the way towards a watched subject, or
 * straight to the target's offset position when there is none.
 */
#include "game/core/CameraFollow.h"

#include <cmath>

namespace GameCore::Camera {

void CameraFollow::Follow() {
    if (Engine::Transform* t = Target.Get()) GetTransform()->SetPosition(t->GetPosition() - offsetVec3);
}

void CameraFollow::OnLateUpdate() {
    Engine::Transform* subject = mWatched.Get();
    if (!subject) {
        Follow();
        return;
    }
    // An exponential approach: the same glide at any frame rate.
    const float share = 1.f - std::exp(-watchRate * Engine::Time::DeltaTime());
    const Engine::Vec3 at = GetTransform()->GetPosition();
    // At watchRate 6 and a 0.1 second frame, share is about 0.45, so 55% of the distance remains.
    GetTransform()->SetPosition(at + (subject->GetPosition() + mWatchOffset - at) * share);
}

void CameraFollow::Watch(Engine::Transform* rSubject) {
    mWatched = rSubject;
    if (rSubject) mWatchOffset = GetTransform()->GetPosition() - rSubject->GetPosition();
}

}  // namespace GameCore::Camera
