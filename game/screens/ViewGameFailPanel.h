// ViewGameFailPanel: the level-failed screen ("GameFailPanel"): the title pops in, then the retry
// button, which reloads the same level; once it is fully in, the Space bar presses it too.
// OnClickSkipBtn steps on a level for a skip button a
// template may add. Depends on: lanternview, game/core (GameData, GameManager).
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "lanternview/BindUIPath.h"
#include "lanternview/LV_AbstractModule.h"

namespace UI::Scripts::ViewPanel {

class ViewGameFailPanel : public LanternView::LV_AbstractModule {
public:
    void OnInitView() override;
    void OnOpenView(const LanternView::LV_ViewDataMap& rParameters) override;
    void OnUpdate() override;
    // The ways out (the first one taken is the only one): the same level again, or the next.
    void OnClickRetryBtn();
    void OnClickSkipBtn();

    template <class V>
    static void Describe(V& v) {
        using LanternView::BindUIPath;
        LV_AbstractModule::Describe(v);
        v.Field("mTitle", &ViewGameFailPanel::mTitle, BindUIPath("Title"));
        v.Field("mRetryBtn", &ViewGameFailPanel::mRetryBtn, BindUIPath("RetryBtn"));
        v.Method("OnClickRetryBtn", &ViewGameFailPanel::OnClickRetryBtn);
        v.Method("OnClickSkipBtn", &ViewGameFailPanel::OnClickSkipBtn);
    }

private:
    Engine::Ref<Engine::RectTransform> mTitle;
    Engine::Ref<Engine::Button> mRetryBtn;
    bool mIsLeaving = false;   // a way out has been taken; the others do nothing
    bool mRetryShown = false;  // the retry button has grown in: Space may press it

    Engine::Routine SequenceOpenUI();
};

}  // namespace UI::Scripts::ViewPanel
