// Procedural primitives: box, rounded box, cylinder, sphere, capsule, plane. Each is built once
// per set of parameters and kept in MeshLibrary under a name made of them, so a hundred boxes of
// one size share one GPU mesh (and batch into one draw).
// Triangles wind so that cross(b - a, c - a) points out of the surface. Shapes are centred on the
// origin; `size` is the bounding box (a cylinder, sphere or capsule uses size.x as its diameter
// and size.y as its height; a plane lies in x-z facing +y).
// Depends on: Mesh.
#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/render/Mesh.h"

namespace Engine {

ENGINE_ENUM(PrimitiveType, int32_t, None, Box, RoundedBox, Cylinder, Sphere, Capsule, Plane)

struct PrimitiveParams {
    PrimitiveType type = PrimitiveType::Box;
    Vec3 size{1, 1, 1};
    float radius = 0.1f;  // corner radius of a rounded box
    int segments = 16;    // around a curve (quarter circle of a rounded box: segments / 4)
    friend bool operator==(const PrimitiveParams&, const PrimitiveParams&) = default;
};

class Primitives {
public:
    // The shared mesh of these parameters, built on first use. nullptr for PrimitiveType::None.
    static Mesh* Get(const PrimitiveParams& rParams);
    // Builders, for code that wants the geometry itself.
    static Mesh Build(const PrimitiveParams& rParams);
};

}  // namespace Engine
