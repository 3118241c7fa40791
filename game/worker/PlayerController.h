// PlayerController: the one control of the game. During play, while a press that went down
// outside any widget is held, it makes the worker work, one Work per frame, and the frame it lifts
// the worker rests; outside play a worker left working rests at once. Its object is the worker's root: the floors place
// and move it, and everyone reaches the worker through it. Depends on: engine/input, GameManager, Character.
#pragma once

#include "engine/core/Engine.h"
#include "game/common/Singleton_Mono.h"

namespace GameCore::Game {

class Character;

class PlayerController : public Singleton_Mono<PlayerController> {
public:
    // The press now held went down on the play area during play: it is the one that works.
    bool PressWorks() const { return mPressWorks; }
    // The worker; none before the first activation or when the object holds no Character.
    Game::Character* Character() const { return mCharacter.Get(); }

    void OnStart() override;
    void OnUpdate() override;

    template <class V>
    static void Describe(V& v) {
        Singleton_Mono<PlayerController>::Describe(v);
    }

private:
    void TrackPress(bool rGaming);
    void LetGoOutsidePlay();
    void ControlBehavior();

    Engine::Ref<Game::Character> mCharacter;
    bool mPressWorks = false;
};

}  // namespace GameCore::Game
