/*
 * Plays one burst of coins: Init multiplies the single coin child and starts the Fly routine,
 * which scatters the coins, waits, then sends them to the target one by one through FlyCoin. The
 * last coin carries the caller's callback and the removal of the whole effect.
 */
#include "game/screens/MoneyRewardEffect.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/screens/WidgetPlace.h"

#include <cmath>
#include <vector>

namespace UI::Scripts::UIItem::StorePanel {

using Engine::RectTransform;
using Engine::Vec2;

void MoneyRewardEffect::Init(Vec2 rStartPos, Vec2 rTargetPos, int rCount, float rRadius,
                             std::function<void()> rCallback) {
    // The effect is moved before any coin is copied or scattered, since the coins are its children
    // and scatter from their own places within it.
    WidgetPlace::SetPoint(GetObject()->GetComponent<RectTransform>(), rStartPos);
    Init(rTargetPos, rCount, rRadius, std::move(rCallback));
}

void MoneyRewardEffect::Init(Vec2 rTargetPos, int rCount, float rRadius, std::function<void()> rCallBack) {
    Engine::Transform* self = GetTransform();
    Engine::Transform* coin = self->GetChild(0);
    if (!coin) {
        Engine::Log::Error("MoneyRewardEffect: the effect has no coin child; nothing flies");
        // With no coin to land, the callback runs at once, so what the caller hung on the arrival
        // still happens.
        if (rCallBack) rCallBack();
        return;
    }
    // Counts from 1 because the template's own coin is the first: 5 makes four copies, while 0 or
    // 1 makes none and still flies one coin.
    for (int i = 1; i < rCount; ++i) Engine::Instantiate(coin->GetObject(), self);
    StartRoutine(Fly(rTargetPos, rRadius, std::move(rCallBack)));
}

void MoneyRewardEffect::FlyCoin(RectTransform* rCoin, Vec2 rTargetPos, std::function<void()> rOnArrive) {
    // Reads and writes through WidgetPlace because the target is a canvas point, whereas the
    // scatter works on the coin's own anchoredPosition.
    auto tween = Engine::Tweens::To(
        rCoin, [rCoin] { return WidgetPlace::GetPoint(rCoin); }, [rCoin](Vec2 p) { WidgetPlace::SetPoint(rCoin, p); },
        rTargetPos, kFlyTime);
    if (rOnArrive) tween.OnComplete(std::move(rOnArrive));
}

Engine::Routine MoneyRewardEffect::Fly(Vec2 rTargetPos, float rRadius, std::function<void()> rCallBack) {
    std::vector<RectTransform*> coins;
    for (Engine::Transform* child : GetTransform()->Children())
        if (auto* r = child->GetObject()->GetComponent<RectTransform>()) coins.push_back(r);

    // The scatter leans on the full radius vertically and on the drawn distance across, so the burst
    // opens up more than it spreads sideways.
    for (RectTransform* coin : coins) {
        const float a = Engine::Random::Range(0.f, 6.18f);
        const float r = Engine::Random::Range(0.25f * rRadius, rRadius);
        const Vec2 p = coin->anchoredPosition;
        const Vec2 end(p.x + r * std::cos(a), p.y + rRadius * std::sin(a));
        Engine::Tweens::To(
            coin, [coin] { return coin->anchoredPosition; }, [coin](Vec2 v) { coin->anchoredPosition = v; }, end,
            kScatterTime);
    }
    // The wait (0.3 s) outlasts the scatter (0.2 s), so the two tweens of a coin do not write its
    // position at the same time.
    co_await Engine::WaitForSeconds{kScatterWait};

    if (coins.empty()) co_return;
    // Stops before the last coin, which is launched below. With five coins, four leave 0.03 s
    // apart and the fifth 0.12 s after the first; as flight times are equal, it also lands last.
    for (size_t i = 0; i + 1 < coins.size(); ++i) {
        FlyCoin(coins[i], rTargetPos, {});
        co_await Engine::WaitForSeconds{kCoinGap};
    }
    Engine::Handle self = GetObject()->GetHandle();
    Engine::SceneObject* object = GetObject();
    // A finished flight goes away with its coins: it sits under the UI root, which outlives every
    // screen, and flights left there would pile up for the whole run.
    FlyCoin(coins.back(), rTargetPos, [self, object, cb = std::move(rCallBack)] {
        if (cb) cb();
        // The callback may already have destroyed the effect, so the handle is resolved before the
        // raw pointer is used.
        if (Engine::HandleTable::Resolve(self))
            if (Engine::World* world = object->GetWorld()) world->Destroy(object);
    });
}

}  // namespace UI::Scripts::UIItem::StorePanel
