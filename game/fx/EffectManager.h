// EffectManager: plays one-shot particle effects at a place in the world, either as throw-away
// copies of their templates or from per-kind queues of reusable copies. A scene singleton.
// Depends on: engine/assets (templates, copies), engine/render (ParticleSystem),
// game/common (Singleton_Mono).
//
// The templates' particle systems play on activation (playOnAwake), so spawning or reactivating
// a copy is what starts it; nothing here calls Play.
#pragma once

#include "engine/assets/PrefabRef.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/Singleton_Mono.h"
#include "game/fx/EffectType.h"

#include <deque>
#include <vector>

namespace GameCore::Manager {

class EffectManager : public Singleton_Mono<EffectManager> {
public:
    float particleEffectLifetime = 1.f;                    // seconds a played effect lives
    std::vector<Engine::PrefabRef> particleEffectPrefabs;  // one template per EffectType, by value

    void OnStart() override;

    // A fresh copy of the template at rPos with rRotation, without a parent, destroyed after
    // particleEffectLifetime seconds.
    void PlayEffect(EffectType rEffectType, Engine::Vec3 rPos, Engine::Quat rRotation);
    // The oldest idle copy of the kind (a new one when none is idle) at rPos with rRotation; back
    // in its queue after particleEffectLifetime seconds.
    void PlayEffectByPool(EffectType rEffectType, Engine::Vec3 rPos, Engine::Quat rRotation);
    // Waits particleEffectLifetime seconds, then parks rEffect in queue rIndex: inactive, a child
    // of the manager, keeping its world position.
    Engine::Routine RecoveryEffect(int rIndex, Engine::Ref<Engine::ParticleSystem> rEffect);

    // Idle copies waiting in the queue of one kind (tests, tools).
    size_t IdleCount(EffectType rEffectType) const;

    template <class V>
    static void Describe(V& v) {
        Singleton_Mono<EffectManager>::Describe(v);
        v.Field("particleEffectLifetime", &EffectManager::particleEffectLifetime);
        v.Field("particleEffectPrefabs", &EffectManager::particleEffectPrefabs);
    }

private:
    // The template of rEffectType, or nullptr (after one error line) for a value without one.
    const Engine::PrefabRef* TemplateOf(EffectType rEffectType) const;
    // A copy placed at rPos/rRotation before it first becomes active, so its first particles are
    // born where the effect is, not where the template stood.
    Engine::ParticleSystem* Spawn(const Engine::PrefabRef& rPrefab, Engine::Vec3 rPos, Engine::Quat rRotation);

    std::vector<std::deque<Engine::Ref<Engine::ParticleSystem>>> mAllPoolList;
};

}  // namespace GameCore::Manager
