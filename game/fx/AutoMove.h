// AutoMove: slides the object's first child back and forth along the line from oriPos to
// desPos at moveSpeed, turning when it comes within 0.1 of the end it is heading for.
// Depends on: engine/core.
#pragma once

#include "engine/core/Engine.h"

class AutoMove : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> oriPos;  // one end of the slide
    Engine::Ref<Engine::Transform> desPos;  // the other end
    float moveSpeed = 1.f;                  // world units per second

    void OnStart() override;
    void OnUpdate() override;

    bool IsMovingToDes() const { return mMoveToDes; }

    template <class V>
    static void Describe(V& v) {
        Engine::Behaviour::Describe(v);
        v.Field("oriPos", &AutoMove::oriPos);
        v.Field("desPos", &AutoMove::desPos);
        v.Field("mMoveToDes", &AutoMove::mMoveToDes);
        v.Field("moveSpeed", &AutoMove::moveSpeed);
    }

private:
    bool mMoveToDes = true;
    Engine::Ref<Engine::Transform> mTarget;  // the first child, taken on first activation
    Engine::Vec3 mDir{0, 0, 0};              // unit direction from oriPos to desPos
};
