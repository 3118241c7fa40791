/*
 * Hands out waiting copies from the front of a queue and takes them back at its end, spawning only
 * when no live copy waits.
 */
#include "game/common/ObjectsPool.h"

using namespace Engine;

SceneObject* ObjectsPool::GetInstance() {
    while (!mPoolInstanceQueue.empty()) {
        Ref<SceneObject> next = mPoolInstanceQueue.front();
        // Popped before the check, so a dead entry leaves the queue and the loop ends.
        mPoolInstanceQueue.pop_front();
        // A queued copy destroyed from outside is skipped rather than handed out as none.
        if (!next) continue;
        next->SetActive(true);
        return next.Get();
    }
    if (!mPrefab) {
        Log::ErrorFormat("ObjectsPool on '{}' has no template to spawn a copy from", GetObject()->GetName());
        return nullptr;
    }
    return Instantiate(mPrefab, nullptr);
}

void ObjectsPool::RecoveryInstance(SceneObject* rObj) {
    if (!rObj) return;
    mPoolInstanceQueue.push_back(rObj);
    rObj->SetActive(false);
    rObj->GetTransform()->SetParent(GetTransform());
}
