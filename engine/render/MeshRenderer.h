// MeshRenderer: draws a mesh at its object's transform, one material per submesh (slot). The mesh
// is either a named mesh of MeshLibrary (`mesh`) or, when `mesh` is empty, a procedural primitive
// of `primitive` with `size`, `radius` and `segments`.
// Materials are this renderer's own instances: GetMaterial(1)->SetFloat("_Amount", 0.5f) tints
// only this renderer's second slot (toward its "_TintColor").
// Depends on: Mesh, Primitives, Material.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"

#include <string>
#include <vector>

namespace Engine {

class MeshRenderer : public Behaviour {
public:
    std::string mesh;  // a MeshLibrary name or a mesh asset's resource path; empty: the primitive
    PrimitiveType primitive = PrimitiveType::Box;
    Vec3 size{1, 1, 1};
    float radius = 0.1f;
    int segments = 16;
    std::vector<Material> materials{Material::Lit(Color(1, 1, 1))};

    // Slot rIndex, or nullptr when there is none. Owned by this renderer.
    Material* GetMaterial(int rIndex = 0);
    int MaterialCount() const { return int(materials.size()); }
    // Shortcut for the common animation-event call: a float on one slot (slot 0 by default).
    void SetFloat(const std::string& rName, float rValue) { SetFloatOnSlot(0, rName, rValue); }
    void SetFloatOnSlot(int rSlot, const std::string& rName, float rValue);
    void SetColorOnSlot(int rSlot, const std::string& rName, Color rValue);

    // The mesh drawn now (built, looked up or loaded on first use, again after a parameter
    // changed); nullptr when the named mesh does not exist (reported once per name). Boxes,
    // cylinders and spheres are one mesh of unit size per kind, stretched by MeshScale(), so
    // every box of a scene is drawn in one instanced run whatever its size.
    Mesh* ResolveMesh();
    // The scale the resolved mesh is drawn at, in its own frame: the size of a stretched
    // primitive, otherwise (1, 1, 1). Valid after ResolveMesh().
    Vec3 MeshScale() const { return mMeshScale; }

    // Where the drawn mesh lies: what a frame reads of every renderer before it knows whether the
    // camera sees it. Kept from frame to frame while the transform, the mesh and its stretch stay
    // as they were, so a still prop costs a comparison, not a matrix product.
    struct Placement {
        const Mesh* mesh = nullptr;
        Mat4 model{1.f};        // the transform's matrix stretched by MeshScale()
        Frustum::WorldBox box;  // the world box around the mesh's bounds placed by model
    };
    // Resolves the mesh first; nullptr when there is none. Transient: valid until the next call.
    const Placement* Place();

    // A running renderer stands on its world's list of renderers, which the frame draws.
    void OnEnabled() override;
    void OnDisabled() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("mesh", &MeshRenderer::mesh);
        v.Field("primitive", &MeshRenderer::primitive);
        v.Field("size", &MeshRenderer::size);
        v.Field("radius", &MeshRenderer::radius);
        v.Field("segments", &MeshRenderer::segments);
        v.Field("materials", &MeshRenderer::materials);
        v.Method("SetFloat", &MeshRenderer::SetFloat);
    }

private:
    Material* SlotOrReport(int rSlot);
    Mesh* mResolved = nullptr;
    std::string mResolvedName;
    PrimitiveParams mResolvedParams{PrimitiveType::None};
    Vec3 mMeshScale{1, 1, 1};
    Placement mPlacement;
    const Transform* mPlacedOn = nullptr;
    // What mPlacement was made from: the transform's version and the mesh's.
    uint64_t mPlacedTransform = 0;
    uint32_t mPlacedMeshVersion = 0;
    Vec3 mPlacedScale{1, 1, 1};
};

}  // namespace Engine
