/*
 * Keeps each node's placement as local values and derives world placement on demand from the chain
 * of parents. Setters store local values and mark the matrix and rotation caches dirty down the
 * subtree; getters then rebuild what is dirty, parents first. World-space setters convert their
 * argument into the parent's space and go through the local setters. Reparenting and sibling
 * changes edit the parent's child list, while roots hand their ordering to the scene object.
 */
#include "engine/core/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Engine {

void Transform::Invalidate() {
    // A dirty cache has only dirty caches below it (a child can only clean its own through its
    // parent's), so the walk stops where both are dirty already.
    if (mWorldDirty && mRotationDirty) return;
    // Counts once per clean-to-dirty change, so several writes with no matrix read between them
    // bump the version once. GetVersion cleans the matrix so that the next write counts again.
    if (!mWorldDirty) ++mVersion;
    mWorldDirty = true;
    mRotationDirty = true;
    for (Transform* c : mChildren) c->Invalidate();
}

void Transform::SetLocalPosition(Vec3 rPosition) {
    mLocalPosition = rPosition;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rRotation) {
    mLocalRotation = glm::normalize(rRotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 rScale) {
    mLocalScale = rScale;
    Invalidate();
}

Vec3 Transform::GetLocalEulerAngles() const { return Math::EulerAngles(mLocalRotation); }
void Transform::SetLocalEulerAngles(Vec3 rDegrees) { SetLocalRotation(Math::Euler(rDegrees)); }

void Transform::UpdateWorld() const {
    // Scale applies first, then rotation, then translation: with scale 2 and x position 5, local x
    // 1 lands at 7 in the parent's space.
    Mat4 local =
        glm::translate(Mat4(1.f), mLocalPosition) * glm::mat4_cast(mLocalRotation) * glm::scale(Mat4(1.f), mLocalScale);
    // Reading the parent through LocalToWorld cleans its matrix first, which keeps the rule
    // Invalidate relies on: no clean cache below a dirty one.
    mWorld = mParent ? mParent->LocalToWorld() * local : local;
    mWorldDirty = false;
}

Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::GetPosition() const { return Vec3(LocalToWorld()[3]); }

void Transform::SetPosition(Vec3 rPosition) {
    SetLocalPosition(mParent ? Vec3(mParent->WorldToLocal() * Vec4(rPosition, 1.f)) : rPosition);
}

Quat Transform::GetRotation() const {
    // Kept rather than multiplied up the chain at every call: physics reads every body's rotation
    // every fixed step. The same product as ever, so the same bits.
    if (mRotationDirty) {
        mWorldRotation = mParent ? glm::normalize(mParent->GetRotation() * mLocalRotation) : mLocalRotation;
        mRotationDirty = false;
    }
    return mWorldRotation;
}

void Transform::SetRotation(Quat rRotation) {
    // Undoes the parent's rotation, so that parent times local gives rRotation again.
    SetLocalRotation(mParent ? glm::inverse(mParent->GetRotation()) * rRotation : rRotation);
}

Vec3 Transform::GetEulerAngles() const { return Math::EulerAngles(GetRotation()); }
void Transform::SetEulerAngles(Vec3 rDegrees) { SetRotation(Math::Euler(rDegrees)); }

// Multiplies per axis and ignores rotations between levels; it is not cached, so each call walks
// up to the root.
Vec3 Transform::GetLossyScale() const { return mParent ? mParent->GetLossyScale() * mLocalScale : mLocalScale; }

void Transform::SetPositionAndRotation(Vec3 rPosition, Quat rRotation) {
    SetPosition(rPosition);
    SetRotation(rRotation);
}

Vec3 Transform::Forward() const { return GetRotation() * Vec3(0, 0, 1); }
Vec3 Transform::Up() const { return GetRotation() * Vec3(0, 1, 0); }
Vec3 Transform::Right() const { return GetRotation() * Vec3(1, 0, 0); }

void Transform::LookAt(Vec3 rTarget, Vec3 rUp) { SetRotation(Math::LookRotation(rTarget - GetPosition(), rUp)); }

void Transform::Translate(Vec3 rDelta, bool rWorldSpace) {
    // A local delta is turned by the world rotation but not scaled, so its length is kept even
    // under a scaled parent.
    SetPosition(GetPosition() + (rWorldSpace ? rDelta : GetRotation() * rDelta));
}

// Multiplying on the right turns about the transform's own axes, after its current rotation.
void Transform::Rotate(Vec3 rEulerDegrees) { SetLocalRotation(mLocalRotation * Math::Euler(rEulerDegrees)); }

Vec3 Transform::TransformPoint(Vec3 rLocalPoint) const { return Vec3(LocalToWorld() * Vec4(rLocalPoint, 1.f)); }
Vec3 Transform::InverseTransformPoint(Vec3 rWorldPoint) const { return Vec3(WorldToLocal() * Vec4(rWorldPoint, 1.f)); }
Vec3 Transform::TransformDirection(Vec3 rLocalDirection) const { return GetRotation() * rLocalDirection; }

// Leaves the caches and the object's root state alone; SetParent refreshes both afterwards.
void Transform::Detach() {
    if (!mParent) return;
    auto& siblings = mParent->mChildren;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    mParent = nullptr;
}

void Transform::SetParent(Transform* rParent, bool rWorldPositionStays) {
    if (rParent == mParent) {
        return;
    }
    // IsChildOf also accepts the transform itself, so this one test rules out every cycle, which
    // would make the upward and downward walks endless.
    if (rParent && rParent->IsChildOf(this)) {
        Log::Error("Transform.SetParent: cannot parent an object under itself or its own descendant");
        return;
    }
    // World placement must be read before Detach, while the old parent still determines it.
    Vec3 worldPos = GetPosition();
    Quat worldRot = GetRotation();
    Vec3 worldScale = GetLossyScale();
    Detach();
    mParent = rParent;
    if (rParent) rParent->mChildren.push_back(this);
    // The root list and the active-in-hierarchy state both depend on the parent.
    mObject->OnParentChanged();
    // The direct writes below need no second call: they read only the new parent's caches, so this
    // transform's own stay dirty.
    Invalidate();
    if (rWorldPositionStays) {
        mLocalPosition = rParent ? Vec3(rParent->WorldToLocal() * Vec4(worldPos, 1.f)) : worldPos;
        mLocalRotation = rParent ? glm::normalize(glm::inverse(rParent->GetRotation()) * worldRot) : worldRot;
        // Divides per axis: world scale 2 under a parent scale of 4 gives local 0.5. An axis the
        // parent flattens to 0 gets 0 instead of a division by zero.
        Vec3 ps = rParent ? rParent->GetLossyScale() : Vec3(1.f);
        mLocalScale = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0.f, ps.y != 0 ? worldScale.y / ps.y : 0.f,
                           ps.z != 0 ? worldScale.z / ps.z : 0.f);
    }
}

