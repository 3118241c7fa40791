/*
 * Turns the worker's state and fatigue into a face. Each late update works out a mood and an eye
 * height from the two static functions and calls Show only when either differs from what is shown.
 * Show then switches the face's parts on or off to suit the mood.
 */
#include "game/worker/WorkerFace.h"

#include "game/worker/Character.h"

#include <algorithm>
#include <cmath>

namespace GameCore::Game {

// Death, promotion and sleep win over fatigue. The limits are strict: exactly 70 is still Strained
// and exactly 20 still Fresh.
EFaceMood WorkerFace::MoodOf(ECharacterState rState, float rFatigue) {
    switch (rState) {
        case ECharacterState::Dead:
            return EFaceMood::Dead;
        case ECharacterState::Promoting:
            return EFaceMood::Happy;
        case ECharacterState::SleepTime:
            return EFaceMood::Asleep;
        default:
            break;
    }
    if (rFatigue > Character::kTiredFatigue) return EFaceMood::Tired;
    if (rFatigue > kStrainFatigue) return EFaceMood::Strained;
    return EFaceMood::Fresh;
}

float WorkerFace::SquintOf(float rFatigue) {
    // At fatigue 40, t is 20 / 50 = 0.4 and the height 1 - 0.65 * 0.4 = 0.74, which OnLateUpdate
    // rounds to 0.75.
    const float t = std::clamp((rFatigue - kStrainFatigue) / (Character::kTiredFatigue - kStrainFatigue), 0.f, 1.f);
    return 1.f + (kTiredSquint - 1.f) * t;
}

void WorkerFace::OnStart() { OnLateUpdate(); }

void WorkerFace::OnLateUpdate() {
    const Character* c = character.Get();
    const ECharacterState state = c ? c->CurState() : ECharacterState::Resting;
    const float fatigue = c ? c->FatigueValue() : 0.f;
    const EFaceMood mood = MoodOf(state, fatigue);
    // The narrowing goes in twentieths: a face redrawn for each hundredth of fatigue would
    // touch the transform every working frame for nothing a player could see.
    const float squint = std::round(SquintOf(fatigue) * 20.f) / 20.f;
    // mSquint starts at -1, a height SquintOf never gives, so the first pass always draws the
    // face.
    if (mood != mMood || squint != mSquint) Show(mood, squint);
}

void WorkerFace::Show(EFaceMood rMood, float rSquint) {
    mMood = rMood;
    mSquint = rSquint;
    const bool open = rMood == EFaceMood::Fresh || rMood == EFaceMood::Strained || rMood == EFaceMood::Tired;
    if (Engine::Transform* eyes = openEyes.Get()) {
        eyes->GetObject()->SetActive(open);
        // Only the height is replaced; the width and depth set on the object are kept.
        Engine::Vec3 s = eyes->GetLocalScale();
        s.y = rSquint;
        eyes->SetLocalScale(s);
    }
    auto show = [](const Engine::Ref<Engine::SceneObject>& rPart, bool rOn) {
        if (Engine::SceneObject* o = rPart.Get()) o->SetActive(rOn);
    };
    show(closedEyes, rMood == EFaceMood::Asleep);
    show(crossEyes, rMood == EFaceMood::Dead);
    show(happyEyes, rMood == EFaceMood::Happy);
    show(smile, rMood == EFaceMood::Fresh || rMood == EFaceMood::Happy);
    show(flatMouth, rMood == EFaceMood::Strained || rMood == EFaceMood::Asleep);
    show(frown, rMood == EFaceMood::Tired || rMood == EFaceMood::Dead);
}

}  // namespace GameCore::Game
