// ShippedAssetsStep: checks the shipped files that start-up left for the frames
// (ShippedAssets::CheckNext), a few a frame from the second frame on, so the first frame of the
// world never waits on them; then it switches itself off. It sits on the object that survives
// scene loads. Depends on: ShippedAssets.
#pragma once

#include "engine/core/Component.h"

namespace GameCore::Manager {

class ShippedAssetsStep : public Engine::Behaviour {
public:
    void OnUpdate() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
    }

private:
    bool mFirstFrameDone = false;
};

}  // namespace GameCore::Manager
