/*
 * Shows the worker's fatigue as a bar with a colour, a beat and a badge. OnStart sets the tick and
 * the reason text once; OnLateUpdate then reads the current worker and feeds one fatigue value to
 * the static functions for fill, colour and scale, so the three agree. With no worker the value is
 * 0 and the badge is hidden.
 */
#include "game/screens/FatigueGauge.h"

#include "game/common/GameColors.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

#include <cmath>

namespace UI::Scripts {

namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

float FatigueGauge::FillFor(float rFatigue) {
    return Engine::Math::Clamp01(rFatigue / GameCore::Game::Character::kDeathFatigue);
}

Engine::Color FatigueGauge::ColorFor(float rFatigue) {
    // Calm up to the warning, amber there (where the beat starts too), alarm red from the tired
    // line on.
    static const Engine::Color calm = Engine::Color::Hex("#43B05C"), amber = Engine::Color::Hex("#FFC629");
    const Engine::Color& alarm = GameCore::Colors::kTiredRed;
    if (rFatigue < kWarnFrom) return calm;
    const float t = (rFatigue - kWarnFrom) / (GameCore::Game::Character::kTiredFatigue - kWarnFrom);
    return Engine::Color::Lerp(amber, alarm, Engine::Math::Clamp01(t));  // Color::Lerp does not clamp
}

std::string FatigueGauge::ReasonText() {
    return fmt::format("let go above {}", int(GameCore::Game::Character::kTiredFatigue));
}

float FatigueGauge::TickShare() { return FillFor(GameCore::Game::Character::kTiredFatigue); }

void FatigueGauge::OnStart() {
    if (Engine::RectTransform* tick = tiredTick.Get()) {
        // Both anchors take the same x, so the tick sits at that share of its parent's width,
        // whatever the width is.
        tick->anchorMin.x = tick->anchorMax.x = TickShare();
        tick->anchoredPosition.x = 0;
    }
    if (Engine::Text* reason = tiredReason.Get()) reason->SetText(ReasonText());
}

float FatigueGauge::PulseScaleFor(float rFatigue, float rPulseFrom, float rTime) {
    if (rFatigue < rPulseFrom) return 1.f;
    const float danger =
        Engine::Math::Clamp01((rFatigue - rPulseFrom) / (GameCore::Game::Character::kDeathFatigue - rPulseFrom));
    // Halfway from rPulseFrom to death, danger is 0.5: 2.75 beats a second and a depth of 0.08, so
    // the scale peaks at 1.08.
    const float beatsPerSecond = 1.5f + 2.5f * danger;
    const float depth = 0.04f + 0.08f * danger;
    // fabs keeps the scale from dropping below 1 and makes every half turn of the sine one beat,
    // hence kPi rather than twice that.
    return 1.f + depth * std::fabs(std::sin(rTime * beatsPerSecond * kPi));
}

void FatigueGauge::OnLateUpdate() {
    auto* pc = GameCore::Game::PlayerController::Instance();
    const GameCore::Game::Character* worker = pc ? pc->Character() : nullptr;
    const float fatigue = worker ? worker->FatigueValue() : 0.f;
    if (Engine::Image* f = fill.Get()) {
        f->SetFillAmount(FillFor(fatigue));
        // ColorFor's result replaces the whole colour, so the image's own alpha is kept aside and
        // put back.
        const float a = f->color.a;
        f->color = ColorFor(fatigue);
        f->color.a = a;
    }
    GetTransform()->SetLocalScale(Engine::Vec3(PulseScaleFor(fatigue, pulseFrom, Engine::Time::GameTime())));
    if (Engine::SceneObject* badge = tiredBadge.Get()) {
        const bool tired = worker && worker->IsTired() && worker->CurState() != GameCore::Game::ECharacterState::Dead;
        badge->SetActive(tired);  // a no-op when it already is
    }
}

}  // namespace UI::Scripts
