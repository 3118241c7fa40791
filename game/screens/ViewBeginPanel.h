// ViewBeginPanel: the screen before a level starts ("BeginPanel"): level number, money, the level
// bar, the three ability upgrades, the settings fold-out with the vibration and sound switches, and
// the ways to the store, the home scene and into play. The start area's press is connected by the
// template (ModulePressCall -> OnClickStartBtn).
// Depends on: lanternview, game/core (GameData, ExcelDataManager, GameManager), game/fx
// (VibrationManager), UIManager, LevelProgressBar.
#pragma once

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "game/core/EAbilityType.h"
#include "game/screens/LevelProgressBar.h"
#include "lanternview/BindUIPath.h"
#include "lanternview/LV_AbstractModule.h"

namespace UI::Scripts::ViewPanel {

class ViewBeginPanel : public LanternView::LV_AbstractModule {
public:
    void OnInitView() override;
    void OnOpenView(const LanternView::LV_ViewDataMap& rParameters) override;
    void OnCloseView() override;
    // Frames a second for the screen's idle motion once nobody touches it (TimeState::ambientFrameRate).
    static constexpr int kWaitingFrameRate = 15;

    // Level and price labels of the three upgrades from the stored levels and the table, and each
    // card's look: affordable, too dear (grey, red price) or at the top level ("MAX").
    void RefreshUpgradeUI();
    // Buys one level of rType when it is below the top level and the money covers the price.
    void OnClickUpgradeBtn(GameCore::Data::EAbilityType rType);
    void OnClickStartBtn();
    void OnClickSkinBtn();
    // Folds the settings panel out or back in over 0.3 s, from wherever it is.
    void OnSettingBtnClick();
    void ClickGoHomeBtn();
    // The two steps the scene-switch mask runs; they use no state of this (by then destroyed) screen.
    static void SwitchToHome();
    static void SwitchToHomeFinish();

    bool IsSettingOpen() const { return mSettingIsOpen; }

    template <class V>
    static void Describe(V& v) {
        using LanternView::BindUIPath;
        LV_AbstractModule::Describe(v);
        v.Field("mMoneyAmountText", &ViewBeginPanel::mMoneyAmountText, BindUIPath("Money/Amount"));
        v.Field("mLevelProgressBar", &ViewBeginPanel::mLevelProgressBar, BindUIPath("LevelProgressBar"));
        v.Field("LevelText", &ViewBeginPanel::LevelText, BindUIPath("Level/Text"));
        v.Field("mStartPanel", &ViewBeginPanel::mStartPanel, BindUIPath("StartPanel"));
        v.Field("mShopBtn", &ViewBeginPanel::mShopBtn, BindUIPath("ShopBtn"));
        v.Field("mSettingBtn", &ViewBeginPanel::mSettingBtn, BindUIPath("SettingBtn"));
        v.Field("mSettingContent", &ViewBeginPanel::mSettingContent, BindUIPath("SettingBtn/Content"));
        v.Field("mVibrateToggle", &ViewBeginPanel::mVibrateToggle, BindUIPath("SettingBtn/Content/BG/Vibrate"));
        v.Field("mSoundToggle", &ViewBeginPanel::mSoundToggle, BindUIPath("SettingBtn/Content/BG/Sound"));
        v.Field("mSettingIsOpen", &ViewBeginPanel::mSettingIsOpen);
        v.Field("mEnergyUpgradeBtn", &ViewBeginPanel::mEnergyUpgradeBtn, BindUIPath("EnergyUpgradeBtn"));
        v.Field("mEnergyLevelText", &ViewBeginPanel::mEnergyLevelText, BindUIPath("EnergyUpgradeBtn/Level"));
        v.Field("mEnergyCostText", &ViewBeginPanel::mEnergyCostText, BindUIPath("EnergyUpgradeBtn/Cost"));
        v.Field("mIncomeUpgradeBtn", &ViewBeginPanel::mIncomeUpgradeBtn, BindUIPath("IncomeUpgradeBtn"));
        v.Field("mIncomeLevelText", &ViewBeginPanel::mIncomeLevelText, BindUIPath("IncomeUpgradeBtn/Level"));
        v.Field("mIncomeCostText", &ViewBeginPanel::mIncomeCostText, BindUIPath("IncomeUpgradeBtn/Cost"));
        v.Field("mSpeedUpgradeBtn", &ViewBeginPanel::mSpeedUpgradeBtn, BindUIPath("SpeedUpgradeBtn"));
        v.Field("mSpeedLevelText", &ViewBeginPanel::mSpeedLevelText, BindUIPath("SpeedUpgradeBtn/Level"));
        v.Field("mSpeedCostText", &ViewBeginPanel::mSpeedCostText, BindUIPath("SpeedUpgradeBtn/Cost"));
        v.Field("mGoHomeBtn", &ViewBeginPanel::mGoHomeBtn, BindUIPath("GoHomeBtn"));
        v.Method("OnClickStartBtn", &ViewBeginPanel::OnClickStartBtn);
        v.Method("OnClickSkinBtn", &ViewBeginPanel::OnClickSkinBtn);
        v.Method("OnSettingBtnClick", &ViewBeginPanel::OnSettingBtnClick);
        v.Method("ClickGoHomeBtn", &ViewBeginPanel::ClickGoHomeBtn);
    }

private:
    Engine::Ref<Engine::Text> mMoneyAmountText;
    Engine::Ref<UIItem::BeginPanel::LevelProgressBar> mLevelProgressBar;
    Engine::Ref<Engine::Text> LevelText;
    Engine::Ref<Engine::Image> mStartPanel;
    Engine::Ref<Engine::Button> mShopBtn;
    Engine::Ref<Engine::Button> mSettingBtn;
    Engine::Ref<Engine::SceneObject> mSettingContent;
    Engine::Ref<Engine::Toggle> mVibrateToggle;
    Engine::Ref<Engine::Toggle> mSoundToggle;
    bool mSettingIsOpen = false;
    Engine::Tween mSettingTweener;
    Engine::Ref<Engine::Button> mEnergyUpgradeBtn;
    Engine::Ref<Engine::Text> mEnergyLevelText;
    Engine::Ref<Engine::Text> mEnergyCostText;
    Engine::Ref<Engine::Button> mIncomeUpgradeBtn;
    Engine::Ref<Engine::Text> mIncomeLevelText;
    Engine::Ref<Engine::Text> mIncomeCostText;
    Engine::Ref<Engine::Button> mSpeedUpgradeBtn;
    Engine::Ref<Engine::Text> mSpeedLevelText;
    Engine::Ref<Engine::Text> mSpeedCostText;
    Engine::Ref<Engine::Button> mGoHomeBtn;

    void SetMoneyLabel();
    // The "denied" answer of the card of rType (its press could not buy).
    void DenyCard(GameCore::Data::EAbilityType rType);
};

}  // namespace UI::Scripts::ViewPanel
