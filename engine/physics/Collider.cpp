#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void Collider::SetTrigger(bool rIsTrigger) {
    if (mIsTrigger == rIsTrigger) return;
    mIsTrigger = rIsTrigger;
    ShapeChanged();
}

void Collider::SetCenter(Vec3 rCenter) {
    mCenter = rCenter;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (mPhysics) mPhysics->ColliderChanged(this);
}

Rigidbody* Collider::GetAttachedRigidbody() const {
    Rigidbody* b = GetObject()->GetComponent<Rigidbody>();
    return b && b->IsActiveAndEnabled() ? b : nullptr;
}

void Collider::OnEnabled() {
    if (PhysicsWorld* p = PhysicsWorld::Of(*this)) p->AddCollider(this);
}

void Collider::OnDisabled() {
    if (mPhysics) mPhysics->RemoveCollider(this);
}

void Collider::OnDestroyed() {
    // Runs after OnDisabled: the overlaps it had are reported to the other sides now, while this
    // collider can still be handed to them.
    if (auto* p = GetWorld()->GetModule<PhysicsWorld>()) p->ColliderDestroyed(this);
}

}  // namespace Engine
