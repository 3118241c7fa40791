// CameraFollow: on the camera; from its first activation on, and after every frame's updates, the
// camera stands at its target's position minus a fixed offset. Watch() hands it a subject to keep
// in frame instead (the worker's falling body when he burns out): the camera glides after the
// subject, keeping the offset to it it had when the watch began, so the frame never jumps.
// Depends on: engine/core.
#pragma once

#include "engine/core/Engine.h"

namespace GameCore::Camera {

class CameraFollow : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> Target;
    // Subtracted from the target's position (world units).
    Engine::Vec3 offsetVec3{0, 0, 0};
    // How fast a watched subject is caught up with (share of the distance per second, roughly).
    float watchRate = 6.f;

    // A scene's first-activation calls run right after its load, before the frame is drawn: the
    // first frame already frames the target. (Scene "1" lists the level manager, which puts the
    // worker on its desk, before the camera.)
    void OnStart() override { Follow(); }
    void OnLateUpdate() override;
    void Follow();
    // Keeps rSubject in frame from now on, until the scene ends (none: back to the target).
    void Watch(Engine::Transform* rSubject);
    bool IsWatching() const { return mWatched.Get() != nullptr; }

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("Target", &CameraFollow::Target);
        v.Field("offsetVec3", &CameraFollow::offsetVec3);
        v.Field("watchRate", &CameraFollow::watchRate);
    }

private:
    Engine::Ref<Engine::Transform> mWatched;
    Engine::Vec3 mWatchOffset{0, 0, 0};  // the camera minus the subject when the watch began
};

}  // namespace GameCore::Camera
