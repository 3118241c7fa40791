/*
 * Turns the listed entries into a map by table when OnInit runs; later lookups read that map and
 * load nothing. Until OnInit has run, OnAddView finds no entry.
 */
#include "lanternview/LV_ViewConfig.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace LanternView {

void LV_ViewConfig::OnInit() {
    Engine::Log::Info("Init ViewConfig : " + ConfigName);
    mViewDic = GetViewModleDic();
}

std::unordered_map<std::string, LV_IViewInfoPtr> LV_ViewConfig::GetViewModleDic() {
    std::unordered_map<std::string, LV_IViewInfoPtr> out;
    for (LV_ViewInfo& entry : GameViewList) {
        // The name is written back into the list, not just used as the key, so that
        // GetCacheTables, which reads the list, reports the same name once OnInit has run.
        if (entry.Table.empty() && entry.View) entry.Table = entry.View->GetName();
        if (out.contains(entry.Table)) {
            Engine::Log::Error("[LanternView] View数据出现重名数据：" + entry.Table);
            continue;
        }
        // The map gets its own copy, so later edits to GameViewList do not reach entries already
        // handed out.
        out.emplace(entry.Table, std::make_shared<LV_ViewInfo>(entry));
    }
    return out;
}

std::vector<std::string> LV_ViewConfig::GetCacheTables() {
    std::vector<std::string> out;
    for (const LV_ViewInfo& entry : GameViewList)
        if (entry.autoLoad) out.push_back(entry.Table);
    return out;
}

LV_IViewInfoPtr LV_ViewConfig::OnAddView(const std::string& rViewTable) {
    auto it = mViewDic.find(rViewTable);
    return it == mViewDic.end() ? nullptr : it->second;
}

std::shared_ptr<LV_ViewConfig> LV_ViewConfig::Load(std::string_view rPath) {
    // The cached asset is shared and read-only; each controller's configuration builds its own map.
    auto asset = Engine::Resources::Load<LV_ViewConfig>(rPath);
    return asset ? std::make_shared<LV_ViewConfig>(*asset) : nullptr;
}

}  // namespace LanternView
