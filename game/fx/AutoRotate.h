// AutoRotate: spins the object at rotateSpeed about one of its own directions (up, right or
// forward), in the negative sense. Depends on: engine/core.
#pragma once

#include "engine/core/Engine.h"
#include "game/fx/ERotateAxis.h"

class AutoRotate : public Engine::Behaviour {
public:
    float rotateSpeed = 1.f;  // degrees per second
    ERotateAxis axis = ERotateAxis::Forward;

    void OnUpdate() override;

    template <class V>
    static void Describe(V& v) {
        Engine::Behaviour::Describe(v);
        v.Field("rotateSpeed", &AutoRotate::rotateSpeed);
        v.Field("axis", &AutoRotate::axis);
    }
};
