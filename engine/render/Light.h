// Light: the directional light of the scene (the first enabled one), shining along its object's
// +z, with an ambient colour that lifts the shaded sides so flat colours stay readable.
// Depends on: engine/core.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class World;

class Light : public Behaviour {
public:
    Color color = Color::Hex("#FFF4E0");
    float intensity = 0.45f;
    Color ambient = Color::Hex("#B0A9B0");  // a soft dusk fill from the sky

    // The first enabled light of the current world; nullptr when there is none.
    static Light* Main();
    static Light* Main(const World* rWorld);
    // Direction the light travels, world space, unit length.
    Vec3 Direction() const;

    void OnEnabled() override;
    void OnDisabled() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("color", &Light::color);
        v.Field("intensity", &Light::intensity);
        v.Field("ambient", &Light::ambient);
    }
};

}  // namespace Engine
