#include "engine/render/MeshRenderer.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

void MeshRenderer::OnEnabled() { GetWorld()->Enlist(this); }
void MeshRenderer::OnDisabled() { GetWorld()->Delist(this); }

Material* MeshRenderer::GetMaterial(int rIndex) {
    return rIndex >= 0 && rIndex < int(materials.size()) ? &materials[rIndex] : nullptr;
}

// The slot, or nullptr after an error line naming the object and the slots it has.
Material* MeshRenderer::SlotOrReport(int rSlot) {
    if (Material* m = GetMaterial(rSlot)) return m;
    Log::ErrorFormat("MeshRenderer on '{}': no material slot {} (it has {})", GetObject()->GetName(), rSlot,
                     materials.size());
    return nullptr;
}

void MeshRenderer::SetFloatOnSlot(int rSlot, const std::string& rName, float rValue) {
    if (Material* m = SlotOrReport(rSlot)) m->SetFloat(rName, rValue);
}

void MeshRenderer::SetColorOnSlot(int rSlot, const std::string& rName, Color rValue) {
    if (Material* m = SlotOrReport(rSlot)) m->SetColor(rName, rValue);
}

Mesh* MeshRenderer::ResolveMesh() {
    if (!mesh.empty()) {
        if (mesh != mResolvedName) {
            // A new name: look it up or load its asset once. A broken asset was reported by the
            // loader; a name that is neither a mesh nor an asset is reported here, once.
            mResolvedName = mesh;
            mResolvedParams.type = PrimitiveType::None;
            mResolved = MeshLibrary::FindOrLoad(mesh);
            if (!mResolved && !Resources::Exists(mesh))
                Log::ErrorFormat("MeshRenderer on '{}': no mesh named '{}'", GetObject()->GetName(), mesh);
        } else if (!mResolved) {
            mResolved = MeshLibrary::Find(mesh);  // it may be made in code later
        }
        return mResolved;
    }
    PrimitiveParams p{primitive, size, radius, segments};
    if (mResolved && mResolvedName.empty() && p == mResolvedParams) return mResolved;
    mResolvedName.clear();
    mResolvedParams = p;
    // A box, a cylinder or a sphere is its unit shape stretched: the same mesh for every size,
    // so they share instanced runs. Rounded boxes and capsules keep their corners' size.
    const bool stretched =
        p.type == PrimitiveType::Box || p.type == PrimitiveType::Cylinder || p.type == PrimitiveType::Sphere;
    mMeshScale = stretched ? glm::max(p.size, Vec3(1e-4f)) : Vec3(1);
    if (stretched) p.size = Vec3(1);
    mResolved = Primitives::Get(p);
    return mResolved;
}

const MeshRenderer::Placement* MeshRenderer::Place() {
    const Mesh* m = ResolveMesh();
    if (!m) return nullptr;
    if (!mPlacedOn) mPlacedOn = GetTransform();  // an object keeps its transform for life
    const Transform* t = mPlacedOn;
    const uint64_t placed = t->GetVersion();
    if (m != mPlacement.mesh || placed != mPlacedTransform || m->version != mPlacedMeshVersion ||
        mMeshScale != mPlacedScale) {
        mPlacement.mesh = m;
        mPlacement.model = mMeshScale == Vec3(1) ? t->LocalToWorld() : glm::scale(t->LocalToWorld(), mMeshScale);
        mPlacement.box = Frustum::WorldBox::Around(m->boundsMin, m->boundsMax, mPlacement.model);
        mPlacedTransform = placed;
        mPlacedMeshVersion = m->version;
        mPlacedScale = mMeshScale;
    }
    return &mPlacement;
}

}  // namespace Engine
