// Joint: ties this object's Rigidbody to another body, as a hinge (one axis, with an angle
// range) or a cone-twist (a ball joint with swing and twist limits): the parts of a ragdoll.
// The anchor and axis are in this object's local frame; the other body keeps the placement it
// had toward this one when the joint was made. Linked bodies do not collide with each other.
// Depends on: engine/core; the physics module (PhysicsWorld) does the Bullet work.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class PhysicsWorld;
class Rigidbody;

ENGINE_ENUM(JointKind, int32_t, Hinge, ConeTwist)

class Joint final : public Behaviour {
public:
    JointKind kind = JointKind::ConeTwist;
    Ref<Rigidbody> connectedBody;
    Vec3 anchor{0, 0, 0};      // local point of this object
    Vec3 axis{1, 0, 0};        // local: hinge axis, or the twist axis of a cone-twist
    float lowerLimit = -45.f;  // hinge, degrees
    float upperLimit = 45.f;
    float swingSpan1 = 30.f;  // cone-twist, degrees
    float swingSpan2 = 30.f;
    float twistSpan = 20.f;

    // True while the joint holds its two bodies in the simulation.
    bool IsLinked() const;

    void OnEnabled() override;
    void OnDisabled() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("kind", &Joint::kind);
        v.Field("connectedBody", &Joint::connectedBody);
        v.Field("anchor", &Joint::anchor);
        v.Field("axis", &Joint::axis);
        v.Field("lowerLimit", &Joint::lowerLimit);
        v.Field("upperLimit", &Joint::upperLimit);
        v.Field("swingSpan1", &Joint::swingSpan1);
        v.Field("swingSpan2", &Joint::swingSpan2);
        v.Field("twistSpan", &Joint::twistSpan);
    }

private:
    friend class PhysicsWorld;
    PhysicsWorld* mPhysics = nullptr;
    int mSlot = -1;
};

}  // namespace Engine
