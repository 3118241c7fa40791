/*
 * Plays effects from a two-entry template list and checks the two ways a copy can end:
 * PlayEffect's copy is destroyed after its lifetime, while PlayEffectByPool's is parked, inactive,
 * under the manager until a later play takes it again. The fixture sets the manager up before its
 * first activation, and the tests then move time on and look at the particle systems in the world,
 * parked ones included.
 */
#include "engine/assets/PrefabRef.h"
#include "engine/assets/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "game/fx/EffectManager.h"

#include <gtest/gtest.h>

using namespace Engine;
using GameCore::Manager::EffectManager;
using GameCore::Manager::EffectType;

namespace {

// A puff that bursts where it is activated, as the game's effect templates do.
std::shared_ptr<const Template> Puff(const char* rName) {
    RegisterRenderTypes();
    // With a start speed of 0 the particles stay where they are born, so a test can compare their
    // position with the effect's place.
    std::string json = std::string(R"({"$type":"Template","name":")") + rName + R"(","components":[
        {"type":"ParticleSystem","fields":{"burstCount":8,"emissionRate":0,"lifetime":0.4,"startSpeed":0}}]})";
    return Template::FromText(json, {rName, std::string(rName) + ".json"});
}

class EffectManagerTest : public ::testing::Test {
protected:
    EffectManagerTest() {
        // Created inactive so that the lifetime and the templates are in place before the
        // component first activates; the step after SetActive lets that activation run.
        SceneObject* o = world.CreateObject("EffectManager", nullptr, false);
        manager = o->AddComponent<EffectManager>();
        manager->particleEffectLifetime = 0.5f;
        // The effect type is the index into this list, so HappyEmoji must stay at 0 and BuySmoke
        // at 1.
        manager->particleEffectPrefabs = {PrefabRef(Puff("HappyEmoji")), PrefabRef(Puff("BuySmoke"))};
        o->SetActive(true);
        world.Step(1.f / 60);
    }
    std::vector<ParticleSystem*> Effects(bool rIncludeInactive = true) {
        std::vector<ParticleSystem*> out;
        world.FindAllOfType(out, rIncludeInactive);
        return out;
    }
    World world;
    EffectManager* manager;
};

TEST_F(EffectManagerTest, AThrowAwayCopyPlaysWhereAskedAndIsGoneAfterItsLifetime) {
    Quat turn = glm::angleAxis(glm::radians(90.f), Vec3(0, 1, 0));
    manager->PlayEffect(EffectType::BuySmokeEffect, {3, 1, -2}, turn);
    auto effects = Effects();
    ASSERT_EQ(effects.size(), 1u);
    ParticleSystem* puff = effects[0];
    EXPECT_EQ(puff->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(puff->GetTransform()->GetPosition(), Vec3(3, 1, -2));
    EXPECT_TRUE(puff->IsPlaying()) << "the copy plays without being told";
    // Its first particles are born at the effect's place, not where the template stood.
    ASSERT_GT(puff->ParticleCount(), 0);
    EXPECT_NEAR(glm::distance(puff->Particles()[0].position, Vec3(3, 1, -2)), 0.f, 1e-4f);

    // The particles die at 0.4 s but the copy stays until 0.5 s: it is still there at 0.45 and
    // gone at 0.55.
    world.RunSeconds(0.45f);
    EXPECT_EQ(Effects().size(), 1u);
    world.RunSeconds(0.1f);
    EXPECT_TRUE(Effects().empty());
}

TEST_F(EffectManagerTest, PooledCopiesAreReusedOldestFirstAtTheNewPlace) {
    manager->PlayEffectByPool(EffectType::HappyEmojiEffect, {1, 0, 0}, Quat(1, 0, 0, 0));
    world.RunSeconds(0.25f);
    manager->PlayEffectByPool(EffectType::HappyEmojiEffect, {2, 0, 0}, Quat(1, 0, 0, 0));
    auto two = Effects();
    ASSERT_EQ(two.size(), 2u) << "two within one lifetime need two copies";
    // The search order is not relied on, so the first copy is picked by its x of 1. A Ref can be
    // tested later to see whether the object still lives.
    Ref<ParticleSystem> first = two[0]->GetTransform()->GetPosition().x == 1.f ? two[0] : two[1];

    world.RunSeconds(0.3f);  // the first one's lifetime is over, the second's not yet
    EXPECT_EQ(manager->IdleCount(EffectType::HappyEmojiEffect), 1u);
    EXPECT_FALSE(first->GetObject()->IsActiveSelf()) << "parked copies are inactive";
    EXPECT_EQ(first->GetTransform()->GetParent(), manager->GetTransform());
    EXPECT_EQ(first->GetTransform()->GetPosition(), Vec3(1, 0, 0)) << "parking keeps the world position";

    size_t objects = world.ObjectCount();
    manager->PlayEffectByPool(EffectType::HappyEmojiEffect, {0, 5, 0}, Quat(1, 0, 0, 0));
    EXPECT_EQ(world.ObjectCount(), objects) << "a third play reuses a parked copy";
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetObject()->IsActiveInHierarchy());
    EXPECT_EQ(first->GetTransform()->GetPosition(), Vec3(0, 5, 0));
    EXPECT_TRUE(first->IsPlaying()) << "reactivation replays it";
}

// Plays come 0.3 s apart and last 0.5 s: the copy from 0 s is parked at 0.5 and free for the play
// at 0.6, so the three warm-up plays need just two copies.
TEST_F(EffectManagerTest, SteadyPooledPlaySpawnsNothingOnceTheQueueIsBigEnough) {
    // Two plays a lifetime: the queue settles at the two copies playing at once.
    for (int i = 0; i < 3; ++i) {
        manager->PlayEffectByPool(EffectType::BuySmokeEffect, {float(i), 0, 0}, Quat(1, 0, 0, 0));
        world.RunSeconds(0.3f);
    }
    size_t objects = world.ObjectCount();
    for (int i = 0; i < 20; ++i) {
        manager->PlayEffectByPool(EffectType::BuySmokeEffect, {float(i), 0, 0}, Quat(1, 0, 0, 0));
        world.RunSeconds(0.3f);
    }
    EXPECT_EQ(world.ObjectCount(), objects);
}

TEST_F(EffectManagerTest, AKindWithoutATemplateIsOneErrorLineAndNoEffect) {
    // Leaves index 0 alone, so BuySmoke at 1 falls past the end just as 7 does.
    manager->particleEffectPrefabs.resize(1);
    LogCapture log;
    manager->PlayEffect(EffectType::BuySmokeEffect, {0, 0, 0}, Quat(1, 0, 0, 0));
    manager->PlayEffectByPool(EffectType(7), {0, 0, 0}, Quat(1, 0, 0, 0));
    EXPECT_EQ(log.CountErrors(), 2u);
    EXPECT_TRUE(Effects().empty());
}

}  // namespace
