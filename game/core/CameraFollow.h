// CameraFollow: on the camera; from its first activation on, and after every frame's updates, the
// camera stands at its target's position minus a fixed offset. Depends on: engine/core.
#pragma once

#include "engine/core/Engine.h"

namespace GameCore::Camera {

class CameraFollow : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> Target;
    // Subtracted from the target's position (world units).
    Engine::Vec3 offsetVec3{0, 0, 0};

    // A scene's first-activation calls run right after its load, before the frame is drawn: the
    // first frame already frames the target. (Scene "1" lists the level manager, which puts the
    // worker on its desk, before the camera.)
    void OnStart() override { Follow(); }
    void OnLateUpdate() override { Follow(); }
    void Follow() {
        if (Engine::Transform* t = Target.Get()) GetTransform()->SetPosition(t->GetPosition() - offsetVec3);
    }

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("Target", &CameraFollow::Target);
        v.Field("offsetVec3", &CameraFollow::offsetVec3);
    }
};

}  // namespace GameCore::Camera
