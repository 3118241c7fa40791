// ViewGamingPanel: the screen of play ("GamingPanel"): money, the progress toward the next
// profession, the coffee countdown bubble, the flashing fatigue warning, the buff buttons shown next
// to a touched pickup, and three development shortcuts (complete, fail, reload) that the template
// shows only in --debug runs. The level, the worker, the buffs and the floating money reach it
// through GameManager::GamingPanel().
// Depends on: lanternview, game/core (GameData, ExcelDataManager, GameManager), game/worker
// (PlayerController, Character), UIManager, MoneyEffectFactory, WidgetPlace, IBuffPickup.
#pragma once

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "game/core/IGamingPanel.h"
#include "game/screens/IBuffPickup.h"
#include "lanternview/BindUIPath.h"
#include "lanternview/LV_AbstractModule.h"

#include <array>

namespace UI::Scripts::ViewPanel {

class ViewGamingPanel : public LanternView::LV_AbstractModule, public GameCore::Manager::IGamingPanel {
public:
    static constexpr float kWarningAlpha = 0.8f, kWarningLoopTime = 0.6f;
    static constexpr int kWarningLoops = 10;
    static constexpr int kRewardCoins = 20;
    static constexpr float kRewardRadius = 200.f;
    static constexpr int kBuffKinds = 6;  // the buttons under "Buff", one per kind in kind order

    void OnInitView() override;
    void OnOpenView(const LanternView::LV_ViewDataMap& rParameters) override;

    void RefreshMoneyUI() override;
    // rUIPercent 0..1: the bar's fill and "N%" rounded down.
    void RefreshProfessionLevelUI(float rUIPercent) override;
    // Shows the bubble at rPos (world) if it is hidden, then sets its fill to rUIPercent (0..1).
    void RefreshCoffeeUI(Engine::Vec3 rPos, float rUIPercent) override;
    void CloseCoffeeUI() override;
    // Starts one flash (10 half-pulses of 0.6 s) unless one was started and not closed since.
    void OpenWarning() override;
    // Transparent at once and re-armed.
    void CloseWarning() override;
    // Grows the button of rBuff's kind and moves the buttons next to rPos (world), raised 0.5.
    // Only during play; buttons and presses outside it do nothing.
    void ShowBuff(IBuffPickup* rBuff, Engine::Vec3 rPos) override;
    void CloseBuffBtn() override;

    void OnClickCompleteBtn();
    void OnClickFailBtn();
    void OnClickRestartBtn();
    void OnClickCoffeeBtn();
    // Launches the shown pickup (once); the money kinds fly coins into the money and credit on
    // landing.
    void ClickBuffBtn();

    // What a Money or Briefcase buff pays on floor index rFloorIndex.
    static int BuffReward(int rFloorIndex) { return rFloorIndex / 3 * 500 + 500; }
    bool IsWarning() const { return mIsWarning; }

    template <class V>
    static void Describe(V& v) {
        using LanternView::BindUIPath;
        LV_AbstractModule::Describe(v);
        v.Field("mCompleteBtn", &ViewGamingPanel::mCompleteBtn, BindUIPath("CompleteBtn"));
        v.Field("mFailBtn", &ViewGamingPanel::mFailBtn, BindUIPath("FailBtn"));
        v.Field("mRestartBtn", &ViewGamingPanel::mRestartBtn, BindUIPath("RestartBtn"));
        v.Field("mCoffee", &ViewGamingPanel::mCoffee, BindUIPath("Coffee"));
        v.Field("mCoffeeBtn", &ViewGamingPanel::mCoffeeBtn, BindUIPath("Coffee"));
        v.Field("mCoffeeSlider", &ViewGamingPanel::mCoffeeSlider, BindUIPath("Coffee/Slider"));
        v.Field("mMoneyAmountText", &ViewGamingPanel::mMoneyAmountText, BindUIPath("Money/Amount"));
        v.Field("mMoneyCoin", &ViewGamingPanel::mMoneyCoin, BindUIPath("Money/Coin"));
        v.Field("Warning", &ViewGamingPanel::Warning, BindUIPath("Warning"));
        v.Field("mIsWarning", &ViewGamingPanel::mIsWarning);
        v.Field("mProfessionSlider", &ViewGamingPanel::mProfessionSlider, BindUIPath("Profession/Slider"));
        v.Field("mNextProfessionLevel", &ViewGamingPanel::mNextProfessionLevel, BindUIPath("Profession/NextLevel"));
        v.Field("mProfessionNum", &ViewGamingPanel::mProfessionNum, BindUIPath("Profession/Num"));
        v.Field("mBuff", &ViewGamingPanel::mBuff, BindUIPath("Buff"));
        v.Field("mBriefcaseBtn", &ViewGamingPanel::mBriefcaseBtn, BindUIPath("Buff/BriefcaseBtn"));
        v.Field("mEncourageBtn", &ViewGamingPanel::mEncourageBtn, BindUIPath("Buff/EncourageBtn"));
        v.Field("mLoveBtn", &ViewGamingPanel::mLoveBtn, BindUIPath("Buff/LoveBtn"));
        v.Field("mMoneyBtn", &ViewGamingPanel::mMoneyBtn, BindUIPath("Buff/MoneyBtn"));
        v.Field("mRestBtn", &ViewGamingPanel::mRestBtn, BindUIPath("Buff/RestBtn"));
        v.Field("WarmBtn", &ViewGamingPanel::WarmBtn, BindUIPath("Buff/WarmBtn"));
        v.Method("RefreshMoneyUI", &ViewGamingPanel::RefreshMoneyUI);
        v.Method("OpenWarning", &ViewGamingPanel::OpenWarning);
        v.Method("CloseWarning", &ViewGamingPanel::CloseWarning);
        v.Method("CloseCoffeeUI", &ViewGamingPanel::CloseCoffeeUI);
        v.Method("CloseBuffBtn", &ViewGamingPanel::CloseBuffBtn);
    }

private:
    Engine::Ref<Engine::Button> mCompleteBtn;
    Engine::Ref<Engine::Button> mFailBtn;
    Engine::Ref<Engine::Button> mRestartBtn;
    Engine::Ref<Engine::RectTransform> mCoffee;
    Engine::Ref<Engine::Button> mCoffeeBtn;
    Engine::Ref<Engine::Image> mCoffeeSlider;
    Engine::Ref<Engine::Text> mMoneyAmountText;
    // The money pill's coin icon, where reward coins land.
    Engine::Ref<Engine::RectTransform> mMoneyCoin;
    Engine::Ref<Engine::RectTransform> mCanvasRT;
    Engine::Ref<Engine::Image> Warning;
    bool mIsWarning = false;
    Engine::Tween mWarningTweener;
    Engine::Ref<Engine::Image> mProfessionSlider;
    Engine::Ref<Engine::Text> mNextProfessionLevel;
    Engine::Ref<Engine::Text> mProfessionNum;
    Engine::Ref<Engine::RectTransform> mBuff;
    Engine::Ref<Engine::Button> mBriefcaseBtn;
    Engine::Ref<Engine::Button> mEncourageBtn;
    Engine::Ref<Engine::Button> mLoveBtn;
    Engine::Ref<Engine::Button> mMoneyBtn;
    Engine::Ref<Engine::Button> mRestBtn;
    Engine::Ref<Engine::Button> WarmBtn;
    Engine::Ref<IBuffPickup> mCurBuff;
    std::array<Engine::Tween, kBuffKinds> mBuffBtnTweeners;  // each button's grow

    Engine::Transform* UIRoot() const;
    Engine::Vec2 CanvasSize() const;
};

}  // namespace UI::Scripts::ViewPanel
