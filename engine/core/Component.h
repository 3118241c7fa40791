// Components and behaviours: the units of game code attached to scene objects.
//
// Lifecycle (carried out by World, see World.cpp for the one place the frame order is written):
//   OnCreate      once, when the owning object is first active in the hierarchy (at once when the
//                 component is added to an active object);
//   OnEnabled     each time the behaviour starts running (active in hierarchy and enabled);
//   OnStart       once, before the first fixed step and the first frame step it takes part in;
//   OnFixedUpdate / OnUpdate / OnLateUpdate and the trigger calls: only while running;
//   OnDisabled    each time it stops running (also right before destruction);
//   OnDestroyed   once, when it is destroyed (only if OnCreate ran).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallObjectPool.h"
#include "engine/core/TypeInfo.h"

#include <cstdint>
#include <type_traits>

namespace Engine {

class SceneObject;
class Transform;
class World;
class Collider;  // engine/physics
class Routine;

class Component : public PooledAllocation {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The owning object; valid for the component's whole life.
    SceneObject* GetObject() const { return mObject; }
    Transform* GetTransform() const;
    World* GetWorld() const;
    Handle GetHandle() const { return mHandle; }
    // The described dynamic type of this component.
    const TypeInfo& GetType() const { return *mType; }
    // True once Destroy was asked for this component or its object (it still lives this frame).
    bool IsDestroyRequested() const { return mDestroyRequested; }

    template <class T>
    T* GetComponent() const;

    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

protected:
    friend class World;
    friend class SceneObject;

    SceneObject* mObject = nullptr;
    Handle mHandle;
    const TypeInfo* mType = nullptr;
    uint32_t mHooks = 0;
    bool mCreated = false;
    bool mDestroyRequested = false;
    bool mDead = false;
};

// The frame's three step lists of ticking behaviours, in the order of their hook bits.
enum StepList : int { kStepUpdate = 0, kStepFixedUpdate = 1, kStepLateUpdate = 2, kStepListCount = 3 };

class Behaviour : public Component {
public:
    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool rEnabled);
    // Active in the hierarchy, enabled and not destroyed: the frame calls reach it.
    bool IsActiveAndEnabled() const { return mRunning; }

    // Starts a timed sequence owned by this behaviour. It runs to its first wait at once, then
    // resumes in the frame's sequence phase; it ends when this behaviour is destroyed.
    // Returns an id for StopRoutine.
    uint64_t StartRoutine(Routine rRoutine);
    void StopRoutine(uint64_t rId);
    void StopAllRoutines();

    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnTriggerEnter(Collider& rOther) { (void)rOther; }
    virtual void OnTriggerStay(Collider& rOther) { (void)rOther; }
    virtual void OnTriggerExit(Collider& rOther) { (void)rOther; }

    template <class V>
    static void Describe(V& v) {
        v.Field("enabled", &Behaviour::mEnabled);
    }

protected:
    friend class World;
    friend class SceneObject;

    bool mEnabled = true;
    bool mRunning = false;
    bool mStarted = false;
    bool mPendingStart = false;
    bool mTicking = false;                             // running and started: it stands in the frame's step lists
    int32_t mStepSlot[kStepListCount] = {-1, -1, -1};  // its place in each step list, -1 if none
    // Where it stood before it last stopped, while that slot is still free (same compaction epoch),
    // so that stopping and restarting within one frame keeps its turn in that frame.
    int32_t mVacatedSlot[kStepListCount] = {-1, -1, -1};
    uint32_t mVacatedEpoch = 0;
};

// Which per-frame hooks a class overrides, so that the frame only visits behaviours that need it.
enum HookBits : uint32_t {
    kHookUpdate = 1u << kStepUpdate,
    kHookFixedUpdate = 1u << kStepFixedUpdate,
    kHookLateUpdate = 1u << kStepLateUpdate,
};

template <class T>
constexpr uint32_t HookMaskOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        uint32_t m = 0;
        if (!std::is_same_v<decltype(&T::OnUpdate), void (Behaviour::*)()>) m |= kHookUpdate;
        if (!std::is_same_v<decltype(&T::OnFixedUpdate), void (Behaviour::*)()>) m |= kHookFixedUpdate;
        if (!std::is_same_v<decltype(&T::OnLateUpdate), void (Behaviour::*)()>) m |= kHookLateUpdate;
        return m;
    }
}

}  // namespace Engine
