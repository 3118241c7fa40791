#include "game/screens/CanvasControl.h"

#include "engine/input/Input.h"

namespace UI::Scripts {

void CanvasControl::OnStart() {
    if (HandUI* hand = handUI.Get()) mHandRT = hand->GetObject()->GetComponent<Engine::RectTransform>();
    mCanvasRT = GetComponent<Engine::RectTransform>();
    const Engine::Display& display = Engine::Display::Current();
    const int w = display.width, h = display.height;
    if (Engine::RectTransform* rt = mCanvasRT.Get(); rt && w > 0 && h > 0) {
        const Engine::UIRect r = rt->GetCanvasRect();
        mXScale = r.width / float(w);
        mYScale = r.height / float(h);
    }
    // The level jump is not settled: finishing an entry does nothing.
    if (Engine::InputField* field = jumpLevelUI.Get()) field->onEndEdit.AddListener([](const std::string&) {});
}

bool CanvasControl::IsTyping() const {
    auto* ui = GetWorld()->GetModule<Engine::UIModule>();
    return ui && ui->GetFocusedInputField() != nullptr;
}

void CanvasControl::OnUpdate() {
    if (Engine::RectTransform* rt = mHandRT.Get()) {
        const Engine::Vec2 p = Engine::Input::PointerPosition();
        rt->anchoredPosition = {p.x * mXScale, p.y * mYScale};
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
