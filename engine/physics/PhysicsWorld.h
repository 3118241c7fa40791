// PhysicsWorld: the world module that owns the Bullet world and every Bullet call. Components
// (Rigidbody, Collider and its shapes, Joint) register here while they run; their changes are
// applied at the start of the next fixed step. Each fixed step (after the behaviours' own fixed
// steps) it places kinematic bodies and static colliders where their transforms are, steps
// Bullet exactly once by the fixed step (no internal substeps, so headless runs repeat exactly),
// writes dynamic bodies back to their transforms, and then calls the trigger handlers:
// exits, then enters, then stays, each in a fixed order. A collider that stops running takes
// its overlaps with it: the other side hears the exit at the next fixed step, or at once when
// the collider is being destroyed; nothing is ever called on a destroyed object.
// Depends on: engine/core, Bullet 3 (in the .cpp only).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/WorldModule.h"

#include <memory>

namespace Engine {

class Component;
class World;
class Rigidbody;
class Collider;
class Joint;

class PhysicsWorld final : public WorldModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world's physics module, added when missing. Call outside the frame (start-up, tests).
    static PhysicsWorld* Install(World& rWorld);
    // The physics module of rComponent's world; nullptr, after one error line naming the
    // component, when the world has none.
    static PhysicsWorld* Of(const Component& rComponent);

    Vec3 GetGravity() const;
    // In world units per second squared; (0, -9.81, 0) unless set.
    void SetGravity(Vec3 rGravity);

    // Counts, for tests and benchmarks.
    int BodyCount() const;
    int ColliderCount() const;
    int TriggerPairCount() const;

    void OnFixedStep(World& rWorld, float rFixedDeltaTime) override;

    // ---- internal, used by the components --------------------------------------------------
    void AddBody(Rigidbody* rBody);
    void RemoveBody(Rigidbody* rBody);
    void BodyChanged(Rigidbody* rBody);
    Vec3 GetVelocity(const Rigidbody* rBody, bool rAngular) const;
    bool SetVelocity(Rigidbody* rBody, Vec3 rVelocity, bool rAngular);  // false: not built dynamic yet
    void AddImpulse(Rigidbody* rBody, Vec3 rImpulse);
    void AddCollider(Collider* rCollider);
    void RemoveCollider(Collider* rCollider);
    void ColliderChanged(Collider* rCollider);
    // The collider is being destroyed: its pending exits are delivered now, while it still lives.
    void ColliderDestroyed(Collider* rCollider);
    void AddJoint(Joint* rJoint);
    void RemoveJoint(Joint* rJoint);
    bool IsJointLinked(const Joint* rJoint) const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

// Registers the physics component types for templates. Safe to call more than once.
void RegisterPhysicsTypes();

}  // namespace Engine
