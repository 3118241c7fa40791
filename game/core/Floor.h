// Floor: the root component of a floor template: its desk and its ceiling (the ceiling's height
// is progress 100). Depends on: engine/core, Desk.
#pragma once

#include "engine/core/Engine.h"
#include "game/core/Desk.h"

namespace GameCore::Game {

class Floor : public Engine::Behaviour {
public:
    Engine::Ref<Desk> desk;
    Engine::Ref<Engine::Transform> ceiling;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("desk", &Floor::desk);
        v.Field("ceiling", &Floor::ceiling);
    }
};

}  // namespace GameCore::Game
