// Collider: the shape of an object for physics, as a component. A solid collider collides; a
// trigger collider passes through others and reports them: after each fixed step the behaviours
// of both objects get OnTriggerEnter / OnTriggerStay / OnTriggerExit with the other collider.
// A collider belongs to the Rigidbody on its own object when there is one (and moves with it);
// without one it is static, placed where its transform is.
// Depends on: engine/core; the physics module (PhysicsWorld) does the Bullet work.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class PhysicsWorld;
class Rigidbody;

// The shape a collider stands for, in the object's local frame before scaling.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
    Vec3 size{1, 1, 1};   // box: full edge lengths
    float radius = 0.5f;  // sphere and capsule
    float height = 2.f;   // capsule: end to end, caps included
    int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
};

class Collider : public Behaviour {
public:
    bool IsTrigger() const { return mIsTrigger; }
    // Switches between reporting (trigger) and colliding (solid); takes effect at the next fixed step.
    void SetTrigger(bool rIsTrigger);
    Vec3 GetCenter() const { return mCenter; }
    void SetCenter(Vec3 rCenter);
    // The running Rigidbody this collider moves with, or nullptr when it is static.
    Rigidbody* GetAttachedRigidbody() const;
    // Shape of the subclass.
    virtual ColliderShape GetShape() const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("isTrigger", &Collider::mIsTrigger);
        v.Field("center", &Collider::mCenter);
    }

protected:
    // Subclasses call this after a change of their shape's numbers.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool mIsTrigger = false;
    Vec3 mCenter{0, 0, 0};
    PhysicsWorld* mPhysics = nullptr;  // set while registered
    int mSlot = -1;                    // the module's record
    uint32_t mSerial = 0;              // registration order; kept after removal for the exits
};

}  // namespace Engine
