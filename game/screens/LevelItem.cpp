/*
 * Applies a number and a reached state to one marker, skipping whichever of its two references is
 * unset.
 */
#include "game/screens/LevelItem.h"

#include <string>

namespace UI::Scripts::UIItem::BeginPanel {

void LevelItem::LevelItemSetActive(int rLevel, bool rIsActive) {
    if (Engine::Text* t = levelText.Get()) t->SetText(std::to_string(rLevel));
    if (Engine::Image* img = activeImage.Get()) img->GetObject()->SetActive(rIsActive);
}

}  // namespace UI::Scripts::UIItem::BeginPanel
