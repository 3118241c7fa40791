// LV_ViewInfo: the plain view entry that configurations build. In a configuration asset, View is
// written as the template's resource path ("UIPrefabs/BeginPanel") or null.
#pragma once

#include "engine/core/TypeInfo.h"
#include "lanternview/LV_IViewInfo.h"

namespace Engine {
// A template field of a configuration asset, read from a resource path.
template <>
struct TypeTraits<LanternView::LV_ViewTemplatePtr> {
    static void Fill(TypeInfo& rInfo);
};
}  // namespace Engine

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

    template <class V>
    static void Describe(V& v) {
        v.Field("View", &LV_ViewInfo::View);
        v.Field("Table", &LV_ViewInfo::Table);
        v.Field("autoLoad", &LV_ViewInfo::autoLoad);
        v.Field("isOnce", &LV_ViewInfo::isOnce);
    }
};

}  // namespace LanternView
