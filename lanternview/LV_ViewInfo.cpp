/*
 * Lets the asset reader fill a template field: Fill hooks a custom reader into the field's type
 * information, and that reader turns a path string into a loaded template. Null is accepted as no
 * template, while other JSON types and failed loads are reported through the context.
 */
#include "lanternview/LV_ViewInfo.h"

#include "engine/assets/JsonReader.h"

#include <nlohmann/json.hpp>

namespace LanternView {
namespace {

bool ReadTemplate(const nlohmann::json& rJson, void* rField, Engine::ReadContext& rContext) {
    auto& field = *static_cast<LV_ViewTemplatePtr*>(rField);
    if (rJson.is_null()) {
        field.reset();
        return true;
    }
    if (!rJson.is_string()) return rContext.Fail("expected a template path or null");
    // Assigned before the check, so a failed load leaves the field empty rather than holding an
    // earlier template.
    field = LV_ViewTemplates::Load(rJson.get<std::string>());
    if (!field) return rContext.Fail("template '" + rJson.get<std::string>() + "' couldn't be loaded");
    return true;
}

constexpr Engine::CustomFieldOps kTemplateOps{&ReadTemplate, nullptr};

}  // namespace
}  // namespace LanternView

namespace Engine {
void TypeTraits<LanternView::LV_ViewTemplatePtr>::Fill(TypeInfo& rInfo) { rInfo.custom = &LanternView::kTemplateOps; }
}  // namespace Engine
