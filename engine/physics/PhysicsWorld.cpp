// The physics step and the module's calls. Every Bullet call of the engine is in this module's
// .cpp files (see PhysicsWorldImpl.h for how components map to Bullet objects).
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace Engine {

using namespace PhysicsDetail;

// ---- the step --------------------------------------------------------------------------------

void PhysicsWorld::Impl::SyncIn() {
    // Transforms whose version is unchanged are skipped. WriteBack records the version after its
    // own writes, so a difference here means something else moved the transform.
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
        // For a kinematic body the interpolation pose stays at the old place, since Bullet gets
        // the speed from the difference between the two. A teleported dynamic body gets both, so
        // the jump does not count as motion.
        if (!rec->builtKinematic) rec->body->setInterpolationWorldTransform(pose);
    }
    for (auto& rec : colliders) {
        // Solid colliders on a body have no object of their own; they move with the body's
        // compound.
        if (!rec || !rec->object) continue;
        const Transform* t = rec->comp->GetTransform();
        uint64_t v = t->GetVersion();
        if (v == rec->version) continue;
        rec->version = v;
        rec->object->setWorldTransform(PoseOf(t) * rec->offset);
        // The broadphase must learn the new bounds, or overlaps would still be looked for at the
        // old place.
        world.updateSingleAabb(rec->object.get());
    }
}

void PhysicsWorld::Impl::WriteBack() {
    writeOrder.clear();
    for (size_t i = 0; i < bodies.size(); ++i) {
        auto& rec = bodies[i];
        // Kinematic bodies are driven by their transforms, so nothing is written back to them.
        if (!rec || !rec->inWorld || rec->builtKinematic) continue;
        int depth = 0;
        // Counts the ancestors: 0 for a root object, 2 for a grandchild.
        for (const Transform* t = rec->comp->GetTransform()->GetParent(); t; t = t->GetParent()) ++depth;
        writeOrder.emplace_back(depth, int(i));
    }
    // Parents first: placing a parent moves its children, which are placed after it.
    std::sort(writeOrder.begin(), writeOrder.end(), [this](auto& x, auto& y) {
        if (x.first != y.first) return x.first < y.first;
        // Equal depths fall back to registration order, because std::sort does not keep the order
        // of equal items and slot numbers are reused.
        return bodies[size_t(x.second)]->serial < bodies[size_t(y.second)]->serial;
    });
    for (auto& [depth, slot] : writeOrder) {
        BodyRec& rec = *bodies[size_t(slot)];
        const btTransform& pose = rec.body->getWorldTransform();
        rec.comp->GetTransform()->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    }
    // Versions are read in a second pass, once every body is written, so a change caused by
    // writing another body is not taken for a move by game code in the next SyncIn.
    for (auto& [depth, slot] : writeOrder) {
        BodyRec& rec = *bodies[size_t(slot)];
        rec.version = rec.comp->GetTransform()->GetVersion();
    }
}

// Maps a Bullet object from a contact to its collider record, or nullptr when none fits. An object
// made for a single collider gives its slot directly; a body needs the child index to choose among
// its colliders.
PhysicsWorld::Impl::ColliderRec* PhysicsWorld::Impl::ColliderOf(const btCollisionObject* rObject, int rChild) {
    int slot = rObject->getUserIndex();
    if (rObject->getUserIndex2() == kKindCollider) {
        if (slot < 0 || size_t(slot) >= colliders.size()) return nullptr;
        return colliders[size_t(slot)].get();
    }
    if (rObject->getUserIndex2() != kKindBody || slot < 0 || size_t(slot) >= bodies.size() || !bodies[size_t(slot)])
        return nullptr;
    const auto& list = bodies[size_t(slot)]->colliders;
    if (list.empty()) return nullptr;
    // A child index outside the list, such as -1, falls back to the first collider.
    int child = rChild >= 0 && size_t(rChild) < list.size() ? rChild : 0;
    return colliders[size_t(list[size_t(child)])].get();
}

void PhysicsWorld::Impl::CollectTriggers() {
    // Reads the contact manifolds left by the step that just ran.
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        // RebuildCollider sets this flag on triggers only, so it tells a trigger from a solid.
        const bool aTrigger = a->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
        const bool bTrigger = b->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (!aTrigger && !bTrigger) continue;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // Bullet also keeps points that are near but not touching; a positive distance is a
            // gap, not an overlap.
            if (pt.getDistance() > 0.f) continue;
            // Looked up for each point, since points of one manifold can lie on different children
            // of a compound.
            ColliderRec* ca = ColliderOf(a, pt.m_index0);
            ColliderRec* cb = ColliderOf(b, pt.m_index1);
            if (!ca || !cb) continue;
            // The serial names the collider even after its slot has been given to another one.
            triggers.Add({ca->serial, ca->comp->GetHandle()}, {cb->serial, cb->comp->GetHandle()});
        }
    }
}

