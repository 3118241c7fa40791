// Registration of engine/render's component types for templates and scenes.
#pragma once

namespace Engine {

// Registers Camera, Light, MeshRenderer, ParticleSystem and TextMesh. Safe to call more than once.
void RegisterRenderTypes();

}  // namespace Engine
