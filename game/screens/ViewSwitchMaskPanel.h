// ViewSwitchMaskPanel: the circular scene switch ("SwitchMaskPanel"). A full-screen image on the
// "UI/CircleMask" shader whose opening shrinks by mSwitchSpeed per fixed step from 1600 to 0 or
// less, when the switch callback runs (the opener loads the other scene under the cover), then
// grows again; past 2000 the finish callback runs (the opener's next screen) and the screen
// closes itself. The opener passes both callbacks as values 0 and 1 of the view datum "Data"
// (Open does it).
// The template's "_Cover" makes 1600 the screen's diagonal, so the cover starts and ends fully
// open at every aspect. Depends on: lanternview, engine/ui.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "lanternview/BindUIPath.h"
#include "lanternview/LV_AbstractModule.h"

#include <functional>

namespace UI::Scripts::ViewPanel {

class ViewSwitchMaskPanel : public LanternView::LV_AbstractModule {
public:
    // Opens the mask alone, every other screen closed: rSwitch runs under the full cover, rFinish
    // once it has opened again. False when no screen controller is up.
    static bool Open(std::function<void()> rSwitch, std::function<void()> rFinish);

    void OnOpenView(const LanternView::LV_ViewDataMap& rParameters) override;
    void OnFixedUpdate() override;

    float Diameter() const { return mDiameter; }
    bool IsFocus() const { return mIsFocus; }

    template <class V>
    static void Describe(V& v) {
        using LanternView::BindUIPath;
        LV_AbstractModule::Describe(v);
        v.Field("mMask", &ViewSwitchMaskPanel::mMask, BindUIPath("Mask"));
        v.Field("mDiameter", &ViewSwitchMaskPanel::mDiameter);
        v.Field("mIsFocus", &ViewSwitchMaskPanel::mIsFocus);
        v.Field("mSwitchSpeed", &ViewSwitchMaskPanel::mSwitchSpeed);
    }

private:
    // The material is the image's own value, so it is reached through the image each step.
    Engine::UIMaterial* Mat() const;

    Engine::Ref<Engine::Image> mMask;
    Engine::Ref<Engine::RectTransform> mCanvasRT;
    float mDiameter = 1600;
    std::function<void()> mSwitchCallback;
    std::function<void()> mSwitchFinishCallback;
    bool mIsFocus = true;
    float mSwitchSpeed = 60;
    // Set once the finish callback has run: the copy is only destroyed at the end of the frame,
    // and a second fixed step in that frame must not finish (and open the next screen) again.
    bool mIsFinished = false;
};

}  // namespace UI::Scripts::ViewPanel
