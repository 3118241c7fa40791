// CloneMap: which copy belongs to which original while a tree is cloned. Custom field kinds use it
// to point their references inside the cloned tree at the copies. Depends on: nothing.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

class SceneObject;
class Component;

class CloneMap {
public:
    // The copy of rOriginal when it lies inside the cloned tree, else rOriginal itself.
    SceneObject* Map(SceneObject* rOriginal) const { return Find(mObjects, rOriginal); }
    Component* Map(Component* rOriginal) const { return Find(mComponents, rOriginal); }

    void Add(SceneObject* rOriginal, SceneObject* rCopy) { mObjects.emplace_back(rOriginal, rCopy); }
    void Add(Component* rOriginal, Component* rCopy) { mComponents.emplace_back(rOriginal, rCopy); }
    // Call once after the last Add, before the first Map.
    void Seal() {
        std::sort(mObjects.begin(), mObjects.end());
        std::sort(mComponents.begin(), mComponents.end());
    }

private:
    template <class T>
    static T* Find(const std::vector<std::pair<T*, T*>>& rPairs, T* rOriginal) {
        auto it = std::lower_bound(rPairs.begin(), rPairs.end(), std::pair<T*, T*>(rOriginal, nullptr));
        return it != rPairs.end() && it->first == rOriginal ? it->second : rOriginal;
    }

    std::vector<std::pair<SceneObject*, SceneObject*>> mObjects;
    std::vector<std::pair<Component*, Component*>> mComponents;
};

}  // namespace Engine
