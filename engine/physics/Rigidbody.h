// Rigidbody: makes its object a body of the physics world. A dynamic body moves under gravity
// and contacts, and its transform follows it after every fixed step; a kinematic body follows its
// transform and pushes dynamic ones. The switch between the two can change at run time: a body
// made dynamic starts from where its transform stands, at rest, so it falls without a jump.
// The colliders on the same object are its shape.
// Depends on: engine/core; the physics module (PhysicsWorld) does the Bullet work.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class PhysicsWorld;

class Rigidbody final : public Behaviour {
public:
    float GetMass() const { return mMass; }
    // Mass in kilograms (at least 0.001); takes effect at the next fixed step.
    void SetMass(float rMass);
    bool IsKinematic() const { return mIsKinematic; }
    void SetKinematic(bool rIsKinematic);
    bool GetUseGravity() const { return mUseGravity; }
    void SetUseGravity(bool rUseGravity);
    // No turning from contacts (a walking figure stays upright).
    bool GetFreezeRotation() const { return mFreezeRotation; }
    void SetFreezeRotation(bool rFreeze);

    // Linear velocity in world units per second. A kinematic body does not move by it, but keeps
    // the last one given as its start once made dynamic (a body made dynamic with none given
    // starts at rest where it stands).
    Vec3 GetVelocity() const;
    void SetVelocity(Vec3 rVelocity);
    // Angular velocity in radians per second about world axes.
    Vec3 GetAngularVelocity() const;
    void SetAngularVelocity(Vec3 rVelocity);
    // An impulse in kilogram units per second at the center of mass (dynamic bodies only).
    void AddImpulse(Vec3 rImpulse);

    void OnEnabled() override;
    void OnDisabled() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("mass", &Rigidbody::mMass);
        v.Field("isKinematic", &Rigidbody::mIsKinematic);
        v.Field("useGravity", &Rigidbody::mUseGravity);
        v.Field("freezeRotation", &Rigidbody::mFreezeRotation);
        v.Field("drag", &Rigidbody::mDrag);
        v.Field("angularDrag", &Rigidbody::mAngularDrag);
    }

private:
    friend class PhysicsWorld;
    void Changed();

    float mMass = 1.f;
    bool mIsKinematic = false;
    bool mUseGravity = true;
    bool mFreezeRotation = false;
    float mDrag = 0.f;  // linear damping, 0..1 per second share
    float mAngularDrag = 0.05f;
    // Kept here while the body is not built yet (or not registered).
    Vec3 mVelocity{0, 0, 0};
    Vec3 mAngularVelocity{0, 0, 0};
    bool mVelocityGiven = false;  // given while kinematic: the start once made dynamic
    PhysicsWorld* mPhysics = nullptr;
    int mSlot = -1;
};

}  // namespace Engine
