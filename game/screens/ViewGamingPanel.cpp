#include "game/screens/ViewGamingPanel.h"

#include "engine/tween/Tweens.h"
#include "game/buffs/BuffManager.h"
#include "game/core/ExcelDataManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/screens/ButtonFeedback.h"
#include "game/screens/MoneyEffectFactory.h"
#include "game/screens/MoneyText.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIPanel.h"
#include "game/screens/ViewWidgets.h"
#include "game/screens/WidgetPlace.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

#include <cmath>
#include <string>

namespace UI::Scripts::ViewPanel {

using GameCore::Data::GameData;
using GameCore::Game::Buff::EBuffType;

void ViewGamingPanel::OnInitView() {
    OnClick(mCompleteBtn, [this] { OnClickCompleteBtn(); });
    OnClick(mFailBtn, [this] { OnClickFailBtn(); });
    OnClick(mRestartBtn, [this] { OnClickRestartBtn(); });
    OnClick(mCoffeeBtn, [this] { OnClickCoffeeBtn(); });
    // The six buff buttons share one handler, which goes by mCurBuff and not by the button
    // pressed.
    for (auto* b : {&mBriefcaseBtn, &mEncourageBtn, &mLoveBtn, &mMoneyBtn, &mRestBtn, &WarmBtn})
        OnClick(*b, [this] { ClickBuffBtn(); });
}

void ViewGamingPanel::OnOpenView(const LanternView::LV_ViewDataMap&) {
    Engine::Transform* root = UIRoot();
    mCanvasRT = root ? root->GetObject()->GetComponent<Engine::RectTransform>() : nullptr;
    RefreshMoneyUI();
    // A floor taken up again (after a quit or a retry) shows the column it has.
    if (auto* level = GameCore::Manager::LevelManager::Instance())
        RefreshProfessionLevelUI(level->CurWorkProgress() * 0.01f);
    if (Engine::Text* t = mNextProfessionLevel.Get())
        t->SetText(GameCore::Data::ExcelDataManager::GetProfessionLevelName(GameData::CurFloorIndex()));
}

Engine::Transform* ViewGamingPanel::UIRoot() const { return GetTransform()->GetParent(); }

// Tries the rectangle found on opening, then the root's Canvas, then the reference size, so a size
// comes back even without a root.
Engine::Vec2 ViewGamingPanel::CanvasSize() const {
    if (Engine::RectTransform* rt = mCanvasRT.Get()) {
        Engine::UIRect r = rt->GetCanvasRect();
        return {r.width, r.height};
    }
    // A plain canvas object has no rectangle of its own: the canvas is its rectangle.
    Engine::Transform* root = UIRoot();
    if (auto* canvas = root ? root->GetObject()->GetComponent<Engine::Canvas>() : nullptr) return canvas->GetSize();
    return {Engine::Canvas::kReferenceWidth, Engine::Canvas::kReferenceHeight};
}

void ViewGamingPanel::RefreshMoneyUI() {
    if (Engine::Text* t = mMoneyAmountText.Get()) t->SetText(MoneyText::Short(GameData::PlayerMoney()));
}

void ViewGamingPanel::RefreshProfessionLevelUI(float rUIPercent) {
    if (Engine::Image* img = mProfessionSlider.Get()) img->SetFillAmount(rUIPercent);
    // Rounded down to the whole per cent, but not below what the value stands for: the level
    // manager passes 53 % as 53 x 0.01, which times 100 in single precision is 52.999996. The
    // thousandth forgiven is far above that error and far below the next per cent.
    const float percent = rUIPercent * 100.f;
    if (Engine::Text* t = mProfessionNum.Get()) t->SetText(std::to_string(int(std::floor(percent + 1e-3f))) + "%");
}

void ViewGamingPanel::RefreshCoffeeUI(Engine::Vec3 rPos, float rUIPercent) {
    // The position is taken only while the widget is off; later calls change just the fill, so it
    // stays where it opened. If WorldToCanvas gives no point, the widget keeps its former place
    // and is shown all the same.
    if (Engine::RectTransform* coffee = mCoffee.Get(); coffee && !coffee->GetObject()->IsActiveSelf()) {
        if (auto p = WidgetPlace::WorldToCanvas(rPos, CanvasSize())) coffee->anchoredPosition = *p;
        coffee->GetObject()->SetActive(true);
    }
    if (Engine::Image* img = mCoffeeSlider.Get()) img->SetFillAmount(rUIPercent);
}

void ViewGamingPanel::CloseCoffeeUI() {
    if (Engine::RectTransform* coffee = mCoffee.Get()) coffee->GetObject()->SetActive(false);
}

void ViewGamingPanel::OpenWarning() {
    // Repeated calls during a warning are dropped, so the running tween is not restarted.
    // CloseWarning clears the flag; even when the loops have run out, a new warning needs that
    // call first.
    if (mIsWarning) return;
    mIsWarning = true;
    if (Engine::Image* w = Warning.Get())
        mWarningTweener = Engine::Tweens::To(
                              w, [w] { return w->color; }, [w](Engine::Color c) { w->color = c; },
                              Engine::Color{1, 1, 1, kWarningAlpha}, kWarningLoopTime)
                              .SetEase(Engine::Ease::Linear)
                              .SetLoops(kWarningLoops, Engine::LoopType::Yoyo);
}

void ViewGamingPanel::CloseWarning() {
    mIsWarning = false;
    // Back to fully transparent white, the colour from which the next warning's tween starts.
    if (Engine::Image* w = Warning.Get()) w->color = Engine::Color{1, 1, 1, 0};
    mWarningTweener.Kill();
}

namespace {
bool Playing() {
    auto* gm = GameCore::Manager::GameManager::Instance();
    return gm && gm->IsGaming();
}

// Offers and buff buttons act only on a worker at his desk during play (Character::IsAtWork): a
// coffee handed to him asleep left him drinking for good, and a buff pressed while he was promoted
// or dead acted on nobody.
bool WorkerTakesOffers() {
    auto* pc = GameCore::Game::PlayerController::Instance();
    GameCore::Game::Character* worker = pc ? pc->Character() : nullptr;
    return Playing() && worker && worker->IsAtWork();
}
}  // namespace

void ViewGamingPanel::ShowBuff(IBuffPickup* rBuff, Engine::Vec3 rPos) {
    if (!WorkerTakesOffers()) return;
    mCurBuff = rBuff;
    Engine::RectTransform* buff = mBuff.Get();
    if (!rBuff || !buff) return;
    const int kind = int(rBuff->GetBuffType());
    if (Engine::Transform* button = buff->GetTransform()->GetChild(kind); button && kind < kBuffKinds) {
        mBuffBtnTweeners[size_t(kind)].Kill();
        mBuffBtnTweeners[size_t(kind)] = Engine::Tweens::Scale(button, 1.f, 0.3f);
    }
    if (auto p = WidgetPlace::WorldToCanvas(rPos + Engine::Vec3(0, 0.5f, 0), CanvasSize())) buff->anchoredPosition = *p;
}

void ViewGamingPanel::CloseBuffBtn() {
    // A button closed while it still grows must stay closed: its grow tween ends here.
    for (Engine::Tween& t : mBuffBtnTweeners) t.Kill();
    if (Engine::RectTransform* buff = mBuff.Get())
        for (Engine::Transform* child : buff->GetTransform()->Children()) child->SetLocalScale(Engine::Vec3(0.f));
}

// WIN finishes the floor the way its last board does, so what follows is what a player sees:
// the promotion to the next floor below the top, the complete screen ("TOWER CLIMBED") only at the
// tower's top. (Opening the complete screen itself on any floor named a climb that never was and
// moved the level on from the middle of a tower.)
void ViewGamingPanel::OnClickCompleteBtn() {
    if (auto* level = GameCore::Manager::LevelManager::Instance()) level->FinishFloor();
}

void ViewGamingPanel::OnClickFailBtn() {
    if (auto* c = UIManager::Instance()) c->OpenViewAndCloseOther(UIPanel::GameFailPanel, true, {});
}

void ViewGamingPanel::OnClickRestartBtn() {
    if (auto* gm = GameCore::Manager::GameManager::Instance()) gm->LoadSceneByLevel();
}

void ViewGamingPanel::OnClickCoffeeBtn() {
    if (!WorkerTakesOffers()) {
        ButtonFeedback::DenyOn(mCoffeeBtn);
        return;
    }
    if (auto* pc = GameCore::Game::PlayerController::Instance())
        if (auto* worker = pc->Character()) worker->DrinkCoffee();
    if (auto* buffs = GameCore::Game::Buff::BuffManager::Instance()) buffs->ShowCoffeeBtn(false);
    CloseCoffeeUI();
}

void ViewGamingPanel::ClickBuffBtn() {
    // Asleep or drinking, he cannot take it now: the button stays, and the pickup, for later.
    if (Playing() && mCurBuff.Get() && !WorkerTakesOffers()) {
        for (auto* b : {&mBriefcaseBtn, &mEncourageBtn, &mLoveBtn, &mMoneyBtn, &mRestBtn, &WarmBtn})
            if (Engine::Button* button = b->Get(); button && button->GetTransform()->GetLocalScale().x > 0.f)
                ButtonFeedback::DenyOn(*b);
        return;
    }
    IBuffPickup* buff = Playing() ? mCurBuff.Get() : nullptr;
    // One press, one launch: the pickup is spent whatever comes after.
    mCurBuff = nullptr;
    if (buff) {
        buff->Launch();
        const EBuffType type = buff->GetBuffType();
        if (type == EBuffType::Money || type == EBuffType::Briefcase) {
            using UIItem::StorePanel::MoneyEffectFactory;
            if (auto* effect = MoneyEffectFactory::GetCoinRewardEffect(UIRoot())) {
                // The money is read when the coins land, not at the press.
                Engine::Ref<ViewGamingPanel> self(this);
                effect->Init(WidgetPlace::GetPoint(mBuff.Get()), WidgetPlace::GetPoint(mMoneyCoin.Get()), kRewardCoins,
                             kRewardRadius, [self] {
                                 GameData::AddPlayerMoney(BuffReward(GameData::CurFloorIndex()));
                                 if (ViewGamingPanel* panel = self.Get()) panel->RefreshMoneyUI();
                             });
            }
        }
    }
    CloseBuffBtn();
}

}  // namespace UI::Scripts::ViewPanel
