/*
 * Drives a debug canvas from the keyboard and the pointer. OnStart looks up the rectangles that
 * OnUpdate needs and ties the end of an entry to JumpToFloor, which checks the text, stores the
 * floor and asks for its scene. The key handling consults IsTyping, so that typing in another
 * field does not trigger it.
 */
#include "game/screens/CanvasControl.h"

#include "engine/input/Input.h"
#include "game/core/ExcelDataManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"

#include <charconv>

namespace UI::Scripts {

void CanvasControl::OnStart() {
    if (HandUI* hand = handUI.Get()) mHandRT = hand->GetObject()->GetComponent<Engine::RectTransform>();
    mCanvasRT = GetComponent<Engine::RectTransform>();
    if (Engine::InputField* field = jumpLevelUI.Get())
        field->onEndEdit.AddListener([](const std::string& rText) { JumpToFloor(rText); });
}

bool CanvasControl::IsTyping() const {
    auto* ui = GetWorld()->GetModule<Engine::UIModule>();
    return ui && ui->GetFocusedInputField() != nullptr;
}

void CanvasControl::OnUpdate() {
    if (Engine::RectTransform* rt = mHandRT.Get()) {
        const Engine::Display& display = GetWorld()->GetDisplay();
        const Engine::RectTransform* canvas = mCanvasRT.Get();
        const Engine::UIRect r =
            canvas ? canvas->GetCanvasRect() : Engine::UIRect{0, 0, float(display.width), float(display.height)};
        const Engine::Vec2 p = Engine::Input::PointerPosition();
        // Scales pixels to canvas units: on a display 1080 wide with a canvas 720 wide, pointer x
        // 540 becomes 360.
        rt->anchoredPosition = {p.x * r.width / float(display.width), p.y * r.height / float(display.height)};
    }
    if (Engine::Input::GetKeyDown("space") && !IsTyping())
        if (HandUI* hand = handUI.Get()) hand->GetObject()->SetActive(!hand->GetObject()->IsActiveSelf());
    JumpLevelControl();
}

// J opens the field and closes it again, also while it is being typed into (it takes digits
// only, so J is never text of its own); closing it drops the entry, jumping nowhere.
void CanvasControl::JumpLevelControl() {
    if (!Engine::Input::GetKeyDown("j")) return;
    Engine::InputField* field = jumpLevelUI.Get();
    if (!field || (IsTyping() && !field->IsFocused())) return;
    Engine::SceneObject* o = field->GetObject();
    // Emptied before hiding: should hiding end the edit, JumpToFloor gets an empty entry and
    // returns without a jump or an error line.
    if (o->IsActiveSelf()) field->SetText("");
    o->SetActive(!o->IsActiveSelf());
}

bool CanvasControl::JumpToFloor(const std::string& rEntry) {
    if (rEntry.empty()) return false;
    int floor = 0;
    auto [end, ec] = std::from_chars(rEntry.data(), rEntry.data() + rEntry.size(), floor);
    const int floors = GameCore::Data::ExcelDataManager::kFloorCount;
    // The end check refuses trailing text: "12a" parses as 12 but stops at the a.
    if (ec != std::errc() || end != rEntry.data() + rEntry.size() || floor < 1 || floor > floors) {
        Engine::Log::ErrorFormat("Level jump: '{}' is not a floor from 1 to {}", rEntry, floors);
        return false;
    }
    auto* gm = GameCore::Manager::GameManager::Instance();
    if (!gm) return false;
    // The entry counts from 1 and the index from 0, so entry 5 stores 4; it is set before the load
    // is asked for.
    GameCore::Data::GameData::SetCurFloorIndex(floor - 1);
    gm->LoadSceneByLevel();
    return true;
}

}  // namespace UI::Scripts
