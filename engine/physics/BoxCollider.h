// BoxCollider: a box of the given edge lengths around the collider's center.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    Vec3 GetSize() const { return mSize; }
    void SetSize(Vec3 rSize) {
        mSize = rSize;
        ShapeChanged();
    }
    ColliderShape GetShape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.size = mSize;
        return s;
    }

    template <class V>
    static void Describe(V& v) {
        Collider::Describe(v);
        v.Field("size", &BoxCollider::mSize);
    }

private:
    Vec3 mSize{1, 1, 1};
};

}  // namespace Engine
