#include "game/screens/LevelProgressBar.h"

#include "game/core/GameData.h"

#include <cmath>

namespace UI::Scripts::UIItem::BeginPanel {

void LevelProgressBar::OnStart() {
    std::vector<LevelItem*> found;
    GetObject()->GetComponentsInChildren(found);  // active only, depth first, parents first
    mAllLevelItems.clear();
    for (LevelItem* item : found) mAllLevelItems.emplace_back(item);
    SetUILevelProgress();
}

// The first marker sits at 0 and the last at 1: position 2 of 5 gives 0.5. A run of one or none
// has no span to divide by.
float LevelProgressBar::FillFor(int rPos, int rRunLength) {
    if (rRunLength <= 1) return 0.f;
    return (1.f / float(rRunLength - 1)) * float(rPos);
}

int LevelProgressBar::MarkerFloor(int rMarker, int rMarkers, int rFloors) {
    if (rMarkers <= 1 || rFloors <= 1) return 1;
    return 1 + int(std::lround(double(rMarker) * double(rFloors - 1) / double(rMarkers - 1)));
}

void LevelProgressBar::SetUILevelProgress() {
    // A level scene is a whole tower, so the levels' own run (one level) would never move: the
    // bar counts the floors of the tower being climbed instead.
    using GameCore::Data::GameData;
    const int floors = GameData::kTopFloorIndex + 1;
    const int floor = GameData::CurFloorIndex();
    if (Engine::Image* bar = greenBar.Get()) bar->SetFillAmount(FillFor(floor, floors));
    const int markers = int(mAllLevelItems.size());
    for (int i = 0; i < markers; ++i)
        if (LevelItem* item = mAllLevelItems[size_t(i)].Get()) {
            const int at = MarkerFloor(i, markers, floors);
            item->LevelItemSetActive(at, floor + 1 >= at);
        }
}

}  // namespace UI::Scripts::UIItem::BeginPanel
