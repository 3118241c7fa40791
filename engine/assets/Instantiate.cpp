/*
 * Copies object trees from templates or live objects; every entry point ends in CloneTrees. That
 * function lists the originals, refuses the request if a component can't be created, and builds
 * the copies under inactive roots while noting each pair in a CloneMap. Only when all copies exist
 * does it copy the fields and point inner references at the copies, and it activates the roots
 * last. References can thus point forward in the tree, and creation calls find their fields
 * filled.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/CloneMap.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/PrefabRef.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <unordered_map>

namespace Engine {

namespace {

// Whether a value of this type can hold a reference that remapping must look at. Cached: the
// clone of a large tree asks it for every field.
bool HoldsRefs(const TypeInfo& rType) {
    static std::unordered_map<const TypeInfo*, bool> sCache;
    if (auto it = sCache.find(&rType); it != sCache.end()) return it->second;
    sCache[&rType] = false;  // a struct that lists itself doesn't recurse forever
    bool holds = false;
    switch (rType.kind) {
        case TypeKind::Ref:
            holds = true;
            break;
        case TypeKind::List:
            holds = HoldsRefs(*rType.element);
            break;
        case TypeKind::Struct:
        case TypeKind::Component:
            for (auto& f : rType.fields) holds |= HoldsRefs(*f.type);
            break;
        case TypeKind::Custom: {
            const CustomFieldOps* ops = FindCustomOps(rType);
            // An AssetRef, for one, has ops but no remap: it counts as holding no references, and
            // the copy goes on sharing the asset.
            holds = ops && ops->remap;
            break;
        }
        default:
            break;
    }
    sCache[&rType] = holds;
    return holds;
}

// Works on the copy's value after the plain field copy, when its references still point at the
// originals.
void RemapValue(const TypeInfo& rType, void* rValue, const CloneMap& rMap) {
    switch (rType.kind) {
        case TypeKind::Ref:
            // A reference type works either on objects or on components, and a set refGetObject
            // tells which. The field is written only if the target has a copy; null and targets
            // outside the tree stay as they are.
            if (rType.refGetObject) {
                SceneObject* o = rType.refGetObject(rValue);
                if (SceneObject* m = o ? rMap.Map(o) : nullptr; m != o) rType.refSetObject(rValue, m);
            } else {
                Component* c = rType.refGetComponent(rValue);
                if (Component* m = c ? rMap.Map(c) : nullptr; m != c) rType.refSetComponent(rValue, m);
            }
            break;
        case TypeKind::List:
            if (!HoldsRefs(*rType.element)) break;
            for (size_t i = 0, n = rType.listSize(rValue); i < n; ++i)
                RemapValue(*rType.element, rType.listAt(rValue, i), rMap);
            break;
        case TypeKind::Struct:
        case TypeKind::Component:
            for (auto& f : rType.fields)
                if (HoldsRefs(*f.type)) RemapValue(*f.type, f.address(rValue), rMap);
            break;
        case TypeKind::Custom:
            if (const CustomFieldOps* ops = FindCustomOps(rType); ops && ops->remap) ops->remap(rValue, rMap);
            break;
        default:
            break;
    }
}

// Lists a tree parents first, each entry with the index of its parent. A root with children A and
// C, and B under A, gives root -1, A 0, B 1, C 0. CloneTrees relies on this order: a parent's copy
// exists before its children need it.
void Collect(SceneObject* rObject, int rParentIndex, std::vector<std::pair<SceneObject*, int>>& rOut) {
    int me = int(rOut.size());
    rOut.emplace_back(rObject, rParentIndex);
    for (Transform* child : rObject->GetTransform()->Children()) Collect(child->GetObject(), me, rOut);
}

// Clones the trees of rOriginals into rWorld under rParent; returns the copies of the roots, or
// nothing (and builds nothing) when some component can't be copied.
std::vector<SceneObject*> CloneTrees(World& rWorld, const std::vector<SceneObject*>& rOriginals, Transform* rParent,
                                     bool rStartInactive, Component* rFind = nullptr, Component** rFound = nullptr) {
    // Snapshot first: rParent may lie inside an original, and the copies must not be walked.
    std::vector<std::pair<SceneObject*, int>> nodes;
    for (SceneObject* r : rOriginals) Collect(r, -1, nodes);
    // The Transform is exempt because a new object already comes with one, which is filled rather
    // than created.
    for (auto& [o, parent] : nodes)
        for (auto& c : o->Components())
            if (c.get() != o->GetTransform() && !c->GetType().create) {
                Log::ErrorFormat(
                    "Instantiate: '{}' holds a {}, which can't be copied (abstract, or no default constructor)",
                    o->GetName(), c->GetType().fullName);
                return {};
            }

    CloneMap map;
    std::vector<SceneObject*> copies(nodes.size());
    std::vector<std::pair<Component*, Component*>> pairs;
    std::vector<SceneObject*> roots;
    // Objects below a root get their own active flag right away; the inactive root above them
    // holds their calls back.
    for (size_t i = 0; i < nodes.size(); ++i) {
        auto [original, parentIndex] = nodes[i];
        Transform* parent = parentIndex < 0 ? rParent : copies[size_t(parentIndex)]->GetTransform();
        // Roots start inactive so that no creation call runs before every field is in place.
        SceneObject* copy =
            rWorld.CreateObject(original->GetName(), parent, parentIndex < 0 ? false : original->IsActiveSelf());
        copy->SetLayer(original->GetLayer());
        copies[i] = copy;
        if (parentIndex < 0) roots.push_back(copy);
        map.Add(original, copy);
        for (auto& c : original->Components()) {
            Component* from = c.get();
            if (from->IsDestroyRequested()) continue;  // on its way out: not brought back
            Component* to =
                from == original->GetTransform() ? copy->GetTransform() : copy->AddComponent(from->GetType());
            if (!to) continue;  // ruled out above; never copy into nothing
            map.Add(from, to);
            pairs.emplace_back(from, to);
        }
    }
    // Lookups are binary searches, so the map is sorted once all pairs are in. The separate pairs
    // list keeps the order of the tree for the copying below.
    map.Seal();
    // Map hands back its argument when there is no copy, for example for a component that was
    // about to be destroyed; the caller then gets nullptr instead of the original.
    if (rFind && rFound) *rFound = map.Map(rFind) == rFind ? nullptr : map.Map(rFind);
    for (auto& [from, to] : pairs) {
        const TypeInfo& type = from->GetType();
        // Fields whose type has no copy function keep what the new component was constructed with.
        // Remapping has to follow the copy, which would otherwise overwrite the new references.
        for (auto& f : type.fields)
            if (f.type->copy) f.type->copy(f.address(static_cast<void*>(to)), f.address(static_cast<void*>(from)));
        if (HoldsRefs(type)) RemapValue(type, static_cast<void*>(to), map);
        // The fields were written directly and not through the setters, so the transform has to be
        // told that it changed.
        if (auto* t = dynamic_cast<Transform*>(to)) t->MarkDirty();
    }
    // Runs after all trees are filled, so code woken in one root finds the others complete. Here r
    // counts only the entries without a parent: for two originals of 3 and 2 objects, entries 0
    // and 3 belong to roots 0 and 1. A root whose original is inactive stays inactive.
    if (!rStartInactive)
        for (size_t i = 0, r = 0; i < nodes.size(); ++i)
            if (nodes[i].second < 0) {
                if (nodes[i].first->IsActiveSelf()) roots[r]->SetActive(true);
                ++r;
            }
    return roots;
}

World* TargetWorld(Transform* rParent) {
    if (rParent) return rParent->GetWorld();
    return World::Current();
}

}  // namespace

SceneObject* Instantiate(const Template& rTemplate, Transform* rParent, bool rStartInactive) {
    if (!rTemplate.Root()) return nullptr;
    if (rTemplate.Roots().size() > 1)
        Log::ErrorFormat("Instantiate: {} has {} roots; only the first is spawned (use InstantiateScene)",
                         rTemplate.Path(), rTemplate.Roots().size());
    return Instantiate(rTemplate.Root(), rParent, rStartInactive);
}

SceneObject* Instantiate(const std::shared_ptr<const Template>& rTemplate, Transform* rParent, bool rStartInactive) {
    if (!rTemplate) {
        Log::Error("Instantiate: no template (it failed to load)");
        return nullptr;
    }
    return Instantiate(*rTemplate, rParent, rStartInactive);
}

// The world a live clone goes into, or nullptr with the error line of the request's fault.
static World* CloneTarget(const void* rOriginal, Transform* rParent) {
    if (!rOriginal) {
        Log::Error("Instantiate: the original is none");
        return nullptr;
    }
    World* world = TargetWorld(rParent);
    if (!world) Log::Error("Instantiate: there is no world to spawn in");
    return world;
}

SceneObject* Instantiate(SceneObject* rOriginal, Transform* rParent, bool rStartInactive) {
    World* world = CloneTarget(rOriginal, rParent);
    if (!world) return nullptr;
    auto roots = CloneTrees(*world, {rOriginal}, rParent, rStartInactive);
    // No roots means that a component couldn't be copied, which CloneTrees has already logged.
    return roots.empty() ? nullptr : roots.front();
}

Component* InstantiateComponent(Component* rOriginal, Transform* rParent, bool rStartInactive) {
    World* world = CloneTarget(rOriginal, rParent);
    if (!world) return nullptr;
    Component* found = nullptr;
    // The whole object is cloned, not just the component. If the clone is refused, found stays
    // nullptr.
    CloneTrees(*world, {rOriginal->GetObject()}, rParent, rStartInactive, rOriginal, &found);
    return found;
}

SceneObject* Instantiate(const PrefabRef& rPrefab, Transform* rParent, bool rStartInactive) {
    // A template takes precedence over an object reference when the field has both.
    if (auto& t = rPrefab.GetTemplate()) return Instantiate(*t, rParent, rStartInactive);
    if (SceneObject* o = rPrefab.GetObject()) return Instantiate(o, rParent, rStartInactive);
    Log::Error("Instantiate: the prefab field is empty");
    return nullptr;
}

bool InstantiateScene(World& rWorld, const Template& rScene) {
    // CloneTrees returns an empty list for a refused clone as well as for no input, so a scene
    // without roots is settled here as a success.
    if (rScene.Roots().empty()) return true;
    // All roots go through one call and share one CloneMap, which is what lets references from one
    // root to another be remapped.
    return !CloneTrees(rWorld, rScene.Roots(), nullptr, false).empty();
}

}  // namespace Engine
