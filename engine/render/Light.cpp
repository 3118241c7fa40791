#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
std::vector<Light*>& EnabledLights() {
    static std::vector<Light*> sLights;
    return sLights;
}
}  // namespace

Light* Light::Main() { return Main(World::Current()); }

Light* Light::Main(const World* w) {
    for (Light* l : EnabledLights())
        if (l->GetWorld() == w) return l;
    return nullptr;
}

Vec3 Light::Direction() const { return glm::normalize(GetTransform()->Forward()); }

void Light::OnEnabled() { EnabledLights().push_back(this); }

void Light::OnDisabled() {
    auto& list = EnabledLights();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace Engine
