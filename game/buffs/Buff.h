// Buff: the base of every buff pickup. It holds the pickup's kind, tells the gaming screen when
// the worker's hitbox (the "Worker" layer) enters or leaves the pickup's trigger volume, and
// offers Launch, which each kind overrides. Depends on: engine/core, engine/physics (Collider),
// GameManager (the gaming screen), EBuffType, IBuffPickup (what the gaming screen sees of it).
#pragma once

#include "engine/core/Engine.h"
#include "game/buffs/EBuffType.h"
#include "game/screens/IBuffPickup.h"

#include <functional>

namespace Engine {
class Collider;
}

namespace GameCore::Game::Buff {

class Buff : public Engine::Behaviour, public UI::Scripts::IBuffPickup {
public:
    // The kind this pickup stands for; set in its template. The gaming screen picks the button
    // and the money reward by it.
    EBuffType buffType = EBuffType::Briefcase;

    // The gaming screen calls it on the pickup whose button was pressed: the kind's OnLaunch runs
    // once, and only during play. A launched pickup offers its button no more.
    void Launch() final;
    bool IsLaunched() const { return mLaunched; }
    EBuffType GetBuffType() const override { return buffType; }

    // The quadratic Bezier point of start rP0, control rP1 and end rP2 at rT, per coordinate and
    // unclamped (the flights of the love effect and the warm photo end a step past 1).
    static Engine::Vec3 Bezier(Engine::Vec3 rP0, Engine::Vec3 rP1, Engine::Vec3 rP2, float rT);

    void OnTriggerEnter(Engine::Collider& rOther) override;
    void OnTriggerExit(Engine::Collider& rOther) override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("buffType", &Buff::buffType);
        v.Method("Launch", &Buff::Launch);
    }

protected:
    // The kind's effect; the base does nothing.
    virtual void OnLaunch() {}

    // The flight of the love pickup's heart and the warm pickup's photo: a quadratic Bezier arc
    // from mOriPos through mMidPos, one unit above it, to mEndPos, its parameter mTicker running
    // from 0 in the fixed step; mFinishFlyCallback is called once when it passes 1.
    struct Flight {
        Engine::Vec3 mOriPos{0, 0, 0};
        Engine::Vec3 mMidPos{0, 0, 0};
        Engine::Vec3 mEndPos{0, 0, 0};
        float mTicker = 0;
        bool mIsFlying = false;
        std::function<void()> mFinishFlyCallback;

        // Starts from rOriPos; rFinish runs when the flight ends.
        void Begin(Engine::Vec3 rOriPos, std::function<void()> rFinish);
        // One fixed step towards mEndPos as the caller last set it: rFlown moves along the arc.
        void Step(Engine::Transform* rFlown);
    };

    // What most launches end with: the pickup's animation controller (the first one on the
    // pickup or below it) stops and its first two children go dark. The pickup itself and its
    // trigger volume stay.
    void HidePickup();
    // The pickup's animation controller is switched off so it stops bobbing.
    void SwitchOffAnimator();

private:
    bool mLaunched = false;
};

}  // namespace GameCore::Game::Buff
