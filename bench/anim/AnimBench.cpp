// One frame of animation for 20 figures of 12 parts each, with a base layer that turns and
// moves every part and a fatigue layer at weight 0.6 over half of them, half the figures in the
// middle of a blend between two states. The frame includes the world's own frame work.
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Engine;

namespace {

std::shared_ptr<AnimationClip> PartsClip(float rAmplitude, int rParts, float rLength) {
    auto clip = std::make_shared<AnimationClip>();
    clip->loop = true;
    clip->length = rLength;
    for (int p = 0; p < rParts; ++p) {
        std::string path = "Part" + std::to_string(p);
        for (int k = 0; k <= 4; ++k) {
            float t = rLength * float(k) / 4.f;
            float s = (k % 2 ? 1.f : -1.f) * rAmplitude;
            clip->RotationKey(path, t, Math::Euler(s, s * 0.5f, 0));
            clip->PositionKey(path, t, {0, 0.1f * float(p) + s * 0.01f, 0});
        }
    }
    clip->Finish();
    return clip;
}

std::shared_ptr<AnimatorController> FigureController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Figure";
    c->parameters.push_back({"Kotow", AnimatorController::ParamType::Bool, false});
    AnimatorController::Layer base;
    base.states.push_back({"Work", PartsClip(20, 12, 0.5f), 1.f});
    base.states.push_back({"Kotow", PartsClip(40, 12, 0.8f), 1.f});
    AnimatorController::Transition toKotow;
    toKotow.from = 0;
    toKotow.to = 1;
    toKotow.duration = 1000.f;  // a blend that lasts the whole run
    toKotow.conditions.push_back({0, true});
    base.transitions.push_back(toKotow);
    c->layers.push_back(base);
    AnimatorController::Layer fatigue;
    fatigue.weight = 0.6f;
    fatigue.states.push_back({"Tired", PartsClip(10, 6, 1.f), 1.f});
    c->layers.push_back(fatigue);
    return c;
}

void BM_Frame_20Figures_12Parts_2Layers(benchmark::State& rState) {
    World world;
    AnimationSystem::Install(world);
    auto controller = FigureController();
    for (int f = 0; f < 20; ++f) {
        SceneObject* figure = world.CreateObject("Figure" + std::to_string(f));
        for (int p = 0; p < 12; ++p) world.CreateObject("Part" + std::to_string(p), figure->GetTransform());
        auto* a = figure->AddComponent<Animator>();
        a->SetController(controller);
        if (f % 2) a->SetBool("Kotow", true);
    }
    world.RunFrames(10);
    for (auto _ : rState) world.Step(1.f / 60.f);
}
BENCHMARK(BM_Frame_20Figures_12Parts_2Layers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
