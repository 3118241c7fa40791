// Frustum: the six planes of what a camera sees, from its view-projection matrix, to leave out of
// a frame what cannot be on screen. Boxes are tested conservatively: a box is culled only when it
// lies wholly outside one plane, so nothing visible is ever dropped.
// Depends on: engine/core/Math.
#pragma once

#include "engine/core/Math.h"

#include <cmath>

namespace Engine {

struct Frustum {
    Vec4 planes[6];  // inside where dot(plane.xyz, p) + plane.w >= 0

    static Frustum FromViewProjection(const Mat4& rViewProjection) {
        const Mat4 m = glm::transpose(rViewProjection);  // rows of the matrix as columns
        Frustum f;
        f.planes[0] = m[3] + m[0];  // left
        f.planes[1] = m[3] - m[0];  // right
        f.planes[2] = m[3] + m[1];  // bottom
        f.planes[3] = m[3] - m[1];  // top
        f.planes[4] = m[3] + m[2];  // near
        f.planes[5] = m[3] - m[2];  // far
        return f;
    }

    // The box rMin..rMax in the space of rModel, placed in the world by rModel.
    bool MayContainBox(const Vec3& rMin, const Vec3& rMax, const Mat4& rModel) const {
        const WorldBox box = WorldBox::Around(rMin, rMax, rModel);
        return MayContain(box);
    }

    // The world-space box around a placed box: its centre, and each axis's reach from there.
    struct WorldBox {
        Vec3 centre{0};
        Vec3 reach{0};
        // The box around rMin..rMax of rModel's space: each axis's reach is the sum of the local
        // half extents through the absolute matrix.
        static WorldBox Around(const Vec3& rMin, const Vec3& rMax, const Mat4& rModel) {
            const Vec3 half = (rMax - rMin) * 0.5f;
            return {Vec3(rModel * Vec4((rMin + rMax) * 0.5f, 1.f)), glm::abs(Vec3(rModel[0])) * half.x +
                                                                        glm::abs(Vec3(rModel[1])) * half.y +
                                                                        glm::abs(Vec3(rModel[2])) * half.z};
        }
    };

    bool MayContain(const WorldBox& rBox) const {
        for (const Vec4& p : planes) {
            const float distance = glm::dot(Vec3(p), rBox.centre) + p.w;
            const float radius = glm::dot(glm::abs(Vec3(p)), rBox.reach);
            if (distance + radius < 0) return false;
        }
        return true;
    }
};

}  // namespace Engine
