// HomeController: the home's steering, on the walking figure beside its HomeActor. Every frame a
// held pointer walks the figure towards where it is dragged from an anchor: the anchor is set where
// the press began and is pulled along behind the finger, never more than kLeashShare of the
// screen's width away, so the figure turns the way the finger goes now; a drag of 1 pixel or less
// walks straight on. A finger on a widget leaves the figure as it was. A scene singleton.
// Depends on: engine/input, HomeActor.
#pragma once

#include "engine/core/Engine.h"
#include "game/common/Singleton_Mono.h"
#include "game/home/HomeActor.h"

namespace GameCore::Game::Home {

class HomeController : public Singleton_Mono<HomeController> {
public:
    void OnStart() override;
    void OnUpdate() override { ControlMove(); }

    Engine::Vec3 TouchStartPos() const { return mTouchStartPos; }
    Engine::Vec3 OffsetPos() const { return mOffsetPos; }
    // How far the anchor may lag behind the finger, as a share of the game area's width (about
    // 30 pixels of a 540-pixel window), and the drag below which the figure does not turn, pixels.
    static constexpr float kLeashShare = 0.06f;
    static constexpr float kMinimumDrag = 1.f;

    template <class V>
    static void Describe(V& v) {
        Singleton_Mono<HomeController>::Describe(v);
    }

private:
    void ControlMove();

    Engine::Vec3 mTouchStartPos{0, 0, 0};  // screen pixels
    Engine::Vec3 mOffsetPos{0, 0, 0};
    Engine::Ref<HomeActor> mHomeActor;
};

}  // namespace GameCore::Game::Home
