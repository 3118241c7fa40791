/*
 * Owns the controller through a raw static pointer: Init swaps it, Reset frees it, and Instance
 * hands it out without giving up ownership. A pointer taken from Instance dangles after the next
 * Init or Reset.
 */
#include "game/screens/UIManager.h"

#include "engine/core/Log.h"
#include "game/screens/UIConfig.h"

namespace UI::Scripts {

void UIManager::Init(Engine::Transform* rUIRoot, std::function<void()> rOnInitComplete) {
    auto config = std::make_shared<Bastion::UI::UIConfig>();
    // Set before the config is handed over, so OnInit finds the callback whenever it runs.
    config->OnComplete = std::move(rOnInitComplete);
    std::unique_ptr<LanternView::LV_Controller> next =
        LanternView::LV_Controller::InstantiateViewManager(config, rUIRoot);
    // The previous controller is dropped, not disposed; its views see none from now on.
    delete mController;
    mController = next.release();
    if (mController) mIsInit = true;
}

LanternView::LV_Controller* UIManager::Instance() {
    if (mIsInit) return mController;
    Engine::Log::Info("UIManager Not Init");
    return nullptr;
}

void UIManager::Reset() {
    // Deleting null does nothing, so Reset may come before Init or twice in a row.
    delete mController;
    mController = nullptr;
    mIsInit = false;
}

}  // namespace UI::Scripts
