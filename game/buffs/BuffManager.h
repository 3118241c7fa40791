// BuffManager: the scene's buff pickups and the coffee offer. It places a column of pickups of
// randomly drawn kinds in front of the current desk, between the desk's starting height and the
// ceiling, once for each floor that play reaches; and while play runs it offers coffee over a
// tired worker's head with a countdown bubble on the gaming screen, at most once per floor.
// Depends on: engine/assets (Resources, Instantiate), engine/core (Random), GameData,
// GameManager (status, gaming screen), LevelManager, FloorManager, PlayerController, Buff.
#pragma once

#include "engine/core/Engine.h"
#include "game/buffs/Buff.h"
#include "game/buffs/EBuffType.h"
#include "game/common/Singleton_Mono.h"
#include "game/core/Floor.h"

#include <string>
#include <vector>

namespace GameCore::Game::Buff {

class BuffManager : public Singleton_Mono<BuffManager> {
public:
    // Ends a running coffee offer at once: the cup and the bubble go (play ended, a promotion).
    void EndCoffeeOffer();
    static constexpr float kShowTotalTime = 3.f;
    static constexpr float kAppearInterval = 15.f;
    // Pickups stand this far in front of the work position, along world z (the way the worker faces).
    static constexpr float kFrontOffset = 1.6f;
    // The coffee bubble floats this high over the worker's head.
    static constexpr float kBubbleAboveHead = 0.55f;

    // How many pickups InitBuff places.
    int buffAmount = 2;

private:
    Engine::Ref<Engine::SceneObject> mCoffee;
    bool mIsShowing = false;

public:
    // The coffee has been offered on the current floor; the level manager clears it at a promotion.
    bool hasShown = false;

private:
    float mShowTotalTime = kShowTotalTime;
    float mShowCountTime = 0;
    float mAppearInterval = kAppearInterval;
    float mAppearCountTime = 0;
    // Every index into buffTypes drawn so far, repeats kept; lives as long as the manager.
    std::vector<int> mAlreadyTriggeredBuff;

public:
    // The kinds on offer; the draw works on indices into this list.
    std::vector<EBuffType> buffTypes;

private:
    std::vector<Engine::Ref<Buff>> mAlreadyCreateBuff;
    // The floor the pickups were last placed for, so each floor gets its column once.
    Engine::Ref<Game::Floor> mPlacedFloor;

public:
    // The template path of a kind; values outside the enumeration fall back to the warm pickup.
    static std::string BuffPrefabPath(EBuffType rBuffType);
    static constexpr const char* kCoffeePath = "Prefabs/Coffee";

    void OnStart() override;
    // While play runs, the coffee offer takes one step per frame (not during a promotion).
    void OnUpdate() override;
    void Init() {}
    // Removes the previous pickups and places buffAmount new ones on the current floor.
    void InitBuff();
    // Places the pickups when the current floor has none yet (play started on it, or a promotion
    // made it current); does nothing before a floor is placed or when it already has its column.
    void PlaceForCurrentFloor();
    // Starts (true) or ends (false) the coffee offer; the gaming screen ends it when the coffee
    // button is pressed.
    void ShowCoffeeBtn(bool rIsShow);
    // One frame of the coffee offer (frame time).
    void CoffeeBuffRefresh();

    // ---- read-outs for the screens and tests; transient pointers ----
    const std::vector<Engine::Ref<Buff>>& CreatedBuffs() const { return mAlreadyCreateBuff; }
    const std::vector<int>& TriggeredIndices() const { return mAlreadyTriggeredBuff; }
    Engine::SceneObject* Coffee() const { return mCoffee.Get(); }
    bool IsShowingCoffee() const { return mIsShowing; }
    // Seconds left of the running offer.
    float ShowCountTime() const { return mShowCountTime; }

    template <class V>
    static void Describe(V& v) {
        Singleton_Mono<BuffManager>::Describe(v);
        v.Field("buffAmount", &BuffManager::buffAmount);
        v.Field("hasShown", &BuffManager::hasShown);
        v.Field("buffTypes", &BuffManager::buffTypes);
        v.Method("Init", &BuffManager::Init);
        v.Method("InitBuff", &BuffManager::InitBuff);
        v.Method("CoffeeBuffRefresh", &BuffManager::CoffeeBuffRefresh);
    }

private:
    EBuffType RandomTriggerBuff();
    void CreateBuffByType(EBuffType rBuffType, Engine::Vec3 rPos);
    void UpdateCoffeePosAndUI();
    void CalculateShowCoffee();
    // The offer has lapsed or is cut short: the cup hidden, the bubble closed.
};

}  // namespace GameCore::Game::Buff
