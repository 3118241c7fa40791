#include "game/common/ObjectsPool.h"

using namespace Engine;

SceneObject* ObjectsPool::GetInstance() {
    // A queued copy destroyed from outside is skipped rather than handed out as none.
    if (SceneObject* next = mPoolInstanceQueue.Take()) {
        next->SetActive(true);
        return next;
    }
    if (!mPrefab) {
        Log::ErrorFormat("ObjectsPool on '{}' has no template to spawn a copy from", GetObject()->GetName());
        return nullptr;
    }
    return Instantiate(mPrefab, nullptr);
}

void ObjectsPool::RecoveryInstance(SceneObject* rObj) {
    if (!rObj) return;
    mPoolInstanceQueue.Give(rObj);
    rObj->SetActive(false);
    rObj->GetTransform()->SetParent(GetTransform());
}
