/*
 * Sets up the mask material once, at start: the target's world position is turned into a canvas
 * point and written to the image's material together with a zero opening value. Nothing here
 * follows the target afterwards.
 */
#include "game/screens/TransitionUI.h"

#include "game/screens/WidgetPlace.h"

namespace Utils {

void TransitionUI::OnStart() {
    mImage = GetComponent<Engine::Image>();
    Engine::Image* image = mImage.Get();
    if (!image) {
        Engine::Log::Error("TransitionUI: no image on its object; nothing to centre");
        return;
    }
    const Engine::RectTransform* canvasRT = nullptr;
    if (Engine::Canvas* c = canvas.Get()) canvasRT = c->GetObject()->GetComponent<Engine::RectTransform>();
    // Stays at the canvas origin when no target is set; the material is still written.
    Engine::Vec2 pos{0, 0};
    if (Engine::Transform* t = target.Get()) pos = WorldToCanvasPos(canvasRT, t->GetPosition());
    image->material.SetVector("_Center", {pos.x, pos.y, 0, 0});
    image->material.SetFloat("_Silder", 0);
}

Engine::Vec2 TransitionUI::WorldToCanvasPos(const Engine::RectTransform* rCanvasRT, Engine::Vec3 rWorldPos) {
    if (!rCanvasRT) return {0, 0};
    // The projection is scaled to the canvas rectangle's own size, so the result is in canvas
    // units rather than screen pixels.
    const Engine::UIRect r = rCanvasRT->GetCanvasRect();
    return UI::Scripts::WidgetPlace::WorldToCanvas(rWorldPos, {r.width, r.height}).value_or(Engine::Vec2{0, 0});
}

}  // namespace Utils
