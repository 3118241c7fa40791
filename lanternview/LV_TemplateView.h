// LV_TemplateView: a view template that is a template asset of the resource loader. Copies are
// spawned with Engine::Instantiate; the prototype's root carries the view component.
// Depends on: engine/core, engine/assets.
#pragma once

#include "engine/assets/Template.h"
#include "lanternview/LV_ViewTemplate.h"

#include <memory>

namespace LanternView {

class LV_TemplateView : public LV_ViewTemplate {
public:
    explicit LV_TemplateView(std::shared_ptr<const Engine::Template> rTemplate);

    const std::string& GetName() const override;
    bool HasView() const override { return GetViewComponent() != nullptr; }
    LV_AbstractView* Spawn(Engine::Transform& rParent) const override;

    // The prototype's view component (inside the template: read it, never change it).
    LV_AbstractView* GetViewComponent() const;
    const std::shared_ptr<const Engine::Template>& GetTemplate() const { return mTemplate; }

private:
    std::shared_ptr<const Engine::Template> mTemplate;
};

}  // namespace LanternView
