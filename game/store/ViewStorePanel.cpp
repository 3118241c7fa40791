/*
 * Runs the skin store: it builds a page of cards from the skin list, slides the panel in, and
 * handles the random unlock, the free gift and closing. Money and unlocks live in GameData; the
 * labels and grey states are redrawn from it after a change. The page reports back through
 * onChanged, which leads to RefreshButtons. Two flags guard the presses: mClosing, set once the
 * panel starts to leave, and mGiftFlying, set while the gift's coins are in the air. A running
 * random unlock makes all three buttons deny a press.
 */
#include "game/store/ViewStorePanel.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameData.h"
#include "game/screens/MoneyEffectFactory.h"
#include "game/screens/MoneyText.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIPanel.h"
#include "game/screens/ViewWidgets.h"
#include "game/screens/WidgetPlace.h"
#include "game/store/SkinData.h"
#include "game/store/StoreScrollPage.h"
#include "game/worker/EarnMoney.h"

namespace UI::Scripts::ViewPanel {

using GameCore::Data::GameData;

namespace {

// The main panel's anchored height to rY over the slide time.
Engine::Tween SlideTo(Engine::RectTransform* rMain, float rY) {
    // The getter reads the panel's present height, so the slide can start from anywhere, not just
    // from the two end positions.
    return Engine::Tweens::To(
        rMain, [rMain] { return rMain->anchoredPosition.y; }, [rMain](float y) { rMain->anchoredPosition.y = y; }, rY,
        ViewStorePanel::kSlideTime);
}

}  // namespace

void ViewStorePanel::OnInitView() {
    OnClick(mCloseBtn, [this] { OnClickCloseBtn(); });
    OnClick(mAddMoneyRVBtn, [this] { OnClickAddMoneyRVBtn(); });
    OnClick(mRandomUnlockBtn, [this] { OnClickRandomUnlockBtn(); });
}

void ViewStorePanel::OnOpenView(const LanternView::LV_ViewDataMap&) {
    std::vector<std::shared_ptr<SkinUiData>> data;
    if (auto skins = SkinData::Load()) {
        const int selected = GameData::CurSelectSkinIndex();
        for (const SkinAssetData& skin : skins->OfferedSkins()) {
            auto item = std::make_shared<SkinUiData>(skin.icon, skin.index, GameData::IsUnlock(skin.index),
                                                     skin.index == selected);
            item->name = skin.name;
            data.push_back(std::move(item));
        }
    }
    // The page has to exist before RefreshButtons below, which counts its locked cards. Without
    // skin data the list is empty and the unlock button ends up greyed.
    InitScrollItems(data);
    if (Engine::RectTransform* main = mMain.Get()) {
        main->anchoredPosition = {0.f, kHiddenY};
        mSlide = SlideTo(main, kShownY);
    }
    UpdateMoneyTxt(GameData::PlayerMoney());
    // The labels show the numbers the buttons act on.
    SetText(mUnlockPriceText, std::to_string(mUnlockPrice));
    SetText(mAddMoneyAmountText, "+" + std::to_string(GiftAmount()));
    RefreshButtons();
}

StoreScrollPage* ViewStorePanel::CurrentPage() const { return mCurrentPage.Get(); }

void ViewStorePanel::InitScrollItems(const std::vector<std::shared_ptr<SkinUiData>>& rData) {
    // A page in the middle of a random run is kept as it is, since its routine is still moving the
    // highlight.
    if (StoreScrollPage* page = mCurrentPage.Get(); page && !page->CanControl()) return;
    StoreScrollPage* page = CreatePage();
    // The result is stored even when it is null; RefreshButtons and the click handlers test for
    // that.
    mCurrentPage = page;
    if (!page) return;
    page->onChanged = [this] { RefreshButtons(); };
    page->Init(rData);
}

StoreScrollPage* ViewStorePanel::CreatePage() {
    if (!mPagePrefab) mPagePrefab = Engine::Resources::Load<Engine::Template>(kPagePath);
    if (!mPagePrefab) return nullptr;  // the loader has said why; the store stays usable to close
    Engine::SceneObject* copy = Engine::Instantiate(mPagePrefab, mPageParent.Get());
    auto* page = copy ? copy->GetComponent<StoreScrollPage>() : nullptr;
    if (copy && !page) Engine::Log::ErrorFormat("ViewStorePanel: '{}' has no StoreScrollPage on its root", kPagePath);
    return page;
}

bool ViewStorePanel::CanBuy(int rPrice) const { return GameData::PlayerMoney() >= rPrice; }

void ViewStorePanel::UpdateMoneyTxt(int rCoin) { SetText(mMoneyAmountText, MoneyText::Short(rCoin)); }

int ViewStorePanel::GiftAmount() const {
    // The product is formed in 64 bits and capped at the largest int, so a high income cannot
    // overflow it; a negative giftPopups counts as 0. With 50 popups of 12 each the gift is 600.
    return int(std::min<int64_t>(int64_t(std::max(giftPopups, 0)) * GameCore::Game::EarnMoney::PopupAmount(),
                                 std::numeric_limits<int>::max()));
}

// With the mark at 2 and three floors reached the gift is open. Taking it stores 3, and 3 < 3
// closes it until a fourth floor is reached.
bool ViewStorePanel::GiftAvailable() { return GameData::StoreGiftFloor() < GameData::FloorsReached(); }

void ViewStorePanel::RefreshButtons() {
    if (ButtonFeedback* unlock = ButtonFeedback::Of(mRandomUnlockBtn)) {
        StoreScrollPage* page = mCurrentPage.Get();
        // The lock count is tested before the money, so a player who is short of money on a fully
        // unlocked sub page is told that all is unlocked.
        if (!page || page->GetCurPageLockAmount() == 0)
            unlock->SetGreyed(true, kAllUnlockedHere);
        else if (!CanBuy(mUnlockPrice))
            unlock->SetGreyed(true, kNotEnoughMoney);
        else
            unlock->SetGreyed(false);
    }
    if (ButtonFeedback* gift = ButtonFeedback::Of(mAddMoneyRVBtn)) {
        if (GiftAvailable())
            gift->SetGreyed(false);
        else
            gift->SetGreyed(true, kGiftComesBack);
    }
}

void ViewStorePanel::OnClickRandomUnlockBtn() {
    StoreScrollPage* page = mCurrentPage.Get();
    if (mClosing || !page) return;
    if (!page->CanControl()) {
        ButtonFeedback::DenyOn(mRandomUnlockBtn);
        return;
    }
    // These are the conditions RefreshButtons greys the button for, tested again with the values
    // at the moment of the press.
    if (!CanBuy(mUnlockPrice) || page->GetCurPageLockAmount() <= 0) {
        ButtonFeedback::DenyOn(mRandomUnlockBtn);
        return;
    }
    // The page stores the charge with the unlock it pays for; the label follows the store.
    if (page->OnRandomBtnClick(mUnlockPrice)) UpdateMoneyTxt(GameData::PlayerMoney());
}

void ViewStorePanel::OnClickAddMoneyRVBtn() {
    StoreScrollPage* page = mCurrentPage.Get();
    // A press while the coins fly or the panel closes is ignored without the denial shown for the
    // cases below.
    if (mClosing || mGiftFlying) return;
    if ((page && !page->CanControl()) || !GiftAvailable()) {
        ButtonFeedback::DenyOn(mAddMoneyRVBtn);
        return;
    }
    // The gift and the mark that it was taken are stored together at the press, so neither a
    // second press nor leaving mid-flight can give it twice or lose it; the counter moves when
    // the coins land.
    if (!GameData::AddPlayerMoney(GiftAmount(), {{GameData::kStoreGiftFloor, GameData::FloorsReached()}})) {
        Engine::Log::Error("ViewStorePanel: the gift could not be stored; nothing was given");
        return;
    }
    // The mark now equals the floors reached, so the gift button greys at once. The unlock button
    // may open at the same time, as the money is already stored.
    RefreshButtons();
    // The coins may land after the panel is gone, so the callback holds a reference it can test
    // instead of this.
    Engine::Ref<ViewStorePanel> self(this);
    auto landed = [self] {
        if (ViewStorePanel* store = self.Get()) {
            store->mGiftFlying = false;
            // The stored total is read again here rather than adding the gift to the label, so a
            // purchase made during the flight is counted.
            store->UpdateMoneyTxt(GameData::PlayerMoney());
            store->RefreshButtons();
        }
    };
    Engine::Transform* root = GetTransform()->GetParent();
    auto* effect = UIItem::StorePanel::MoneyEffectFactory::GetCoinRewardEffect(root);
    if (!effect) {
        // With no effect to wait for, the label is brought up to date straight away.
        landed();
        return;
    }
    // The flag is set before Init gets the callback; set afterwards, it would stay on if the
    // callback ran inside Init.
    mGiftFlying = true;
    const Engine::RectTransform* from =
        mAddMoneyRVBtn ? mAddMoneyRVBtn->GetObject()->GetComponent<Engine::RectTransform>() : nullptr;
    effect->Init(WidgetPlace::GetPoint(from), WidgetPlace::GetPoint(mMoneyCoin.Get()), kFlightCoins, kFlightRadius,
                 landed);
}

void ViewStorePanel::OnClickCloseBtn() {
    StoreScrollPage* page = mCurrentPage.Get();
    if (mClosing) return;
    if (page && !page->CanControl()) {
        ButtonFeedback::DenyOn(mCloseBtn);  // the run ends on its own in about two seconds
        return;
    }
    // From here a second press on close returns early, so the begin screen is not opened twice.
    mClosing = true;
    Engine::RectTransform* main = mMain.Get();
    auto openBegin = [] {
        if (auto* c = UIManager::Instance()) c->OpenViewAndCloseOther(UIPanel::BeginPanel, true, {});
    };
    // Without a main panel there is no slide whose end could open the begin screen, so it opens
    // now.
    if (!main) {
        openBegin();
        return;
    }
    // A close during the slide-in leaves from where the panel is.
    mSlide.Kill();
    // The begin screen waits for the end of the slide. The old tween has to be stopped first, or
    // both would write the same height.
    mSlide = SlideTo(main, kHiddenY).OnComplete(openBegin);
}

}  // namespace UI::Scripts::ViewPanel
