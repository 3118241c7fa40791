// The headless level scene of the worker's tests with the buff manager added the way scene "1"
// has it (the six kinds in order, two pickups), the worker's chest hitbox on the "Worker" layer,
// the real pickup templates, and a gaming screen (through the real view controller) that records
// what the buffs tell it.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/buffs/Buff.h"
#include "game/buffs/BuffManager.h"
#include "game/core/IGamingPanel.h"
#include "lanternview/LV_AbstractModule.h"
#include "tests/game/support/LevelWorld.h"

#include <string>
#include <vector>

namespace BuffTest {

using GameCore::Game::Buff::Buff;
using GameCore::Game::Buff::BuffManager;
using GameCore::Game::Buff::EBuffType;

class PlainScreen : public LanternView::LV_AbstractModule {
public:
    template <class V>
    static void Describe(V& v) {
        LanternView::LV_AbstractModule::Describe(v);
    }
};

class RecordingGamingPanel : public LanternView::LV_AbstractModule, public GameCore::Manager::IGamingPanel {
public:
    // One line per buff call, in order: "show <kind>", "close buttons", "coffee close".
    std::vector<std::string> calls;
    std::vector<Engine::Ref<Buff>> shown;
    std::vector<float> coffeeFills;
    std::vector<Engine::Vec3> coffeePositions;
    void RefreshProfessionLevelUI(float) override {}
    void RefreshMoneyUI() override {}
    void OpenWarning() override {}
    void CloseWarning() override {}
    void ShowBuff(UI::Scripts::IBuffPickup* rBuff, Engine::Vec3) override {
        calls.push_back("show " + std::string(Engine::EnumName(rBuff->GetBuffType())));
        shown.emplace_back(dynamic_cast<Buff*>(rBuff));
    }
    void CloseBuffBtn() override { calls.push_back("close buttons"); }
    void RefreshCoffeeUI(Engine::Vec3 rPos, float rUIPercent) override {
        coffeePositions.push_back(rPos);
        coffeeFills.push_back(rUIPercent);
    }
    void CloseCoffeeUI() override { calls.push_back("coffee close"); }
    template <class V>
    static void Describe(V& v) {
        LanternView::LV_AbstractModule::Describe(v);
    }
};

struct BuffWorld : GameTest::LevelWorld {
    explicit BuffWorld(GameTest::LevelOptions rOptions = {}) : LevelWorld(rOptions) {
        Engine::Registry::Register<PlainScreen>();
        Engine::Registry::Register<RecordingGamingPanel>();
        Engine::Resources::SetRoot(CO_BUFF_FIXTURES);
        Engine::Random::InitState(7);
    }
    ~BuffWorld() { Engine::Resources::Clear(); }

    // Loads the level with the buff manager and the worker's hitbox, and runs its first frame.
    void LoadWithBuffs() {
        Load();
        Engine::SceneObject* o = world.CreateObject("BuffManager");
        auto* bm = o->AddComponent<BuffManager>();
        bm->buffTypes = {EBuffType::Briefcase, EBuffType::Encourage, EBuffType::Love,
                         EBuffType::Money,     EBuffType::Rest,      EBuffType::Warm};
        Engine::SceneObject* hitbox = world.CreateObject("Hitbox", Worker()->GetTransform());
        hitbox->SetLayer(Engine::Layers::kWorker);
        hitbox->GetTransform()->SetLocalPosition({0, 1.f, 0});
        hitbox->AddComponent<Engine::Rigidbody>()->SetKinematic(true);
        auto* ball = hitbox->AddComponent<Engine::SphereCollider>();
        ball->SetRadius(0.18f);
        ball->SetTrigger(true);
        world.RunFrames(1);
    }

    BuffManager* Buffs() const { return BuffManager::Instance(); }
    RecordingGamingPanel* Panel() const { return dynamic_cast<RecordingGamingPanel*>(Game()->GamingPanel()); }

    std::vector<EBuffType> PlacedKinds() const {
        std::vector<EBuffType> out;
        for (auto& b : Buffs()->CreatedBuffs())
            if (b) out.push_back(b->buffType);
        return out;
    }
    // The one pickup of rType placed on the current floor (a single-kind offer).
    Buff* PlaceOne(EBuffType rType) {
        Buffs()->buffTypes = {rType};
        Buffs()->buffAmount = 1;
        Buffs()->InitBuff();
        return Buffs()->CreatedBuffs().empty() ? nullptr : Buffs()->CreatedBuffs()[0].Get();
    }
};

}  // namespace BuffTest