Transform* Transform::GetChild(int rIndex) const {
    if (rIndex < 0 || rIndex >= int(mChildren.size())) return nullptr;
    return mChildren[size_t(rIndex)];
}

Transform* Transform::Find(std::string_view rPath) const {
    if (rPath.empty()) return const_cast<Transform*>(this);
    const Transform* cur = this;
    size_t pos = 0;
    while (cur && pos <= rPath.size()) {
        size_t slash = rPath.find('/', pos);
        if (slash == std::string_view::npos) slash = rPath.size();
        std::string_view part = rPath.substr(pos, slash - pos);
        const Transform* next = nullptr;
        // The first sibling with the name wins, and the search never backtracks to a later one of
        // the same name.
        for (Transform* c : cur->mChildren)
            if (c->mObject->GetName() == part) {
                next = c;
                break;
            }
        cur = next;
        // For "A/B" the first pass takes "A" and moves pos to 2; the second finds no slash, takes
        // "B" and ends.
        pos = slash + 1;
        if (slash == rPath.size()) break;
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!mParent) return mObject->GetRootIndex();
    auto& s = mParent->mChildren;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int rIndex) {
    if (!mParent) {
        mObject->SetRootIndex(rIndex);
        return;
    }
    auto& s = mParent->mChildren;
    auto it = std::find(s.begin(), s.end(), this);
    s.erase(it);
    // The index counts positions after removal: moving A to 2 in A, B, C leaves B, C, and
    // inserting at 2 gives B, C, A.
    rIndex = std::clamp(rIndex, 0, int(s.size()));
    s.insert(s.begin() + rIndex, this);
}

// Under a parent, the huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* rOther) const {
    for (const Transform* t = this; t; t = t->mParent)
        if (t == rOther) return true;
    return false;
}

Transform* Transform::GetRoot() {
    Transform* t = this;
    while (t->mParent) t = t->mParent;
    return t;
}

}  // namespace Engine
