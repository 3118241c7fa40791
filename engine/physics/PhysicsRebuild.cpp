// Applying the components' changes to Bullet: shapes, bodies, constraints.
#include "engine/core/SceneObject.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine {

using namespace PhysicsDetail;

// Gives the slot of the object's Rigidbody, or -1 when it has none or the one it has is not
// registered with this module. A body that is not running therefore counts as absent, and its
// solid colliders are built as static ones.
int PhysicsWorld::Impl::BodySlotOf(const SceneObject* rObject, PhysicsWorld* rSelf) const {
    Rigidbody* rb = rObject->GetComponent<Rigidbody>();
    if (!rb || rb->mPhysics != rSelf || rb->mSlot < 0) return -1;
    return rb->mSlot;
}

// Looks only at the object's own components, since a collider joins a body on the same object.
// Used when a body comes or goes, which changes how these colliders must be built.
void PhysicsWorld::Impl::MarkCollidersOf(const SceneObject* rObject) {
    for (auto& c : rObject->Components())
        if (auto* col = ComponentCast<Collider>(c.get()); col && col->mSlot >= 0 && colliders[size_t(col->mSlot)]) {
            colliders[size_t(col->mSlot)]->dirty = true;
            dirty = true;
        }
}

// Takes a collider out of Bullet but keeps its record and its shape. The old shape must still be
// alive here, because the compound finds the child to remove by its pointer.
void PhysicsWorld::Impl::Detach(int rSlot) {
    ColliderRec& c = *colliders[size_t(rSlot)];
    if (c.object) {
        world.removeCollisionObject(c.object.get());
        c.object.reset();
    }
    if (c.body >= 0) {
        BodyRec& b = *bodies[size_t(c.body)];
        if (b.compound && c.shape) b.compound->removeChildShape(c.shape.get());
        std::erase(b.colliders, rSlot);
        // Losing a child changes the compound's inertia, so the body has to be rebuilt too.
        b.dirty = true;
        dirty = true;
        c.body = -1;
    }
}

// The constraint leaves the world before it is freed, as the world holds a plain pointer to it.
// With both slots at -1 the joint counts as unlinked, and a later Rebuild can link it again.
void PhysicsWorld::Impl::DropConstraint(JointRec& rJoint) {
    if (rJoint.constraint) {
        world.removeConstraint(rJoint.constraint.get());
        rJoint.constraint.reset();
    }
    rJoint.bodyA = rJoint.bodyB = -1;
}

std::unique_ptr<btCollisionShape> PhysicsWorld::Impl::MakeShape(const ColliderShape& rShape, Vec3 rScale) {
    // A mirrored object has negative scale, but a shape's dimensions must be positive.
    Vec3 s = glm::abs(rScale);
    switch (rShape.kind) {
        case ColliderShape::Kind::Box:
            // Bullet takes half extents: size (2, 1, 1) at scale (1, -3, 1) gives (1, 1.5, 0.5).
            // The lower bound keeps a flat box from having no thickness.
            return std::make_unique<btBoxShape>(ToBt(glm::max(rShape.size * s * 0.5f, Vec3(0.001f))));
        case ColliderShape::Kind::Sphere:
            // A sphere cannot be stretched, so the largest axis scale sets its radius.
            return std::make_unique<btSphereShape>(std::max(rShape.radius * std::max({s.x, s.y, s.z}), 0.001f));
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(rShape.direction, 0, 2);
            float along = s[axis];
            // The two axes other than the capsule's own; the larger one scales the radius.
            float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            float radius = std::max(rShape.radius * across, 0.001f);
            // Bullet's capsule height leaves out the caps, so they are subtracted. Radius 0.5 and
            // height 2 at scale 1 give a cylinder of 1; doubling the scale across makes the radius
            // 1 and the cylinder 0, which is a ball.
            float cylinder = std::max(rShape.height * along - 2.f * radius, 0.f);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        }
    }
    return nullptr;
}

