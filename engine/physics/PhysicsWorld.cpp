// The Bullet side of the physics module. Every Bullet call of the engine is in this file.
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
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr int kGroupBody = 1 << 6;
constexpr int kGroupStatic = 1 << 7;
constexpr int kGroupBodyTrigger = 1 << 8;
constexpr int kGroupStaticTrigger = 1 << 9;
constexpr int kMaskAll = -1;
constexpr int kMaskMovers = kGroupBody | kGroupBodyTrigger;

// What a Bullet object's user index 2 says it is.
constexpr int kKindCollider = 1;
constexpr int kKindBody = 2;

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform PoseOf(const Transform* rTransform) {
    return btTransform(ToBt(rTransform->GetRotation()), ToBt(rTransform->GetPosition()));
}

template <class R>
int AddRecord(std::vector<std::unique_ptr<R>>& rRecords, std::vector<int>& rFree, std::unique_ptr<R> rRecord) {
    if (!rFree.empty()) {
        int slot = rFree.back();
        rFree.pop_back();
        rRecords[size_t(slot)] = std::move(rRecord);
        return slot;
    }
    rRecords.push_back(std::move(rRecord));
    return int(rRecords.size()) - 1;
}

}  // namespace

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

    int BodySlotOf(const SceneObject* rObject, PhysicsWorld* rSelf) const {
        Rigidbody* rb = rObject->GetComponent<Rigidbody>();
        if (!rb || rb->mPhysics != rSelf || rb->mSlot < 0) return -1;
        return rb->mSlot;
    }

    void MarkCollidersOf(const SceneObject* rObject) {
        for (auto& c : rObject->Components())
            if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->mSlot >= 0 && colliders[size_t(col->mSlot)]) {
                colliders[size_t(col->mSlot)]->dirty = true;
                dirty = true;
            }
    }

    // Takes a collider out of Bullet (its standalone object, or its place in a body's compound).
    void Detach(int rSlot) {
        ColliderRec& c = *colliders[size_t(rSlot)];
        if (c.object) {
            world.removeCollisionObject(c.object.get());
            c.object.reset();
        }
        if (c.body >= 0) {
            BodyRec& b = *bodies[size_t(c.body)];
            if (b.compound && c.shape) b.compound->removeChildShape(c.shape.get());
            std::erase(b.colliders, rSlot);
            b.dirty = true;
            dirty = true;
            c.body = -1;
        }
    }

    void DropConstraint(JointRec& rJoint) {
        if (rJoint.constraint) {
            world.removeConstraint(rJoint.constraint.get());
            rJoint.constraint.reset();
        }
        rJoint.bodyA = rJoint.bodyB = -1;
    }

    static std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& rShape, Vec3 rScale) {
        Vec3 s = glm::abs(rScale);
        switch (rShape.kind) {
            case ColliderShape::Kind::Box:
                return std::make_unique<btBoxShape>(ToBt(glm::max(rShape.size * s * 0.5f, Vec3(0.001f))));
            case ColliderShape::Kind::Sphere:
                return std::make_unique<btSphereShape>(std::max(rShape.radius * std::max({s.x, s.y, s.z}), 0.001f));
            case ColliderShape::Kind::Capsule: {
                int axis = std::clamp(rShape.direction, 0, 2);
                float along = s[axis];
                float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
                float radius = std::max(rShape.radius * across, 0.001f);
                float cylinder = std::max(rShape.height * along - 2.f * radius, 0.f);
                if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
                if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
                return std::make_unique<btCapsuleShape>(radius, cylinder);
            }
        }
        return nullptr;
    }

    // ---- applying changes ------------------------------------------------------------------

    void Rebuild(PhysicsWorld* rSelf) {
        if (!dirty) return;
        // Colliders first: they tell their bodies that the compound changed.
        for (size_t i = 0; i < colliders.size(); ++i)
            if (colliders[i] && colliders[i]->dirty) RebuildCollider(int(i), rSelf);
        for (size_t i = 0; i < bodies.size(); ++i)
            if (bodies[i] && bodies[i]->dirty) RebuildBody(*bodies[i], int(i));
        for (auto& j : joints)
            if (j) RelinkJoint(*j, rSelf);
        dirty = false;
    }

    void RebuildCollider(int rSlot, PhysicsWorld* rSelf) {
        Detach(rSlot);
        ColliderRec& c = *colliders[size_t(rSlot)];
        c.dirty = false;
        Collider* comp = c.comp;
        const Transform* t = comp->GetTransform();
        Vec3 scale = t->GetLossyScale();
        c.shape = MakeShape(comp->GetShape(), scale);
        c.offset = btTransform(btQuaternion::getIdentity(), ToBt(comp->GetCenter() * scale));
        int bodySlot = BodySlotOf(comp->GetObject(), rSelf);
        if (!comp->IsTrigger() && bodySlot >= 0) {
            c.body = bodySlot;
            BodyRec& b = *bodies[size_t(bodySlot)];
            b.colliders.push_back(rSlot);
            b.dirty = true;
            return;
        }
        c.object = std::make_unique<btCollisionObject>();
        c.object->setCollisionShape(c.shape.get());
        c.object->setWorldTransform(PoseOf(t) * c.offset);
        c.object->setUserIndex(rSlot);
        c.object->setUserIndex2(kKindCollider);
        int group, mask;
        if (comp->IsTrigger()) {
            // Triggers move with their transforms; they must stay awake to keep reporting.
            c.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
            c.object->forceActivationState(DISABLE_DEACTIVATION);
            group = bodySlot >= 0 ? kGroupBodyTrigger : kGroupStaticTrigger;
            mask = bodySlot >= 0 ? kMaskAll : kMaskMovers;
        } else {
            c.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            group = kGroupStatic;
            mask = kMaskMovers;
        }
        world.addCollisionObject(c.object.get(), group, mask);
        c.version = t->GetVersion();
    }

    void RebuildBody(BodyRec& rBody, int rSlot) {
        rBody.dirty = false;
        Rigidbody* rb = rBody.comp;
        if (rBody.inWorld) {
            world.removeRigidBody(rBody.body.get());
            rBody.inWorld = false;
        }
        std::sort(rBody.colliders.begin(), rBody.colliders.end(),
                  [this](int a, int b) { return colliders[size_t(a)]->serial < colliders[size_t(b)]->serial; });
        auto compound = std::make_unique<btCompoundShape>();
        for (int slot : rBody.colliders) compound->addChildShape(colliders[size_t(slot)]->offset, colliders[size_t(slot)]->shape.get());

        const bool kinematic = rb->mIsKinematic;
        const float mass = std::max(rb->mMass, 0.001f);
        btVector3 inertia(0, 0, 0);
        if (!kinematic) {
            if (compound->getNumChildShapes() > 0) compound->calculateLocalInertia(mass, inertia);
            else inertia = btVector3(1, 1, 1) * (0.4f * mass * 0.01f);  // a small ball, so a shapeless body still turns sanely
        }
        if (!rBody.body) {
            btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.f : mass, nullptr, compound.get(), inertia);
            rBody.body = std::make_unique<btRigidBody>(info);
        }
        rBody.body->setUserIndex(rSlot);
        rBody.body->setUserIndex2(kKindBody);
        btRigidBody* body = rBody.body.get();
        body->setCollisionShape(compound.get());
        rBody.compound = std::move(compound);
        body->setMassProps(kinematic ? 0.f : mass, inertia);
        int flags = body->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body->setCollisionFlags(flags);
        body->updateInertiaTensor();

        const btTransform pose = PoseOf(rb->GetTransform());
        body->setWorldTransform(pose);
        body->setInterpolationWorldTransform(pose);
        const bool switched = rBody.built && rBody.builtKinematic != kinematic;
        if (kinematic || switched) {
            // Made dynamic: at rest where it stands, not flung by the speed it was animated at.
            body->setLinearVelocity(btVector3(0, 0, 0));
            body->setAngularVelocity(btVector3(0, 0, 0));
        } else if (!rBody.built) {
            body->setLinearVelocity(ToBt(rb->mVelocity));
            body->setAngularVelocity(ToBt(rb->mAngularVelocity));
        }
        body->setInterpolationLinearVelocity(body->getLinearVelocity());
        body->setInterpolationAngularVelocity(body->getAngularVelocity());
        body->setDamping(std::clamp(rb->mDrag, 0.f, 1.f), std::clamp(rb->mAngularDrag, 0.f, 1.f));
        body->setAngularFactor(rb->mFreezeRotation ? 0.f : 1.f);
        int bflags = body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
        if (!rb->mUseGravity) bflags |= BT_DISABLE_WORLD_GRAVITY;
        body->setFlags(bflags);
        body->forceActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body, kGroupBody, kMaskAll);
        if (!rb->mUseGravity) body->setGravity(btVector3(0, 0, 0));
        rBody.inWorld = true;
        rBody.built = true;
        rBody.builtKinematic = kinematic;
        rBody.version = rb->GetTransform()->GetVersion();
    }

    void RelinkJoint(JointRec& rJoint, PhysicsWorld* rSelf) {
        Joint* j = rJoint.comp;
        int a = BodySlotOf(j->GetObject(), rSelf);
        Rigidbody* other = j->connectedBody.Get();
        int b = other && other->mPhysics == rSelf ? other->mSlot : -1;
        if (rJoint.constraint && (a != rJoint.bodyA || b != rJoint.bodyB)) DropConstraint(rJoint);
        if (rJoint.constraint || a < 0 || b < 0 || a == b) return;
        BodyRec& ra = *bodies[size_t(a)];
        BodyRec& rb = *bodies[size_t(b)];
        if (!ra.inWorld || !rb.inWorld) return;

        const Vec3 scale = j->GetTransform()->GetLossyScale();
        const btVector3 axis = ToBt(glm::length(j->axis) > 1e-6f ? glm::normalize(j->axis) : Vec3(1, 0, 0));
        // Hinges turn about their frame's z axis, cone-twists twist about x.
        const btVector3 frameAxis = j->kind == JointKind::Hinge ? btVector3(0, 0, 1) : btVector3(1, 0, 0);
        btQuaternion turn = frameAxis.dot(axis) < -0.9999f ? btQuaternion(btVector3(0, 1, 0), SIMD_PI)
                                                           : shortestArcQuat(frameAxis, axis);
        btTransform frameA(turn, ToBt(j->anchor * scale));
        btTransform frameB = rb.body->getWorldTransform().inverse() * ra.body->getWorldTransform() * frameA;
        constexpr float d2r = Math::Deg2Rad;
        if (j->kind == JointKind::Hinge) {
            auto h = std::make_unique<btHingeConstraint>(*ra.body, *rb.body, frameA, frameB, false);
            h->setLimit(j->lowerLimit * d2r, j->upperLimit * d2r);
            rJoint.constraint = std::move(h);
        } else {
            auto c = std::make_unique<btConeTwistConstraint>(*ra.body, *rb.body, frameA, frameB);
            c->setLimit(j->swingSpan1 * d2r, j->swingSpan2 * d2r, j->twistSpan * d2r);
            rJoint.constraint = std::move(c);
        }
        world.addConstraint(rJoint.constraint.get(), true);
        rJoint.bodyA = a;
        rJoint.bodyB = b;
    }

    // ---- the step --------------------------------------------------------------------------

    void SyncIn() {
        for (auto& rec : bodies) {
            if (!rec || !rec->inWorld) continue;
            const Transform* t = rec->comp->GetTransform();
            uint64_t v = t->GetVersion();
            if (v == rec->version) continue;
            rec->version = v;
            // A kinematic body follows its transform (Bullet derives its speed from the move);
            // a dynamic one that game code placed is teleported there.
            btTransform pose = PoseOf(t);
            rec->body->setWorldTransform(pose);
            if (!rec->builtKinematic) rec->body->setInterpolationWorldTransform(pose);
        }
        for (auto& rec : colliders) {
            if (!rec || !rec->object) continue;
            const Transform* t = rec->comp->GetTransform();
            uint64_t v = t->GetVersion();
            if (v == rec->version) continue;
            rec->version = v;
            rec->object->setWorldTransform(PoseOf(t) * rec->offset);
            world.updateSingleAabb(rec->object.get());
        }
    }

    void WriteBack() {
        writeOrder.clear();
        for (size_t i = 0; i < bodies.size(); ++i) {
            auto& rec = bodies[i];
            if (!rec || !rec->inWorld || rec->builtKinematic) continue;
            int depth = 0;
            for (const Transform* t = rec->comp->GetTransform()->GetParent(); t; t = t->GetParent()) ++depth;
            writeOrder.emplace_back(depth, int(i));
        }
        // Parents first: placing a parent moves its children, which are placed after it.
        std::sort(writeOrder.begin(), writeOrder.end(), [this](auto& x, auto& y) {
            if (x.first != y.first) return x.first < y.first;
            return bodies[size_t(x.second)]->serial < bodies[size_t(y.second)]->serial;
        });
        for (auto& [depth, slot] : writeOrder) {
            BodyRec& rec = *bodies[size_t(slot)];
            const btTransform& pose = rec.body->getWorldTransform();
            rec.comp->GetTransform()->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        }
        for (auto& [depth, slot] : writeOrder) {
            BodyRec& rec = *bodies[size_t(slot)];
            rec.version = rec.comp->GetTransform()->GetVersion();
        }
    }

    ColliderRec* ColliderOf(const btCollisionObject* rObject, int rChild) {
        int slot = rObject->getUserIndex();
        if (rObject->getUserIndex2() == kKindCollider) {
            if (slot < 0 || size_t(slot) >= colliders.size()) return nullptr;
            return colliders[size_t(slot)].get();
        }
        if (rObject->getUserIndex2() != kKindBody || slot < 0 || size_t(slot) >= bodies.size() || !bodies[size_t(slot)])
            return nullptr;
        const auto& list = bodies[size_t(slot)]->colliders;
        if (list.empty()) return nullptr;
        int child = rChild >= 0 && size_t(rChild) < list.size() ? rChild : 0;
        return colliders[size_t(list[size_t(child)])].get();
    }

    void CollectTriggers() {
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* a = m->getBody0();
            const btCollisionObject* b = m->getBody1();
            const bool aTrigger = a->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
            const bool bTrigger = b->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
            if (!aTrigger && !bTrigger) continue;
            for (int p = 0; p < m->getNumContacts(); ++p) {
                const btManifoldPoint& pt = m->getContactPoint(p);
                if (pt.getDistance() > 0.f) continue;
                ColliderRec* ca = ColliderOf(a, pt.m_index0);
                ColliderRec* cb = ColliderOf(b, pt.m_index1);
                if (!ca || !cb) continue;
                triggers.Add({ca->serial, ca->comp->GetHandle()}, {cb->serial, cb->comp->GetHandle()});
            }
        }
    }
};

