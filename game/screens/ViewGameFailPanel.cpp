#include "game/screens/ViewGameFailPanel.h"

#include "engine/input/Input.h"
#include "game/screens/ResultScreenUtil.h"

#include <utility>

namespace UI::Scripts::ViewPanel {

void ViewGameFailPanel::OnInitView() {
    if (Engine::Button* b = mRetryBtn.Get()) b->onClick.AddListener([this] { OnClickRetryBtn(); });
}

void ViewGameFailPanel::OnOpenView(const LanternView::LV_ViewDataMap&) { StartRoutine(SequenceOpenUI()); }

Engine::Routine ViewGameFailPanel::SequenceOpenUI() {
    ScaleNow(mTitle.Get(), 0.f);
    ScaleNow(mRetryBtn.Get(), 0.f);
    ScaleTo(mTitle.Get(), 1.f, 0.3f);
    co_await Engine::WaitForSeconds{1.5f};
    ScaleTo(mRetryBtn.Get(), 1.f, 0.3f).SetEase(Engine::Ease::OutBack);
    co_await Engine::WaitForSeconds{0.3f};
    mRetryShown = true;
}

// A player tapping Space to work as the worker burns out does not skip this screen unseen: the
// key counts only once the button it presses is there.
void ViewGameFailPanel::OnUpdate() {
    if (!mRetryShown || !Engine::Input::GetKeyDown("space")) return;
    if (Engine::Button* b = mRetryBtn.Get()) b->Click();
}

void ViewGameFailPanel::OnClickRetryBtn() {
    // The old flag value is tested as the new one is set, so a second press returns here.
    if (std::exchange(mIsLeaving, true)) return;
    if (auto* gm = GameCore::Manager::GameManager::Instance()) gm->LoadSceneByLevel();
}

void ViewGameFailPanel::OnClickSkipBtn() {
    if (std::exchange(mIsLeaving, true)) return;
    AdvanceLevelAndLoad();
}

}  // namespace UI::Scripts::ViewPanel
