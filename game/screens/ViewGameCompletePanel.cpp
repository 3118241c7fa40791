#include "game/screens/ViewGameCompletePanel.h"

#include "engine/input/Input.h"
#include "game/core/ExcelDataManager.h"
#include "game/core/ShippedAssets.h"
#include "game/screens/MoneyEffectFactory.h"
#include "game/screens/MoneyText.h"
#include "game/screens/PrizeReward.h"
#include "game/screens/ResultScreenUtil.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIPanel.h"
#include "game/screens/ViewPrizePanel.h"
#include "game/screens/ViewWidgets.h"
#include "game/screens/WidgetPlace.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace UI::Scripts::ViewPanel {

using Engine::WaitForSeconds;
using GameCore::Data::GameData;

namespace {

// Slides a rectangle in from rFromY back to where the template put it.
void SlideInY(Engine::RectTransform* rRect, float rFromY, float rDuration) {
    if (!rRect) return;
    // The resting place is read before the jump, so the template's own position becomes the
    // tween's goal.
    const float y0 = rRect->anchoredPosition.y;
    rRect->anchoredPosition.y = rFromY;
    Engine::Tweens::To(
        rRect, [rRect] { return rRect->anchoredPosition.y; }, [rRect](float y) { rRect->anchoredPosition.y = y; }, y0,
        rDuration);
}

}  // namespace

void ViewGameCompletePanel::OnInitView() {
    OnClick(mMultipleRVBtn, [this] { OnClickMultipleRVBtn(); });
    OnClick(mNextBtn, [this] { OnClickNextBtn(); });
    OnClick(mOpenPrizeBtn, [this] { OnClickOpenPrizeBtn(); });
    OnClick(mGiveUpPrizeBtn, [this] { OnClickGiveUpPrizeBtn(); });
}

int ViewGameCompletePanel::ClaimPerMultipleFor(int rTopFloorEarnings) {
    return std::max(kLeastClaimPerMultiple, rTopFloorEarnings / kTopFloorShare);
}

std::string ViewGameCompletePanel::BannerFor(int rTowersClimbed) {
    return rTowersClimbed > 0 ? fmt::format("TOWER {} CLIMBED", rTowersClimbed) : "TOWER CLIMBED";
}

void ViewGameCompletePanel::OnOpenView(const LanternView::LV_ViewDataMap&) {
    mClaimPerMultiple = ClaimPerMultipleFor(GameData::TopFloorEarnings());
    if (Engine::Text* t = mBlueTopText.Get()) t->SetText(BannerFor(GameData::CurGameLevel()));
    if (Engine::Text* t = mMoneyAmountText.Get()) t->SetText(MoneyText::Short(GameData::PlayerMoney()));
    if (Engine::Text* t = mWinText.Get())
        t->SetText(GameCore::Data::ExcelDataManager::GetProfessionLevelName(GameData::kTopFloorIndex));
    const int prize = GameData::PrizeProgressValue();
    if (Engine::Image* img = mLightBox.Get()) img->SetFillAmount(float(prize) / 100.f);
    if (Engine::Text* t = mPrizePercentText.Get()) t->SetText(std::to_string(prize) + "%");
    StartRoutine(SequenceOpenUI());
}

void ViewGameCompletePanel::OnUpdate() {
    if (!mMultipleStart) return;
    if (Engine::Input::GetPointerDown()) {
        mMultipleTweener.Kill();
        mMultipleStart = false;
    }
    if (Engine::Text* t = mMultipleRVText.Get()) t->SetText("+" + std::to_string(Claim()));
}

// An upper edge belongs to the next band: 0.43 already gives 8 and 0.8 gives 3. The best
// multiplier sits mid-bar, and 3 appears on both sides of it.
int ViewGameCompletePanel::MultipleFor(float rValue) {
    if (rValue < 0.265f) return 2;
    if (rValue < 0.43f) return 3;
    if (rValue < 0.595f) return 8;
    if (rValue < 0.8f) return 5;
    return 3;
}

int ViewGameCompletePanel::Claim() const {
    return int(std::min<int64_t>(int64_t(GetMoneyAmount()) * mClaimPerMultiple, INT32_MAX));
}

int ViewGameCompletePanel::GetMoneyAmount() const { return MultipleFor(mMultipleBar ? mMultipleBar->GetValue() : 0.f); }

