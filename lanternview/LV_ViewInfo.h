// LV_ViewInfo: the plain view entry that configurations build.
#pragma once

#include "lanternview/LV_IViewInfo.h"

namespace LanternView {

class LV_ViewInfo : public LV_IViewInfo {
public:
    LV_ViewTemplatePtr View;
    std::string Table;
    bool autoLoad = false;
    bool isOnce = false;

    LV_ViewInfo() = default;
    LV_ViewInfo(LV_ViewTemplatePtr rView, std::string rTable, bool rAutoLoad, bool rIsOnce)
        : View(std::move(rView)), Table(std::move(rTable)), autoLoad(rAutoLoad), isOnce(rIsOnce) {}

    std::string GetTable() const override { return Table; }
    bool IsOnce() const override { return isOnce; }
    bool IsCache() const override { return autoLoad; }
    LV_ViewTemplatePtr GetView() const override { return View; }
};

}  // namespace LanternView