void PhysicsWorld::Impl::Rebuild(PhysicsWorld* rSelf) {
    if (!dirty) return;
    // Colliders first: they tell their bodies that the compound changed.
    for (size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i] && colliders[i]->dirty) RebuildCollider(int(i), rSelf);
    // Bodies come after colliders, whose shapes and offsets go into the compounds, and before
    // joints, which need both bodies in the world at their current poses.
    for (size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i] && bodies[i]->dirty) RebuildBody(*bodies[i], int(i));
    // Joints carry no dirty flag: each one is checked, and RelinkJoint returns early when its link
    // still holds.
    for (auto& j : joints)
        if (j) RelinkJoint(*j, rSelf);
    // Cleared last, because Detach sets it again during the collider pass.
    dirty = false;
}

void PhysicsWorld::Impl::RebuildCollider(int rSlot, PhysicsWorld* rSelf) {
    // Must come before the new shape is assigned below, which frees the old one.
    Detach(rSlot);
    ColliderRec& c = *colliders[size_t(rSlot)];
    c.dirty = false;
    Collider* comp = c.comp;
    const Transform* t = comp->GetTransform();
    Vec3 scale = t->GetLossyScale();
    c.shape = MakeShape(comp->GetShape(), scale);
    // Bullet poses carry no scale, so the center is scaled here: center (0, 1, 0) at scale (1, 2,
    // 1) becomes (0, 2, 0).
    c.offset = btTransform(btQuaternion::getIdentity(), ToBt(comp->GetCenter() * scale));
    int bodySlot = BodySlotOf(comp->GetObject(), rSelf);
    // A solid collider on a body becomes a child of its compound and gets no collision object of
    // its own. A trigger always gets its own object, so it adds nothing to the body's shape or
    // inertia.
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
    // ColliderOf reads these two values to get from a Bullet object back to this record.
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
    // The object was just placed, so SyncIn leaves it alone until the transform changes again.
    c.version = t->GetVersion();
}

void PhysicsWorld::Impl::RebuildBody(BodyRec& rBody, int rSlot) {
    rBody.dirty = false;
    Rigidbody* rb = rBody.comp;
    // The body is taken out while its shape, mass and flags change, and added again below with the
    // new ones.
    if (rBody.inWorld) {
        world.removeRigidBody(rBody.body.get());
        rBody.inWorld = false;
    }
    // Registration order makes the compound the same whatever order the colliders were rebuilt in.
    // ColliderOf uses Bullet's child index on this list, so list and compound must stay in the
    // same order.
    std::sort(rBody.colliders.begin(), rBody.colliders.end(),
              [this](int a, int b) { return colliders[size_t(a)]->serial < colliders[size_t(b)]->serial; });
    auto compound = std::make_unique<btCompoundShape>();
    for (int slot : rBody.colliders)
        compound->addChildShape(colliders[size_t(slot)]->offset, colliders[size_t(slot)]->shape.get());

    const bool kinematic = rb->mIsKinematic;
    // Bullet treats zero mass as static, so a dynamic body keeps at least a tiny mass.
    const float mass = std::max(rb->mMass, 0.001f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (compound->getNumChildShapes() > 0)
            compound->calculateLocalInertia(mass, inertia);
        else
            inertia =
                btVector3(1, 1, 1) * (0.4f * mass * 0.01f);  // a small ball, so a shapeless body still turns sanely
    }
    // The Bullet body is made once and kept through rebuilds, so its velocity lasts and
    // constraints can go on referring to it.
    if (!rBody.body) {
        btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.f : mass, nullptr, compound.get(), inertia);
        rBody.body = std::make_unique<btRigidBody>(info);
    }
    rBody.body->setUserIndex(rSlot);
    rBody.body->setUserIndex2(kKindBody);
    btRigidBody* body = rBody.body.get();
    // The body gets the new compound before the move below frees the old one.
    body->setCollisionShape(compound.get());
    rBody.compound = std::move(compound);
    body->setMassProps(kinematic ? 0.f : mass, inertia);
    // A mass of zero makes setMassProps set the static flag, so the flags are cleaned after it and
    // a kinematic body is marked as kinematic only.
    int flags =
        body->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    body->updateInertiaTensor();

    const btTransform pose = PoseOf(rb->GetTransform());
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    // True only when a body already built changes kind. A dynamic body rebuilt for another reason
    // matches none of the branches below and keeps its current speed.
    const bool switched = rBody.built && rBody.builtKinematic != kinematic;
    if (switched && !kinematic && rb->mVelocityGiven) {
        // Made dynamic with a start of its own (a ragdoll pushed as it goes limp).
        body->setLinearVelocity(ToBt(rb->mVelocity));
        body->setAngularVelocity(btVector3(0, 0, 0));
        rb->mVelocityGiven = false;
    } else if (kinematic || switched) {
        // Made dynamic: at rest where it stands, not flung by the speed it was animated at.
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
    } else if (!rBody.built) {
        // First build of a dynamic body: it starts with the velocities stored in the component,
        // including those RemoveBody saved.
        body->setLinearVelocity(ToBt(rb->mVelocity));
        body->setAngularVelocity(ToBt(rb->mAngularVelocity));
    }
    body->setInterpolationLinearVelocity(body->getLinearVelocity());
    body->setInterpolationAngularVelocity(body->getAngularVelocity());
    body->setDamping(std::clamp(rb->mDrag, 0.f, 1.f), std::clamp(rb->mAngularDrag, 0.f, 1.f));
    body->setAngularFactor(rb->mFreezeRotation ? 0.f : 1.f);
    // addRigidBody gives a body the world's gravity unless this flag is set, so it must be set
    // before the body is added.
    int bflags = body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!rb->mUseGravity) bflags |= BT_DISABLE_WORLD_GRAVITY;
    body->setFlags(bflags);
    body->forceActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(body, kGroupBody, kMaskAll);
    // The flag only stops new gravity from being applied; a value left from before has to be
    // zeroed.
    if (!rb->mUseGravity) body->setGravity(btVector3(0, 0, 0));
    rBody.inWorld = true;
    rBody.built = true;
    rBody.builtKinematic = kinematic;
    rBody.version = rb->GetTransform()->GetVersion();
}

