#include "game/screens/LevelProgressBar.h"

#include "game/core/GameData.h"

namespace UI::Scripts::UIItem::BeginPanel {

void LevelProgressBar::OnStart() {
    std::vector<LevelItem*> found;
    GetObject()->GetComponentsInChildren(found);  // active only, depth first, parents first
    mAllLevelItems.clear();
    for (LevelItem* item : found) mAllLevelItems.emplace_back(item);
    SetUILevelProgress();
}

float LevelProgressBar::FillFor(int rPos, int rRunLength) {
    if (rRunLength <= 1) return 0.f;
    return (1.f / float(rRunLength - 1)) * float(rPos);
}

void LevelProgressBar::SetUILevelProgress() {
    const int level = GameCore::Data::GameData::CurGameLevel();
    const int run = GameCore::Data::GameData::MaxGameLevel;
    const int pos = run > 0 ? level % run : 0;
    if (Engine::Image* bar = greenBar.Get()) bar->SetFillAmount(FillFor(pos, run));
    for (size_t i = 0; i < mAllLevelItems.size(); ++i)
        if (LevelItem* item = mAllLevelItems[i].Get())
            item->LevelItemSetActive(level - pos + 1 + int(i), int(i) <= pos);
}

}  // namespace UI::Scripts::UIItem::BeginPanel
