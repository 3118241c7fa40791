/*
 * Holds a body's settings and start velocities in its own fields and passes changes on to the
 * physics world while mPhysics is set; without one, the setters only store.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace Engine {

void Rigidbody::SetMass(float rMass) {
    // Zero or a negative mass becomes 0.001, since Bullet treats a body of zero mass as static.
    mMass = std::max(rMass, 0.001f);
    Changed();
}

void Rigidbody::SetKinematic(bool rIsKinematic) {
    // Without this return, a repeated SetKinematic(true) would drop a start velocity given since
    // the switch.
    if (mIsKinematic == rIsKinematic) return;
    mIsKinematic = rIsKinematic;
    if (rIsKinematic) mVelocityGiven = false;
    Changed();
}

void Rigidbody::SetUseGravity(bool rUseGravity) {
    mUseGravity = rUseGravity;
    Changed();
}

void Rigidbody::SetFreezeRotation(bool rFreeze) {
    mFreezeRotation = rFreeze;
    Changed();
}

void Rigidbody::Changed() {
    if (mPhysics) mPhysics->BodyChanged(this);
}

// The flag picks the angular (true) or linear (false) velocity.
Vec3 Rigidbody::GetVelocity() const { return mPhysics ? mPhysics->GetVelocity(this, false) : mVelocity; }
Vec3 Rigidbody::GetAngularVelocity() const { return mPhysics ? mPhysics->GetVelocity(this, true) : mAngularVelocity; }

void Rigidbody::SetVelocity(Vec3 rVelocity) {
    mVelocity = rVelocity;
    // Not built as a dynamic body yet (kinematic, or switched this frame): kept for its start.
    mVelocityGiven = !(mPhysics && mPhysics->SetVelocity(this, rVelocity, false));
}

void Rigidbody::SetAngularVelocity(Vec3 rVelocity) {
    mAngularVelocity = rVelocity;
    if (mPhysics) mPhysics->SetVelocity(this, rVelocity, true);
}

// Unlike a velocity, an impulse is not kept: without a physics world it is lost.
void Rigidbody::AddImpulse(Vec3 rImpulse) {
    if (mPhysics) mPhysics->AddImpulse(this, rImpulse);
}

void Rigidbody::OnEnabled() {
    if (PhysicsWorld* p = PhysicsWorld::Of(*this)) p->AddBody(this);
}

void Rigidbody::OnDisabled() {
    if (mPhysics) mPhysics->RemoveBody(this);
}

}  // namespace Engine
