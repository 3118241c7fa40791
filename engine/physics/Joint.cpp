#include "engine/physics/Joint.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace Detail {
PhysicsWorld* PhysicsOf(Component* rComponent, bool& rWarned);
}

bool Joint::IsLinked() const { return mPhysics && mPhysics->IsJointLinked(this); }

void Joint::OnEnabled() {
    bool warned = false;
    if (PhysicsWorld* p = Detail::PhysicsOf(this, warned)) p->AddJoint(this);
}

void Joint::OnDisabled() {
    if (mPhysics) mPhysics->RemoveJoint(this);
}

}  // namespace Engine
