// BlobShadow: a soft dark ellipse lying flat under its object (a worker, a desk, a prop), the
// cheap stand-in for a cast shadow: one blended quad of the atlas's shadow blob, no shadow map.
// It lies in the horizontal plane through its object's position, turned with the object's heading
// (never its tilt), so a shadow stays on the floor however what casts it leans; place its object
// a little above the surface it falls on, so the two never share a depth. The frame draws every
// shadow before the other blended quads (they lie on surfaces, under whatever floats over them).
// Depends on: engine/core; draws through RenderFrame sprites from the FontAtlas.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderFrame.h"

#include <vector>

namespace Engine {

class BlobShadow : public Behaviour {
public:
    Vec2 size{1, 1};                        // world units: across the object's x, along its z
    Color color = Color::Hex("#00000040");  // black at a quarter

    // Appends the shadow's quad (four sprite vertices).
    void AppendQuad(std::vector<SpriteVertex>& rOut) const;

    // A running shadow stands on its world's list of shadows, which the frame draws.
    void OnEnabled() override;
    void OnDisabled() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("size", &BlobShadow::size);
        v.Field("color", &BlobShadow::color);
    }
};

}  // namespace Engine
