// LevelItem: one marker of the begin screen's level bar: its number, and an image shown once that
// level is reached. Depends on: engine/ui.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

namespace UI::Scripts::UIItem::BeginPanel {

class LevelItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> activeImage;
    Engine::Ref<Engine::Text> levelText;

    // Labels the marker with rLevel (1-based) and shows its active image when rIsActive.
    void LevelItemSetActive(int rLevel, bool rIsActive);

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("activeImage", &LevelItem::activeImage);
        v.Field("levelText", &LevelItem::levelText);
    }
};

}  // namespace UI::Scripts::UIItem::BeginPanel
