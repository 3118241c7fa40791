// Money: one banknote of the home's purchase flight: from the figure, over an arc 2 units high,
// to just below the decoration in a little over 0.5 s, stepped in the fixed step; then it goes
// back to the wallet's queue (or away, when the wallet is gone). Depends on: Wallet, MathTool.
#pragma once

#include "engine/core/Engine.h"

namespace GameCore::Game::Home {

class Money : public Engine::Behaviour {
public:
    void Init(Engine::Vec3 rOriPos, Engine::Vec3 rEndPos);
    void OnFixedUpdate() override;

    bool IsWork() const { return mIsWork; }

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
    }

private:
    Engine::Vec3 mOriPos{0, 0, 0};
    Engine::Vec3 mMidPos{0, 0, 0};
    Engine::Vec3 mEndPos{0, 0, 0};
    float mTicker = 0;
    bool mIsWork = false;
};

}  // namespace GameCore::Game::Home
