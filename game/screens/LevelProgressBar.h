// LevelProgressBar: the begin screen's bar of the climb through the current tower: a green fill
// up to the current floor and a row of LevelItem markers spread over the tower's floors, each
// labelled with its floor's number and lit once that floor is reached. The level above the bar
// counts the towers; the bar moves with every promotion. Depends on: game/core (GameData),
// LevelItem.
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
    // Fill and markers from the stored floor.
    void SetUILevelProgress();
    // The fill for position rPos (0-based) in a run of rRunLength steps: empty at the first, full
    // at the last. A run of one step stays empty.
    static float FillFor(int rPos, int rRunLength);
    // The floor number (1-based) that marker rMarker of rMarkers stands for in a tower of rFloors:
    // the first floor, the top one, and the rest evenly between (1, 4, 7, 10, 13 for five).
    static int MarkerFloor(int rMarker, int rMarkers, int rFloors);

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("greenBar", &LevelProgressBar::greenBar);
        v.Field("mAllLevelItems", &LevelProgressBar::mAllLevelItems);
    }
};

}  // namespace UI::Scripts::UIItem::BeginPanel
