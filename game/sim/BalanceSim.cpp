/*
 * Drives a running game frame by frame and books what happens into one row per floor. Each turn of
 * the loop in Play steps the game, takes a snapshot with Observe, lets Account compare it with the
 * previous one, and then lets Act move the finger. Both Account and the work code look for changes
 * against mLast, so mLast is replaced only after they have run. Taps on screens go through TapOn
 * and are spaced by mWait, while play on the floor answers every frame. The human policy takes its
 * own branches, and its working hand acts on delayed glances.
 */
#include "game/sim/BalanceSim.h"

#include "engine/physics/BoxCollider.h"
#include "game/core/ExcelDataManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameScreens.h"
#include "game/home/HomeController.h"
#include "game/home/HomeManager.h"
#include "game/screens/ButtonFeedback.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIPanel.h"
#include "game/store/StoreScrollPage.h"
#include "game/store/ViewStorePanel.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

#include <algorithm>

namespace GameCore::Sim {

using Data::EAbilityType;
using Data::ExcelDataManager;
using Data::GameData;
using Game::ECharacterState;
using Manager::EGameStatus;
using Manager::GameScreens;
using UI::Scripts::UIPanel;

namespace {

// Frames between two taps on a screen: a quick player's pace, and time for the screen to answer.
constexpr int kTapGap = 6;

// The upgrade that costs least among those not at their top level and within rMoney, if any.
std::optional<EAbilityType> CheapestAffordableUpgrade(int rMoney) {
    // Equal prices keep the earlier type in the list. With 40 coins and costs 50, 30 and 30,
    // Energy is too dear, Income is taken, and Speed does not replace it because 30 is not below
    // 30.
    std::optional<EAbilityType> cheapest;
    int price = 0;
    for (EAbilityType type : {EAbilityType::Energy, EAbilityType::Income, EAbilityType::Speed}) {
        if (ExcelDataManager::IsMaxAbilityLevel(type)) continue;
        const int cost = ExcelDataManager::GetAbilityCost(type);
        if (cost > rMoney || (cheapest && cost >= price)) continue;
        cheapest = type;
        price = cost;
    }
    return cheapest;
}

const char* UpgradeButton(EAbilityType rType) {
    switch (rType) {
        case EAbilityType::Energy:
            return "EnergyUpgradeBtn";
        case EAbilityType::Income:
            return "IncomeUpgradeBtn";
        case EAbilityType::Speed:
            return "SpeedUpgradeBtn";
    }
    return "";
}

}  // namespace

BalanceSim::BalanceSim(SimOptions rOptions) : mOptions(rOptions) {}

// Anything that cannot be read keeps its default from Seen, so a frame without a game manager or
// worker counts as not playing, with no state and zero fatigue.
BalanceSim::Seen BalanceSim::Observe() const {
    Seen s;
    if (auto* gm = Manager::GameManager::Instance()) s.status = gm->CurStatus();
    auto* player = Game::PlayerController::Instance();
    if (Game::Character* worker = player ? player->Character() : nullptr) {
        s.state = worker->CurState();
        s.fatigue = worker->FatigueValue();
    }
    s.floor = GameData::CurFloorIndex();
    s.money = GameData::PlayerMoney();
    // Every frame: the shown views straight off the controller's pool, neither copied nor ordered.
    if (auto* controller = UI::Scripts::UIManager::Instance())
        for (const auto& v : controller->GetViewPool()) {
            const LanternView::LV_AbstractView* view = v.Get();
            // The pool can hold views that are not on show; only active ones may set a flag, or
            // the finger would go for a hidden screen.
            if (!view || !view->GetObject()->IsActiveInHierarchy()) continue;
            s.begin |= view->VIEWTABLE == GameScreens::BeginPanel;
            s.fail |= view->VIEWTABLE == GameScreens::GameFailPanel;
            s.complete |= view->VIEWTABLE == GameScreens::GameCompletePanel;
            s.store |= view->VIEWTABLE == UI::Scripts::UIPanel::StorePanel;
            s.prize |= view->VIEWTABLE == UI::Scripts::UIPanel::PrizePanel;
            s.home |= view->VIEWTABLE == UI::Scripts::UIPanel::HomePanel;
            // Only the human policy takes offers, so the others skip these lookups and keep coffee
            // false and buff at -1.
            if (mOptions.policy == ESimPolicy::Human && view->VIEWTABLE == GameScreens::GamingPanel) {
                Engine::SceneObject* root = view->GetObject();
                if (Engine::SceneObject* coffee = root->Find("Coffee")) s.coffee = coffee->IsActiveInHierarchy();
                // A button is up once its grow has nearly ended.
                if (Engine::SceneObject* buffs = root->Find("Buff"))
                    for (int i = 0; i < buffs->GetTransform()->GetChildCount() && s.buff < 0; ++i)
                        if (buffs->GetTransform()->GetChild(i)->GetLocalScale().x > 0.9f) s.buff = i;
            }
        }
    return s;
}

std::vector<FloorRow> BalanceSim::Play(Engine::World& rWorld, const std::function<bool()>& rStepFrame) {
    mFinger.emplace(rWorld);
    if (mOptions.policy == ESimPolicy::Human) mHuman.emplace(mOptions);
    // One open row exists from the start, because Account and StartRow write to mRows.back()
    // without checking for an empty list.
    mRows.assign(1, FloorRow{});
    mRowStarted = false;
    mEarnRow = 0;
    mClimbed = 0;
    mWait = 0;
    mWorkStep = 0;
    mRowClock = 0;
    mFrames = 0;
    mGameSeconds = 0;
    mStopReason.clear();
    mShopped = mWentHome = false;
    mHomePrices.clear();
    mPaying = -1;
    mLast = Seen{};
    // Seeded from the stored values, so that the first comparison sees no change. With 500 coins
    // saved and a default of 0, the first frame would book 500 as earned.
    mLast.money = GameData::PlayerMoney();
    mLast.floor = GameData::CurFloorIndex();
    if (mOptions.floors <= 0) return {};
    for (;;) {
        mFinger->BeforeFrame();
        if (!rStepFrame()) {
            mStopReason = "the game stopped";
            break;
        }
        ++mFrames;
        const float dt = rWorld.Time().deltaTime;
        mGameSeconds += dt;
        const Seen now = Observe();
        // The glance is handed over before Act runs, since the human's decisions there read the
        // delayed view from the same queue.
        if (mHuman) mHuman->Look({mGameSeconds, now.fatigue, now.state, now.coffee, now.buff});
        const bool goOn = Account(now, dt);
        if (goOn) Act(now);
        // Must stay behind Account and Act: copied any earlier, now and mLast would be equal and
        // no death, climb, payment or work step would be noticed.
        mLast = now;
        if (!goOn) break;
    }
    mFinger.reset();
    mHuman.reset();
    if (!mRows.empty()) mRows.back().moneyAtEnd = GameData::PlayerMoney();
    // Account opens the next row as soon as a floor is climbed, so a run that stops on the screens
    // in between leaves a row that no play ever filled. The final climb asked for opens no such
    // row.
    if (!mRowStarted && !mRows.empty() && !mRows.back().climbed) mRows.pop_back();  // never reached
    return mRows;
}

// Runs at the first playing frame of a floor, after the shopping, so the levels are those the
// floor is played with. Moving mEarnRow here sends income to this row from now on; until then it
// went to the floor before.
void BalanceSim::StartRow(const Seen& rNow) {
    FloorRow& row = mRows.back();
    row.floor = rNow.floor;
    row.title = ExcelDataManager::GetProfessionLevelName(rNow.floor);
    row.energy = GameData::EnergyAbilityLevel();
    row.income = GameData::IncomeAbilityLevel();
    row.speed = GameData::SpeedAbilityLevel();
    mRowStarted = true;
    mEarnRow = mRows.size() - 1;
}

bool BalanceSim::Account(const Seen& rNow, float rDeltaTime) {
    // Money: what comes in belongs to the floor being (or last) played, what goes out was paid
    // at the begin screen of the floor to come.
    const int64_t paid = int64_t(rNow.money) - int64_t(mLast.money);
    // Going from 100 to 130 coins adds 30 to the earned sum, and from 130 to 80 adds 50 to the
    // spent sum of the newest row. Only the net change of a frame is seen. Coins that arrive after
    // a climb still go to the climbed floor, as mEarnRow has not moved yet.
    if (paid > 0) mRows[mEarnRow].earned += paid;
    if (paid < 0) mRows.back().spent -= paid;

    // A floor starts with the start area's press, not while the promotion of the one below plays.
    const bool playing = rNow.Playing();
    // A retry after a death also begins to play, but mRowStarted is still true then, so it
    // continues the same row and its death count.
    if (playing && !mLast.Playing() && !mRowStarted) StartRow(rNow);
    // This reference must not be used after the emplace_back below, which may move the rows in
    // memory.
    FloorRow& row = mRows.back();
    mRowClock += rDeltaTime;
    if (mRowStarted && !row.climbed) {
        if (playing) row.seconds += rDeltaTime;
        // Counted on the change from Gaming to Fail, so the many frames the failed screen stays up
        // make one death.
        if (mLast.status == EGameStatus::Gaming && rNow.status == EGameStatus::Fail) {
            ++row.deaths;
            if (mHuman) mHuman->Died(row.deaths);
        }
        // Whichever sign comes first closes the row: the promotion, the complete status or a new
        // floor number. The later signs of the same climb find mRowStarted false and count
        // nothing.
        const bool promoted = rNow.state == ECharacterState::Promoting && mLast.state != ECharacterState::Promoting;
        const bool completed = rNow.status == EGameStatus::Complete && mLast.status != EGameStatus::Complete;
        if (promoted || completed || rNow.floor != row.floor) {
            row.climbed = true;
            row.moneyAtEnd = rNow.money;
            // Taken from what the human remembers of its last visit. Prices of 0, 300 and 150 give
            // a total of 3, 1 bought and 150 as the cheapest; with no visit yet the row keeps its
            // defaults.
            if (!mHomePrices.empty()) {
                row.homeTotal = int(mHomePrices.size());
                row.homeBought = int(std::count(mHomePrices.begin(), mHomePrices.end(), 0));
                for (int price : mHomePrices)
                    if (price > 0 && (row.cheapestDecoration == 0 || price < row.cheapestDecoration))
                        row.cheapestDecoration = price;
            }
            // On the last floor asked for, the run ends here with no stop reason set, which is how
            // StopReason tells success from giving up.
            if (++mClimbed >= mOptions.floors) return false;
            mRows.emplace_back();
            mRowStarted = false;
            mRowClock = 0;
            return true;
        }
    }
    if (row.deaths >= mOptions.maxDeaths) {
        mStopReason = fmt::format("floor {}: the worker died {} times", row.floor, row.deaths);
        return false;
    }
    // This clock also runs on the screens, so a run stuck on one ends too. The row has no floor
    // number before it starts, hence the current floor in the message.
    if (mRowClock > mOptions.maxFloorSeconds) {
        mStopReason = fmt::format("floor {}: not climbed in {:.0f} game seconds", mRowStarted ? row.floor : rNow.floor,
                                  mOptions.maxFloorSeconds);
        return false;
    }
    return true;
}

// False when no controller is up or no active view has that table; otherwise the finger's own
// answer. Callers set mWait only on true, so a tap that did not take is tried again on the next
// frame.
bool BalanceSim::TapOn(const std::string& rTable, const std::string& rPath) {
    auto* controller = UI::Scripts::UIManager::Instance();
    if (!controller) return false;
    for (const auto& v : controller->GetViewPool()) {
        LanternView::LV_AbstractView* view = v.Get();
        if (!view || view->VIEWTABLE != rTable || !view->GetObject()->IsActiveInHierarchy()) continue;
        return mFinger->Tap(view->GetObject()->Find(rPath));
    }
    return false;
}

// Makes one tap at most. The next call, after the wait, reads the money again, so upgrades are
// bought one by one, cheapest first, until none is affordable.
void BalanceSim::Shop(const Seen& rNow) {
    const std::optional<EAbilityType> cheapest = CheapestAffordableUpgrade(rNow.money);
    // Nothing affordable left: into play.
    if (!cheapest) {
        if (TapOn(GameScreens::BeginPanel, "StartPanel")) mWait = kTapGap;
        return;
    }
    if (TapOn(GameScreens::BeginPanel, UpgradeButton(*cheapest))) mWait = kTapGap;
}

void BalanceSim::Work(const Seen& rNow) {
    if (mHuman) {
        WorkAsHuman(rNow);
        return;
    }
    // Measured only between two working frames, so the change on waking or sitting down is not
    // mistaken for the pace of work.
    if (rNow.state == ECharacterState::Working && mLast.state == ECharacterState::Working)
        mWorkStep = rNow.fatigue - mLast.fatigue;
    if (mOptions.policy == ESimPolicy::Hold) {
        mFinger->Hold();
        return;
    }
    // Looks one frame ahead: with workTo at 90, fatigue 88.5 and a last step of 2, the next frame
    // would reach 90.5, so the finger lifts now. Once up, it stays up until fatigue is down to
    // restTo, which keeps it from flickering around one limit.
    if (mFinger->IsDown()) {
        if (rNow.state == ECharacterState::Working && rNow.fatigue + std::max(mWorkStep, 0.f) > mOptions.workTo)
            mFinger->Release();
    } else if (rNow.fatigue <= mOptions.restTo) {
        mFinger->Hold();
    }
}

void BalanceSim::Act(const Seen& rNow) {
    // Play comes before the wait, so a count left over from the last screen tap does not delay the
    // worker.
    if (rNow.Playing()) {
        Work(rNow);
        return;
    }
    // Off the play area nothing is held: promotion, half-time, the screens.
    if (mFinger->IsDown() && mWait == 0) mFinger->Release();
    // After a tap the next six calls only count down, and the seventh may tap again. A count above
    // 0 also holds back the release above, so it does not cut that tap short.
    if (mWait > 0) {
        --mWait;
        return;
    }
    // The first match wins. ShopAsHuman covers both the store and the begin screen and looks at
    // the store first, so it works even when both are showing.
    if (mHuman && rNow.home) {
        HomeAsHuman(rNow);
    } else if (mHuman && (rNow.begin || rNow.store)) {
        ShopAsHuman(rNow);
    } else if (rNow.begin) {
        // Of the policies that reach this branch, only Player buys upgrades; the others go
        // straight to the start area.
        if (mOptions.policy == ESimPolicy::Player)
            Shop(rNow);
        else if (TapOn(GameScreens::BeginPanel, "StartPanel"))
            mWait = kTapGap;
    } else if (rNow.fail) {
        if (TapOn(GameScreens::GameFailPanel, "RetryBtn")) mWait = kTapGap;
    } else if (rNow.complete) {
        if (mHuman)
            LeaveCompleteAsHuman();
        else if (TapOn(GameScreens::GameCompletePanel, "NextBtn"))
            mWait = kTapGap;
    }
}

void BalanceSim::WorkAsHuman(const Seen& rNow) {
    // "seen" is the delayed glance and rNow the present. Decisions rest on the glance, and rNow
    // only confirms that an offer or a resting worker is still there.
    const Glance& seen = mHuman->Seen();
    // An offer seen and still up is taken, while the worker is at the desk (not drinking or
    // asleep): the finger leaves the worker to tap it.
    std::string offer;
    const bool atDesk = (seen.state == ECharacterState::Resting || seen.state == ECharacterState::Working) &&
                        (rNow.state == ECharacterState::Resting || rNow.state == ECharacterState::Working);
    if (atDesk && seen.coffee && rNow.coffee)
        offer = "Coffee";
    else if (atDesk && seen.buff >= 0 && rNow.buff == seen.buff)
        offer = "Buff/" + std::to_string(seen.buff);
    // Taking an offer spans several frames: the first lifts the finger from the worker, a later
    // one taps the offer, and while that tap is down nothing else happens. mHumanTapping tells the
    // two kinds of press apart.
    if (!offer.empty()) {
        if (mFinger->IsDown() && !mHumanTapping) {
            mFinger->Release();
            mHuman->DrawRest();
        } else if (!mFinger->IsDown()) {
            if (offer.starts_with("Buff/")) {
                // The buttons by index: whichever kind is shown.
                auto* controller = UI::Scripts::UIManager::Instance();
                for (const auto& v : controller ? controller->GetViewPool() : decltype(controller->GetViewPool()){})
                    if (LanternView::LV_AbstractView* view = v.Get();
                        view && view->VIEWTABLE == GameScreens::GamingPanel)
                        if (Engine::SceneObject* buffs = view->GetObject()->Find("Buff"))
                            if (Engine::Transform* b = buffs->GetTransform()->GetChild(seen.buff))
                                mHumanTapping = mFinger->Tap(b->GetObject());
            } else {
                mHumanTapping = TapOn(GameScreens::GamingPanel, offer);
            }
        }
        return;
    }
    if (mFinger->IsDown() && mHumanTapping) return;  // the tap lets go by itself
    mHumanTapping = false;
    if (mFinger->IsDown()) {
        // The fatigue compared is the delayed one, so the worker has already gone past the target
        // when the finger lifts, by as much as it tires within the reaction time.
        if (seen.state == ECharacterState::Working && seen.fatigue >= mHuman->HoldTarget()) {
            mFinger->Release();
            mHuman->DrawRest();
        }
    } else if (seen.state == ECharacterState::Resting && rNow.state == ECharacterState::Resting &&
               seen.fatigue <= mHuman->RestTarget()) {
        // Both the glance and the present must show a resting worker, so an old sight alone does
        // not start a press. The new hold target is drawn for the work spell that begins here.
        mFinger->Hold();
        mHuman->DrawHold();
    }
}

void BalanceSim::ShopAsHuman(const Seen& rNow) {
    using UI::Scripts::ButtonFeedback;
    using UI::Scripts::ViewPanel::ViewStorePanel;
    auto* controller = UI::Scripts::UIManager::Instance();
    if (rNow.store) {
        auto* store = controller ? controller->GetViewModule<ViewStorePanel>(UIPanel::StorePanel) : nullptr;
        // A store on its way out is left alone; a tap now would act on a screen already closing.
        if (!store || store->IsClosing()) return;
        StoreScrollPage* page = store->CurrentPage();
        if (page && !page->CanControl()) return;  // a skin is being drawn
        Engine::SceneObject* root = store->GetObject();
        // A button is usable when it exists and its feedback, if it has one, is neither greyed nor
        // denying.
        auto usable = [&](const char* rPath) {
            Engine::SceneObject* o = root->Find(rPath);
            ButtonFeedback* f = o ? o->GetComponent<ButtonFeedback>() : nullptr;
            return o && (!f || (!f->IsGreyed() && !f->IsDenying()));
        };
        // The gift, then skins only once nothing else comes first: with an upgrade in reach (or a
        // decoration worth the trip home) the human closes the store, buys that, and comes back.
        const bool elsewhereFirst =
            CheapestAffordableUpgrade(rNow.money).has_value() ||
            (mOptions.cosmetics == ECosmetics::All && !mWentHome && WantsDecoration(rNow.money));
        // Closing is the fallback, so the human leaves the store when neither the gift nor a skin
        // can be had.
        const char* tap = "Main/CloseBtn";
        if (ViewStorePanel::GiftAvailable() && usable("Main/BG/AddMoneyRVBtn"))
            tap = "Main/BG/AddMoneyRVBtn";
        else if (mOptions.cosmetics != ECosmetics::None && !mShopped && !elsewhereFirst &&
                 usable("Main/BG/RandomUnlockBtn"))
            tap = "Main/BG/RandomUnlockBtn";
        if (TapOn(UIPanel::StorePanel, tap)) mWait = kTapGap;
        // Closing with nothing more urgent ends the skin shopping for this begin screen. If an
        // upgrade or decoration called it away, the flag stays false and the human returns once
        // that is bought.
        if (std::string_view(tap) == "Main/CloseBtn" && !elsewhereFirst) mShopped = true;
        return;
    }
    // The begin screen: the free gift first, then upgrades, then decorations and skins with what
    // is left, then play.
    if (ViewStorePanel::GiftAvailable()) {
        if (TapOn(GameScreens::BeginPanel, "ShopBtn")) mWait = kTapGap;
        return;
    }
    const std::optional<EAbilityType> cheapest = CheapestAffordableUpgrade(rNow.money);
    if (cheapest) {
        if (TapOn(GameScreens::BeginPanel, UpgradeButton(*cheapest))) mWait = kTapGap;
        return;
    }
    // The flag is set only when the tap took, and it limits the trip to one per begin screen.
    // Without it, a human back from home with money to spare could be sent there again and never
    // start.
    if (mOptions.cosmetics == ECosmetics::All && !mWentHome && WantsDecoration(rNow.money)) {
        if (TapOn(GameScreens::BeginPanel, "GoHomeBtn")) {
            mWait = kTapGap;
            mWentHome = true;
        }
        return;
    }
    if (mOptions.cosmetics != ECosmetics::None && !mShopped && rNow.money >= ViewStorePanel::kUnlockPrice) {
        if (TapOn(GameScreens::BeginPanel, "ShopBtn")) mWait = kTapGap;
        return;
    }
    // Reached when nothing is left to buy or visit. Both flags are cleared with the start, so the
    // next begin screen allows one round of store and home again.
    if (TapOn(GameScreens::BeginPanel, "StartPanel")) {
        mWait = kTapGap;
        mShopped = mWentHome = false;
    }
}

bool BalanceSim::WantsDecoration(int rMoney) const {
    if (mHomePrices.empty()) return rMoney >= 100;  // a look at what the home sells
    // Bought decorations are stored as 0 and skipped. If the share were 0.5, a price of 200 would
    // be worth the trip from 400 coins on.
    for (int price : mHomePrices)
        if (price > 0 && price <= SimOptions::kHomeShare * float(rMoney)) return true;
    return false;
}

void BalanceSim::HomeAsHuman(const Seen& rNow) {
    using Game::Home::Decoration;
    auto* home = Game::Home::HomeManager::Instance();
    auto* figure = Game::Home::HomeController::Instance();
    if (!home || !figure || !home->HomePanel()) return;  // the mask is still opening
    // What the room shows: the price still to pay on every sign, the bought ones bought.
    mHomePrices.assign(home->allDecorations.size(), 0);
    for (size_t i = 0; i < home->allDecorations.size(); ++i)
        if (const Decoration* d = home->allDecorations[i].Get(); d && !d->IsBuyout()) mHomePrices[i] = d->price;
    // The choice holds until its price reaches 0, and then the cheapest one within the share is
    // picked. mPaying is kept between frames as an index, so the order and length of the home's
    // list must not change meanwhile.
    if (mPaying < 0 || mHomePrices[size_t(mPaying)] == 0) {
        mPaying = -1;
        for (size_t i = 0; i < mHomePrices.size(); ++i)
            if (mHomePrices[i] > 0 && mHomePrices[i] <= SimOptions::kHomeShare * float(rNow.money) &&
                (mPaying < 0 || mHomePrices[i] < mHomePrices[size_t(mPaying)]))
                mPaying = int(i);
    }
    if (mPaying < 0) {
        if (TapOn(UIPanel::HomePanel, "GoWorkBtn")) mWait = kTapGap;
        return;
    }
    // The walk there is not timed (no floor is played meanwhile): the figure stands in the middle
    // of the purchase area and the home takes the money as it would from a player standing there.
    Decoration* d = home->allDecorations[size_t(mPaying)].Get();
    // d is set here, since only an existing, unbought decoration gets a price above 0 and can be
    // chosen. Without a box collider, the decoration's own origin serves as the spot.
    const auto* area = d->GetComponent<Engine::BoxCollider>();
    const Engine::Vec3 p = d->GetTransform()->TransformPoint(area ? area->GetCenter() : Engine::Vec3(0));
    Engine::Transform* t = figure->GetTransform();
    // Only x and z are taken over; the figure keeps its own height.
    t->SetPosition({p.x, t->GetPosition().y, p.z});
}

// The chain stops at the first tap that takes, so one call makes a single successful tap, with the
// prize screen tried first.
void BalanceSim::LeaveCompleteAsHuman() {
    // The prize when it is offered, then the claim wherever the bar stands.
    if (TapOn(UIPanel::PrizePanel, "CollectBtn") || TapOn(GameScreens::GameCompletePanel, "OpenPrizeBtn") ||
        TapOn(GameScreens::GameCompletePanel, "MultipleRVBtn"))
        mWait = kTapGap;
}

}  // namespace GameCore::Sim
