/*
 * Behaviours and components act through the world of their owning object, so mObject must be set
 * before these calls are used.
 */
#include "engine/core/Component.h"

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

namespace Detail {
Handle HandleOf(const SceneObject* rObject) { return rObject ? rObject->GetHandle() : Handle{}; }
Handle HandleOf(const Component* rComponent) { return rComponent ? rComponent->GetHandle() : Handle{}; }
}  // namespace Detail

Component::~Component() = default;

Transform* Component::GetTransform() const { return mObject->GetTransform(); }
World* Component::GetWorld() const { return mObject->GetWorld(); }

void Behaviour::SetEnabled(bool rEnabled) {
    if (mEnabled == rEnabled) return;
    mEnabled = rEnabled;
    mObject->GetWorld()->ApplyComponentState(this);
}

uint64_t Behaviour::StartRoutine(Routine rRoutine) {
    Routine::Handle h = rRoutine.Release();
    if (!h) return 0;
    // Release has already taken the coroutine out of rRoutine, so this path must destroy it itself
    // or the frame would leak. The result 0 means that no routine was started.
    if (mDead) {
        h.destroy();
        return 0;
    }
    return GetWorld()->AddRoutine(this, h);
}

void Behaviour::StopRoutine(uint64_t rId) { GetWorld()->StopRoutine(this, rId); }
void Behaviour::StopAllRoutines() { GetWorld()->StopAllRoutines(this); }

}  // namespace Engine
