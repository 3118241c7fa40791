// CapsuleCollider: a capsule along one local axis (y unless told), height end to end.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// Holds a capsule's measurements unscaled and hands them over as a ColliderShape; the setters
// report each change through ShapeChanged so that the physics shape can be rebuilt.
class CapsuleCollider final : public Collider {
public:
    float GetRadius() const { return mRadius; }
    float GetHeight() const { return mHeight; }
    void SetRadius(float rRadius) {
        mRadius = rRadius;
        ShapeChanged();
    }
    void SetHeight(float rHeight) {
        mHeight = rHeight;
        ShapeChanged();
    }
    ColliderShape GetShape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.radius = mRadius;
        s.height = mHeight;
        s.direction = mDirection;
        return s;
    }

    template <class V>
    static void Describe(V& v) {
        Collider::Describe(v);
        v.Field("radius", &CapsuleCollider::mRadius);
        v.Field("height", &CapsuleCollider::mHeight);
        v.Field("direction", &CapsuleCollider::mDirection);
    }

private:
    float mRadius = 0.5f;
    // Includes both caps: with the default radius of 0.5, the straight part is 2 - 2 * 0.5 = 1
    // long.
    float mHeight = 2.f;
    int mDirection = 1;
};

}  // namespace Engine