void PhysicsWorld::Impl::RelinkJoint(JointRec& rJoint, PhysicsWorld* rSelf) {
    Joint* j = rJoint.comp;
    int a = BodySlotOf(j->GetObject(), rSelf);
    Rigidbody* other = j->connectedBody.Get();
    int b = other && other->mPhysics == rSelf ? other->mSlot : -1;
    // An end that changed or went away makes the old constraint invalid; a new one is made below
    // if both ends exist.
    if (rJoint.constraint && (a != rJoint.bodyA || b != rJoint.bodyB)) DropConstraint(rJoint);
    // Nothing to do when the link still holds, an end is missing, or both ends are the same body.
    if (rJoint.constraint || a < 0 || b < 0 || a == b) return;
    BodyRec& ra = *bodies[size_t(a)];
    BodyRec& rb = *bodies[size_t(b)];
    if (!ra.inWorld || !rb.inWorld) return;

    const Vec3 scale = j->GetTransform()->GetLossyScale();
    const btVector3 axis = ToBt(glm::length(j->axis) > 1e-6f ? glm::normalize(j->axis) : Vec3(1, 0, 0));
    // Hinges turn about their frame's z axis, cone-twists twist about x.
    const btVector3 frameAxis = j->kind == JointKind::Hinge ? btVector3(0, 0, 1) : btVector3(1, 0, 0);
    // The shortest arc has no unique axis between opposite vectors, so that case uses a half turn
    // about y, which is perpendicular to both possible frame axes.
    btQuaternion turn =
        frameAxis.dot(axis) < -0.9999f ? btQuaternion(btVector3(0, 1, 0), SIMD_PI) : shortestArcQuat(frameAxis, axis);
    btTransform frameA(turn, ToBt(j->anchor * scale));
    // The same joint frame seen from the other body, so the constraint is satisfied at the current
    // placement. Unrotated, with this body at x 0, the other at x 2 and the anchor at x 1, the
    // frame lies at x -1 for the other body.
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
    // The true turns off collisions between the two linked bodies.
    world.addConstraint(rJoint.constraint.get(), true);
    rJoint.bodyA = a;
    rJoint.bodyB = b;
}

}  // namespace Engine
