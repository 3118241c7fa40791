/*
 * Opening stores the two callbacks, then each fixed step moves one diameter, hands it to the
 * mask's material and fires a callback at either end of the motion.
 */
#include "game/screens/ViewSwitchMaskPanel.h"

#include "game/screens/UIManager.h"
#include "game/screens/UIPanel.h"
#include "lanternview/LV_ModuleConnector.h"

#include <utility>

namespace UI::Scripts::ViewPanel {

bool ViewSwitchMaskPanel::Open(std::function<void()> rSwitch, std::function<void()> rFinish) {
    auto* c = UIManager::Instance();
    if (!c) return false;
    c->OpenViewAndCloseOther(UIPanel::SwitchMaskPanel, true,
                             {LanternView::LV_ViewData("Data", std::move(rSwitch), std::move(rFinish))});
    return true;
}

void ViewSwitchMaskPanel::OnOpenView(const LanternView::LV_ViewDataMap& rParameters) {
    if (Engine::Transform* parent = GetTransform()->GetParent())
        mCanvasRT = parent->GetObject()->GetComponent<Engine::RectTransform>();
    if (auto it = rParameters.find("Data"); it != rParameters.end()) {
        mSwitchCallback = it->second.GetValue<std::function<void()>>(0);
        mSwitchFinishCallback = it->second.GetValue<std::function<void()>>(1);
    } else {
        // Both callbacks stay empty here; the checks before each call let the mask still play
        // through and close.
        Engine::Log::Error("SwitchMaskPanel: opened without the view data 'Data'; the switch runs without callbacks");
    }
    if (Engine::UIMaterial* mat = Mat()) mat->SetVector("_Center", {0, 0, 0, 0});
}

Engine::UIMaterial* ViewSwitchMaskPanel::Mat() const {
    Engine::Image* mask = mMask.Get();
    return mask ? &mask->material : nullptr;
}

void ViewSwitchMaskPanel::OnFixedUpdate() {
    if (mIsFinished) return;
    // With the default values, step 27 reaches -20 and runs the switch, step 28 is back at 40, and
    // step 61 reaches 2020 and finishes.
    mDiameter = mIsFocus ? mDiameter - mSwitchSpeed : mDiameter + mSwitchSpeed;
    if (Engine::UIMaterial* mat = Mat()) mat->SetFloat("_Slider", mDiameter);
    if (mDiameter <= 0) {
        // Turned before the callback runs, so the next step grows. With a positive speed that step
        // lifts the diameter above 0 again, and the switch runs only once.
        mIsFocus = false;
        if (mSwitchCallback) mSwitchCallback();
    }
    if (mDiameter > 2000) {
        mIsFinished = true;
        if (mSwitchFinishCallback) mSwitchFinishCallback();
        if (auto* view = ViewConnector.Get()) view->CloseView();
    }
}

}  // namespace UI::Scripts::ViewPanel
