// Light: the directional light of the scene (the first enabled one), shining along its object's
// +z, over a hemisphere of ambient light that lifts the shaded sides so flat colours stay
// readable: `ambient` comes from above (the sky's half), `groundAmbient` from below (the floor's
// bounce), and a face takes the two blended by how far its normal points up. Tops read lighter
// and cooler than the undersides, which gives the rooms their depth at no cost per pixel.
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
    Color ambient = Color::Hex("#A8ADBD");        // from above: a cool dusk-sky lavender
    Color groundAmbient = Color::Hex("#99806A");  // from below: the warm wooden floor's bounce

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
        v.Field("groundAmbient", &Light::groundAmbient);
    }
};

}  // namespace Engine
