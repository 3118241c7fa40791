// SphereCollider: a sphere of the given radius around the collider's center.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    float GetRadius() const { return mRadius; }
    void SetRadius(float rRadius) {
        mRadius = rRadius;
        ShapeChanged();
    }
    ColliderShape GetShape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.radius = mRadius;
        return s;
    }

    template <class V>
    static void Describe(V& v) {
        Collider::Describe(v);
        v.Field("radius", &SphereCollider::mRadius);
    }

private:
    float mRadius = 0.5f;
};

}  // namespace Engine
