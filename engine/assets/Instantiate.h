// Instantiate: spawning copies of templates and cloning live objects. A copy is built inactive,
// its described fields copied, every reference that pointed inside the original tree (Ref<> fields,
// also inside lists and described structs, and custom kinds such as PrefabRef) pointed at the
// copy; references to anything outside stay as they are. Then the copy's root takes the
// original's active flag (or stays inactive when asked), which runs the creation and enable calls
// in tree order. Depends on: engine/core, Template, CloneMap.
//
// Only described fields are copied: state a component builds for itself belongs in OnCreate.
#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Component.h"

#include <memory>
#include <type_traits>

namespace Engine {

class Component;
class SceneObject;
class Transform;
class World;
class PrefabRef;

// The world of a copy is rParent's world, else World::Current().
// A copy of rTemplate's root (a scene with several roots spawns only its first; see
// InstantiateScene). Owned by the world. nullptr when there is no world to spawn in.
SceneObject* Instantiate(const Template& rTemplate, Transform* rParent = nullptr, bool rStartInactive = false);
SceneObject* Instantiate(const std::shared_ptr<const Template>& rTemplate, Transform* rParent = nullptr,
                         bool rStartInactive = false);
// A copy of a live object and everything below it (also an object inside a template).
SceneObject* Instantiate(SceneObject* rOriginal, Transform* rParent = nullptr, bool rStartInactive = false);
// A copy of rOriginal's object and everything below it; returns the copy's counterpart of
// rOriginal (a pool's "prefab" that is a component of a template or of a live object).
Component* InstantiateComponent(Component* rOriginal, Transform* rParent = nullptr, bool rStartInactive = false);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* rOriginal, Transform* rParent = nullptr,
                                                        bool rStartInactive = false) {
    return static_cast<T*>(InstantiateComponent(rOriginal, rParent, rStartInactive));
}
// A copy of what the prefab field names: its template, or the object it references.
SceneObject* Instantiate(const PrefabRef& rPrefab, Transform* rParent = nullptr, bool rStartInactive = false);

// Copies every root of rScene into rWorld, as roots, with references across roots remapped.
bool InstantiateScene(World& rWorld, const Template& rScene);

}  // namespace Engine
