// MoneyRewardEffect: a burst of coins that scatter around a start point and fly one after another
// to a target, then run a callback (the claim on the complete screen, the money buffs). It sits on
// the root of the "UIPrefabs/CoinRewardEffect" template, whose one child is the coin; Init makes the
// other coins as copies of it. Positions are canvas points (see WidgetPlace). One effect runs once
// and is destroyed when its last coin has landed and the callback has run. Depends on: engine/tween, engine/assets,
// WidgetPlace.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

#include <functional>

namespace UI::Scripts::UIItem::StorePanel {

class MoneyRewardEffect : public Engine::Behaviour {
public:
    // Seconds of the flight's steps.
    static constexpr float kScatterTime = 0.2f, kScatterWait = 0.3f, kFlyTime = 0.4f, kCoinGap = 0.03f;

    // Puts the effect at rStartPos, then runs the other Init.
    void Init(Engine::Vec2 rStartPos, Engine::Vec2 rTargetPos, int rCount, float rRadius,
              std::function<void()> rCallback);
    // rCount coins (at least one) at the effect's place scatter within rRadius and fly to rTargetPos;
    // rCallBack runs when the last one arrives.
    void Init(Engine::Vec2 rTargetPos, int rCount, float rRadius, std::function<void()> rCallBack);

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
    }

private:
    Engine::Routine Fly(Engine::Vec2 rTargetPos, float rRadius, std::function<void()> rCallBack);
    void FlyCoin(Engine::RectTransform* rCoin, Engine::Vec2 rTargetPos, std::function<void()> rOnArrive);
};

}  // namespace UI::Scripts::UIItem::StorePanel
