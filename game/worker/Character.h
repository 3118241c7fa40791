// Character: the office worker. Its states, its fatigue (death above 100), how working turns
// into money boards and floating money, how fatigue shows on the body (the fatigue layer, the
// body's slot-1 "_Amount", sweat, the heartbeat, the gaming screen's warning), and its scripted
// actions: the promotion, the move up a floor, the sit-down, dance, coffee, sleep, the love buff
// and the emoji (CharacterActions.cpp). Several actions are called by animation and timeline
// events by name, so they are described.
// Depends on: engine/anim, engine/audio, engine/physics, engine/render, engine/tween, GameData,
// GameManager, LevelManager, FloorManager, EarnMoneyPool, PlayerController.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/worker/ECharacterState.h"

#include <functional>
#include <string>
#include <vector>

namespace GameCore::Game {

class Character : public Engine::Behaviour {
public:
    // The ragdoll's start at death (world units per second): forward, towards the desk, and up.
    static constexpr Engine::Vec3 kCollapseVelocity{0.f, 1.2f, 2.4f};
    static constexpr float kDeathFatigue = 100.f;
    static constexpr float kTiredFatigue = 70.f;
    // Fatigue per second: lost while resting, lost on a coffee or sleep break, gained working tired.
    static constexpr float kRestRecovery = 40.f;
    static constexpr float kBreakRecovery = 100.f;
    static constexpr float kTiredWorkRate = 40.f;
    // The tired face's layer weight while working: fatigue over this span up to kTiredFatigue,
    // where it reaches kTiredExpressionWeight, and rising from there.
    static constexpr float kFreshExpressionSpan = 175.f;
    static constexpr float kTiredExpressionWeight = kTiredFatigue / kFreshExpressionSpan;
    // The move up a floor: the worker glides to the new desk in kMoveSeconds, and the begin
    // screen opens kMoveStepSeconds after the move began.
    static constexpr float kMoveSeconds = 2.f;
    static constexpr float kMoveStepSeconds = 3.f;
    // The heartbeat's volume for each point of fatigue above the sweat threshold.
    static constexpr float kHeartVolumePerFatigue = 0.015f;

    // Fatigue: 0 fresh, above 100 death.
    float fatigueValue = 0;
    // The body; its material in slot 1 takes the tired tint (ShowTiredTint).
    Engine::Ref<Engine::MeshRenderer> skinMR;
    Engine::Ref<Engine::ParticleSystem> deadEffect;
    Engine::Ref<Engine::Transform> Head;
    Engine::Ref<Engine::ParticleSystem> moneyFountainEffect;
    Engine::AssetRef<Engine::AnimatorController> writeAniController;
    // Work sounds: clip names of the sound library.
    std::string writeAudio;
    Engine::AssetRef<Engine::AnimatorController> typingAniController;
    std::string typingAudio;
    Engine::Ref<Engine::AudioSource> heartAudioSource;
    // Set by the warm buff pickup when it lands; its object's EarnMoneyPool pays too.
    Engine::Ref<Engine::Component> warmBuff;
    Engine::Ref<Engine::SceneObject> coffeeCup;
    Engine::Ref<Engine::ParticleSystem> sleepEffect;
    // The promotion timeline, handed to the worker's timeline player on first activation.
    Engine::AssetRef<Engine::TimelineAsset> promotionTimeline;

    float FatigueValue() const { return fatigueValue; }
    ECharacterState CurState() const { return mCurState; }
    // Resting or working: at his desk and in the player's hands. Only then do offers and buff
    // buttons act on him (not asleep, drinking, sitting down, promoted or dead).
    bool IsAtWork() const { return mCurState == ECharacterState::Resting || mCurState == ECharacterState::Working; }
    bool IsTired() const { return mIsTired; }
    void SetIsTired(bool rTired) { mIsTired = rTired; }
    bool HasLoveBuff() const { return mHaveLoveBuff; }
    // Frames left until the next money board.
    int CurEarnMoney() const { return mCurEarnMoney; }
    // Frames of the earning countdown for floor rFloor, Speed level rSpeed and fatigue rFatigue,
    // in single precision.
    static int EarnCountdown(int rFloor, int rSpeed, float rFatigue);

    void OnStart() override;
    void OnUpdate() override;

    // One frame of work (the player holds the screen).
    void Work();
    // The worker stops working.
    void Rest();
    void Dead();
    void OpenRagDoll();
    void ExpressionByFatigue();

    // ---- scripted actions (CharacterActions.cpp) ----
    void PlayTimeline();
    void MoveToTarget();
    void Dance();
    void Sit();
    void DrinkCoffee();
    void CoffeeTimeOver();
    void HappyEmoji();
    void Sleep();
    void SleepTimeOver();
    void SleepEffect();
    // The love buff's heart effect is handed over; it sits on the head and goes after 5 s.
    void AddLoveBuff(Engine::Transform* rLoveEffectTrans);
    uint64_t DelayToDo(float rTime, std::function<void()> rCallback);

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("fatigueValue", &Character::fatigueValue);
        v.Field("skinMR", &Character::skinMR);
        v.Field("deadEffect", &Character::deadEffect);
        v.Field("Head", &Character::Head);
        v.Field("moneyFountainEffect", &Character::moneyFountainEffect);
        v.Field("writeAniController", &Character::writeAniController);
        v.Field("writeAudio", &Character::writeAudio);
        v.Field("typingAniController", &Character::typingAniController);
        v.Field("typingAudio", &Character::typingAudio);
        v.Field("heartAudioSource", &Character::heartAudioSource);
        v.Field("warmBuff", &Character::warmBuff);
        v.Field("coffeeCup", &Character::coffeeCup);
        v.Field("sleepEffect", &Character::sleepEffect);
        v.Field("promotionTimeline", &Character::promotionTimeline);
        v.Method("Work", &Character::Work);
        v.Method("Rest", &Character::Rest);
        v.Method("PlayTimeline", &Character::PlayTimeline);
        v.Method("MoveToTarget", &Character::MoveToTarget);
        v.Method("Dance", &Character::Dance);
        v.Method("Sit", &Character::Sit);
        v.Method("DrinkCoffee", &Character::DrinkCoffee);
        v.Method("CoffeeTimeOver", &Character::CoffeeTimeOver);
        v.Method("HappyEmoji", &Character::HappyEmoji);
        v.Method("Sleep", &Character::Sleep);
        v.Method("SleepTimeOver", &Character::SleepTimeOver);
        v.Method("SleepEffect", &Character::SleepEffect);
    }

private:
    void StopWorkSound();
    void SetSweatRate(float rPerSecond);
    // The body's slot 1 tinted toward Colors::kTiredRed by rAmount (0: none, 1 and above: the
    // whole of Colors::kTiredTintShare).
    void ShowTiredTint(float rAmount);
    Engine::Tween TweenLayerWeight(float rEnd, float rDuration);
    Engine::Routine MoveSteps();
    Engine::Routine SitStep();
    Engine::Routine DelayRoutine(float rTime, std::function<void()> rCallback);

    Engine::Ref<Engine::Animator> mAnimator;
    Engine::Ref<Engine::ParticleSystem> mSweatEffect;
    ECharacterState mCurState = ECharacterState::None;
    bool mIsTired = false;
    std::vector<Engine::Ref<Engine::Rigidbody>> mRagDollRigidbodys;
    std::vector<Engine::Ref<Engine::Collider>> mRagDollColliders;
    Engine::Tween mTweener;
    Engine::Ref<Engine::AudioSource> mAudioSource;
    int mCurEarnMoney = 0;
    bool mHaveLoveBuff = false;
};

}  // namespace GameCore::Game
