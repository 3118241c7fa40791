// HomeController: the home's steering, on the walking figure beside its HomeActor. Every frame a
// held pointer walks the figure towards where it is dragged from an anchor: the anchor is set
// where the press began and creeps halfway to the pointer once a second, so a long drag turns
// smoothly; a drag of 1 pixel or less walks straight on. A finger on a widget leaves the figure
// as it was. A scene singleton. Depends on: engine/input, HomeActor.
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

    template <class V>
    static void Describe(V& v) {
        Singleton_Mono<HomeController>::Describe(v);
        v.Field("mTouchIntervalTime", &HomeController::mTouchIntervalTime);
    }

private:
    void ControlMove();

    Engine::Vec3 mTouchStartPos{0, 0, 0};  // screen pixels
    Engine::Vec3 mOffsetPos{0, 0, 0};
    float mTouchIntervalTime = 1;
    float mCountTime = 0;
    Engine::Ref<HomeActor> mHomeActor;
};

}  // namespace GameCore::Game::Home
