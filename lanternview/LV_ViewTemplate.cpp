#include "lanternview/LV_ViewTemplate.h"

#include "engine/core/Log.h"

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
    if (!TheLoader()) {
        Engine::Log::ErrorFormat("[LanternView] no template loader installed, cannot load {}", rPath);
        return nullptr;
    }
    return TheLoader()(rPath);
}

void LV_ViewTemplates::UnloadUnused() {
    if (TheReleaser()) TheReleaser()();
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
