// The tween engine per frame: 10,000 running float tweens stepped by our module, and the same
// 10,000 tweens stepped with tweeny (the benchmark is the only place tweeny is used). Heap
// allocations inside the timed frames are counted through a replaced global operator new and
// reported per frame: a steady frame of running tweens must make none.
//
//   cmake --preset release && cmake --build --preset release --target bench_tween
//   build/release/bench/tween/bench_tween
#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#ifdef CO_HAVE_TWEENY
#include <tweeny/tweeny.h>
#endif

#include <cstdlib>
#include <new>
#include <vector>

namespace {

using namespace Engine;

constexpr float kFrame = 1.f / 60.f;

// The same set of tweens for both engines: durations from 0.5 to 2 s, the game's three easings,
// each looping from the start again when it ends (for tweeny the benchmark restarts it).
struct TweenCase {
    float from, to, duration;
    Ease ease;
};
std::vector<TweenCase> MakeCases(size_t rCount) {
    std::vector<TweenCase> cases;
    cases.reserve(rCount);
    const Ease eases[3] = {Ease::Linear, Ease::OutQuad, Ease::OutBack};
    for (size_t i = 0; i < rCount; ++i)
        cases.push_back({float(i % 7), float(i % 7) + 10.f, 0.5f + float(i % 16) * 0.1f, eases[i % 3]});
    return cases;
}

void ReportFrames(benchmark::State& rState, size_t rAllocations, size_t rCount) {
    rState.counters["allocs_per_frame"] = double(rAllocations) / double(rState.iterations());
    rState.counters["tweens"] = double(rCount);
    rState.SetItemsProcessed(int64_t(rState.iterations()) * int64_t(rCount));
}

// Our engine, tweens of plain floats that no scene object owns (as tweeny's are).
void BM_OurFloatTweens(benchmark::State& rState) {
    const size_t count = size_t(rState.range(0));
    World world;
    world.AddModule<TweenModule>();
    std::vector<float> values(count, 0.f);
    std::vector<TweenCase> cases = MakeCases(count);
    for (size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        *v = cases[i].from;
        Tweens::To(
            TweenTarget::Unowned(), [v] { return *v; }, [v](float x) { *v = x; }, cases[i].to, cases[i].duration)
            .SetEase(cases[i].ease)
            .SetLoops(Tween::kEndless);
    }
    world.Step(kFrame);  // first step outside the timing
    const size_t before = BenchSupport::AllocationCount();
    for (auto _ : rState) {
        world.Step(kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    ReportFrames(rState, BenchSupport::AllocationCount() - before, count);
}
BENCHMARK(BM_OurFloatTweens)->Arg(1000)->Arg(10000);

// The same, each tween bound to its own component: what game tweens pay for the lifetime check.
void BM_OurFloatTweensOwned(benchmark::State& rState) {
    struct Holder : Component {
        float value = 0;
    };
    const size_t count = size_t(rState.range(0));
    World world;
    world.AddModule<TweenModule>();
    std::vector<TweenCase> cases = MakeCases(count);
    for (size_t i = 0; i < count; ++i) {
        Holder* h = world.CreateObject("h")->AddComponent<Holder>();
        h->value = cases[i].from;
        Tweens::To(
            h, [h] { return h->value; }, [h](float x) { h->value = x; }, cases[i].to, cases[i].duration)
            .SetEase(cases[i].ease)
            .SetLoops(Tween::kEndless);
    }
    world.Step(kFrame);
    const size_t before = BenchSupport::AllocationCount();
    for (auto _ : rState) world.Step(kFrame);
    ReportFrames(rState, BenchSupport::AllocationCount() - before, count);
}
BENCHMARK(BM_OurFloatTweensOwned)->Arg(10000);

// Tweens that end and are started again all the time (a tenth of them every frame): the records
// are reused, so this makes no allocation either once the pool has grown.
void BM_OurTweenChurn(benchmark::State& rState) {
    const size_t count = size_t(rState.range(0));
    World world;
    world.AddModule<TweenModule>();
    std::vector<float> values(count, 0.f);
    std::vector<Tween> handles(count);
    size_t started = 0;
    auto fill = [&] {
        for (size_t i = 0; i < count; ++i) {
            if (handles[i].IsActive()) continue;
            float* v = &values[i];
            handles[i] = Tweens::To(
                TweenTarget::Unowned(), [v] { return *v; }, [v](float x) { *v = x; }, float(i % 5),
                0.1f + float(i % 10) * kFrame);
            ++started;
        }
    };
    const size_t growing = BenchSupport::AllocationCount();
    fill();
    world.Step(kFrame);
    // Non-zero: the counter sees the pool's pages being made, so the zero below is real.
    rState.counters["allocs_while_pool_grew"] = double(BenchSupport::AllocationCount() - growing);
    const size_t before = BenchSupport::AllocationCount();
    for (auto _ : rState) {
        fill();
        world.Step(kFrame);
    }
    ReportFrames(rState, BenchSupport::AllocationCount() - before, count);
    rState.counters["started_per_frame"] = double(started) / double(rState.iterations() + 1);
}
BENCHMARK(BM_OurTweenChurn)->Arg(10000);

#ifdef CO_HAVE_TWEENY
void BM_TweenyFloatTweens(benchmark::State& rState) {
    const size_t count = size_t(rState.range(0));
    std::vector<TweenCase> cases = MakeCases(count);
    std::vector<tweeny::tween<float>> tweens;
    std::vector<float> steps;  // share of each tween per frame
    tweens.reserve(count);
    for (const TweenCase& s : cases) {
        auto t = tweeny::from(s.from).to(s.to).during(uint32_t(s.duration * 1000.f));
        switch (s.ease) {
            case Ease::Linear:
                t.via(tweeny::easing::linear);
                break;
            case Ease::OutQuad:
                t.via(tweeny::easing::quadraticOut);
                break;
            default:
                t.via(tweeny::easing::backOut);
                break;
        }
        tweens.push_back(std::move(t));
        steps.push_back(kFrame / s.duration);
    }
    std::vector<float> values(count, 0.f);
    const size_t before = BenchSupport::AllocationCount();
    for (auto _ : rState) {
        for (size_t i = 0; i < count; ++i) {
            tweeny::tween<float>& t = tweens[i];
            values[i] = t.step(steps[i]);
            if (t.progress() >= 1.f) t.seek(0.f, true);  // the loop tweeny does not have
        }
        benchmark::DoNotOptimize(values.data());
    }
    ReportFrames(rState, BenchSupport::AllocationCount() - before, count);
}
BENCHMARK(BM_TweenyFloatTweens)->Arg(1000)->Arg(10000);
#endif

}  // namespace

BENCHMARK_MAIN();
