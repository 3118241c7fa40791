/*
 * Keeps a hand graphic on the pointer and turns two debug keys into visibility toggles. OnStart()
 * caches both rectangles, which OnUpdate() reads every frame before it looks at the keys. Both
 * keys pass through IsTyping() first, so a focused input field keeps its letters and spaces.
 */
#include "game/screens/CanvasControl.h"

#include "engine/input/Input.h"

namespace UI::Scripts {

void CanvasControl::OnStart() {
    if (HandUI* hand = handUI.Get()) mHandRT = hand->GetObject()->GetComponent<Engine::RectTransform>();
    mCanvasRT = GetComponent<Engine::RectTransform>();
    // The level jump is not settled: finishing an entry does nothing.
    if (Engine::InputField* field = jumpLevelUI.Get()) field->onEndEdit.AddListener([](const std::string&) {});
}

bool CanvasControl::IsTyping() const {
    auto* ui = GetWorld()->GetModule<Engine::UIModule>();
    return ui && ui->GetFocusedInputField() != nullptr;
}

void CanvasControl::OnUpdate() {
    if (Engine::RectTransform* rt = mHandRT.Get()) {
        const Engine::Display& display = GetWorld()->GetDisplay();
        const Engine::RectTransform* canvas = mCanvasRT.Get();
        // Without a canvas rectangle one unit equals one pixel, so the scaling below changes
        // nothing.
        const Engine::UIRect r = canvas ? canvas->GetCanvasRect() : Engine::UIRect{0, 0, float(display.width), float(display.height)};
        const Engine::Vec2 p = Engine::Input::PointerPosition();
        // Pixels are scaled by canvas size over display size: x 960 on a 1920-wide display with a
        // 1080-wide canvas gives 540.
        rt->anchoredPosition = {p.x * r.width / float(display.width), p.y * r.height / float(display.height)};
    }
    if (Engine::Input::GetKeyDown("space") && !IsTyping())
        if (HandUI* hand = handUI.Get()) hand->GetObject()->SetActive(!hand->GetObject()->IsActiveSelf());
    JumpLevelControl();
}

void CanvasControl::JumpLevelControl() {
    if (!Engine::Input::GetKeyDown("j") || IsTyping()) return;
    if (Engine::InputField* field = jumpLevelUI.Get()) field->GetObject()->SetActive(!field->GetObject()->IsActiveSelf());
}

}  // namespace UI::Scripts