// ---- PhysicsWorld ----------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : mImpl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Install(World& rWorld) {
    if (auto* p = rWorld.GetModule<PhysicsWorld>()) return p;
    return rWorld.AddModule<PhysicsWorld>();
}

Vec3 PhysicsWorld::GetGravity() const { return FromBt(mImpl->world.getGravity()); }
void PhysicsWorld::SetGravity(Vec3 rGravity) {
    mImpl->world.setGravity(ToBt(rGravity));
    for (auto& b : mImpl->bodies)
        if (b && b->inWorld && b->comp->mUseGravity) b->body->setGravity(ToBt(rGravity));
}

int PhysicsWorld::BodyCount() const {
    return int(std::count_if(mImpl->bodies.begin(), mImpl->bodies.end(), [](auto& b) { return b != nullptr; }));
}
int PhysicsWorld::ColliderCount() const {
    return int(std::count_if(mImpl->colliders.begin(), mImpl->colliders.end(), [](auto& c) { return c != nullptr; }));
}
int PhysicsWorld::TriggerPairCount() const { return mImpl->triggers.PairCount(); }

void PhysicsWorld::OnFixedStep(World& rWorld, float rFixedDeltaTime) {
    (void)rWorld;
    Impl& m = *mImpl;
    m.Rebuild(this);
    m.SyncIn();
    // maxSubSteps 0: exactly one Bullet step of the fixed step, no interpolation.
    m.world.stepSimulation(rFixedDeltaTime, 0, rFixedDeltaTime);
    m.WriteBack();
    m.CollectTriggers();
    m.triggers.Deliver();
}

