// ViewWidgets: the two chores every screen does with its widget references: hang an action on a
// button's click and put a line on a label, each doing nothing when the template left the widget
// out. Depends on: engine/ui.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

#include <functional>
#include <string>
#include <utility>

namespace UI::Scripts::ViewPanel {

inline void OnClick(const Engine::Ref<Engine::Button>& rButton, std::function<void()> rAction) {
    if (Engine::Button* b = rButton.Get()) b->onClick.AddListener(std::move(rAction));
}

inline void SetText(const Engine::Ref<Engine::Text>& rText, std::string rValue) {
    if (Engine::Text* t = rText.Get()) t->SetText(std::move(rValue));
}

}  // namespace UI::Scripts::ViewPanel
