// ViewPrizePanel: the prize screen ("PrizePanel") opened over the complete screen, which has just
// granted the prize (PrizeReward) and hands it over as view data "Prize": [0] the skin index (-1
// for the money chest), [1] the chest's money, [2] the skin's name, [3] its picture. The screen
// shows what was won; its collect button (connected by the template, ModulePressCall ->
// OnClickCollectPrizeBtn) hands back to the complete screen's multiplier part and closes this
// screen. Depends on: lanternview, UIManager, ViewGameCompletePanel.
#pragma once

#include "engine/ui/UI.h"
#include "lanternview/BindUIPath.h"
#include "lanternview/LV_AbstractModule.h"

namespace UI::Scripts::ViewPanel {

class ViewPrizePanel : public LanternView::LV_AbstractModule {
public:
    static constexpr const char* kPrizeData = "Prize";

    void OnOpenView(const LanternView::LV_ViewDataMap& rParameters) override;
    void OnClickCollectPrizeBtn();

    template <class V>
    static void Describe(V& v) {
        using LanternView::BindUIPath;
        LV_AbstractModule::Describe(v);
        v.Field("mIcon", &ViewPrizePanel::mIcon, BindUIPath("Box/Icon"));
        v.Field("mRewardText", &ViewPrizePanel::mRewardText, BindUIPath("Box/Reward"));
        v.Method("OnClickCollectPrizeBtn", &ViewPrizePanel::OnClickCollectPrizeBtn);
    }

private:
    Engine::Ref<Engine::Image> mIcon;
    Engine::Ref<Engine::Text> mRewardText;
};

}  // namespace UI::Scripts::ViewPanel
