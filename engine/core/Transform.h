// Transform: placement and hierarchy of a scene object. Every object has exactly one, created with
// it as its first component. Children keep their sibling order. World placement (the matrix and
// the rotation) is cached and recomputed lazily after a change anywhere above.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace Engine {

class Transform final : public Component {
public:
    // Local placement, relative to the parent (or the world for a root).
    Vec3 GetLocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vec3 rPosition);
    Quat GetLocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(Quat rRotation);
    Vec3 GetLocalScale() const { return mLocalScale; }
    void SetLocalScale(Vec3 rScale);
    // Local rotation as Euler angles in degrees (each in [0, 360) when read).
    Vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 rDegrees);

    // World placement.
    Vec3 GetPosition() const;
    void SetPosition(Vec3 rPosition);
    Quat GetRotation() const;
    void SetRotation(Quat rRotation);
    Vec3 GetEulerAngles() const;
    void SetEulerAngles(Vec3 rDegrees);
    // World scale, ignoring shear.
    Vec3 GetLossyScale() const;
    void SetPositionAndRotation(Vec3 rPosition, Quat rRotation);

    Vec3 Forward() const;  // world +z of this transform
    Vec3 Up() const;       // world +y
    Vec3 Right() const;    // world +x
    // Turns +z toward rTarget's world position (+y toward rUp).
    void LookAt(Vec3 rTarget, Vec3 rUp = {0, 1, 0});
    void Translate(Vec3 rDelta, bool rWorldSpace = false);
    void Rotate(Vec3 rEulerDegrees);

    const Mat4& LocalToWorld() const {
        if (mWorldDirty) UpdateWorld();
        return mWorld;
    }
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 rLocalPoint) const;
    Vec3 InverseTransformPoint(Vec3 rWorldPoint) const;
    Vec3 TransformDirection(Vec3 rLocalDirection) const;

    // Hierarchy.
    Transform* GetParent() const { return mParent; }
    // Moves under rParent (nullptr: to the root), as the last child. With rWorldPositionStays the
    // world placement is kept; otherwise the local values are kept.
    void SetParent(Transform* rParent, bool rWorldPositionStays = true);
    int GetChildCount() const { return int(mChildren.size()); }
    Transform* GetChild(int rIndex) const;  // nullptr when out of range
    // Child by path "A/B/C" below this transform, one level per name; nullptr when any part misses.
    Transform* Find(std::string_view rPath) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int rIndex);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* rOther) const;  // true for itself too
    Transform* GetRoot();
    const std::vector<Transform*>& Children() const { return mChildren; }

    // Bumped at every change of this transform's world placement; lets caches notice changes.
    uint64_t GetVersion() const {
        if (mWorldDirty) UpdateWorld();
        return mVersion;
    }

    template <class V>
    static void Describe(V& v) {
        v.Field("position", &Transform::mLocalPosition);
        v.Field("rotation", &Transform::mLocalRotation);
        v.Field("scale", &Transform::mLocalScale);
    }

    // Called after fields were written directly (templates): refreshes caches.
    void MarkDirty() { Invalidate(); }

private:
    friend class SceneObject;
    friend class World;
    void Invalidate();
    void Detach();
    void UpdateWorld() const;  // mWorld from the local values and the parent's

    Vec3 mLocalPosition{0, 0, 0};
    Quat mLocalRotation{1, 0, 0, 0};
    Vec3 mLocalScale{1, 1, 1};
    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;

    mutable Mat4 mWorld{1.f};
    mutable Quat mWorldRotation{1, 0, 0, 0};
    mutable bool mWorldDirty = true;
    mutable bool mRotationDirty = true;
    mutable uint64_t mVersion = 1;
};

}  // namespace Engine