// ---- bodies ----------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody* rBody) {
    if (rBody->mSlot >= 0) return;
    auto rec = std::make_unique<Impl::BodyRec>();
    rec->comp = rBody;
    rec->serial = mImpl->nextSerial++;
    int slot = AddRecord(mImpl->bodies, mImpl->freeBodies, std::move(rec));
    rBody->mSlot = slot;
    rBody->mPhysics = this;
    mImpl->dirty = true;
    mImpl->MarkCollidersOf(rBody->GetObject());
}

void PhysicsWorld::RemoveBody(Rigidbody* rBody) {
    Impl& m = *mImpl;
    int slot = rBody->mSlot;
    if (slot < 0 || !m.bodies[size_t(slot)]) return;
    Impl::BodyRec& rec = *m.bodies[size_t(slot)];
    for (auto& j : m.joints)
        if (j && (j->bodyA == slot || j->bodyB == slot)) m.DropConstraint(*j);
    if (rec.inWorld) {
        // Keep what it was doing, for when it runs again.
        rBody->mVelocity = FromBt(rec.body->getLinearVelocity());
        rBody->mAngularVelocity = FromBt(rec.body->getAngularVelocity());
        m.world.removeRigidBody(rec.body.get());
    }
    for (int c : rec.colliders) {
        m.colliders[size_t(c)]->body = -1;
        m.colliders[size_t(c)]->dirty = true;
    }
    m.bodies[size_t(slot)].reset();
    m.freeBodies.push_back(slot);
    rBody->mSlot = -1;
    rBody->mPhysics = nullptr;
    m.dirty = true;
    m.MarkCollidersOf(rBody->GetObject());
}

