/*
 * Enters the joint into the physics module while it is enabled and takes it out when it is
 * disabled.
 */
#include "engine/physics/Joint.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

bool Joint::IsLinked() const { return mPhysics && mPhysics->IsJointLinked(this); }

void Joint::OnEnabled() {
    if (PhysicsWorld* p = PhysicsWorld::Of(*this)) p->AddJoint(this);
}

void Joint::OnDisabled() {
    if (mPhysics) mPhysics->RemoveJoint(this);
}

}  // namespace Engine
