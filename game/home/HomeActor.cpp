#include "game/home/HomeActor.h"

#include "engine/core/Layers.h"
#include "game/core/GameData.h"
#include "game/home/Decoration.h"
#include "game/home/HomeManager.h"
#include "game/home/Wallet.h"

#include <algorithm>
#include <cmath>

namespace GameCore::Game::Home {

using Data::GameData;
using Engine::Quat;
using Engine::Vec3;

namespace {
// Both the size of one payment and the remaining price at which the decoration is bought out.
constexpr int kPayment = 100;
}

void HomeActor::OnStart() {
    mAnimator = GetComponent<Engine::Animator>();
    mRigidbody = GetComponent<Engine::Rigidbody>();
}

void HomeActor::Turn(Vec3 rDir) {
    if (glm::length(rDir) <= 0) return;
    Quat from = GetTransform()->GetRotation();
    Quat to = Engine::Math::LookRotation(rDir, {0, 1, 0});
    // Linear, the shorter way round, normalised. turnSeed is the share of a frame at 60 a second:
    // at any frame rate he turns round in the same time (about a third of a second).
    if (glm::dot(from, to) < 0) to = -to;
    const float share = 1.f - std::pow(1.f - std::clamp(turnSeed, 0.f, 1.f), Engine::Time::DeltaTime() * 60.f);
    GetTransform()->SetRotation(glm::normalize(from + (to - from) * share));
}

void HomeActor::Move() {
    if (Engine::Animator* a = mAnimator.Get()) a->SetBool("Move", true);
    if (Engine::Rigidbody* body = mRigidbody.Get()) body->SetVelocity(GetTransform()->Forward() * moveSpeed);
}

void HomeActor::StopMove() {
    if (Engine::Animator* a = mAnimator.Get()) a->SetBool("Move", false);
    if (Engine::Rigidbody* body = mRigidbody.Get()) body->SetVelocity({0, 0, 0});
}

bool HomeActor::IsDecorateArea(const Engine::Collider& rOther) {
    return rOther.GetObject()->GetLayer() == Engine::Layers::kDecorateArea;
}

void HomeActor::OnTriggerStay(Engine::Collider& rOther) {
    if (!IsDecorateArea(rOther) || mPaidThisStep) return;
    mPaidThisStep = true;
    if (GameData::PlayerMoney() < kPayment) return;
    // The home screen closes before the scene does (the mask's cover comes first): without it
    // nothing advances and no money is taken.
    HomeManager* home = HomeManager::Instance();
    UI::Scripts::ViewPanel::ViewHomePanel* panel = home ? home->HomePanel() : nullptr;
    if (!panel) return;
    const float dt = Engine::Time::FixedDeltaTime();
    mLaunchCountTime += dt;
    panel->RefreshLauncherBar(mLaunchCountTime / mLaunchDefaultTime);
    if (!(mLaunchCountTime > mLaunchDefaultTime)) return;
    mPayCountTime -= dt;
    if (!(mPayCountTime < 0)) return;
    mPayCountTime = mPayIntervalTime;
    Decoration* d = rOther.GetComponent<Decoration>();
    if (!d) return;
    // The last step pays the rest (100 or less) and buys it out; the others pay 100 each.
    const int rest = d->price;
    if (rest <= kPayment) {
        if (!d->Buyout()) return;
        if (rest <= 0) return;
    } else if (!d->Pay(kPayment)) {
        return;
    }
    if (Wallet* wallet = Wallet::Instance()) wallet->Buy(rOther.GetTransform()->GetPosition());
    panel->RefreshMoneyUI(true);
}

void HomeActor::OnTriggerExit(Engine::Collider& rOther) {
    if (!IsDecorateArea(rOther)) return;
    // Leaving any purchase area restarts the launch, even if the figure still stands on another.
    mLaunchCountTime = 0;
    HomeManager* home = HomeManager::Instance();
    if (auto* panel = home ? home->HomePanel() : nullptr) panel->RefreshLauncherBar(0);
}

}  // namespace GameCore::Game::Home
