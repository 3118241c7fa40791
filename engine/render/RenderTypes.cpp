#include "engine/render/RenderTypes.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

void RegisterRenderTypes() {
    Registry::Register<Camera>();
    Registry::Register<Light>();
    Registry::Register<MeshRenderer>();
}

}  // namespace Engine
