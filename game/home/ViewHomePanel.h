// ViewHomePanel: the home scene's screen ("HomePanel"): the money (punched at every payment), the
// launch bar that floats 2 units above the figure while it stands on a purchase area, the way
// back to work through the scene-switch mask, and a restart that reloads the home.
// Depends on: lanternview, game/core (GameData, GameManager, GameScreens), game/screens (UIManager,
// the mask, WidgetPlace), HomeController.
#pragma once

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "lanternview/BindUIPath.h"
#include "lanternview/LV_AbstractModule.h"

namespace UI::Scripts::ViewPanel {

class ViewHomePanel : public LanternView::LV_AbstractModule {
public:
    void OnInitView() override;
    void OnOpenView(const LanternView::LV_ViewDataMap& rParameters) override;

    // The stored money on the label at scale one; with rIsPunch the block punches (0.1 s).
    void RefreshMoneyUI(bool rIsPunch);
    // Strictly between 0 and 1: the bar shows that fill; otherwise it hides. Either way it moves
    // over the figure's head.
    void RefreshLauncherBar(float rValue);

    void ClickGoWorkBtn();
    void OnClickRestartBtn();
    // The two steps of the mask on the way back to work; they use no state of this screen, which
    // is gone by then.
    static void SwitchToHome();
    static void SwitchToHomeFinish();

    template <class V>
    static void Describe(V& v) {
        using LanternView::BindUIPath;
        LV_AbstractModule::Describe(v);
        v.Field("mMoney", &ViewHomePanel::mMoney, BindUIPath("Money"));
        v.Field("mMoneyAmountText", &ViewHomePanel::mMoneyAmountText, BindUIPath("Money/Amount"));
        v.Field("mLaunchProgressBar", &ViewHomePanel::mLaunchProgressBar, BindUIPath("LaunchProgressBar"));
        v.Field("mLaunchProgressBarRT", &ViewHomePanel::mLaunchProgressBarRT, BindUIPath("LaunchProgressBar"));
        v.Field("mGoWorkBtn", &ViewHomePanel::mGoWorkBtn, BindUIPath("GoWorkBtn"));
        v.Field("mRestartBtn", &ViewHomePanel::mRestartBtn, BindUIPath("RestartBtn"));
        v.Method("ClickGoWorkBtn", &ViewHomePanel::ClickGoWorkBtn);
        v.Method("OnClickRestartBtn", &ViewHomePanel::OnClickRestartBtn);
    }

private:
    Engine::Ref<Engine::Transform> mMoney;
    Engine::Ref<Engine::Text> mMoneyAmountText;
    Engine::Ref<Engine::Image> mLaunchProgressBar;
    Engine::Ref<Engine::RectTransform> mLaunchProgressBarRT;
    Engine::Ref<Engine::RectTransform> mCanvasRT;
    Engine::Ref<Engine::Button> mGoWorkBtn;
    Engine::Ref<Engine::Button> mRestartBtn;
    Engine::Tween mPunch;
};

}  // namespace UI::Scripts::ViewPanel
