// PrefabRef: a field that names something to spawn copies of (pool items, popups, the money
// board). In JSON it is either a resource path of a template ("Prefabs/Coffee"), loaded with the
// asset that holds the field, or {"object": "Pool/Item"}, an object inside the same template or
// scene; null is none. A spawned copy's internal object reference points at the copy's own object.
// Depends on: engine/core, Resources, Template.
#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

#include <memory>
#include <string>

namespace Engine {

class SceneObject;

class PrefabRef {
public:
    PrefabRef() = default;
    explicit PrefabRef(std::shared_ptr<const Template> rTemplate) : mTemplate(std::move(rTemplate)) {}
    explicit PrefabRef(SceneObject* rObject) : mObject(rObject) {}

    // A template or a live object to copy.
    bool IsSet() const { return mTemplate || mObject; }
    explicit operator bool() const { return IsSet(); }
    const std::shared_ptr<const Template>& GetTemplate() const { return mTemplate; }
    // The object to copy when the field names one (none once it is destroyed).
    SceneObject* GetObject() const { return mObject.Get(); }
    // The template's resource path, or "".
    const std::string& Path() const;

private:
    friend struct PrefabRefOps;
    std::shared_ptr<const Template> mTemplate;
    Ref<SceneObject> mObject;
};

template <>
struct TypeTraits<PrefabRef> {
    static void Fill(TypeInfo& rInfo);
};

}  // namespace Engine
