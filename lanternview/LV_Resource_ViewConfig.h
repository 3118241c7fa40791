// LV_Resource_ViewConfig: a configuration asset that finds templates on demand in one resource
// folder: the template of table T is at ResourceViewPath + T (no separator is added, so a folder
// prefix ends with "/"). Tables of persistenceList are created in advance and hidden for reuse;
// every other table is a once-view. Depends on: engine/core.
#pragma once

#include "lanternview/LV_IViewConfig.h"
#include "lanternview/LV_ViewInfo.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace LanternView {

class LV_Resource_ViewConfig : public LV_IViewConfig {
public:
    std::string ResourceViewPath;
    std::string DefaultView;
    std::vector<std::string> persistenceList;

    void OnInit() override { mViewDic.clear(); }
    std::optional<std::string> GetDefaultViewTable() override;
    // Loads the table's template on first use; false (nothing kept) when there is none.
    bool ContainsKey(const std::string& rViewTable) override;
    std::vector<std::string> GetCacheTables() override { return persistenceList; }
    LV_IViewInfoPtr OnAddView(const std::string& rViewTable) override;
    void OnRemoveView(const std::string&) override {}
    // Forgets every template and lets the loader release what nobody holds any more.
    void OnDispose() override;

    // A configuration of its own from the data asset at rPath ({"$type": "LV_Resource_ViewConfig", ...});
    // none (after the loader's error line) when it is missing or broken.
    static std::shared_ptr<LV_Resource_ViewConfig> Load(std::string_view rPath);

    template <class V>
    static void Describe(V& v) {
        v.Field("ResourceViewPath", &LV_Resource_ViewConfig::ResourceViewPath);
        v.Field("DefaultView", &LV_Resource_ViewConfig::DefaultView);
        v.Field("persistenceList", &LV_Resource_ViewConfig::persistenceList);
    }

private:
    std::unordered_map<std::string, LV_IViewInfoPtr> mViewDic;
};

}  // namespace LanternView
