// BalanceSim: plays the real game in place of a player. Each frame it reads the game's own state
// (the game status, the open screens, the worker's state and fatigue, the stored floor, money and
// ability levels, the ability table's prices) and moves one finger (SimFinger) the way its policy
// says: through the begin screen's upgrades and start area, the failed screen's retry and the
// complete screen's next, and on the play area to work and rest; the human also goes to the store
// and home. It keeps one row per floor.
// Nothing of the game's rules is copied here: the careful finger lets go when the fatigue it saw
// rise in the last frame of work would pass its threshold in the next.
// Depends on: game/core (GameManager, GameData, ExcelDataManager, GameScreens), game/worker,
// game/screens (UIManager), game/store, game/home, SimFinger.
#pragma once

#include "engine/core/Engine.h"
#include "game/core/EGameStatus.h"
#include "game/sim/HumanHand.h"
#include "game/sim/SimFinger.h"
#include "game/sim/SimOptions.h"
#include "game/worker/ECharacterState.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace GameCore::Sim {

class BalanceSim {
public:
    explicit BalanceSim(SimOptions rOptions);

    // Plays rWorld, whose launch scene is loaded and not yet run, calling rStepFrame for every
    // frame, until the floors asked for are climbed, a floor is given up, or rStepFrame returns
    // false. Returns one row per floor played, the last one not climbed when the run stopped on it.
    std::vector<FloorRow> Play(Engine::World& rWorld, const std::function<bool()>& rStepFrame);
    // Why the run ended early; empty when every floor asked for was climbed.
    const std::string& StopReason() const { return mStopReason; }
    int64_t Frames() const { return mFrames; }
    double GameSeconds() const { return mGameSeconds; }

private:
    struct Seen {
        Manager::EGameStatus status = Manager::EGameStatus::None;
        Game::ECharacterState state = Game::ECharacterState::None;
        float fatigue = 0;
        int floor = 0;
        int money = 0;
        bool begin = false, fail = false, complete = false, store = false, prize = false, home = false;
        bool coffee = false;  // the coffee bubble is up
        int buff = -1;        // the buff button shown, by its index under the gaming screen's "Buff"
        bool Playing() const { return status == Manager::EGameStatus::Gaming && !begin && !fail && !complete; }
    };

    Seen Observe() const;
    // Books what changed since the last frame into the rows; false once the run is over.
    bool Account(const Seen& rNow, float rDeltaTime);
    void Act(const Seen& rNow);
    void Work(const Seen& rNow);
    void Shop(const Seen& rNow);
    void WorkAsHuman(const Seen& rNow);
    void ShopAsHuman(const Seen& rNow);
    void HomeAsHuman(const Seen& rNow);
    // The cheapest decoration the human remembers unbought costs at most its share of rMoney (or
    // it has not seen the home yet): worth the trip.
    bool WantsDecoration(int rMoney) const;
    void LeaveCompleteAsHuman();
    bool TapOn(const std::string& rTable, const std::string& rPath);
    void StartRow(const Seen& rNow);

    SimOptions mOptions;
    std::optional<SimFinger> mFinger;
    std::optional<HumanHand> mHuman;
    std::vector<FloorRow> mRows;
    Seen mLast;
    bool mRowStarted = false;  // the last row's floor has been started
    size_t mEarnRow = 0;       // the row money earned now belongs to (the last one played)
    int mClimbed = 0;
    int mWait = 0;               // frames before the finger's next tap on a screen
    float mWorkStep = 0;         // fatigue gained in the last frame of work, as seen
    bool mHumanTapping = false;  // the human's finger is on an offer, not on the worker
    bool mShopped = false;       // the human has been to the store for skins at this begin screen
    bool mWentHome = false;      // ... and home for decorations
    // The home as the human last saw it: per decoration the price still to pay, 0 once bought;
    // empty until the first visit.
    std::vector<int> mHomePrices;
    int mPaying = -1;      // the decoration the human stands on to buy, by its place in the home's list
    double mRowClock = 0;  // game seconds since the last row opened, screens included
    int64_t mFrames = 0;
    double mGameSeconds = 0;
    std::string mStopReason;
};

}  // namespace GameCore::Sim
