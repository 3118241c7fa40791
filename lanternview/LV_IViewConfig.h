// LV_IViewConfig: what a view controller asks of its configuration. Operations in the order the
// controller uses them: OnInit once when it becomes the configuration; GetDefaultViewTable, a
// table opened at once (empty: none); ContainsKey, whether a table can be opened; GetCacheTables,
// tables created in advance, hidden; OnAddView, the entry of a table, once per view created;
// OnRemoveView, once per view destroyed through the controller; OnDispose, when replaced or the
// controller is disposed.
#pragma once

#include "lanternview/LV_IViewInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace LanternView {

class LV_IViewConfig {
public:
    virtual ~LV_IViewConfig() = default;
    virtual void OnInit() = 0;
    // std::nullopt stands for none.
    virtual std::optional<std::string> GetDefaultViewTable() = 0;
    virtual bool ContainsKey(const std::string& rViewTable) = 0;
    virtual std::vector<std::string> GetCacheTables() = 0;
    virtual LV_IViewInfoPtr OnAddView(const std::string& rViewTable) = 0;
    virtual void OnRemoveView(const std::string& rViewTable) = 0;
    virtual void OnDispose() = 0;
};

using LV_IViewConfigPtr = std::shared_ptr<LV_IViewConfig>;

}  // namespace LanternView
