/*
 * Registers the mesh asset kind and then, type by type, the component classes of engine/render,
 * all from one plain function.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Registry.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"

namespace Engine {

// Nothing here discovers types by itself: a further component needs its header included above and
// its own Register line.
void RegisterRenderTypes() {
    MeshLibrary::RegisterAssetKind();
    Registry::Register<BlobShadow>();
    Registry::Register<Camera>();
    Registry::Register<Light>();
    Registry::Register<MeshRenderer>();
    Registry::Register<ParticleSystem>();
    Registry::Register<TextMesh>();
}

}  // namespace Engine
