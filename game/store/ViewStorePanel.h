// ViewStorePanel: the skin store ("StorePanel"), opened from the begin screen. Its main panel
// slides up, the paged skin grid (StoreScrollPage) shows every skin of "Data/SkinData" with its
// stored unlock and selection, and three buttons act on it: the random unlock (kUnlockPrice for one
// locked skin of the sub page on show), the free gift (giftPopups popups' worth of the current income, once per floor
// reached) and close (the panel slides away and the begin screen comes back).
//
// A button that cannot act shows it: the random unlock and the gift are greyed with their reason
// and deny a press (ButtonFeedback). Once the panel is closing, no button acts.
// Depends on: lanternview, engine/tween, GameData, UIManager, MoneyEffectFactory,
// StoreScrollPage, SkinData.
#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "game/screens/ButtonFeedback.h"
#include "game/store/SkinUiData.h"
#include "lanternview/BindUIPath.h"
#include "lanternview/LV_AbstractModule.h"

#include <memory>
#include <string>
#include <vector>

class StoreScrollPage;

namespace UI::Scripts::ViewPanel {

class ViewStorePanel : public LanternView::LV_AbstractModule {
public:
    static constexpr int kUnlockPrice = 150;
    // The free gift is worth this many floating-money popups of the player's current income (one
    // every 0.4 s of work: 50 is about 20 seconds of it), so it grows with the Income level.
    int giftPopups = 50;
    static constexpr int kFlightCoins = 20;
    static constexpr float kFlightRadius = 200.f;
    static constexpr float kShownY = 955.f, kHiddenY = -2000.f, kSlideTime = 0.5f;
    static constexpr const char* kPagePath = "UIPrefabs/StoreScrollPage";
    static constexpr const char* kNotEnoughMoney = "not enough money";
    static constexpr const char* kAllUnlockedHere = "all unlocked here";
    static constexpr const char* kGiftComesBack = "back on the next floor";

    void OnInitView() override;
    void OnOpenView(const LanternView::LV_ViewDataMap& rParameters) override;
    void OnCloseView() override {}

    void OnClickRandomUnlockBtn();
    void OnClickAddMoneyRVBtn();
    void OnClickCloseBtn();

    StoreScrollPage* CurrentPage() const;
    bool IsClosing() const { return mClosing; }
    // Whether the gift can be taken now (not yet taken on this level).
    static bool GiftAvailable();
    // What the gift pays now: giftPopups times one popup of the current Income level.
    int GiftAmount() const;

    template <class V>
    static void Describe(V& v) {
        using LanternView::BindUIPath;
        LV_AbstractModule::Describe(v);
        v.Field("mCloseBtn", &ViewStorePanel::mCloseBtn, BindUIPath("Main/CloseBtn"));
        v.Field("mAddMoneyRVBtn", &ViewStorePanel::mAddMoneyRVBtn, BindUIPath("Main/BG/AddMoneyRVBtn"));
        v.Field("mAddMoneyAmountText", &ViewStorePanel::mAddMoneyAmountText,
                BindUIPath("Main/BG/AddMoneyRVBtn/AddMoneyAmountText"));
        v.Field("mRandomUnlockBtn", &ViewStorePanel::mRandomUnlockBtn, BindUIPath("Main/BG/RandomUnlockBtn"));
        v.Field("mUnlockPriceText", &ViewStorePanel::mUnlockPriceText,
                BindUIPath("Main/BG/RandomUnlockBtn/UnlockPriceText"));
        v.Field("mMoney", &ViewStorePanel::mMoney, BindUIPath("Money"));
        v.Field("mPageParent", &ViewStorePanel::mPageParent, BindUIPath("Main/BG"));
        v.Field("mMain", &ViewStorePanel::mMain, BindUIPath("Main"));
        v.Field("mMoneyAmountText", &ViewStorePanel::mMoneyAmountText, BindUIPath("Money/AmountText"));
        v.Field("mMoneyCoin", &ViewStorePanel::mMoneyCoin, BindUIPath("Money/Coin"));
        v.Field("mUnlockPrice", &ViewStorePanel::mUnlockPrice);
        v.Field("giftPopups", &ViewStorePanel::giftPopups);
        v.Method("OnClickRandomUnlockBtn", &ViewStorePanel::OnClickRandomUnlockBtn);
        v.Method("OnClickAddMoneyRVBtn", &ViewStorePanel::OnClickAddMoneyRVBtn);
        v.Method("OnClickCloseBtn", &ViewStorePanel::OnClickCloseBtn);
    }

private:
    void InitScrollItems(const std::vector<std::shared_ptr<SkinUiData>>& rData);
    StoreScrollPage* CreatePage();
    bool CanBuy(int rPrice) const;
    void UpdateMoneyTxt(int rCoin);
    // Greys or ungreys the random unlock and the gift for what a press would do now.
    void RefreshButtons();

    Engine::Ref<Engine::Button> mCloseBtn;
    Engine::Ref<Engine::Button> mAddMoneyRVBtn;
    Engine::Ref<Engine::Text> mAddMoneyAmountText;
    Engine::Ref<Engine::Button> mRandomUnlockBtn;
    Engine::Ref<Engine::Text> mUnlockPriceText;
    Engine::Ref<Engine::RectTransform> mMoney;
    Engine::Ref<Engine::Transform> mPageParent;
    Engine::Ref<Engine::RectTransform> mMain;
    Engine::Ref<Engine::Text> mMoneyAmountText;
    // The money pill's coin icon, where the gift's coins land.
    Engine::Ref<Engine::RectTransform> mMoneyCoin;
    int mUnlockPrice = kUnlockPrice;
    Engine::Ref<StoreScrollPage> mCurrentPage;
    std::shared_ptr<const Engine::Template> mPagePrefab;
    Engine::Tween mSlide;
    bool mClosing = false;
    bool mGiftFlying = false;
};

}  // namespace UI::Scripts::ViewPanel
