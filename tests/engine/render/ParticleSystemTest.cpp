// Particle effects simulate in the frame step with no renderer at all: play, stop, emission rate,
// lifetime, colour over life, and no allocation once running.
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Each test owns a world that moves only when stepped, so particle counts follow from the emission
// rate, the lifetime and the simulated time alone.
class ParticleTest : public ::testing::Test {
protected:
    // Settings are written before activation, because activation is what starts playback. Pass
    // false to change more fields first, such as a burst, and then activate the object yourself.
    ParticleSystem* Make(bool rActive = true) {
        SceneObject* o = world.CreateObject("Effect", nullptr, false);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->seed = 42;
        ps->emissionRate = 10;
        ps->lifetime = 1.f;
        if (rActive) o->SetActive(true);
        return ps;
    }
    // Steps of 10 ms: half a second is 50 steps, and a particle's age can be off by about one
    // step.
    void Seconds(float s) { world.RunSeconds(s, 0.01f); }
    World world;
};

TEST_F(ParticleTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
    ParticleSystem* ps = Make();
    EXPECT_TRUE(ps->IsPlaying());  // played on activation
    Seconds(0.5f);
    // 10 per second for 0.5 s gives 5, and none has reached its one-second life yet.
    EXPECT_NEAR(ps->ParticleCount(), 5, 1);
    Seconds(2.f);
    // In steady state a one-second life at 10 per second keeps about ten alive.
    EXPECT_NEAR(ps->ParticleCount(), 10, 1);
    for (auto& p : ps->Particles()) EXPECT_LT(p.age, p.life);
}

TEST_F(ParticleTest, StopEndsEmissionAndTheLastParticlesFadeOut) {
    ParticleSystem* ps = Make();
    Seconds(1.f);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    int before = ps->ParticleCount();
    EXPECT_GT(before, 0);
    Seconds(0.5f);
    EXPECT_LT(ps->ParticleCount(), before);
    // 1.1 s after the stop, even a particle emitted just before it has outlived its one second.
    Seconds(0.6f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    ps->Play();
    Seconds(0.5f);
    EXPECT_GT(ps->ParticleCount(), 0);
}

TEST_F(ParticleTest, EmissionRateCanChangeWhilePlaying) {
    ParticleSystem* ps = Make();
    // Set before the first step, so nothing has been emitted yet. A rate of zero does not count as
    // stopping.
    ps->SetEmissionRate(0);
    Seconds(2.f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying());
    ps->SetEmissionRate(40);
    Seconds(0.5f);
    // 40 per second for 0.5 s gives 20: the two idle seconds leave no backlog to be emitted at
    // once.
    EXPECT_NEAR(ps->ParticleCount(), 20, 1);
}

TEST_F(ParticleTest, OneShotBurstEndsByItself) {
    ParticleSystem* ps = Make(false);
    ps->looping = false;
    ps->duration = 0.2f;
    ps->burstCount = 15;
    ps->emissionRate = 0;
    ps->GetObject()->SetActive(true);
    // The burst appears on activation itself, before any step.
    EXPECT_EQ(ps->ParticleCount(), 15);
    Seconds(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 15);
    // The 0.2 s duration is over, but the effect counts as playing while its particles live, up to
    // 1 s.
    EXPECT_TRUE(ps->IsPlaying());
    Seconds(0.6f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleTest, DeactivationClearsAndReactivationReplays) {
    ParticleSystem* ps = Make();
    Seconds(0.5f);
    ps->GetObject()->SetActive(false);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    Seconds(0.5f);  // not simulated while inactive
    ps->GetObject()->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    // The flag is read at every activation, not just the first.
    ps->playOnAwake = false;
    ps->GetObject()->SetActive(false);
    ps->GetObject()->SetActive(true);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleTest, MovesUnderGravityAndCapsItsCount) {
    ParticleSystem* ps = Make(false);
    ps->gravity = {0, -10, 0};
    ps->startSpeed = 0;
    ps->maxParticles = 5;
    // Without the cap this would emit about 50 in half a second, and the long lifetime keeps any
    // from dying meanwhile.
    ps->emissionRate = 100;
    ps->lifetime = 5.f;
    ps->GetObject()->GetTransform()->SetPosition({2, 3, 4});
    ps->GetObject()->SetActive(true);
    Seconds(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 5);
    for (auto& p : ps->Particles()) {
        EXPECT_LT(p.position.y, 3.f);
        EXPECT_NEAR(p.position.x, 2, 1e-5);
        // One step of gravity changes the speed by 10 * 0.01 = 0.1, so the tolerance allows
        // velocity and age to differ by one step.
        EXPECT_NEAR(p.velocity.y, -10 * p.age, 0.11);
    }
}

TEST_F(ParticleTest, ColourAndSizeRunOverLifeInTheQuads) {
    ParticleSystem* ps = Make(false);
    ps->emissionRate = 0;
    ps->burstCount = 1;
    ps->startSpeed = 0;
    ps->startColor = Color(1, 0, 0, 1);
    ps->endColor = Color(0, 0, 1, 0);
    ps->startSize = 1;
    ps->endSize = 3;
    ps->lifetime = 1;
    ps->GetObject()->SetActive(true);
    world.Step(0.5f);  // half its life (one frame of 0.25 s after clamping, twice)
    world.Step(0.25f);
    ASSERT_EQ(ps->ParticleCount(), 1);
    // With a lifetime of 1 the age is also the fraction of life, here about 0.5: half red, half
    // blue, half transparent and 2 wide.
    float t = ps->Particles()[0].age;
    std::vector<SpriteVertex> quads;
    ps->AppendQuads(quads, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(quads.size(), 4u);
    uint32_t c = quads[0].rgba;
    EXPECT_NEAR(int(c & 255), 255 * (1 - t), 2);
    EXPECT_NEAR(int((c >> 16) & 255), 255 * t, 2);
    EXPECT_NEAR(int(c >> 24), 255 * (1 - t), 2);
    float width = quads[1].position.x - quads[0].position.x;
    EXPECT_NEAR(width, 1 + 2 * t, 1e-4);
}

TEST_F(ParticleTest, SameSeedRepeatsExactly) {
    ParticleSystem* a = Make();
    // Both are activated before the first step and share the fixture's seed, so they run through
    // the same steps in lockstep.
    ParticleSystem* b = Make();
    Seconds(1.f);
    ASSERT_EQ(a->ParticleCount(), b->ParticleCount());
    for (int i = 0; i < a->ParticleCount(); ++i) EXPECT_EQ(a->Particles()[i].velocity, b->Particles()[i].velocity);
}

TEST_F(ParticleTest, SteadyPlayAllocatesNoMoreParticleStorage) {
    world.AddModule<RenderModule>();  // headless renderer collects the quads each frame
    world.CreateObject("Camera")->AddComponent<Camera>();
    ParticleSystem* ps = Make();
    ps->emissionRate = 50;
    // Two lifetimes let the count level off near 50, so the storage has grown as far as it needs
    // before it is recorded.
    Seconds(2.f);
    const void* storage = ps->Particles().data();
    size_t capacity = ps->Particles().capacity();
    Seconds(3.f);
    // The address is compared as well as the capacity, since a reallocation to the same capacity
    // would show only there.
    EXPECT_EQ(ps->Particles().data(), storage);
    EXPECT_EQ(ps->Particles().capacity(), capacity);
    EXPECT_EQ(world.GetModule<RenderModule>()->Stats().sprites, ps->ParticleCount());
}

}  // namespace
