// Camera: a perspective view of the world. The main camera (Camera::Main) is the first enabled
// camera flagged isMain in the current world; the renderer draws through it and game code projects
// world points to the screen with it.
// Convention: the camera looks along its own +z with +y up and +x to the right of the screen
// (engine/core/Math.h); screen points are pixels from the lower-left corner.
// Depends on: engine/core; the screen is the game area of its world's Display.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class World;

ENGINE_ENUM(CameraClear, int32_t, Sky, SolidColor)

class Camera : public Behaviour {
public:
    bool isMain = true;
    float fieldOfView = 40.f;  // vertical, degrees
    float nearClip = 0.1f;     // world units
    float farClip = 200.f;
    CameraClear clearMode = CameraClear::Sky;
    Color clearColor = Color::Hex("#2B3A67");
    Color skyTop = Color::Hex("#2B3A67");  // Sky: vertical gradient, top of the screen to bottom
    Color skyBottom = Color::Hex("#F29E6D");

    // The first enabled main camera of the current world; nullptr when there is none.
    static Camera* Main();
    static Camera* Main(const World* rWorld);

    // The game area of its world's display, in pixels.
    int ScreenWidth() const;
    int ScreenHeight() const;
    float Aspect() const;

    // World point to screen: x, y in pixels from the lower-left corner, z the distance in front of
    // the camera along its forward axis in world units (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 rWorld) const;
    // Screen pixel (from the lower-left) and a distance in front of the camera to a world point.
    Vec3 ScreenToWorldPoint(Vec3 rScreen) const;

    // GL-style matrices: view maps the camera's +z to -z so that +x stays on the right.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    void OnEnabled() override;
    void OnDisabled() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("isMain", &Camera::isMain);
        v.Field("fieldOfView", &Camera::fieldOfView);
        v.Field("nearClip", &Camera::nearClip);
        v.Field("farClip", &Camera::farClip);
        v.Field("clearMode", &Camera::clearMode);
        v.Field("clearColor", &Camera::clearColor);
        v.Field("skyTop", &Camera::skyTop);
        v.Field("skyBottom", &Camera::skyBottom);
    }
};

}  // namespace Engine
