/*
 * Keeps enabled lights on their world's list, so finding the main light means taking the front
 * entry instead of searching the scene, and no world gives nullptr.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

Light* Light::Main() { return Main(World::Current()); }

Light* Light::Main(const World* w) {
    if (!w) return nullptr;
    const auto& lights = w->Enlisted<Light>();
    return lights.empty() ? nullptr : lights.front();
}

Vec3 Light::Direction() const { return glm::normalize(GetTransform()->Forward()); }

void Light::OnEnabled() { GetWorld()->Enlist(this); }
void Light::OnDisabled() { GetWorld()->Delist(this); }

}  // namespace Engine