// ---- PhysicsWorld ----------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : mImpl(std::make_unique<Impl>()) {}
// Defined here because the header only declares Impl, and unique_ptr needs the whole type to
// delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Install(World& rWorld) {
    // A second call returns the module already there, so callers need not check first.
    if (auto* p = rWorld.GetModule<PhysicsWorld>()) return p;
    return rWorld.AddModule<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Of(const Component& rComponent) {
    auto* p = rComponent.GetWorld()->GetModule<PhysicsWorld>();
    if (!p)
        Log::ErrorFormat("{} on '{}' does nothing: the world has no physics module (PhysicsWorld::Install)",
                         rComponent.GetType().shortName, rComponent.GetObject()->GetName());
    return p;
}

Vec3 PhysicsWorld::GetGravity() const { return FromBt(mImpl->world.getGravity()); }
void PhysicsWorld::SetGravity(Vec3 rGravity) {
    mImpl->world.setGravity(ToBt(rGravity));
    // Brings bodies already in the world up to date. The others get the new value when RebuildBody
    // adds them, and those that opted out of gravity are passed over.
    for (auto& b : mImpl->bodies)
        if (b && b->inWorld && b->comp->mUseGravity) b->body->setGravity(ToBt(rGravity));
}

int PhysicsWorld::BodyCount() const {
    // Removed bodies leave empty slots behind, so the vector's size would count too many: after
    // three bodies and one removal it is still 3, but the count is 2.
    return int(std::count_if(mImpl->bodies.begin(), mImpl->bodies.end(), [](auto& b) { return b != nullptr; }));
}
int PhysicsWorld::ColliderCount() const {
    return int(std::count_if(mImpl->colliders.begin(), mImpl->colliders.end(), [](auto& c) { return c != nullptr; }));
}
int PhysicsWorld::TriggerPairCount() const { return mImpl->triggers.PairCount(); }

void PhysicsWorld::OnFixedStep(World& rWorld, float rFixedDeltaTime) {
    (void)rWorld;
    Impl& m = *mImpl;
    // Rebuild runs first because it creates and places new objects and notes their versions;
    // SyncIn then moves only what changed without a rebuild.
    m.Rebuild(this);
    m.SyncIn();
    // maxSubSteps 0: exactly one Bullet step of the fixed step, no interpolation.
    m.world.stepSimulation(rFixedDeltaTime, 0, rFixedDeltaTime);
    // Transforms are written before the triggers are delivered, so handlers see the poses of this
    // step.
    m.WriteBack();
    m.CollectTriggers();
    // Handlers run last, when Bullet is done stepping and the manifolds have been read, so
    // components they add or remove do not disturb those loops.
    m.triggers.Deliver();
}

// ---- bodies ----------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody* rBody) {
    // Already registered; a second record would leave the first without an owner.
    if (rBody->mSlot >= 0) return;
    auto rec = std::make_unique<Impl::BodyRec>();
    rec->comp = rBody;
    // Bodies and colliders draw from one counter, which gives an order that does not depend on
    // reused slots.
    rec->serial = mImpl->nextSerial++;
    int slot = AddRecord(mImpl->bodies, mImpl->freeBodies, std::move(rec));
    rBody->mSlot = slot;
    rBody->mPhysics = this;
    // No Bullet body exists yet; Rebuild makes it at the next fixed step.
    mImpl->dirty = true;
    // Solid colliders that stood as static objects must move into the new body's compound, and
    // triggers must change their collision group.
    mImpl->MarkCollidersOf(rBody->GetObject());
}

// Undoes AddBody at once rather than at the next step. Constraints go first, as they refer to the
// Bullet body, and the record goes only after its colliders have been released.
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
    // The colliders keep their records and shapes. Clearing their body slot stops a later Detach
    // from reaching for the compound that is freed below.
    for (int c : rec.colliders) {
        m.colliders[size_t(c)]->body = -1;
        m.colliders[size_t(c)]->dirty = true;
    }
    m.bodies[size_t(slot)].reset();
    m.freeBodies.push_back(slot);
    rBody->mSlot = -1;
    rBody->mPhysics = nullptr;
    // Lets the next Rebuild turn the released colliders into static ones and look at the dropped
    // joints again.
    m.dirty = true;
    // Triggers are not in the body's list, yet their group depends on the body, so they are
    // reached through the object.
    m.MarkCollidersOf(rBody->GetObject());
}

void PhysicsWorld::BodyChanged(Rigidbody* rBody) {
    // A body that is not registered needs no mark: it is built from its component's current values
    // when it is added.
    if (rBody->mSlot < 0) return;
    mImpl->bodies[size_t(rBody->mSlot)]->dirty = true;
    mImpl->dirty = true;
}

