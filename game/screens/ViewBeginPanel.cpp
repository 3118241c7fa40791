#include "game/screens/ViewBeginPanel.h"

#include "engine/tween/Tweens.h"
#include "game/core/BalanceTables.h"
#include "game/core/ExcelDataManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameScreens.h"
#include "game/core/ShippedAssets.h"
#include "game/fx/SoundSetting.h"
#include "game/fx/VibrationManager.h"
#include "game/screens/ButtonFeedback.h"
#include "game/screens/MoneyText.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIPanel.h"
#include "game/screens/UpgradeCardLook.h"
#include "game/screens/ViewSwitchMaskPanel.h"
#include "game/screens/ViewWidgets.h"
#include "game/worker/WorkerSkin.h"

#include <functional>
#include <string>

namespace UI::Scripts::ViewPanel {

using GameCore::ShippedAssets;
using GameCore::Data::BalanceTables;
using GameCore::Data::EAbilityType;
using GameCore::Data::ExcelDataManager;
using GameCore::Data::GameData;

namespace {

// What a button of a feature whose files are damaged says beside it; the start-up check has named
// the file in the log.
constexpr const char* kDamagedReason = "Files damaged: reinstall";

// Greys rButton while rUse is off, so its press is denied and says why.
void GreyWhileOff(const Engine::Ref<Engine::Button>& rButton, GameCore::AssetUse rUse) {
    if (ButtonFeedback* feedback = ButtonFeedback::Of(rButton))
        feedback->SetGreyed(ShippedAssets::Off(rUse) != nullptr, kDamagedReason);
}

const char* LevelKey(EAbilityType rType) {
    switch (rType) {
        case EAbilityType::Energy:
            return GameData::kEnergyAbilityLevel;
        case EAbilityType::Income:
            return GameData::kIncomeAbilityLevel;
        case EAbilityType::Speed:
            return GameData::kSpeedAbilityLevel;
    }
    return GameData::kEnergyAbilityLevel;
}

// Whether the screen rTable can be built. Leaving the begin screen for one that cannot would close
// every screen and strand the player with none, so a missing one is one error line and we stay.
bool ScreenAvailable(const std::string& rTable) {
    if (GameCore::Manager::GameScreens::HasTemplateFile(rTable)) return true;
    Engine::Log::ErrorFormat("BeginPanel: the screen '{}' has no template; staying on the begin screen", rTable);
    return false;
}

}  // namespace

void ViewBeginPanel::OnInitView() {
    OnClick(mShopBtn, [this] { OnClickSkinBtn(); });
    OnClick(mSettingBtn, [this] { OnSettingBtnClick(); });
    if (Engine::Toggle* t = mVibrateToggle.Get())
        t->onValueChanged.AddListener([](bool rOn) { GameData::SetVibrateIsOn(rOn); });
    if (Engine::Toggle* t = mSoundToggle.Get())
        t->onValueChanged.AddListener([this](bool rOn) {
            GameData::SetSoundIsOn(rOn);
            if (Engine::World* world = GetWorld()) GameCore::Manager::ApplySoundSetting(*world);
        });
    OnClick(mEnergyUpgradeBtn, [this] { OnClickUpgradeBtn(EAbilityType::Energy); });
    OnClick(mIncomeUpgradeBtn, [this] { OnClickUpgradeBtn(EAbilityType::Income); });
    OnClick(mSpeedUpgradeBtn, [this] { OnClickUpgradeBtn(EAbilityType::Speed); });
    OnClick(mGoHomeBtn, [this] { ClickGoHomeBtn(); });
}

void ViewBeginPanel::OnOpenView(const LanternView::LV_ViewDataMap&) {
    SetText(LevelText, "Level " + std::to_string(GameData::CurGameLevel() + 1));
    SetMoneyLabel();
    if (auto* bar = mLevelProgressBar.Get()) bar->SetUILevelProgress();
    RefreshUpgradeUI();
    GreyWhileOff(mShopBtn, GameCore::AssetUse::Store);
    GreyWhileOff(mGoHomeBtn, GameCore::AssetUse::Home);
    // The store comes back here without a scene load: the worker puts on what was chosen there.
    GameCore::Game::WorkerSkin::WearSelectedEverywhere(*GetWorld());
    // The screen waits for the player: once nobody touches it, the worker's idle motion and the
    // start prompt's pulse are drawn at a few frames a second.
    Engine::Time::SetAmbientFrameRate(kWaitingFrameRate);
}

void ViewBeginPanel::OnCloseView() { Engine::Time::SetAmbientFrameRate(0); }

void ViewBeginPanel::SetMoneyLabel() { SetText(mMoneyAmountText, MoneyText::Short(GameData::PlayerMoney())); }

void ViewBeginPanel::RefreshUpgradeUI() {
    // Each card tells the truth about itself: green and its price, grey with a red price when the
    // money does not cover it, "MAX" at the top level.
    const int money = GameData::PlayerMoney();
    auto card = [money](const Engine::Ref<Engine::Button>& rButton, const Engine::Ref<Engine::Text>& rLevel,
                        const Engine::Ref<Engine::Text>& rCost, EAbilityType rType) {
        SetText(rLevel, "Lv." + std::to_string(BalanceTables::StoredLevel(rType)));
        const int price = ExcelDataManager::GetAbilityCost(rType);
        UpgradeCardLook::Apply(rButton.Get(), rCost.Get(),
                               UpgradeCardLook::StateFor(money, price, ExcelDataManager::IsMaxAbilityLevel(rType)),
                               price);
    };
    card(mEnergyUpgradeBtn, mEnergyLevelText, mEnergyCostText, EAbilityType::Energy);
    card(mIncomeUpgradeBtn, mIncomeLevelText, mIncomeCostText, EAbilityType::Income);
    card(mSpeedUpgradeBtn, mSpeedLevelText, mSpeedCostText, EAbilityType::Speed);
}

void ViewBeginPanel::OnClickUpgradeBtn(EAbilityType rType) {
    if (ExcelDataManager::IsMaxAbilityLevel(rType)) {
        DenyCard(rType);
        return;
    }
    const int cost = ExcelDataManager::GetAbilityCost(rType);
    if (GameData::Pay(cost, {{LevelKey(rType), BalanceTables::StoredLevel(rType) + 1}})) {
        RefreshUpgradeUI();
        if (auto* vibration = GameCore::Manager::VibrationManager::Instance())
            vibration->Vibrate(GameCore::Manager::EVibrationType::Heavy);
    } else {
        DenyCard(rType);
    }
    SetMoneyLabel();
}

void ViewBeginPanel::DenyCard(EAbilityType rType) {
    const Engine::Ref<Engine::Button>& card = rType == EAbilityType::Energy   ? mEnergyUpgradeBtn
                                              : rType == EAbilityType::Income ? mIncomeUpgradeBtn
                                                                              : mSpeedUpgradeBtn;
    ButtonFeedback::DenyOn(card);
}

void ViewBeginPanel::OnClickStartBtn() {
    if (auto* gm = GameCore::Manager::GameManager::Instance()) gm->GameStart();
}

void ViewBeginPanel::OnClickSkinBtn() {
    if (ShippedAssets::Off(GameCore::AssetUse::Store)) {
        ButtonFeedback::DenyOn(mShopBtn);
        return;
    }
    if (!ScreenAvailable(UIPanel::StorePanel)) return;
    if (auto* c = UIManager::Instance()) c->OpenViewAndCloseOther(UIPanel::StorePanel, true, {});
}

void ViewBeginPanel::OnSettingBtnClick() {
    // Both switches are set from GameData before the fold starts, on closing as well as on
    // opening.
    if (Engine::Toggle* t = mVibrateToggle.Get()) t->SetIsOn(GameData::VibrateIsOn());
    // The sound switch shows its stored setting the same way, so neither switch can lie.
    if (Engine::Toggle* t = mSoundToggle.Get()) t->SetIsOn(GameData::SoundIsOn());
    const bool wasOpen = mSettingIsOpen;
    mSettingIsOpen = !mSettingIsOpen;
    // A fold still running is ended first, or two tweens would drive the same scale. The new one
    // heads for 0 if the panel was open and for 1 if it was closed, so a quick second press turns
    // it round midway.
    mSettingTweener.Kill();
    if (Engine::SceneObject* content = mSettingContent.Get())
        mSettingTweener = Engine::Tweens::ScaleY(content->GetTransform(), wasOpen ? 0.f : 1.f, 0.3f);
}

void ViewBeginPanel::ClickGoHomeBtn() {
    if (ShippedAssets::Off(GameCore::AssetUse::Home)) {
        ButtonFeedback::DenyOn(mGoHomeBtn);
        return;
    }
    if (!UIManager::Instance() || !ScreenAvailable(UIPanel::SwitchMaskPanel) || !ScreenAvailable(UIPanel::HomePanel))
        return;
    // A home that cannot be built would open its screen over an empty world.
    if (std::string why = GameCore::Manager::GameScreens::SceneProblem(*GetWorld(), "Home"); !why.empty()) {
        Engine::Log::ErrorFormat("BeginPanel: the home cannot be opened ({}); staying on the begin screen", why);
        return;
    }
    ViewSwitchMaskPanel::Open(&ViewBeginPanel::SwitchToHome, &ViewBeginPanel::SwitchToHomeFinish);
}

void ViewBeginPanel::SwitchToHome() {
    if (auto* gm = GameCore::Manager::GameManager::Instance()) gm->LoadHomeScene();
}

void ViewBeginPanel::SwitchToHomeFinish() {
    if (auto* c = UIManager::Instance()) c->OpenView(UIPanel::HomePanel, std::vector<LanternView::LV_ViewData>{});
}

}  // namespace UI::Scripts::ViewPanel
