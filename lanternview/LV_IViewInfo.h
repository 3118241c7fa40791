// LV_IViewInfo: one view entry of a configuration: its table name, whether its views are destroyed
// on closing (once), whether one is created in advance (cache), and its template.
#pragma once

#include "lanternview/LV_ViewTemplate.h"

#include <string>

namespace LanternView {

class LV_IViewInfo {
public:
    virtual ~LV_IViewInfo() = default;
    virtual std::string GetTable() const = 0;
    virtual bool IsOnce() const = 0;
    virtual bool IsCache() const = 0;
    virtual LV_ViewTemplatePtr GetView() const = 0;
};

using LV_IViewInfoPtr = std::shared_ptr<LV_IViewInfo>;

}  // namespace LanternView
