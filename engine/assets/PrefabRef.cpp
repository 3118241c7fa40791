/*
 * Gives PrefabRef its JSON form and its behaviour when cloned. Fill puts kOps into the type's
 * TypeInfo; ReadValue's custom branch uses Read to set either a template or a scene object, and
 * Remap later moves an object reference over to the clone's own object.
 */
#include "engine/assets/PrefabRef.h"

#include "engine/assets/CloneMap.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/Resources.h"

#include <nlohmann/json.hpp>

namespace Engine {

const std::string& PrefabRef::Path() const {
    // The result is a reference, so the empty one needs a string that outlives the call.
    static const std::string kNone;
    return mTemplate ? mTemplate->Path() : kNone;
}

struct PrefabRefOps {
    static bool Read(const nlohmann::json& rJson, void* rField, ReadContext& rContext) {
        auto& field = *static_cast<PrefabRef*>(rField);
        // Clearing both members first means null or a failure leaves the field unset, and a
        // template never stays beside a new object.
        field = PrefabRef();
        if (rJson.is_null()) return true;
        if (rJson.is_string()) {
            const std::string& path = rJson.get_ref<const std::string&>();
            field.mTemplate = Resources::Load<Template>(path);
            if (!field.mTemplate) return rContext.Fail(fmt::format("template '{}' couldn't be loaded", path));
            return true;
        }
        if (rJson.is_object() && rJson.size() == 1 && rJson.contains("object") && rJson["object"].is_string()) {
            const std::string& path = rJson["object"].get_ref<const std::string&>();
            if (!rContext.Refs()) return rContext.Fail("an object reference can only be set in a template or a scene");
            SceneObject* o = rContext.Refs()->ResolveObject(path);
            if (!o) return rContext.Fail(fmt::format("prefab object '{}' leads nowhere", path));
            field.mObject = o;
            return true;
        }
        return rContext.Fail(
            fmt::format("expected a template path, {{\"object\": \"path\"}} or null, got {}", JsonTypeName(rJson)));
    }

    static void Remap(void* rField, const CloneMap& rMap) {
        auto& field = *static_cast<PrefabRef*>(rField);
        // Templates are shared between copies, so only a live object is remapped.
        if (SceneObject* o = field.mObject.Get()) field.mObject = rMap.Map(o);
    }

    static constexpr CustomFieldOps kOps{&Read, &Remap};
};

void TypeTraits<PrefabRef>::Fill(TypeInfo& rInfo) { rInfo.custom = &PrefabRefOps::kOps; }

}  // namespace Engine
