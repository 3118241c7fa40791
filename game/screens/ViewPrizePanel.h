// ViewPrizePanel: the prize screen ("PrizePanel") opened over the complete screen. Its collect
// button (connected by the template, ModulePressCall -> OnClickCollectPrizeBtn) hands back to the
// complete screen's multiplier part and closes this screen. It grants nothing by itself.
// Depends on: lanternview, UIManager, ViewGameCompletePanel.
#pragma once

#include "lanternview/LV_AbstractModule.h"

namespace UI::Scripts::ViewPanel {

class ViewPrizePanel : public LanternView::LV_AbstractModule {
public:
    void OnClickCollectPrizeBtn();

    template <class V>
    static void Describe(V& v) {
        LV_AbstractModule::Describe(v);
        v.Method("OnClickCollectPrizeBtn", &ViewPrizePanel::OnClickCollectPrizeBtn);
    }
};

}  // namespace UI::Scripts::ViewPanel
