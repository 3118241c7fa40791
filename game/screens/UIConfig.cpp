/*
 * Keeps two maps under the same table names, one for the loaded view info and one for the count of
 * live copies. OnInit must fill them first, as OnAddView refuses a name it does not find. Two adds
 * load once and count to 2; two removals bring the count to 0 and drop the template.
 */
#include "game/screens/UIConfig.h"

#include "game/screens/UIPanel.h"

namespace Bastion::UI {

void UIConfig::OnInit() {
    mViewInfoDict = {};
    mViewReferenceCount = {};
    for (const std::string& table : ::UI::Scripts::UIPanel::GetAllPanelTable()) {
        mViewInfoDict[table] = nullptr;
        mViewReferenceCount[table] = 0;
    }
    // Comes after both maps are filled, so the callback can already ask for any table.
    if (OnComplete) OnComplete();
}

LanternView::LV_IViewInfoPtr UIConfig::OnAddView(const std::string& rViewTable) {
    auto it = mViewInfoDict.find(rViewTable);
    if (it == mViewInfoDict.end()) return nullptr;  // the controller asks ContainsKey first
    if (!it->second) LoadView(rViewTable);
    // A missing template still counts: the controller cannot make the copy, and a later load
    // starts the count afresh.
    ++mViewReferenceCount[rViewTable];
    return mViewInfoDict[rViewTable];
}

void UIConfig::LoadView(const std::string& rViewName) {
    auto it = mViewInfoDict.find(rViewName);
    // Leaves a held template alone; going on would set the count of its live copies back to 0.
    if (it != mViewInfoDict.end() && it->second) return;
    LanternView::LV_ViewTemplatePtr view = LanternView::LV_ViewTemplates::Load(AB_UIPath + "/" + rViewName);
    // The entry stays empty after a failed load, so the next OnAddView tries again.
    if (!view || !view->HasView()) return;
    mViewInfoDict[rViewName] = std::make_shared<LanternView::LV_ViewInfo>(view, rViewName, false, true);
    mViewReferenceCount[rViewName] = 0;
}

void UIConfig::OnRemoveView(const std::string& rViewTable) {
    auto count = mViewReferenceCount.find(rViewTable);
    // An unknown table or one removal too many is ignored, which keeps the count from going below
    // zero.
    if (count == mViewReferenceCount.end() || count->second <= 0) return;
    if (--count->second == 0) {
        auto entry = mViewInfoDict.find(rViewTable);
        // The entry is emptied but its key stays, so ContainsKey still knows the table and a later
        // add can reload it.
        if (entry != mViewInfoDict.end()) entry->second = nullptr;
    }
}

int32_t UIConfig::GetReferenceCount(const std::string& rViewTable) const {
    auto it = mViewReferenceCount.find(rViewTable);
    return it == mViewReferenceCount.end() ? 0 : it->second;
}

bool UIConfig::IsLoaded(const std::string& rViewTable) const {
    auto it = mViewInfoDict.find(rViewTable);
    return it != mViewInfoDict.end() && it->second != nullptr;
}

}  // namespace Bastion::UI