Engine::Routine ViewGameCompletePanel::SequenceOpenUI() {
    for (Engine::Component* c :
         {static_cast<Engine::Component*>(mWin.Get()), static_cast<Engine::Component*>(mPrize.Get()),
          static_cast<Engine::Component*>(mMultipleBar.Get()), static_cast<Engine::Component*>(mMultipleRVBtn.Get()),
          static_cast<Engine::Component*>(mNextBtn.Get()), static_cast<Engine::Component*>(mOpenPrizeBtn.Get()),
          static_cast<Engine::Component*>(mGiveUpPrizeBtn.Get())})
        ScaleNow(c, 0.f);
    SlideInY(mBlueTop.Get(), 460.f, 0.3f);
    SlideInY(mMoney.Get(), 160.f, 0.3f);
    co_await WaitForSeconds{0.3f};

    ScaleTo(mWin.Get(), 1.f, 0.2f);
    // The prize box shows how near the next prize is (each climbed tower brings it half way).
    ScaleTo(mPrize.Get(), 1.f, 0.2f);
    co_await WaitForSeconds{0.2f};

    // A prize screen that the start-up check found damaged could not show the prize: none is
    // offered, and the full progress waits for a mended install.
    if (GameData::PrizeProgressValue() >= 100 && !GameCore::ShippedAssets::Off(GameCore::AssetUse::Prize)) {
        if (mOpenPrizeBtn) mOpenPrizeBtn->GetObject()->SetActive(true);
        if (mGiveUpPrizeBtn) mGiveUpPrizeBtn->GetObject()->SetActive(true);
        // The progress stays full until the prize is granted or given up: a quit here keeps it.
        ScaleTo(mOpenPrizeBtn.Get(), 1.f, 0.3f).SetEase(Engine::Ease::OutBack);
        co_await WaitForSeconds{2.f};
        ScaleTo(mGiveUpPrizeBtn.Get(), 1.f, 0.3f);
        co_return;
    }
    StartRoutine(SequenceOpenMultiplePartUI());
}

Engine::Routine ViewGameCompletePanel::SequenceOpenMultiplePartUI() {
    ScaleTo(mMultipleBar.Get(), 1.f, 0.3f);
    ScaleTo(mMultipleRVBtn.Get(), 1.f, 0.3f).SetEase(Engine::Ease::OutBack);
    co_await WaitForSeconds{0.3f};
    // Set only after the 0.3 s pop-in, so a press during it is not taken as the stop.
    mMultipleStart = true;
    // One sweep lasts 1 / mMultipleSpeed seconds: a speed of 2 gives 0.5 s. The bar swings back
    // and forth until a press or the claim kills the tween.
    if (Engine::Slider* bar = mMultipleBar.Get())
        mMultipleTweener = Engine::Tweens::SliderValue(bar, 1.f, 1.f / mMultipleSpeed)
                               .SetEase(Engine::Ease::Linear)
                               .SetLoops(Engine::Tween::kEndless, Engine::LoopType::Yoyo);
    co_await WaitForSeconds{2.f};
    ScaleTo(mNextBtn.Get(), 1.f, 0.3f);
}

void ViewGameCompletePanel::OpenMultiplePartUI() {
    if (mOpenPrizeBtn) mOpenPrizeBtn->GetObject()->SetActive(false);
    if (mGiveUpPrizeBtn) mGiveUpPrizeBtn->GetObject()->SetActive(false);
    StartRoutine(SequenceOpenMultiplePartUI());
}

void ViewGameCompletePanel::OnClickMultipleRVBtn() {
    if (mIsGetMultipleMoney || mIsLeaving) return;
    mIsGetMultipleMoney = true;
    mIsLeaving = true;
    // The amount is fixed at the press: a bar still swinging (the press began before it started)
    // stops here, and the label stands on what will be credited.
    mMultipleTweener.Kill();
    mMultipleStart = false;
    const int reward = Claim();
    if (Engine::Text* t = mMultipleRVText.Get()) t->SetText("+" + std::to_string(reward));
    Engine::Transform* root = GetTransform()->GetParent();
    auto* effect = UIItem::StorePanel::MoneyEffectFactory::GetCoinRewardEffect(root);
    Engine::Ref<ViewGameCompletePanel> self(this);
    auto landed = [reward, self] {
        GameData::AddPlayerMoney(reward);
        // The coins fly on under the UI root; if the screen was closed meanwhile the player has
        // already been moved on, and a second load would throw a new game back.
        if (self) LoadStoredLevel();
    };
    if (!effect) {
        landed();
        return;
    }
    effect->Init(WidgetPlace::GetPoint(
                     mMultipleRVBtn ? mMultipleRVBtn->GetObject()->GetComponent<Engine::RectTransform>() : nullptr),
                 WidgetPlace::GetPoint(mMoneyCoin.Get()), kRewardCoins, kRewardRadius, landed);
}

void ViewGameCompletePanel::OnClickNextBtn() {
    if (std::exchange(mIsLeaving, true)) return;
    LoadStoredLevel();
}

void ViewGameCompletePanel::OnClickOpenPrizeBtn() {
    auto* c = UIManager::Instance();
    // The order matters: mPrizeOpened is set only once a manager exists and no exit has been
    // taken, so a press that cannot open the prize does not use it up.
    if (!c || mIsLeaving || std::exchange(mPrizeOpened, true)) return;
    // The prize is granted at the press and the prize screen shows what it was.
    const PrizeReward prize = PrizeReward::Grant();
    c->OpenView(UIPanel::PrizePanel, {LanternView::LV_ViewData(ViewPrizePanel::kPrizeData, prize.skinIndex, prize.money,
                                                               prize.skinName, prize.skinIcon)});
    // The prize can carry money, so the amount is read again after the grant.
    if (Engine::Text* t = mMoneyAmountText.Get()) t->SetText(MoneyText::Short(GameData::PlayerMoney()));
}

void ViewGameCompletePanel::OnClickGiveUpPrizeBtn() {
    if (!mPrizeOpened && !mIsLeaving) GameData::SetPrizeProgressValue(0);  // the player let this prize go
    OpenMultiplePartUI();
}

}  // namespace UI::Scripts::ViewPanel
