/*
 * Keeps enabled cameras on their world's list, picks the main one from it, and converts between
 * world points and screen pixels. The matrices are rebuilt on each call from the transform, the
 * public fields and the display size, so a changed field needs no refresh. WorldToScreenPoint goes
 * through them, while ScreenToWorldPoint undoes the same projection by hand and must keep the same
 * field-of-view clamp.
 */
#include "engine/render/Camera.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

Camera* Camera::Main() { return Main(World::Current()); }

// The world's enabled cameras stand on its list in the order they were enabled.
Camera* Camera::Main(const World* w) {
    if (!w) return nullptr;
    for (Camera* c : w->Enlisted<Camera>())
        if (c->isMain) return c;
    return nullptr;
}

void Camera::OnEnabled() { GetWorld()->Enlist(this); }
void Camera::OnDisabled() { GetWorld()->Delist(this); }

int Camera::ScreenWidth() const { return GetWorld() ? GetWorld()->GetDisplay().width : Display::kDefaultWidth; }

int Camera::ScreenHeight() const { return GetWorld() ? GetWorld()->GetDisplay().height : Display::kDefaultHeight; }

float Camera::Aspect() const { return float(ScreenWidth()) / float(std::max(1, ScreenHeight())); }

Mat4 Camera::ViewMatrix() const {
    const Transform* t = GetTransform();
    Mat4 camToWorld = glm::translate(Mat4(1.f), t->GetPosition()) * glm::mat4_cast(t->GetRotation());
    // GL looks down -z; ours looks down +z. Mirroring z keeps +x on the right of the screen.
    return glm::scale(Mat4(1.f), Vec3(1, 1, -1)) * glm::inverse(camToWorld);
}

Mat4 Camera::ProjectionMatrix() const {
    // Keeps near above zero and far beyond near, since the projection divides by their difference:
    // near 0.1 with far 0 gives far 0.1001.
    float n = std::max(nearClip, 1e-4f);
    float f = std::max(farClip, n * 1.001f);
    return glm::perspective(std::clamp(fieldOfView, 1.f, 179.f) * Math::Deg2Rad, Aspect(), n, f);
}

Vec3 Camera::WorldToScreenPoint(Vec3 rWorld) const {
    Vec4 clip = ViewProjection() * Vec4(rWorld, 1.f);
    const Transform* t = GetTransform();
    float depth = glm::dot(rWorld - t->GetPosition(), t->Forward());
    // A point in the camera's own plane has w near 0 and no place on the screen; x and y are then
    // 0.
    if (std::abs(clip.w) < 1e-8f) return {0, 0, depth};
    Vec3 ndc = Vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * ScreenWidth(), (ndc.y * 0.5f + 0.5f) * ScreenHeight(), depth};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 rScreen) const {
    const Transform* t = GetTransform();
    float tanHalf = std::tan(std::clamp(fieldOfView, 1.f, 179.f) * Math::Deg2Rad * 0.5f);
    float nx = rScreen.x / ScreenWidth() * 2.f - 1.f;
    float ny = rScreen.y / ScreenHeight() * 2.f - 1.f;
    // The offset widens with depth: at 90 degrees tanHalf is 1, so the top edge at depth 5 lies 5
    // units up.
    Vec3 local(nx * tanHalf * Aspect() * rScreen.z, ny * tanHalf * rScreen.z, rScreen.z);
    return t->GetPosition() + t->GetRotation() * local;
}

}  // namespace Engine
