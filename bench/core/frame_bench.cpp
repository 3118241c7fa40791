// One world frame over 10,000 running behaviours against plain loops of 10,000 virtual calls
// doing the same work, and the heap allocations a steady frame makes (counted by replacing the
// global operator new in this program).
//
// Run: build/release/bench/core/bench_core_frame
#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kCount = 10000;
float gSink = 0;

// The same small amount of work in both loops, so the difference is the frame's own cost.
class Spinner : public Engine::Behaviour {
public:
    float angle = 0;
    void OnUpdate() override { angle += 0.5f; }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Tick() = 0;
};
struct PlainSpinner : PlainBase {
    float angle = 0;
    void Tick() override { angle += 0.5f; }
};

void BM_WorldFrame10kBehaviours(benchmark::State& rState) {
    Engine::World world;
    for (int i = 0; i < kCount; ++i) world.CreateObject("s")->AddComponent<Spinner>();
    world.RunFrames(3);  // past the first-activation calls: steady state
    size_t before = BenchSupport::AllocationCount();
    long long frames = 0;
    for (auto _ : rState) {
        world.Step(1.f / 60.f);
        ++frames;
    }
    rState.counters["allocs_per_frame"] = double(BenchSupport::AllocationCount() - before) / double(frames);
    rState.SetItemsProcessed(rState.iterations() * kCount);
}
BENCHMARK(BM_WorldFrame10kBehaviours);

// The same 10,000 behaviours, called straight from a vector: the difference to the frame above
// is what the world's frame costs on top of the calls themselves.
void BM_PlainLoopSameBehaviours(benchmark::State& rState) {
    Engine::World world;
    std::vector<Engine::Behaviour*> items;
    for (int i = 0; i < kCount; ++i) items.push_back(world.CreateObject("s")->AddComponent<Spinner>());
    for (auto _ : rState) {
        for (Engine::Behaviour* b : items) b->OnUpdate();
        benchmark::ClobberMemory();
    }
    rState.SetItemsProcessed(rState.iterations() * kCount);
}
BENCHMARK(BM_PlainLoopSameBehaviours);

// Small objects packed by the general heap: the floor set by memory layout alone.
void BM_PlainVirtualLoop10k(benchmark::State& rState) {
    std::vector<std::unique_ptr<PlainBase>> items;
    for (int i = 0; i < kCount; ++i) items.push_back(std::make_unique<PlainSpinner>());
    for (auto _ : rState) {
        for (auto& p : items) p->Tick();
        benchmark::ClobberMemory();
    }
    gSink += static_cast<PlainSpinner*>(items[0].get())->angle;
    rState.SetItemsProcessed(rState.iterations() * kCount);
}
BENCHMARK(BM_PlainVirtualLoop10k);

}  // namespace

BENCHMARK_MAIN();
