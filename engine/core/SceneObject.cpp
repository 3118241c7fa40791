/*
 * Implements the parts of a scene object that work through its World: activation, attaching
 * components and the place among the root objects. Changes are stored on the object first, then
 * the World is called to act on them. Both ways of adding a component meet in AttachComponent.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

SceneObject::~SceneObject() = default;

// Only the topmost ancestor's flag counts; one set on a child has no effect while it has a parent.
bool SceneObject::SurvivesSceneLoads() const {
    const Transform* root = mTransform;
    while (root->GetParent()) root = root->GetParent();
    return root->GetObject()->mDontDestroyOnLoad;
}

void SceneObject::SetActive(bool rActive) {
    if (mActiveSelf == rActive || mDead) return;
    mActiveSelf = rActive;
    mWorld->RefreshActive(this);
}

Component* SceneObject::AddComponent(const TypeInfo& rType) {
    if (rType.kind != TypeKind::Component || !rType.create) return nullptr;
    if (rType.cppType == typeid(Transform)) return nullptr;
    auto c = rType.create();
    Component* raw = c.get();
    // Must precede AttachComponent, whose ComponentCast goes by the component's type.
    c->mType = &rType;
    AttachComponent(std::move(c), rType.hookMask);
    return raw;
}

Component* SceneObject::GetComponent(const TypeInfo& rType) const {
    if (!rType.isInstance) return nullptr;
    for (auto& c : mComponents)
        if (!c->mDead && rType.isInstance(c.get())) return c.get();
    return nullptr;
}

// Owner, handle, hooks and list entry are all in place before the World is called, so lifecycle
// code started from there finds a complete component. The raw pointer is taken first because the
// move empties rComponent.
void SceneObject::AttachComponent(std::unique_ptr<Component> rComponent, uint32_t rHooks) {
    Component* c = rComponent.get();
    c->mObject = this;
    c->mHandle = HandleTable::Acquire(c);
    c->mHooks = rHooks;
    mComponents.push_back(std::move(rComponent));
    if (auto* b = ComponentCast<Behaviour>(c)) mWorld->RegisterBehaviour(b, rHooks);
    mWorld->ApplyComponentState(c);
}

SceneObject* SceneObject::Find(std::string_view rPath) const {
    Transform* t = mTransform->Find(rPath);
    return t ? t->GetObject() : nullptr;
}

void SceneObject::OnParentChanged() {
    mWorld->OnRootsChanged(this, mTransform->GetParent() == nullptr);
    mWorld->RefreshActive(this);
}

int SceneObject::GetRootIndex() const {
    auto& roots = mWorld->RootObjects();
    // For an object that is not a root, find returns end and the result is the number of roots.
    return int(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void SceneObject::SetRootIndex(int rIndex) {
    auto& roots = mWorld->MutableRoots();
    auto it = std::find(roots.begin(), roots.end(), this);
    if (it == roots.end()) return;
    roots.erase(it);
    // Clamped after the erase, so the index counts the remaining roots: with three roots, 5
    // becomes 2 and the object goes last.
    rIndex = std::clamp(rIndex, 0, int(roots.size()));
    roots.insert(roots.begin() + rIndex, this);
}

}  // namespace Engine
