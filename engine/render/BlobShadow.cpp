/*
 * Appends one floor-parallel quad at the object's position, turned to its heading and textured
 * from the shared font atlas, while enabling and disabling enlist and delist the component with
 * its world.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/FontAtlas.h"

#include <cmath>

namespace Engine {

void BlobShadow::OnEnabled() { GetWorld()->Enlist(this); }
void BlobShadow::OnDisabled() { GetWorld()->Delist(this); }

void BlobShadow::AppendQuad(std::vector<SpriteVertex>& rOut) const {
    if (size.x <= 0 || size.y <= 0 || color.a <= 0) return;
    const Transform* t = GetTransform();
    const Vec3 centre = t->GetPosition();
    // The heading alone: the object's forward laid flat (its right when it looks straight down).
    Vec3 along = t->Forward();
    along.y = 0;
    // A vertical forward flattens to almost nothing and cannot be normalized; a right of (1,0,0)
    // then gives (0,0,1).
    if (glm::dot(along, along) < 1e-6f) {
        along = glm::cross(t->Right(), Vec3(0, 1, 0));
        along.y = 0;
    }
    along = glm::dot(along, along) < 1e-6f ? Vec3(0, 0, 1) : glm::normalize(along);
    const Vec3 across(along.z, 0, -along.x);  // the heading's right, in the floor's plane
    // Half sides, so a size of 2 by 4 reaches 1 across and 2 along from the centre.
    const Vec3 a = across * (size.x * 0.5f), b = along * (size.y * 0.5f);
    const FontAtlas& atlas = FontAtlas::Shared();
    const Vec2 uv0 = atlas.ShadowUvMin(), uv1 = atlas.ShadowUvMax();
    const uint32_t rgba = PackColor(color);
    rOut.push_back({centre - a - b, {uv0.x, uv1.y}, rgba});
    rOut.push_back({centre + a - b, {uv1.x, uv1.y}, rgba});
    rOut.push_back({centre + a + b, {uv1.x, uv0.y}, rgba});
    rOut.push_back({centre - a + b, {uv0.x, uv0.y}, rgba});
}

}  // namespace Engine
