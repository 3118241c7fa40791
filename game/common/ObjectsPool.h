// ObjectsPool: recycles copies of one template instead of destroying them. Recovered copies wait,
// inactive, under the pool's own object, and are handed out again oldest first.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Pool.h"

class ObjectsPool : public Engine::Behaviour {
public:
    // The template new copies are spawned from (scene data).
    Engine::PrefabRef mPrefab;

    // The oldest waiting copy, activated (it stays under the pool's object); with none waiting, a
    // fresh copy of mPrefab at the scene root with the template's own active flag. nullptr when
    // the queue is empty and there is no template.
    Engine::SceneObject* GetInstance();
    // Takes rObj back: queued last, deactivated and moved under the pool's object. The pool does
    // not check where the object came from.
    void RecoveryInstance(Engine::SceneObject* rObj);

    size_t WaitingCount() const { return mPoolInstanceQueue.Count(); }

    template <class V>
    static void Describe(V& v) {
        Engine::Behaviour::Describe(v);
        v.Field("mPrefab", &ObjectsPool::mPrefab);
    }

private:
    Engine::Pool<Engine::SceneObject> mPoolInstanceQueue;
};