void PhysicsWorld::BodyChanged(Rigidbody* rBody) {
    if (rBody->mSlot < 0) return;
    mImpl->bodies[size_t(rBody->mSlot)]->dirty = true;
    mImpl->dirty = true;
}

Vec3 PhysicsWorld::GetVelocity(const Rigidbody* rBody, bool rAngular) const {
    if (rBody->mSlot < 0) return rAngular ? rBody->mAngularVelocity : rBody->mVelocity;
    const Impl::BodyRec& rec = *mImpl->bodies[size_t(rBody->mSlot)];
    if (!rec.built) return rAngular ? rBody->mAngularVelocity : rBody->mVelocity;
    return FromBt(rAngular ? rec.body->getAngularVelocity() : rec.body->getLinearVelocity());
}

void PhysicsWorld::SetVelocity(Rigidbody* rBody, Vec3 rVelocity, bool rAngular) {
    if (rBody->mSlot < 0) return;
    Impl::BodyRec& rec = *mImpl->bodies[size_t(rBody->mSlot)];
    if (!rec.built || rec.builtKinematic) return;
    if (rAngular) rec.body->setAngularVelocity(ToBt(rVelocity));
    else rec.body->setLinearVelocity(ToBt(rVelocity));
}

void PhysicsWorld::AddImpulse(Rigidbody* rBody, Vec3 rImpulse) {
    if (rBody->mSlot < 0) return;
    Impl::BodyRec& rec = *mImpl->bodies[size_t(rBody->mSlot)];
    if (!rec.built || rec.builtKinematic) return;
    rec.body->applyCentralImpulse(ToBt(rImpulse));
}

