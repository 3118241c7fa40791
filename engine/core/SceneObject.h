// SceneObject: a named node of the scene with an own active flag, an active-in-hierarchy state,
// a layer, an identity code, its Transform (always the first component) and further components
// in order. Objects are created and destroyed through their World.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class World;

class SceneObject {
public:
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& GetName() const { return mName; }
    void SetName(std::string rName) { mName = std::move(rName); }

    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    // Changes the own flag; components below get their creation, enable and disable calls at once.
    void SetActive(bool rActive);

    int GetLayer() const { return mLayer; }
    void SetLayer(int rLayer) { mLayer = rLayer; }
    // Unique per object for the whole process; never reused.
    int GetInstanceID() const { return mInstanceId; }

    Transform* GetTransform() const { return mTransform; }
    World* GetWorld() const { return mWorld; }
    Handle GetHandle() const { return mHandle; }
    bool IsDestroyRequested() const { return mDestroyRequested; }
    bool SurvivesSceneLoads() const;

    // Adds a component of type T (default-constructed) and runs its lifecycle as the object's
    // state asks. The component is owned by this object.
    template <class T>
    T* AddComponent();
    // Adds a component made by its description (templates). nullptr for abstract types.
    Component* AddComponent(const TypeInfo& rType);

    // The first component of type T (or implementing interface T) on this object; nullptr if none.
    // Found by the components' type ids (ComponentCast), without a dynamic_cast.
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& rOut) const;
    // First component of type T on this object or below it, depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool rIncludeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& rOut, bool rIncludeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponent(const TypeInfo& rType) const;

    // Components in order; index 0 is the Transform. Transient: do not store.
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    // Child by path below this object ("A/B/C"), nullptr when it is missing.
    SceneObject* Find(std::string_view rPath) const;

private:
    friend class World;
    friend class Transform;
    friend class Behaviour;
    SceneObject() = default;

    void AttachComponent(std::unique_ptr<Component> rComponent, uint32_t rHooks);
    void OnParentChanged();
    int GetRootIndex() const;
    void SetRootIndex(int rIndex);

    std::string mName;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mDestroyRequested = false;
    bool mDontDestroyOnLoad = false;
    bool mDead = false;
    int mLayer = 0;
    int mInstanceId = 0;
    Handle mHandle;
    World* mWorld = nullptr;
    Transform* mTransform = nullptr;
    std::vector<std::unique_ptr<Component>> mComponents;
};

// ---- templates --------------------------------------------------------------------------------

template <class T>
T* SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
    auto c = std::make_unique<T>();
    T* raw = c.get();
    c->mType = &TypeOf<T>();
    AttachComponent(std::move(c), HookMaskOf<T>());
    return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : mComponents) {
        if (c->mDead) continue;
        if (auto* p = ComponentCast<T>(c.get())) return p;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& rOut) const {
    for (auto& c : mComponents) {
        if (c->mDead) continue;
        if (auto* p = ComponentCast<T>(c.get())) rOut.push_back(p);
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool rIncludeInactive) const {
    if (!rIncludeInactive && !mActiveInHierarchy) return nullptr;
    if (T* p = GetComponent<T>()) return p;
    for (Transform* child : mTransform->Children())
        if (T* p = child->GetObject()->GetComponentInChildren<T>(rIncludeInactive)) return p;
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& rOut, bool rIncludeInactive) const {
    if (!rIncludeInactive && !mActiveInHierarchy) return;
    GetComponents<T>(rOut);
    for (Transform* child : mTransform->Children())
        child->GetObject()->GetComponentsInChildren<T>(rOut, rIncludeInactive);
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (Transform* t = mTransform; t; t = t->GetParent())
        if (T* p = t->GetObject()->GetComponent<T>()) return p;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return mObject->GetComponent<T>();
}

}  // namespace Engine
