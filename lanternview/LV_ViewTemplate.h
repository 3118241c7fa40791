// LV_ViewTemplate: what a view is copied from. A template is an asset of the resource loader (a
// JSON object tree), not a live scene object, so a view entry holds this handle to it: the name of
// the template's root object, and a way to spawn a fresh copy under a parent.
//
// LV_ViewTemplates::Load is the one place the framework asks for a template by resource path: the
// resource loader's templates (LV_TemplateView) unless another source was installed (tools, tests
// of code-built views). Depends on: engine/core, engine/assets.
#pragma once

#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace LanternView {

class LV_AbstractView;

class LV_ViewTemplate {
public:
    virtual ~LV_ViewTemplate() = default;
    // The name of the template's root object.
    virtual const std::string& GetName() const = 0;
    // Whether the root carries a view component (a LV_AbstractView).
    virtual bool HasView() const = 0;
    // Spawns a copy as the last child of rParent; returns the view component of the copy's root,
    // or nullptr (and spawns nothing) when the root has none.
    virtual LV_AbstractView* Spawn(Engine::Transform& rParent) const = 0;
};

using LV_ViewTemplatePtr = std::shared_ptr<const LV_ViewTemplate>;

class LV_ViewTemplates {
public:
    using Loader = std::function<LV_ViewTemplatePtr(std::string_view rPath)>;
    using Releaser = std::function<void()>;

    // The template at a resource path; none when there is none (a broken one is logged by the loader).
    static LV_ViewTemplatePtr Load(std::string_view rPath);
    // The resource loader's template at rPath (what Load uses unless another source is installed).
    static LV_ViewTemplatePtr LoadFromResources(std::string_view rPath);
    // Asks the loader to let go of every asset nobody holds any more.
    static void UnloadUnused();
    // Installs another source (empty: the resource loader again); the previous one is returned.
    static Loader SetLoader(Loader rLoader);
    static Releaser SetReleaser(Releaser rReleaser);
};

}  // namespace LanternView
