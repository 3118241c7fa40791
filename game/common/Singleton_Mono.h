// Singleton_Mono<T>: the base of every scene manager. The first instance of T to be created
// registers itself as T::Instance(); a later one is a duplicate and destroys its own object.
// A registration whose object has been destroyed (say with its scene) counts as absent, because
// it is held as a weak reference, so the next scene's manager takes over.
#pragma once

#include "engine/core/Engine.h"

template <class T>
class Singleton_Mono : public Engine::Behaviour {
public:
    // When true, the manager's object is marked to survive scene loads (set in the scene data).
    bool DontDestroy = false;

    // The registered instance, or nullptr. Never searches and never creates.
    static T* Instance() { return m_instance.Get(); }

    void OnCreate() override {
        if (!m_instance) {
            m_instance = static_cast<T*>(this);
        } else if (m_instance.Get() != this) {
            GetWorld()->Destroy(GetObject());
        }
        // A duplicate is marked too; that does not cancel its destruction.
        if (DontDestroy) GetWorld()->DontDestroyOnLoad(GetObject());
    }

    template <class V>
    static void Describe(V& v) {
        Engine::Behaviour::Describe(v);
        v.Field("DontDestroy", &Singleton_Mono::DontDestroy);
    }

protected:
    static inline Engine::Ref<T> m_instance;
};