Vec3 PhysicsWorld::GetVelocity(const Rigidbody* rBody, bool rAngular) const {
    // While not registered, the component's stored velocity is the answer.
    if (rBody->mSlot < 0) return rAngular ? rBody->mAngularVelocity : rBody->mVelocity;
    const Impl::BodyRec& rec = *mImpl->bodies[size_t(rBody->mSlot)];
    // Registered but not yet built: the stored velocity is what a dynamic body will start with.
    if (!rec.built) return rAngular ? rBody->mAngularVelocity : rBody->mVelocity;
    return FromBt(rAngular ? rec.body->getAngularVelocity() : rec.body->getLinearVelocity());
}

bool PhysicsWorld::SetVelocity(Rigidbody* rBody, Vec3 rVelocity, bool rAngular) {
    if (rBody->mSlot < 0) return false;
    Impl::BodyRec& rec = *mImpl->bodies[size_t(rBody->mSlot)];
    // False tells the caller that the value did not reach Bullet. A kinematic body refuses it
    // because its speed comes from its transform.
    if (!rec.built || rec.builtKinematic) return false;
    if (rAngular)
        rec.body->setAngularVelocity(ToBt(rVelocity));
    else
        rec.body->setLinearVelocity(ToBt(rVelocity));
    return true;
}

void PhysicsWorld::AddImpulse(Rigidbody* rBody, Vec3 rImpulse) {
    if (rBody->mSlot < 0) return;
    Impl::BodyRec& rec = *mImpl->bodies[size_t(rBody->mSlot)];
    // Before the first build, and on a kinematic body, the impulse is dropped, not saved for
    // later.
    if (!rec.built || rec.builtKinematic) return;
    // Acts at the center of mass, so it adds no spin; the speed changes by impulse over mass, so
    // 10 on a mass of 2 adds 5.
    rec.body->applyCentralImpulse(ToBt(rImpulse));
}

// ---- colliders -------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider* rCollider) {
    if (rCollider->mSlot >= 0) return;
    auto rec = std::make_unique<Impl::ColliderRec>();
    rec->comp = rCollider;
    rec->serial = mImpl->nextSerial++;
    // Copied to the component because the record is gone by the time ColliderDestroyed needs it.
    rCollider->mSerial = rec->serial;
    rCollider->mSlot = AddRecord(mImpl->colliders, mImpl->freeColliders, std::move(rec));
    rCollider->mPhysics = this;
    mImpl->dirty = true;
}

void PhysicsWorld::RemoveCollider(Collider* rCollider) {
    Impl& m = *mImpl;
    int slot = rCollider->mSlot;
    if (slot < 0 || !m.colliders[size_t(slot)]) return;
    // Must run before the record is reset, or the world or the body's compound would keep a
    // pointer to a freed object or shape.
    m.Detach(slot);
    // The overlaps are looked up by serial, so this has to read the record while it exists.
    m.triggers.Forget(m.colliders[size_t(slot)]->serial);
    m.colliders[size_t(slot)].reset();
    m.freeColliders.push_back(slot);
    // Only the slot and the module are cleared; mSerial stays for ColliderDestroyed.
    rCollider->mSlot = -1;
    rCollider->mPhysics = nullptr;
}

void PhysicsWorld::ColliderChanged(Collider* rCollider) {
    if (rCollider->mSlot < 0) return;
    // Changes between two steps only set this flag, so several setters in one frame cost a single
    // rebuild.
    mImpl->colliders[size_t(rCollider->mSlot)]->dirty = true;
    mImpl->dirty = true;
}

// A serial of 0 means the collider never registered, so it has no exits to deliver.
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
    // The constraint is made in Rebuild, after the bodies, so a joint may be added before the body
    // it connects to.
    mImpl->dirty = true;
}

void PhysicsWorld::RemoveJoint(Joint* rJoint) {
    int slot = rJoint->mSlot;
    if (slot < 0 || !mImpl->joints[size_t(slot)]) return;
    // The constraint must leave the world before the record that owns it is freed.
    mImpl->DropConstraint(*mImpl->joints[size_t(slot)]);
    mImpl->joints[size_t(slot)].reset();
    mImpl->freeJoints.push_back(slot);
    rJoint->mSlot = -1;
    rJoint->mPhysics = nullptr;
}

bool PhysicsWorld::IsJointLinked(const Joint* rJoint) const {
    if (rJoint->mSlot < 0 || !mImpl->joints[size_t(rJoint->mSlot)]) return false;
    // Stays false from AddJoint until a Rebuild finds both bodies, and turns false again once
    // either body is removed.
    return mImpl->joints[size_t(rJoint->mSlot)]->constraint != nullptr;
}

// ---- registration ----------------------------------------------------------------------------

void RegisterPhysicsTypes() {
    // Only concrete types are listed; Collider itself is abstract and cannot be created.
    Registry::Register<Rigidbody>();
    Registry::Register<BoxCollider>();
    Registry::Register<SphereCollider>();
    Registry::Register<CapsuleCollider>();
    Registry::Register<Joint>();
}

}  // namespace Engine
