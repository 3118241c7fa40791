#include "game/fx/EffectManager.h"

#include "engine/assets/Instantiate.h"

namespace GameCore::Manager {

using namespace Engine;

void EffectManager::OnStart() {
    mAllPoolList.clear();
    mAllPoolList.resize(particleEffectPrefabs.size());
}

const PrefabRef* EffectManager::TemplateOf(EffectType rEffectType) const {
    int i = int(rEffectType);
    // Scenes set one template per kind; a missing one would index past the list, so it is
    // reported and the effect skipped rather than read out of bounds.
    if (i < 0 || size_t(i) >= particleEffectPrefabs.size() || !particleEffectPrefabs[size_t(i)]) {
        Log::ErrorFormat("EffectManager: no effect template for {} ({})", EnumName(rEffectType), int(rEffectType));
        return nullptr;
    }
    return &particleEffectPrefabs[size_t(i)];
}

ParticleSystem* EffectManager::Spawn(const PrefabRef& rPrefab, Vec3 rPos, Quat rRotation) {
    SceneObject* copy = Instantiate(rPrefab, nullptr, true);
    if (!copy) return nullptr;
    copy->GetTransform()->SetPositionAndRotation(rPos, rRotation);
    copy->SetActive(true);
    ParticleSystem* effect = copy->GetComponent<ParticleSystem>();
    if (!effect) effect = copy->GetComponentInChildren<ParticleSystem>(true);
    if (!effect) {
        Log::ErrorFormat("EffectManager: the template \"{}\" has no particle system", copy->GetName());
        GetWorld()->Destroy(copy);
    }
    return effect;
}

void EffectManager::PlayEffect(EffectType rEffectType, Vec3 rPos, Quat rRotation) {
    const PrefabRef* prefab = TemplateOf(rEffectType);
    if (!prefab) return;
    if (ParticleSystem* effect = Spawn(*prefab, rPos, rRotation))
        GetWorld()->Destroy(effect->GetObject(), particleEffectLifetime);
}

void EffectManager::PlayEffectByPool(EffectType rEffectType, Vec3 rPos, Quat rRotation) {
    const PrefabRef* prefab = TemplateOf(rEffectType);
    if (!prefab) return;
    // Asked for in the frame the manager was made, before its first activation built the queues.
    if (mAllPoolList.size() < particleEffectPrefabs.size()) mAllPoolList.resize(particleEffectPrefabs.size());
    auto& queue = mAllPoolList[size_t(rEffectType)];
    // A parked copy can still die with its scene or by hand; those are skipped, not reused.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    ParticleSystem* effect = nullptr;
    if (queue.empty()) {
        effect = Spawn(*prefab, rPos, rRotation);
    } else {
        effect = queue.front().Get();
        queue.pop_front();
        effect->GetTransform()->SetPositionAndRotation(rPos, rRotation);
        effect->GetObject()->SetActive(true);
    }
    if (effect) StartRoutine(RecoveryEffect(int(rEffectType), effect));
}

Routine EffectManager::RecoveryEffect(int rIndex, Ref<ParticleSystem> rEffect) {
    co_await WaitForSeconds{particleEffectLifetime};
    ParticleSystem* effect = rEffect.Get();
    if (!effect) co_return;
    mAllPoolList[size_t(rIndex)].push_back(effect);
    effect->GetObject()->SetActive(false);
    effect->GetTransform()->SetParent(GetTransform(), true);
}

size_t EffectManager::IdleCount(EffectType rEffectType) const {
    size_t i = size_t(rEffectType);
    if (i >= mAllPoolList.size()) return 0;
    size_t n = 0;
    for (auto& e : mAllPoolList[i]) n += e ? 1 : 0;
    return n;
}

}  // namespace GameCore::Manager
