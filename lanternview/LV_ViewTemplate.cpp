#include "lanternview/LV_ViewTemplate.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "lanternview/LV_TemplateView.h"

namespace LanternView {

namespace {
LV_ViewTemplates::Loader& TheLoader() {
    static LV_ViewTemplates::Loader sLoader;
    return sLoader;
}
LV_ViewTemplates::Releaser& TheReleaser() {
    static LV_ViewTemplates::Releaser sReleaser;
    return sReleaser;
}
}  // namespace

LV_ViewTemplatePtr LV_ViewTemplates::Load(std::string_view rPath) {
    if (TheLoader()) return TheLoader()(rPath);
    return LoadFromResources(rPath);
}

LV_ViewTemplatePtr LV_ViewTemplates::LoadFromResources(std::string_view rPath) {
    // A table that has no template is an ordinary answer to "is there such a table?": only a
    // template that exists and is broken is worth an error line (the loader writes it).
    if (!Engine::Resources::Exists(rPath)) return nullptr;
    auto asset = Engine::Resources::Load<Engine::Template>(rPath);
    if (!asset) return nullptr;
    return std::make_shared<LV_TemplateView>(std::move(asset));
}

void LV_ViewTemplates::UnloadUnused() {
    if (TheReleaser())
        TheReleaser()();
    else
        Engine::Resources::UnloadUnused();
}

LV_ViewTemplates::Loader LV_ViewTemplates::SetLoader(Loader rLoader) {
    Loader old = std::move(TheLoader());
    TheLoader() = std::move(rLoader);
    return old;
}

LV_ViewTemplates::Releaser LV_ViewTemplates::SetReleaser(Releaser rReleaser) {
    Releaser old = std::move(TheReleaser());
    TheReleaser() = std::move(rReleaser);
    return old;
}

}  // namespace LanternView
