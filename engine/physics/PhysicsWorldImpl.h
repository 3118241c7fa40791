// PhysicsWorld's insides: the Bullet world and the records that tie components to Bullet
// objects. Internal to engine/physics; only its .cpp files include this (and with it Bullet).
//
// Records: a body per running Rigidbody (a btRigidBody over a compound of the solid colliders on
// its object), a standalone collision object per trigger and per solid collider without a body,
// a constraint per linked Joint. Components only mark their records dirty; Rebuild() applies
// the changes at the start of the next fixed step, so the order of calls within a frame (switch
// kinematic off, then make the colliders solid, or the other way round) does not matter.
//
// Filtering: triggers and static solids never pair among themselves (nothing would move them
// into or out of each other's way, and a hundred pickups would make ten thousand useless pairs);
// anything pairs with a body or with a trigger that rides on a body.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerTracker.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class SceneObject;

namespace PhysicsDetail {

constexpr int kGroupBody = 1 << 6;
constexpr int kGroupStatic = 1 << 7;
constexpr int kGroupBodyTrigger = 1 << 8;
constexpr int kGroupStaticTrigger = 1 << 9;
constexpr int kMaskAll = -1;
constexpr int kMaskMovers = kGroupBody | kGroupBodyTrigger;

// What a Bullet object's user index 2 says it is.
constexpr int kKindCollider = 1;
constexpr int kKindBody = 2;

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform PoseOf(const Transform* rTransform) {
    return btTransform(ToBt(rTransform->GetRotation()), ToBt(rTransform->GetPosition()));
}

template <class R>
inline int AddRecord(std::vector<std::unique_ptr<R>>& rRecords, std::vector<int>& rFree, std::unique_ptr<R> rRecord) {
    if (!rFree.empty()) {
        int slot = rFree.back();
        rFree.pop_back();
        rRecords[size_t(slot)] = std::move(rRecord);
        return slot;
    }
    rRecords.push_back(std::move(rRecord));
    return int(rRecords.size()) - 1;
}

}  // namespace PhysicsDetail

struct PhysicsWorld::Impl {
    struct ColliderRec {
        Collider* comp = nullptr;
        uint32_t serial = 0;
        bool dirty = true;
        std::unique_ptr<btCollisionShape> shape;
        btTransform offset = btTransform::getIdentity();  // the scaled center
        std::unique_ptr<btCollisionObject> object;        // standalone: trigger or static solid
        int body = -1;                                    // else the body whose compound holds it
        uint64_t version = 0;
    };
    struct BodyRec {
        Rigidbody* comp = nullptr;
        uint32_t serial = 0;
        bool dirty = true;
        bool inWorld = false;
        bool built = false;
        bool builtKinematic = false;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> body;
        std::vector<int> colliders;  // child order of the compound
        uint64_t version = 0;
    };
    struct JointRec {
        Joint* comp = nullptr;
        std::unique_ptr<btTypedConstraint> constraint;
        int bodyA = -1, bodyB = -1;
    };

    // Bullet's objects, in the order they need each other.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<std::unique_ptr<ColliderRec>> colliders;
    std::vector<std::unique_ptr<BodyRec>> bodies;
    std::vector<std::unique_ptr<JointRec>> joints;
    std::vector<int> freeColliders, freeBodies, freeJoints;
    uint32_t nextSerial = 1;
    bool dirty = false;
    TriggerTracker triggers;
    std::vector<std::pair<int, int>> writeOrder;  // (depth, body slot), scratch

    Impl() { world.setGravity(btVector3(0, -9.81f, 0)); }

    ~Impl() {
        for (auto& j : joints)
            if (j && j->constraint) world.removeConstraint(j->constraint.get());
        for (auto& b : bodies)
            if (b && b->inWorld) world.removeRigidBody(b->body.get());
        for (auto& c : colliders)
            if (c && c->object) world.removeCollisionObject(c->object.get());
    }

    // ---- records -------------------------------------------------------------------------
    int BodySlotOf(const SceneObject* rObject, PhysicsWorld* rSelf) const;
    void MarkCollidersOf(const SceneObject* rObject);
    // Takes a collider out of Bullet (its standalone object, or its place in a body's compound).
    void Detach(int rSlot);
    void DropConstraint(JointRec& rJoint);
    static std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& rShape, Vec3 rScale);
    // ---- applying changes ------------------------------------------------------------------
    void Rebuild(PhysicsWorld* rSelf);
    void RebuildCollider(int rSlot, PhysicsWorld* rSelf);
    void RebuildBody(BodyRec& rBody, int rSlot);
    void RelinkJoint(JointRec& rJoint, PhysicsWorld* rSelf);
    // ---- the step --------------------------------------------------------------------------
    void SyncIn();
    void WriteBack();
    ColliderRec* ColliderOf(const btCollisionObject* rObject, int rChild);
    void CollectTriggers();
};

}  // namespace Engine
