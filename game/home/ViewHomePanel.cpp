/*
 * Fills the home scene's screen and answers its two buttons. Opening finds the parent's rectangle
 * and shows the stored money; that rectangle is what later lets the launch bar be placed over the
 * figure. The work button first checks that the way to work is open, then gives the mask two
 * static functions, while the restart button asks the game manager directly.
 */
#include "game/home/ViewHomePanel.h"

#include "engine/tween/Tweens.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameScreens.h"
#include "game/home/HomeController.h"
#include "game/screens/MoneyText.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIPanel.h"
#include "game/screens/ViewSwitchMaskPanel.h"
#include "game/screens/ViewWidgets.h"
#include "game/screens/WidgetPlace.h"

namespace UI::Scripts::ViewPanel {

using GameCore::Data::GameData;

namespace {

// Leaving for work needs the mask, the begin screen and the work scene; without any of them the
// player stays home (one error line) rather than under a mask or on no screen at all.
bool CanGoToWork(const Engine::World& rWorld) {
    for (const std::string& table : {UIPanel::SwitchMaskPanel, UIPanel::BeginPanel}) {
        if (GameCore::Manager::GameScreens::HasTemplateFile(table)) continue;
        Engine::Log::ErrorFormat("HomePanel: the screen '{}' has no template; staying at home", table);
        return false;
    }
    // An empty string means the scene can be opened; any other text is the reason, which goes into
    // the log line.
    if (std::string why = GameCore::Manager::GameScreens::SceneProblem(rWorld, "1"); !why.empty()) {
        Engine::Log::ErrorFormat("HomePanel: the work scene cannot be opened ({}); staying at home", why);
        return false;
    }
    return true;
}

}  // namespace

void ViewHomePanel::OnInitView() {
    OnClick(mGoWorkBtn, [this] { ClickGoWorkBtn(); });
    OnClick(mRestartBtn, [this] { OnClickRestartBtn(); });
}

void ViewHomePanel::OnOpenView(const LanternView::LV_ViewDataMap&) {
    if (Engine::Transform* parent = GetTransform()->GetParent())
        mCanvasRT = parent->GetObject()->GetComponent<Engine::RectTransform>();
    RefreshMoneyUI(false);
}

void ViewHomePanel::RefreshMoneyUI(bool rIsPunch) {
    Engine::Transform* money = mMoney.Get();
    // The old punch is killed before the scale is reset; still running, it could write over the
    // reset, and the next punch would start from a swung scale.
    mPunch.Kill();
    if (money) money->SetLocalScale(Engine::Vec3(1));
    if (Engine::Text* t = mMoneyAmountText.Get()) t->SetText(UI::Scripts::MoneyText::Short(GameData::PlayerMoney()));
    if (rIsPunch && money) mPunch = Engine::Tweens::PunchScale(money, Engine::Vec3(0.2f), 0.1f, 1, 1.f);
}

void ViewHomePanel::RefreshLauncherBar(float rValue) {
    Engine::Image* bar = mLaunchProgressBar.Get();
    if (!bar) return;
    const bool show = rValue > 0 && rValue < 1;
    bar->GetObject()->SetActive(show);
    if (show) bar->SetFillAmount(rValue);
    auto* figure = GameCore::Game::Home::HomeController::Instance();
    Engine::RectTransform* canvas = mCanvasRT.Get();
    Engine::RectTransform* rt = mLaunchProgressBarRT.Get();
    // Only the placing needs all three, so a missing figure or canvas still leaves the bar's
    // visibility and fill up to date.
    if (!figure || !canvas || !rt) return;
    const Engine::UIRect r = canvas->GetCanvasRect();
    const Engine::Vec3 head = figure->GetTransform()->GetPosition() + Engine::Vec3(0, 2, 0);
    if (auto p = WidgetPlace::WorldToCanvas(head, {r.width, r.height})) rt->anchoredPosition = *p;
}

void ViewHomePanel::ClickGoWorkBtn() {
    // The checks come before the mask opens, since from then on the steps run without this screen.
    if (!UIManager::Instance() || !CanGoToWork(*GetWorld())) return;
    ViewSwitchMaskPanel::Open(&ViewHomePanel::SwitchToHome, &ViewHomePanel::SwitchToHomeFinish);
}

// Loads the work scene, in spite of the name; without a game manager it does nothing.
void ViewHomePanel::SwitchToHome() {
    if (auto* gm = GameCore::Manager::GameManager::Instance()) gm->LoadWorkScene();
}

void ViewHomePanel::SwitchToHomeFinish() {
    if (auto* c = UIManager::Instance()) c->OpenView(UIPanel::BeginPanel, std::vector<LanternView::LV_ViewData>{});
}

void ViewHomePanel::OnClickRestartBtn() {
    if (auto* gm = GameCore::Manager::GameManager::Instance()) gm->LoadHomeScene();
}

}  // namespace UI::Scripts::ViewPanel
