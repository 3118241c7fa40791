#include "game/fx/AutoRotate.h"

using namespace Engine;

void AutoRotate::OnUpdate() {
    Transform* t = GetTransform();
    Vec3 direction;
    switch (axis) {
        case ERotateAxis::Up:
            direction = t->Up();
            break;
        case ERotateAxis::Right:
            direction = t->Right();
            break;
        case ERotateAxis::Forward:
            direction = t->Forward();
            break;
        default:
            return;
    }
    // The world direction is applied as an axis of the object's own space, which is how the scenes
    // were tuned: for a tilted object that is not quite its own axis, and the spin wobbles.
    float degrees = -rotateSpeed * Time::DeltaTime();
    t->SetLocalRotation(t->GetLocalRotation() * glm::angleAxis(glm::radians(degrees), glm::normalize(direction)));
}
