/*
 * Drives the worker: working raises his fatigue and earns money, resting or a break lowers it, and
 * too much of it kills him. OnStart gathers the components and picks the floor's animation and
 * sound. Work and Rest switch the state and adjust fatigue or the tired flag, while OnUpdate
 * handles recovery, the money countdown and the visible signs of fatigue. Dead ends the cycle: it
 * hands the body to physics and reports the failed game, after which OnUpdate returns early.
 */
#include "game/worker/Character.h"

#include "engine/anim/TimelinePlayer.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/tween/Tweens.h"
#include "game/common/GameColors.h"
#include "game/core/CameraFollow.h"
#include "game/core/FloorManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/worker/EarnMoneyPool.h"

#include <cmath>

namespace GameCore::Game {

using Data::GameData;
using Manager::GameManager;
using Manager::LevelManager;

namespace {

Manager::IGamingPanel* Panel() {
    auto* gm = GameManager::Instance();
    return gm ? gm->GamingPanel() : nullptr;
}

// Any link of the chain from level to desk may be absent; the result is then null and Work skips
// the popup.
Pools::EarnMoneyPool* CurDeskPool() {
    auto* level = LevelManager::Instance();
    auto* floors = level ? level->GetFloorManager() : nullptr;
    Floor* floor = floors ? floors->CurFloor() : nullptr;
    return floor && floor->desk ? floor->desk->earnMoneyPool.Get() : nullptr;
}

}  // namespace

// The result is a number of frames, since OnUpdate takes one off per call. Higher floors lengthen
// it; speed and fatigue shorten it. Floor 0 with speed 0 and no fatigue gives 40 / 0.5 = 80; floor
// 2 with speed 2 and fatigue 50 gives 70 / 2.2, rounded down to 31.
int Character::EarnCountdown(int rFloor, int rSpeed, float rFatigue) {
    const float frames = float(15 * rFloor + 40) / (rFatigue / 50.f + (0.7f * float(rSpeed) + 1.f) * 0.5f);
    return int(std::floor(frames));
}

void Character::OnStart() {
    Engine::SceneObject* self = GetObject();
    mAnimator = self->GetComponent<Engine::Animator>();
    mAudioSource = self->GetComponent<Engine::AudioSource>();
    mSweatEffect = self->GetComponentInChildren<Engine::ParticleSystem>();
    mRagDollRigidbodys.clear();
    mRagDollColliders.clear();
    // The ragdoll parts are taken from the first child. Their order matters, because Dead treats
    // the first rigid body found as the hips.
    if (Engine::Transform* body = GetTransform()->GetChild(0)) {
        std::vector<Engine::Rigidbody*> bodies;
        std::vector<Engine::Collider*> colliders;
        body->GetObject()->GetComponentsInChildren(bodies, true);
        body->GetObject()->GetComponentsInChildren(colliders, true);
        for (auto* b : bodies) mRagDollRigidbodys.emplace_back(b);
        for (auto* c : colliders) mRagDollColliders.emplace_back(c);
    }
    if (auto* timeline = self->GetComponent<Engine::TimelinePlayer>(); timeline && promotionTimeline)
        timeline->SetTimeline(promotionTimeline.Shared());
    mCurState = ECharacterState::Resting;
    // The lowest floor uses the writing animation and sound, the floors above it the typing ones.
    const bool firstFloor = GameData::CurFloorIndex() <= 0;
    const auto& controller = firstFloor ? writeAniController : typingAniController;
    const std::string& clip = firstFloor ? writeAudio : typingAudio;
    if (Engine::Animator* a = mAnimator.Get()) a->SetController(controller.Shared());
    if (Engine::AudioSource* s = mAudioSource.Get()) {
        auto found = Engine::ClipLibrary::Find(clip);
        // An empty clip name is accepted in silence; a name that is not found is logged.
        if (!found && !clip.empty()) Engine::Log::ErrorFormat("Character: no sound clip '{}'", clip);
        s->SetClip(std::move(found));
    }
}

void Character::OnUpdate() {
    const float dt = Engine::Time::DeltaTime();
    switch (mCurState) {
        case ECharacterState::Resting:
            if (fatigueValue > 0) fatigueValue -= kRestRecovery * dt;
            break;
        case ECharacterState::CoffeeTime:
        case ECharacterState::SleepTime:
            if (fatigueValue > 0) fatigueValue -= kBreakRecovery * dt;
            break;
        case ECharacterState::Dead:
            // Returning here stops the fatigue display and the countdown for good while he is
            // dead.
            return;
        default:
            break;
    }
    if (auto* gm = GameManager::Instance(); gm && gm->CurStatus() == Manager::EGameStatus::Gaming)
        ExpressionByFatigue();
    // The countdown also runs while he rests or takes a break, so it may already be due when work
    // starts again.
    --mCurEarnMoney;
}

// Fatigue grows by frame time, so this is meant to be called on each frame of work. The death
// check comes before the earning, so the call that kills him brings in no money.
void Character::Work() {
    mCurState = ECharacterState::Working;
    GetTransform()->SetRotation(Engine::Math::LookRotation(Engine::Vec3(0, 0, 1)));
    // The fade that Rest started would otherwise keep pulling layer 1 down while
    // ExpressionByFatigue sets it.
    mTweener.Kill();
    if (!mHaveLoveBuff) {
        // Energy level 0 tires him by 10 a second and level 10 by 5. Once mIsTired is set the
        // fixed tired rate applies instead, whatever the energy level; the love buff skips the
        // gain altogether.
        const float rate = mIsTired ? kTiredWorkRate : 10.f / (float(GameData::EnergyAbilityLevel()) * 0.1f + 1.f);
        fatigueValue += Engine::Time::DeltaTime() * rate;
    }
    if (fatigueValue > kDeathFatigue) {
        Dead();
        return;
    }
    // The countdown gates only the money board; the popup pools below are called on every pass.
    if (mCurEarnMoney <= 0) {
        mCurEarnMoney = EarnCountdown(GameData::CurFloorIndex(), GameData::SpeedAbilityLevel(), fatigueValue);
        if (auto* level = LevelManager::Instance()) level->MoneyBoardLevelUp();
    }
    if (Pools::EarnMoneyPool* pool = CurDeskPool()) pool->CreateEarnMoney();
    if (Engine::Component* warm = warmBuff.Get())
        if (auto* pool = warm->GetObject()->GetComponentInChildren<Pools::EarnMoneyPool>()) pool->CreateEarnMoney();
    // Starting the clip only when it is silent keeps it from restarting on each frame.
    if (Engine::AudioSource* s = mAudioSource.Get(); s && !s->IsPlaying()) s->Play();
}

void Character::Rest() {
    mCurState = ECharacterState::Resting;
    // The flag is set on stopping, not while working, so the tired rate first applies when he
    // works after this rest.
    if (fatigueValue > kTiredFatigue) mIsTired = true;
    StopWorkSound();
    mTweener.Kill();
    // ExpressionByFatigue writes this weight only in the Working state, so nothing there overrides
    // the fade to 0.
    mTweener = TweenLayerWeight(0.f, 0.2f);
}

void Character::Dead() {
    if (mCurState == ECharacterState::Dead) return;
    mCurState = ECharacterState::Dead;
    // An enabled animator would keep posing the bones against the physics.
    if (Engine::Animator* a = mAnimator.Get()) a->SetEnabled(false);
    // The bodies must stop being kinematic before they are given a velocity, which moves only
    // bodies under physics control.
    OpenRagDoll();
    // He slumps forward over his desk, where the camera sees him, rather than dropping behind it
    // down the column; the camera keeps his body in frame until the failed screen comes.
    for (auto& b : mRagDollRigidbodys)
        if (Engine::Rigidbody* body = b.Get()) body->SetVelocity(kCollapseVelocity);
    if (!mRagDollRigidbodys.empty())
        if (Engine::Rigidbody* hips = mRagDollRigidbodys.front().Get())
            if (auto* camera = GetWorld()->FindFirstOfType<Camera::CameraFollow>()) camera->Watch(hips->GetTransform());
    if (Engine::ParticleSystem* sweat = mSweatEffect.Get()) sweat->GetObject()->SetActive(false);
    if (Engine::ParticleSystem* effect = deadEffect.Get()) effect->Play();
    if (Engine::AudioSource* heart = heartAudioSource.Get()) heart->Stop();
    StopWorkSound();
    if (auto* gm = GameManager::Instance()) gm->GameFail();
}

void Character::OpenRagDoll() {
    for (auto& b : mRagDollRigidbodys)
        if (Engine::Rigidbody* body = b.Get()) body->SetKinematic(false);
    for (auto& c : mRagDollColliders)
        if (Engine::Collider* collider = c.Get()) collider->SetTrigger(false);
}

void Character::ExpressionByFatigue() {
    const float f = fatigueValue;
    Engine::Animator* a = mAnimator.Get();
    if (mCurState == ECharacterState::Working) {
        // In the fresh range the face weight grows in proportion to fatigue. Past kTiredFatigue it
        // starts from a base weight and gains 0.1 per point, and the Kotow pose and the warning
        // come on. Both happen only while he works.
        if (f <= kTiredFatigue) {
            if (a) {
                a->SetLayerWeight(1, f / kFreshExpressionSpan);
                a->SetBool("Kotow", false);
            }
        } else if (f <= kDeathFatigue) {
            if (a) {
                a->SetLayerWeight(1, (f - kTiredFatigue) / 10.f + kTiredExpressionWeight);
                a->SetBool("Kotow", true);
            }
            if (auto* panel = Panel()) panel->OpenWarning();
        }
    }
    // Tint, sweat and heartbeat start from zero at 20, so they fade in without a jump. At 45 the
    // tint amount is 0.5 and the sweat rate 125 a second.
    const bool shows = f > 20.f;
    ShowTiredTint(shows ? (f - 20.f) * 2.f / 100.f : 0.f);
    SetSweatRate(shows ? (f - 20.f) * 5.f : 0.f);
    if (Engine::AudioSource* heart = heartAudioSource.Get())
        heart->SetVolume(shows ? (f - 20.f) * kHeartVolumePerFatigue : 0.f);
    // Unlike the opening, the closing does not depend on the state, so the warning also goes away
    // while he recovers at rest.
    if (f < 50.f)
        if (auto* panel = Panel()) panel->CloseWarning();
}

void Character::ShowTiredTint(float rAmount) {
    Engine::MeshRenderer* body = skinMR.Get();
    if (!body) return;
    Engine::Color tint = Colors::kTiredRed;
    tint.a = Colors::kTiredTintShare;
    // The colour and its share are constant; the amount alone carries the fatigue.
    body->SetColorOnSlot(1, "_TintColor", tint);
    body->SetFloatOnSlot(1, "_Amount", rAmount);
}

void Character::StopWorkSound() {
    if (Engine::AudioSource* s = mAudioSource.Get()) s->Stop();
}

void Character::SetSweatRate(float rPerSecond) {
    if (Engine::ParticleSystem* sweat = mSweatEffect.Get()) sweat->SetEmissionRate(rPerSecond);
}

Engine::Tween Character::TweenLayerWeight(float rEnd, float rDuration) {
    Engine::Animator* a = mAnimator.Get();
    // Without an animator the caller gets an empty tween to hold.
    if (!a) return {};
    return Engine::Tweens::To(
        a, [a] { return a->GetLayerWeight(1); }, [a](float w) { a->SetLayerWeight(1, w); }, rEnd, rDuration);
}

}  // namespace GameCore::Game
