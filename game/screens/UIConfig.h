// UIConfig: the game's view configuration. It knows every table of UIPanel, loads a screen's
// template from "UIPrefabs/" + its table name when the first copy is made, counts the live copies
// of each table and lets the template go when the last copy is destroyed. Every screen is a
// once-view: closing destroys the copy. Depends on: lanternview, game/screens/UIPanel.
#pragma once

#include "lanternview/LV_IViewConfig.h"
#include "lanternview/LV_ViewInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace Bastion::UI {

class UIConfig : public LanternView::LV_IViewConfig {
public:
    // The resource folder of the screen templates.
    static inline std::string AB_UIPath = "UIPrefabs";

    // Runs once at the end of OnInit when set.
    std::function<void()> OnComplete;

    void OnInit() override;
    std::optional<std::string> GetDefaultViewTable() override { return std::nullopt; }
    std::vector<std::string> GetCacheTables() override { return {}; }
    bool ContainsKey(const std::string& rViewTable) override { return mViewInfoDict.contains(rViewTable); }
    // Loads the template when the table's entry is empty, counts one more copy, returns the entry.
    LanternView::LV_IViewInfoPtr OnAddView(const std::string& rViewTable) override;
    void LoadView(const std::string& rViewName);
    // One copy fewer; at none the template is let go.
    void OnRemoveView(const std::string& rViewTable) override;
    void OnDispose() override { mViewInfoDict.clear(); }

    // For tests and tools: the live copies counted for a table (0 for an unknown one), and whether
    // its template is held.
    int32_t GetReferenceCount(const std::string& rViewTable) const;
    bool IsLoaded(const std::string& rViewTable) const;

private:
    // An empty entry stands for a known table whose template is not loaded.
    std::unordered_map<std::string, LanternView::LV_IViewInfoPtr> mViewInfoDict;
    std::unordered_map<std::string, int32_t> mViewReferenceCount;
};

}  // namespace Bastion::UI
