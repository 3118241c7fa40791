// ViewGameCompletePanel: the level-complete screen ("GameCompletePanel"). Its parts slide and pop
// in; with a full prize progress it first offers a prize (PrizePanel), otherwise, or after that, a
// multiplier bar swings until the first tap. The claim button shows "+N", N the multiplier times a
// tenth of what the tower's top floor earned, and flies coins into the money: when they land N is
// credited and the next level loads. Next goes on without the claim.
// Depends on: lanternview, game/core (GameData, GameManager), engine/input, UIManager,
// MoneyEffectFactory, WidgetPlace.
#pragma once

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "lanternview/BindUIPath.h"
#include "lanternview/LV_AbstractModule.h"

#include <string>

namespace UI::Scripts::ViewPanel {

class ViewGameCompletePanel : public LanternView::LV_AbstractModule {
public:
    static constexpr int kRewardCoins = 20;
    static constexpr float kRewardRadius = 200.f;
    // The claim is the multiplier times a tenth of what the top floor earned, and never less than
    // the multiplier times this (a complete screen with no climbed top floor counted behind it).
    static constexpr int kLeastClaimPerMultiple = 20;
    static constexpr int kTopFloorShare = 10;

    float mMultipleSpeed = 1.f;  // bar sweeps per second; set on the template

    void OnInitView() override;
    void OnOpenView(const LanternView::LV_ViewDataMap& rParameters) override;
    // While the bar swings: the first press anywhere stops it; the claim label follows the bar.
    void OnUpdate() override;

    // The multiplier for the bar's current value.
    int GetMoneyAmount() const;
    // What one step of the multiplier is worth here, read when the screen opens.
    int ClaimPerMultiple() const { return mClaimPerMultiple; }
    // ... for a top floor that earned rTopFloorEarnings.
    static int ClaimPerMultipleFor(int rTopFloorEarnings);
    // The banner for rTowersClimbed towers climbed (the stored level, raised at the tower's top).
    static std::string BannerFor(int rTowersClimbed);
    // The multiplier for a bar value v (0..1).
    static int MultipleFor(float rValue);
    // Hides the prize offer and brings in the bar, the claim and the next button.
    void OpenMultiplePartUI();
    // The ways out; the first one taken is the only one. The claim stops the bar, freezes its
    // label on the amount and credits it when the coins land; next goes on at once.
    void OnClickMultipleRVBtn();
    void OnClickNextBtn();
    // Grants the prize (PrizeReward, once) and opens the prize screen over this one to show it.
    void OnClickOpenPrizeBtn();
    void OnClickGiveUpPrizeBtn();

    bool IsMultipleStart() const { return mMultipleStart; }
    bool IsGetMultipleMoney() const { return mIsGetMultipleMoney; }

    template <class V>
    static void Describe(V& v) {
        using LanternView::BindUIPath;
        LV_AbstractModule::Describe(v);
        v.Field("mBlueTop", &ViewGameCompletePanel::mBlueTop, BindUIPath("BlueTop"));
        v.Field("mBlueTopText", &ViewGameCompletePanel::mBlueTopText, BindUIPath("BlueTop/Text"));
        v.Field("mMoney", &ViewGameCompletePanel::mMoney, BindUIPath("Money"));
        v.Field("mMoneyAmountText", &ViewGameCompletePanel::mMoneyAmountText, BindUIPath("Money/Amount"));
        v.Field("mMoneyCoin", &ViewGameCompletePanel::mMoneyCoin, BindUIPath("Money/Coin"));
        v.Field("mWin", &ViewGameCompletePanel::mWin, BindUIPath("Win"));
        v.Field("mWinText", &ViewGameCompletePanel::mWinText, BindUIPath("Win/Text"));
        v.Field("mPrize", &ViewGameCompletePanel::mPrize, BindUIPath("Prize"));
        v.Field("mLightBox", &ViewGameCompletePanel::mLightBox, BindUIPath("Prize/LightBox"));
        v.Field("mPrizePercentText", &ViewGameCompletePanel::mPrizePercentText, BindUIPath("Prize/PercentText"));
        v.Field("mMultipleBar", &ViewGameCompletePanel::mMultipleBar, BindUIPath("MultipleBar"));
        v.Field("mMultipleRVBtn", &ViewGameCompletePanel::mMultipleRVBtn, BindUIPath("MultipleRVBtn"));
        v.Field("mMultipleRVText", &ViewGameCompletePanel::mMultipleRVText, BindUIPath("MultipleRVBtn/Text"));
        v.Field("mNextBtn", &ViewGameCompletePanel::mNextBtn, BindUIPath("NextBtn"));
        v.Field("mOpenPrizeBtn", &ViewGameCompletePanel::mOpenPrizeBtn, BindUIPath("OpenPrizeBtn"));
        v.Field("mGiveUpPrizeBtn", &ViewGameCompletePanel::mGiveUpPrizeBtn, BindUIPath("GiveUpPrizeBtn"));
        v.Field("mMultipleSpeed", &ViewGameCompletePanel::mMultipleSpeed);
        v.Field("mMultipleStart", &ViewGameCompletePanel::mMultipleStart);
        v.Field("mIsGetMultipleMoney", &ViewGameCompletePanel::mIsGetMultipleMoney);
        v.Method("OpenMultiplePartUI", &ViewGameCompletePanel::OpenMultiplePartUI);
    }

private:
    Engine::Ref<Engine::RectTransform> mBlueTop;
    // The banner: which tower was climbed ("TOWER 2 CLIMBED").
    Engine::Ref<Engine::Text> mBlueTopText;
    Engine::Ref<Engine::RectTransform> mMoney;
    Engine::Ref<Engine::Text> mMoneyAmountText;
    // The money pill's coin icon, where the claim's coins land.
    Engine::Ref<Engine::RectTransform> mMoneyCoin;
    Engine::Ref<Engine::RectTransform> mWin;
    // Under the trophy: the title the climb has made of the worker (the banner says what was done).
    Engine::Ref<Engine::Text> mWinText;
    Engine::Ref<Engine::RectTransform> mPrize;
    Engine::Ref<Engine::Image> mLightBox;
    Engine::Ref<Engine::Text> mPrizePercentText;
    Engine::Ref<Engine::Slider> mMultipleBar;
    Engine::Ref<Engine::Button> mMultipleRVBtn;
    Engine::Ref<Engine::Text> mMultipleRVText;
    Engine::Ref<Engine::Button> mNextBtn;
    Engine::Ref<Engine::Button> mOpenPrizeBtn;
    Engine::Ref<Engine::Button> mGiveUpPrizeBtn;
    Engine::Tween mMultipleTweener;
    bool mMultipleStart = false;
    bool mIsGetMultipleMoney = false;
    bool mIsLeaving = false;    // next or the claim has been taken; the other does nothing
    bool mPrizeOpened = false;  // the prize has been granted (once per screen)
    int mClaimPerMultiple = kLeastClaimPerMultiple;

    // The multiplier's amount now: its step's worth times the multiplier (at most the largest int).
    int Claim() const;
    Engine::Routine SequenceOpenUI();
    Engine::Routine SequenceOpenMultiplePartUI();
};

}  // namespace UI::Scripts::ViewPanel
