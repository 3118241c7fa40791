// One fixed step of a busy physics scene: 100 trigger volumes (a 10 x 10 grid of pickups, each
// with a behaviour that counts its calls) and 20 bodies moving through them at 3 m/s, some with
// solid colliders on dynamic bodies and some with triggers on kinematic ones (as the worker's
// skeleton is while alive). The step includes the behaviours' fixed steps, the Bullet step, the
// write-back and every trigger call.
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

struct Counter : Behaviour {
    static inline int64_t sCalls = 0;
    void OnTriggerEnter(Collider&) override { ++sCalls; }
    void OnTriggerStay(Collider&) override { ++sCalls; }
    void OnTriggerExit(Collider&) override { ++sCalls; }
};

// Kinematic movers are carried by their transform and wrap around the grid.
struct Carrier : Behaviour {
    Vec3 velocity{0};
    void OnFixedUpdate() override {
        Transform* t = GetTransform();
        Vec3 p = t->GetPosition() + velocity * Time::FixedDeltaTime();
        if (p.x > 10) p.x -= 20;
        if (p.z > 10) p.z -= 20;
        t->SetPosition(p);
    }
};

// Dynamic movers keep their speed and are teleported back when they leave the grid.
struct Wrapper : Behaviour {
    void OnFixedUpdate() override {
        Transform* t = GetTransform();
        Vec3 p = t->GetPosition();
        if (p.x > 10 || p.z > 10) t->SetPosition({p.x > 10 ? p.x - 20 : p.x, p.y, p.z > 10 ? p.z - 20 : p.z});
    }
};

void BM_FixedStep_100Triggers_20Bodies(benchmark::State& rState) {
    World world;
    PhysicsWorld* physics = PhysicsWorld::Install(world);
    physics->SetGravity({0, 0, 0});
    for (int i = 0; i < 100; ++i) {
        SceneObject* o = world.CreateObject("Pickup");
        o->GetTransform()->SetPosition({float(i % 10) * 2.f - 9.f, 0, float(i / 10) * 2.f - 9.f});
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize({1, 1, 1});
        box->SetTrigger(true);
        o->AddComponent<Counter>();
    }
    for (int i = 0; i < 20; ++i) {
        SceneObject* o = world.CreateObject("Mover");
        o->GetTransform()->SetPosition({float(i) - 10.f, 0, float(i % 7) * 2.f - 7.f});
        auto* sphere = o->AddComponent<SphereCollider>();
        sphere->SetRadius(0.3f);
        auto* rb = o->AddComponent<Rigidbody>();
        Vec3 velocity = i % 2 ? Vec3(3, 0, 0) : Vec3(2.1f, 0, 2.1f);
        if (i % 4 == 0) {
            sphere->SetTrigger(true);
            rb->SetKinematic(true);
            o->AddComponent<Carrier>()->velocity = velocity;
        } else {
            rb->SetVelocity(velocity);
            rb->SetFreezeRotation(true);
            o->AddComponent<Wrapper>();
        }
        o->AddComponent<Counter>();
    }
    world.RunFrames(50, 0.02f);  // settle: everything built, pairs found
    Counter::sCalls = 0;
    for (auto _ : rState) world.Step(0.02f);
    rState.counters["triggerCallsPerStep"] = benchmark::Counter(double(Counter::sCalls) / double(rState.iterations()));
    rState.counters["pairs"] = physics->TriggerPairCount();
}
BENCHMARK(BM_FixedStep_100Triggers_20Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
