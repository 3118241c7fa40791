/*
 * Answers table lookups from a map that fills on demand: asking for a new table loads its
 * template, and a hit is kept as a shared entry. OnAddView reads that map without loading, so
 * ContainsKey has to succeed for a table first. After OnDispose the map is empty and the next
 * lookup loads again.
 */
#include "lanternview/LV_Resource_ViewConfig.h"

#include "engine/assets/Resources.h"

#include <algorithm>

namespace LanternView {

std::optional<std::string> LV_Resource_ViewConfig::GetDefaultViewTable() {
    if (DefaultView.empty()) return std::nullopt;
    return DefaultView;
}

bool LV_Resource_ViewConfig::ContainsKey(const std::string& rViewTable) {
    if (mViewDic.contains(rViewTable)) return true;
    LV_ViewTemplatePtr view = LV_ViewTemplates::Load(ResourceViewPath + rViewTable);
    // A miss is not recorded, so asking again for the same unknown table tries the load again.
    if (!view || !view->HasView()) return false;
    bool persistent = std::find(persistenceList.begin(), persistenceList.end(), rViewTable) != persistenceList.end();
    mViewDic.emplace(rViewTable, std::make_shared<LV_ViewInfo>(view, rViewTable, persistent, !persistent));
    return true;
}

LV_IViewInfoPtr LV_Resource_ViewConfig::OnAddView(const std::string& rViewTable) {
    auto it = mViewDic.find(rViewTable);
    return it == mViewDic.end() ? nullptr : it->second;
}

void LV_Resource_ViewConfig::OnDispose() {
    // The entries hold their templates, so they go first; otherwise the release below would find
    // them still in use.
    mViewDic.clear();
    // There is no collector to ask in C++: letting go of the unused assets is the whole job.
    LV_ViewTemplates::UnloadUnused();
}

std::shared_ptr<LV_Resource_ViewConfig> LV_Resource_ViewConfig::Load(std::string_view rPath) {
    auto asset = Engine::Resources::Load<LV_Resource_ViewConfig>(rPath);
    return asset ? std::make_shared<LV_Resource_ViewConfig>(*asset) : nullptr;
}

}  // namespace LanternView
