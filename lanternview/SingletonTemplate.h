// LanternView::SingletonTemplate<T>: a scene component found or created on first use. The first
// access looks for an active T in the loaded scenes and, failing that, makes an object named
// after the class with a T on it. A per-class lock guards the find-or-create step.
#pragma once

#include "engine/core/Engine.h"

#include <mutex>

namespace LanternView {

template <class T>
class SingletonTemplate : public Engine::Behaviour {
public:
    static T* Instance() {
        // Recursive, so that a T whose creation call reads Instance() does not lock itself out.
        std::lock_guard<std::recursive_mutex> lock(syncRoot);
        Engine::World* world = Engine::World::Current();
        if (!instance && world) instance = world->FindFirstOfType<T>();
        if (!instance && world) {
            Engine::SceneObject* obj = world->CreateObject(Engine::TypeOf<T>().shortName);
            instance = obj->AddComponent<T>();
        }
        return instance.Get();
    }

private:
    static inline Engine::Ref<T> instance;
    static inline std::recursive_mutex syncRoot;
};

}  // namespace LanternView
