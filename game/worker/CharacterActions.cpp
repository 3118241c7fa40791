// The worker's scripted actions: the promotion and the move up a floor, the sit-down at the new
// desk, dance, coffee, sleep, the love buff, the emoji. Several are called by animation and
// timeline events (MoveToTarget, Dance, HappyEmoji, CoffeeTimeOver, SleepEffect, SleepTimeOver).
#include "engine/anim/TimelinePlayer.h"
#include "engine/tween/Tweens.h"
#include "game/core/FloorManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/fx/EffectManager.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

namespace GameCore::Game {

using Manager::GameManager;
using Manager::LevelManager;

namespace {
// Gives null when the level manager, the floor manager or the floor is missing, so a caller needs
// only one test.
Floor* CurFloor() {
    auto* level = LevelManager::Instance();
    auto* floors = level ? level->GetFloorManager() : nullptr;
    return floors ? floors->CurFloor() : nullptr;
}
}  // namespace

// A call while already promoting returns before anything changes. Promoting is neither Resting nor
// Working, so from here PlayerController's ControlBehavior passes no press on as Work or Rest.
void Character::PlayTimeline() {
    Engine::Log::Info("升职");
    if (mCurState == ECharacterState::Promoting) return;
    mCurState = ECharacterState::Promoting;
    StopWorkSound();
    if (Engine::Animator* a = mAnimator.Get()) {
        a->SetLayerWeight(1, 0.f);
        a->SetBool("Stand", true);
    }
    // fatigueValue is a plain field and writing it changes nothing on the body, so the tint and
    // the sweat are cleared by their own calls.
    fatigueValue = 0;
    ShowTiredTint(0.f);
    SetSweatRate(0.f);
    if (auto* timeline = GetComponent<Engine::TimelinePlayer>())
        timeline->Play();
    else
        Engine::Log::Error("Character: no promotion timeline on the worker");
}

void Character::MoveToTarget() { StartRoutine(MoveSteps()); }

// Runs the whole move as one routine: load the next floor, glide to its desk, wait out the step,
// then open the begin screen. LoadNextFloor has to come before CurFloor is read, because the path
// is built from the new floor's desk.
Engine::Routine Character::MoveSteps() {
    Engine::Log::Info("移动");
    if (auto* level = LevelManager::Instance())
        if (auto* floors = level->GetFloorManager()) floors->LoadNextFloor();
    Floor* floor = CurFloor();
    auto* player = PlayerController::Instance();
    float moved = 0.f;
    // The dance's banknotes stop as the worker leaves: those in the air fall away during the
    // move, so none is left over the finished floor or under the begin screen.
    if (Engine::ParticleSystem* fountain = moneyFountainEffect.Get()) fountain->Stop();
    if (floor && floor->desk && floor->desk->workPos && player) {
        // The way up: the new desk's approach points, then its work position, at one speed
        // over the move's 2 s (a desk without approach points is reached in a straight line).
        std::vector<Engine::Vec3> path{player->GetTransform()->GetPosition()};
        // Approach points that are no longer set are skipped, and the path simply runs on to the
        // next one.
        for (const auto& p : floor->desk->approach)
            if (Engine::Transform* t = p.Get()) path.push_back(t->GetPosition());
        path.push_back(floor->desk->workPos->GetPosition());
        float length = 0.f;
        for (size_t k = 1; k < path.size(); ++k) length += glm::length(path[k] - path[k - 1]);
        // The test on length keeps a path whose points all coincide from dividing by zero.
        for (size_t k = 1; k < path.size() && length > 0.f; ++k) {
            // Each leg gets the share of the 2 s that matches its share of the path. Legs of 3 and
            // 1 units take 2 * 3 / 4 = 1.5 s and 0.5 s, so the speed stays even across the corner.
            const float leg = kMoveSeconds * glm::length(path[k] - path[k - 1]) / length;
            if (leg <= 0.f) continue;
            Engine::Tweens::Move(player->GetTransform(), path[k], leg).SetEase(Engine::Ease::Linear);
            // Waiting exactly the tween's duration keeps two moves from pulling the same transform
            // at once.
            co_await Engine::WaitForSeconds{leg};
            moved += leg;
        }
    }
    // Waits for what is left of the 3 s: about 1 s after a full glide, or all 3 s when there was
    // no desk or player to move. The begin screen so opens at the same moment either way.
    co_await Engine::WaitForSeconds{std::max(0.f, kMoveStepSeconds - moved)};
    if (auto* timeline = GetComponent<Engine::TimelinePlayer>()) timeline->Stop();
    if (auto* gm = GameManager::Instance()) gm->GameHalftime();
    // None keeps presses without effect at the new desk until SitStep sets Resting.
    mCurState = ECharacterState::None;
}

// Root motion lets the dance clip carry the body; it stays on until Sit switches it off.
void Character::Dance() {
    if (Engine::Animator* a = mAnimator.Get()) {
        a->applyRootMotion = true;
        a->SetTrigger("Dance");
    }
    if (Engine::ParticleSystem* fountain = moneyFountainEffect.Get()) fountain->Play();
    mIsTired = false;
}

// Root motion goes off before the turn to +Z, so that the animation no longer drives the facing
// set here. The state is left alone: SitStep changes it after 2 s, by which time the chair's 1 s
// slide is over.
void Character::Sit() {
    if (Engine::Animator* a = mAnimator.Get()) a->applyRootMotion = false;
    GetTransform()->SetRotation(Engine::Math::LookRotation(Engine::Vec3(0, 0, 1)));
    if (Engine::Animator* a = mAnimator.Get()) a->SetBool("Stand", false);
    if (Floor* floor = CurFloor(); floor && floor->desk && floor->desk->chair && floor->desk->chairTarget)
        Engine::Tweens::Move(floor->desk->chair.Get(), floor->desk->chairTarget->GetPosition(), 1.f)
            .SetEase(Engine::Ease::Linear);
    StartRoutine(SitStep());
    if (Engine::ParticleSystem* fountain = moneyFountainEffect.Get()) fountain->Stop();
}

Engine::Routine Character::SitStep() {
    co_await Engine::WaitForSeconds{2.f};
    // From here ControlBehavior accepts presses again.
    mCurState = ECharacterState::Resting;
    // Every floor after the first types; the work sound keeps the clip chosen at the start.
    if (Engine::Animator* a = mAnimator.Get()) a->SetController(typingAniController.Shared());
}

// CoffeeTime takes the worker out of IsAtWork, so holding the screen does nothing during the
// break. CoffeeTimeOver has to follow to clear "Drink", hide the cup and hand over to Rest.
void Character::DrinkCoffee() {
    mCurState = ECharacterState::CoffeeTime;
    mIsTired = false;
    if (Engine::Animator* a = mAnimator.Get()) a->SetBool("Drink", true);
    if (Engine::SceneObject* cup = coffeeCup.Get()) cup->SetActive(true);
    StopWorkSound();
    TweenLayerWeight(0.6f, 0.2f);
}

// Undoes the cup and the "Drink" flag first, then ends with Rest, the same call a lifted press
// makes.
void Character::CoffeeTimeOver() {
    if (Engine::SceneObject* cup = coffeeCup.Get()) cup->SetActive(false);
    if (Engine::Animator* a = mAnimator.Get()) a->SetBool("Drink", false);
    Rest();
}

void Character::HappyEmoji() {
    auto* effects = Manager::EffectManager::Instance();
    if (effects && Head)
        effects->PlayEffect(Manager::EffectType::HappyEmojiEffect, Head->GetPosition() + Engine::Vec3(0, 0.2f, 0),
                            Engine::Quat(1, 0, 0, 0));
}

// Works like the coffee break, but layer 1 rises to full weight over 1 s. The particles are not
// started here: SleepEffect plays them and SleepTimeOver stops them.
void Character::Sleep() {
    mCurState = ECharacterState::SleepTime;
    mIsTired = false;
    Engine::Animator* a = mAnimator.Get();
    if (a) a->SetBool("Sleep", true);
    StopWorkSound();
    Engine::Log::InfoFormat("{}", a ? a->GetLayerWeight(1) : 0.f);
    TweenLayerWeight(1.f, 1.f).SetEase(Engine::Ease::Linear);
}

void Character::SleepEffect() {
    if (Engine::ParticleSystem* effect = sleepEffect.Get()) effect->Play();
}

void Character::SleepTimeOver() {
    if (Engine::Animator* a = mAnimator.Get()) a->SetBool("Sleep", false);
    if (Engine::ParticleSystem* effect = sleepEffect.Get()) effect->Stop();
    Rest();
}

// A second buff while one is running is ignored, so it does not lengthen the 5 s.
void Character::AddLoveBuff(Engine::Transform* rLoveEffectTrans) {
    if (mHaveLoveBuff) return;
    mHaveLoveBuff = true;
    auto* player = PlayerController::Instance();
    // The heart goes to the head of the player's worker; this object stands in only when there is
    // no PlayerController. The buff flag is set on this object in both cases.
    Character* worker = player ? player->Character() : this;
    Engine::Ref<Engine::SceneObject> effect = rLoveEffectTrans ? rLoveEffectTrans->GetObject() : nullptr;
    if (rLoveEffectTrans && worker && worker->Head) {
        // Parent first, then position: the 0.15 offset is meant in the head's space.
        rLoveEffectTrans->SetParent(worker->Head.Get());
        rLoveEffectTrans->SetLocalPosition(Engine::Vec3(0, 0.15f, 0));
    }
    // The callback holds a Ref and tests it, because the effect may already be gone when the 5 s
    // are up.
    DelayToDo(5.f, [this, effect] {
        mHaveLoveBuff = false;
        if (Engine::SceneObject* o = effect.Get()) GetWorld()->Destroy(o);
    });
}

uint64_t Character::DelayToDo(float rTime, std::function<void()> rCallback) {
    return StartRoutine(DelayRoutine(rTime, std::move(rCallback)));
}

// The callback is taken by value so that it lives in the routine through the wait; a reference
// could dangle once DelayToDo has returned.
Engine::Routine Character::DelayRoutine(float rTime, std::function<void()> rCallback) {
    co_await Engine::WaitForSeconds{rTime};
    // Calling an empty std::function would throw, so none is allowed and does nothing.
    if (rCallback) rCallback();
}

}  // namespace GameCore::Game
