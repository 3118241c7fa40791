/*
 * Reads a template's prototype through its root object and copies it into the scene on request.
 * Name and view component are looked up afresh on each call. A missing template or root gives an
 * empty name and no component, which also makes Spawn return nothing.
 */
#include "lanternview/LV_TemplateView.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "lanternview/LV_AbstractView.h"

namespace LanternView {

LV_TemplateView::LV_TemplateView(std::shared_ptr<const Engine::Template> rTemplate) : mTemplate(std::move(rTemplate)) {}

const std::string& LV_TemplateView::GetName() const {
    // Static because the result is a reference, which must stay valid after the call.
    static const std::string sNone;
    Engine::SceneObject* root = mTemplate ? mTemplate->Root() : nullptr;
    return root ? root->GetName() : sNone;
}

LV_AbstractView* LV_TemplateView::GetViewComponent() const {
    Engine::SceneObject* root = mTemplate ? mTemplate->Root() : nullptr;
    return root ? root->GetComponent<LV_AbstractView>() : nullptr;
}

LV_AbstractView* LV_TemplateView::Spawn(Engine::Transform& rParent) const {
    // Checked before copying, so a root without a view leaves no stray object under rParent.
    if (!HasView()) return nullptr;
    Engine::SceneObject* copy = Engine::Instantiate(mTemplate, &rParent);
    return copy ? copy->GetComponent<LV_AbstractView>() : nullptr;
}

}  // namespace LanternView
