// LevelProgressBar: the begin screen's bar of the levels in one run: a green fill up to the
// current level and a row of LevelItem markers labelled with the run's level numbers.
// Depends on: game/core (GameData), LevelItem.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/screens/LevelItem.h"

#include <vector>

namespace UI::Scripts::UIItem::BeginPanel {

class LevelProgressBar : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> greenBar;
    std::vector<Engine::Ref<LevelItem>> mAllLevelItems;

    // Collects the markers of the bar's own active subtree, in hierarchy order, then shows the level.
    void OnStart() override;
    // Fill and markers from the stored level.
    void SetUILevelProgress();
    // The fill for position rPos (0-based) in a run of rRunLength levels. A run of one level stays
    // empty, like the first level of any run: only its first marker is lit, and the fill agrees.
    static float FillFor(int rPos, int rRunLength);

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("greenBar", &LevelProgressBar::greenBar);
        v.Field("mAllLevelItems", &LevelProgressBar::mAllLevelItems);
    }
};

}  // namespace UI::Scripts::UIItem::BeginPanel
