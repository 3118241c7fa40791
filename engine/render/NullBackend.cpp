#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

namespace Engine {

// Counts what would have been drawn, so headless runs can still see that the scene was collected.
void NullBackend::Draw(const RenderFrame& rFrame) {
    mStats = {};
    mStats.meshInstances = int(rFrame.meshes.size());
    mStats.sprites = int(rFrame.sprites.size() / 4);
    mStats.uiTriangles = int(rFrame.ui.Indices().size() / 3);
}

}  // namespace Engine
