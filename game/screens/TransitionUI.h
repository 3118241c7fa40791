// TransitionUI: centres a circle-mask image's opening over a scene object when it first becomes
// active: "_Center" gets the object's canvas position and the float "_Silder" (spelled so, unlike
// the mask screen's "_Slider") is set to 0. Depends on: engine/ui, WidgetPlace.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

namespace Utils {

class TransitionUI : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Canvas> canvas;

    void OnStart() override;

    // rWorldPos through the main camera, in units of a canvas of rCanvasRT's size (lower-left
    // origin); (0, 0) without a rectangle, a camera or a screen.
    static Engine::Vec2 WorldToCanvasPos(const Engine::RectTransform* rCanvasRT, Engine::Vec3 rWorldPos);

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("target", &TransitionUI::target);
        v.Field("canvas", &TransitionUI::canvas);
    }

private:
    // The image's material is a value of the image: reached through it.
    Engine::Ref<Engine::Image> mImage;
};

}  // namespace Utils
