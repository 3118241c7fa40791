#include "game/buffs/BuffManager.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "game/core/FloorManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/ShippedAssets.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

#include <algorithm>

namespace GameCore::Game::Buff {

using Game::ECharacterState;

namespace {

// On the first floor the warm pickup (index 5 in enumeration order) is held back: the photo's
// second money source would make the first floor too easy.
constexpr int kNoWarmIndexOnFirstFloor = 5;

Manager::IGamingPanel* Panel() {
    auto* gm = Manager::GameManager::Instance();
    return gm ? gm->GamingPanel() : nullptr;
}

Game::Character* Worker() {
    auto* player = PlayerController::Instance();
    return player ? player->Character() : nullptr;
}

Game::Floor* CurFloor() {
    auto* level = Manager::LevelManager::Instance();
    Manager::FloorManager* floors = level ? level->GetFloorManager() : nullptr;
    return floors ? floors->CurFloor() : nullptr;
}

bool Contains(const std::vector<int>& rList, int rValue) {
    return std::find(rList.begin(), rList.end(), rValue) != rList.end();
}

}  // namespace

std::string BuffManager::BuffPrefabPath(EBuffType rBuffType) {
    switch (rBuffType) {
        case EBuffType::Briefcase:
            return "Prefabs/Briefcase";
        case EBuffType::Encourage:
            return "Prefabs/Encourage";
        case EBuffType::Love:
            return "Prefabs/Love";
        case EBuffType::Money:
            return "Prefabs/Money";
        case EBuffType::Rest:
            return "Prefabs/Rest";
        case EBuffType::Warm:
            return "Prefabs/Warm";
    }
    return "Prefabs/Warm";
}

void BuffManager::OnStart() {
    // A duplicate manager is on its way out and must not spawn a second coffee.
    if (Instance() != this) return;
    // A coffee the start-up check found damaged has been named there: no offer, and no second line.
    if (ShippedAssets::DamageOf(kCoffeePath)) return;
    if (auto tpl = Engine::Resources::Load<Engine::Template>(kCoffeePath))
        mCoffee = Engine::Instantiate(tpl, GetTransform());
    else
        Engine::Log::ErrorFormat("BuffManager: no coffee template at \"{}\"; no coffee will be offered", kCoffeePath);
}

void BuffManager::OnUpdate() {
    auto* gm = Manager::GameManager::Instance();
    // The coffee is offered to a worker at his desk during play (CalculateShowCoffee). Asleep,
    // dead or promoted he cannot take it (a drink in his sleep never ended; in the promotion it
    // would cut into the timeline): a running offer ends, and the next one waits until he is back
    // at work.
    const Game::Character* worker = Worker();
    const ECharacterState state = worker ? worker->CurState() : ECharacterState::Resting;
    const bool away =
        state == ECharacterState::SleepTime || state == ECharacterState::Dead || state == ECharacterState::Promoting;
    if (!gm || !gm->IsGaming() || away) {
        if (mIsShowing) EndCoffeeOffer();
        return;
    }
    CoffeeBuffRefresh();
}

void BuffManager::EndCoffeeOffer() {
    if (Engine::SceneObject* coffee = mCoffee.Get()) coffee->SetActive(false);
    if (Manager::IGamingPanel* panel = Panel()) panel->CloseCoffeeUI();
    mIsShowing = false;
}

void BuffManager::PlaceForCurrentFloor() {
    Game::Floor* floor = CurFloor();
    if (!floor || mPlacedFloor.Get() == floor) return;
    // Recorded before the placing, so a further call for the same floor returns early and leaves
    // its pickups alone.
    mPlacedFloor = floor;
    InitBuff();
}

void BuffManager::InitBuff() {
    for (auto& buff : mAlreadyCreateBuff)
        if (Buff* b = buff.Get()) GetWorld()->Destroy(b->GetObject());
    mAlreadyCreateBuff.clear();

    auto* level = Manager::LevelManager::Instance();
    Game::Floor* floor = CurFloor();
    if (!level || !floor || !floor->ceiling || !floor->desk || !floor->desk->workPos) {
        Engine::Log::Error("BuffManager: no current floor with a ceiling and a work position; no pickups placed");
        return;
    }
    const float b = level->mOriY;
    const float c = floor->ceiling->GetPosition().y;
    const Engine::Vec3 work = floor->desk->workPos->GetPosition();

    const int n = buffAmount;
    if (n <= 0) return;
    if (buffTypes.empty()) {
        Engine::Log::Error("BuffManager: buffTypes is empty; no pickups placed");
        return;
    }
    for (int i = 1; i <= n; ++i) {
        const EBuffType type = RandomTriggerBuff();
        CreateBuffByType(type,
                         Engine::Vec3(work.x, b + (c - b) * (1.f / float(n + 1)) * float(i), work.z + kFrontOffset));
    }
}

EBuffType BuffManager::RandomTriggerBuff() {
    const int count = int(buffTypes.size());
    std::vector<int>& drawn = mAlreadyTriggeredBuff;
    // A kind whose template the start-up check found damaged is never drawn while another can be.
    auto placeable = [this](int rIndex) { return !ShippedAssets::DamageOf(BuffPrefabPath(buffTypes[rIndex])); };
    bool anyPlaceable = false;
    for (int i = 0; i < count && !anyPlaceable; ++i) anyPlaceable = placeable(i);
    auto usable = [&](int rIndex) { return !anyPlaceable || placeable(rIndex); };
    int a = Engine::Random::Range(0, count);
    if (int(drawn.size()) < count) {
        const bool firstFloor = Data::GameData::CurFloorIndex() == 0;
        auto allowed = [&](int rIndex) {
            return !(firstFloor && rIndex == kNoWarmIndexOnFirstFloor) && !Contains(drawn, rIndex) && usable(rIndex);
        };
        bool any = false;
        for (int i = 0; i < count && !any; ++i) any = allowed(i);
        if (any) {
            while (!allowed(a)) a = Engine::Random::Range(0, count);
        } else {
            // Only the warm index is left on the first floor: repeat one of the kinds already
            // drawn instead, still never the warm one there.
            bool other = false;
            for (int i = 0; i < count && !other; ++i) other = i != kNoWarmIndexOnFirstFloor && usable(i);
            while (a == kNoWarmIndexOnFirstFloor || (other && !usable(a))) a = Engine::Random::Range(0, count);
        }
    } else {
        while (!usable(a)) a = Engine::Random::Range(0, count);
    }
    drawn.push_back(a);
    return buffTypes[a];
}

void BuffManager::CreateBuffByType(EBuffType rBuffType, Engine::Vec3 rPos) {
    const std::string path = BuffPrefabPath(rBuffType);
    // Every kind is damaged: each was named at start-up, and none is placed.
    if (ShippedAssets::DamageOf(path)) return;
    auto tpl = Engine::Resources::Load<Engine::Template>(path);
    if (!tpl) {
        Engine::Log::ErrorFormat("BuffManager: no pickup template at \"{}\"", path);
        return;
    }
    Engine::SceneObject* o = Engine::Instantiate(tpl, GetTransform(), true);
    if (!o) return;
    o->GetTransform()->SetPositionAndRotation(rPos, Engine::Quat(1, 0, 0, 0));
    o->SetActive(true);
    Buff* buff = o->GetComponent<Buff>();
    if (!buff) Engine::Log::ErrorFormat("BuffManager: pickup template \"{}\" has no Buff", path);
    mAlreadyCreateBuff.emplace_back(buff);
}

// Refills the countdown whether it starts or ends the offer. The bubble is not touched here:
// UpdateCoffeePosAndUI refreshes it and EndCoffeeOffer closes it.
void BuffManager::ShowCoffeeBtn(bool rIsShow) {
    mIsShowing = rIsShow;
    mShowCountTime = mShowTotalTime;
    if (Engine::SceneObject* coffee = mCoffee.Get()) coffee->SetActive(rIsShow);
}

// The running offer is stepped before the start check, so an offer started in this frame keeps its
// full time until the next one.
void BuffManager::CoffeeBuffRefresh() {
    UpdateCoffeePosAndUI();
    CalculateShowCoffee();
}

void BuffManager::UpdateCoffeePosAndUI() {
    if (!mIsShowing) return;
    mShowCountTime -= Engine::Time::DeltaTime();
    if (mShowCountTime >= 0) {
        Game::Character* worker = Worker();
        if (!worker || !worker->Head) return;
        const Engine::Vec3 h = worker->Head->GetPosition();
        if (Engine::SceneObject* coffee = mCoffee.Get()) coffee->GetTransform()->SetPosition(h);
        // The second argument is the share of time left: 1.5 of 3 seconds gives 0.5.
        if (Manager::IGamingPanel* panel = Panel())
            panel->RefreshCoffeeUI(h + kBubbleAboveHead * Engine::Vec3(0, 1, 0), mShowCountTime / mShowTotalTime);
    } else {
        EndCoffeeOffer();
    }
}

void BuffManager::CalculateShowCoffee() {
    mAppearCountTime -= Engine::Time::DeltaTime();
    if (mAppearCountTime >= 0) return;
    Game::Character* worker = Worker();
    if (worker && worker->IsAtWork() && worker->IsTired() && !mIsShowing && !hasShown) {
        hasShown = true;
        mAppearCountTime = mAppearInterval;
        ShowCoffeeBtn(true);
    }
}

}  // namespace GameCore::Game::Buff