// ---- colliders -------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider* rCollider) {
    if (rCollider->mSlot >= 0) return;
    auto rec = std::make_unique<Impl::ColliderRec>();
    rec->comp = rCollider;
    rec->serial = mImpl->nextSerial++;
    rCollider->mSerial = rec->serial;
    rCollider->mSlot = AddRecord(mImpl->colliders, mImpl->freeColliders, std::move(rec));
    rCollider->mPhysics = this;
    mImpl->dirty = true;
}

void PhysicsWorld::RemoveCollider(Collider* rCollider) {
    Impl& m = *mImpl;
    int slot = rCollider->mSlot;
    if (slot < 0 || !m.colliders[size_t(slot)]) return;
    m.Detach(slot);
    m.triggers.Forget(m.colliders[size_t(slot)]->serial);
    m.colliders[size_t(slot)].reset();
    m.freeColliders.push_back(slot);
    rCollider->mSlot = -1;
    rCollider->mPhysics = nullptr;
}

void PhysicsWorld::ColliderChanged(Collider* rCollider) {
    if (rCollider->mSlot < 0) return;
    mImpl->colliders[size_t(rCollider->mSlot)]->dirty = true;
    mImpl->dirty = true;
}

void PhysicsWorld::ColliderDestroyed(Collider* rCollider) {
    // The collider stopped running just before (OnDisabled), which parked its overlaps as exits.
    if (rCollider->mSerial != 0) mImpl->triggers.DeliverExitsNow(rCollider->mSerial);
}

// ---- joints ----------------------------------------------------------------------------------

void PhysicsWorld::AddJoint(Joint* rJoint) {
    if (rJoint->mSlot >= 0) return;
    auto rec = std::make_unique<Impl::JointRec>();
    rec->comp = rJoint;
    rJoint->mSlot = AddRecord(mImpl->joints, mImpl->freeJoints, std::move(rec));
    rJoint->mPhysics = this;
    mImpl->dirty = true;
}

void PhysicsWorld::RemoveJoint(Joint* rJoint) {
    int slot = rJoint->mSlot;
    if (slot < 0 || !mImpl->joints[size_t(slot)]) return;
    mImpl->DropConstraint(*mImpl->joints[size_t(slot)]);
    mImpl->joints[size_t(slot)].reset();
    mImpl->freeJoints.push_back(slot);
    rJoint->mSlot = -1;
    rJoint->mPhysics = nullptr;
}

bool PhysicsWorld::IsJointLinked(const Joint* rJoint) const {
    if (rJoint->mSlot < 0 || !mImpl->joints[size_t(rJoint->mSlot)]) return false;
    return mImpl->joints[size_t(rJoint->mSlot)]->constraint != nullptr;
}

// ---- registration ----------------------------------------------------------------------------

void RegisterPhysicsTypes() {
    Registry::Register<Rigidbody>();
    Registry::Register<BoxCollider>();
    Registry::Register<SphereCollider>();
    Registry::Register<CapsuleCollider>();
    Registry::Register<Joint>();
}

}  // namespace Engine
