// LV_ViewConfig: a configuration asset that lists its view entries explicitly, each naming its
// template. An entry without a table name is known by its template's root name; of two entries
// with one name the first wins. Depends on: engine/core.
#pragma once

#include "lanternview/LV_IViewConfig.h"
#include "lanternview/LV_ViewInfo.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace LanternView {

class LV_ViewConfig : public LV_IViewConfig {
public:
    std::string ConfigName;
    std::string DefaultViewTable;
    std::vector<LV_ViewInfo> GameViewList;

    void OnInit() override;
    // A new map by table from GameViewList (empty tables are named after the template first).
    std::unordered_map<std::string, LV_IViewInfoPtr> GetViewModleDic();
    std::optional<std::string> GetDefaultViewTable() override { return DefaultViewTable; }
    bool ContainsKey(const std::string& rViewTable) override { return mViewDic.contains(rViewTable); }
    std::vector<std::string> GetCacheTables() override;
    // The entry of a known table (none for an unknown one).
    LV_IViewInfoPtr OnAddView(const std::string& rViewTable) override;
    void OnRemoveView(const std::string&) override {}
    void OnDispose() override {}

    // A configuration of its own from the data asset at rPath ({"$type": "LV_ViewConfig", ...});
    // none (after the loader's error line) when it is missing or broken.
    static std::shared_ptr<LV_ViewConfig> Load(std::string_view rPath);

    template <class V>
    static void Describe(V& v) {
        v.Field("ConfigName", &LV_ViewConfig::ConfigName);
        v.Field("DefaultViewTable", &LV_ViewConfig::DefaultViewTable);
        v.Field("GameViewList", &LV_ViewConfig::GameViewList);
    }

private:
    std::unordered_map<std::string, LV_IViewInfoPtr> mViewDic;
};

}  // namespace LanternView
