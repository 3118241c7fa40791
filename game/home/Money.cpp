/*
 * Steps a banknote along a Bezier curve while its work flag is set; Init sets that flag and
 * restarts the ticker, so a reused note starts afresh.
 */
#include "game/home/Money.h"

#include "game/common/MathTool.h"
#include "game/home/Wallet.h"

namespace GameCore::Game::Home {

void Money::Init(Engine::Vec3 rOriPos, Engine::Vec3 rEndPos) {
    const Engine::Vec3 up{0, 1, 0};
    mOriPos = rOriPos;
    mIsWork = true;
    mMidPos = rOriPos + 2.f * up;
    mEndPos = rEndPos - 0.5f * up;
    mTicker = 0;
}

void Money::OnFixedUpdate() {
    if (!mIsWork) return;
    mTicker += 2.f * Engine::Time::FixedDeltaTime();
    GetTransform()->SetPosition(MathTool::Bezier(mOriPos, mMidPos, mEndPos, mTicker));
    if (mTicker > 1.f) {
        // Cleared before the hand-over, so a parked banknote stays still until the next Init.
        mIsWork = false;
        if (Wallet* wallet = Wallet::Instance())
            wallet->RecoveryInstance(this);
        else
            GetWorld()->Destroy(GetObject());
    }
}

}  // namespace GameCore::Game::Home
