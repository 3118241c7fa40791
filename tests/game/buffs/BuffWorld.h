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
#include "tests/game/support/LevelWorld.h"
#include "tests/game/support/PlainScreen.h"
#include "tests/game/support/RecordingGamingPanel.h"

#include <string>
#include <vector>

namespace BuffTest {

using GameCore::Game::Buff::Buff;
using GameCore::Game::Buff::BuffManager;
using GameCore::Game::Buff::EBuffType;

using GameTest::PlainScreen;
using GameTest::RecordingGamingPanel;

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
