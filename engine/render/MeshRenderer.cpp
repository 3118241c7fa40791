#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Engine {

Material* MeshRenderer::GetMaterial(int rIndex) {
    return rIndex >= 0 && rIndex < int(materials.size()) ? &materials[rIndex] : nullptr;
}

void MeshRenderer::SetFloatOnSlot(int rSlot, const std::string& rName, float rValue) {
    if (Material* m = GetMaterial(rSlot)) {
        m->SetFloat(rName, rValue);
        return;
    }
    Log::ErrorFormat("MeshRenderer on '{}': no material slot {} (it has {})", GetObject()->GetName(), rSlot,
                     materials.size());
}

Mesh* MeshRenderer::ResolveMesh() {
    if (!mesh.empty()) {
        if (mResolved && mResolvedName == mesh) return mResolved;
        mResolved = MeshLibrary::Find(mesh);
        mResolvedName = mesh;
        mResolvedParams.type = PrimitiveType::None;
        if (!mResolved && !mReportedMissing) {
            Log::ErrorFormat("MeshRenderer on '{}': no mesh named '{}'", GetObject()->GetName(), mesh);
            mReportedMissing = true;
        }
        return mResolved;
    }
    PrimitiveParams p{primitive, size, radius, segments};
    if (mResolved && mResolvedName.empty() && p == mResolvedParams) return mResolved;
    mResolved = Primitives::Get(p);
    mResolvedName.clear();
    mResolvedParams = p;
    return mResolved;
}

}  // namespace Engine
