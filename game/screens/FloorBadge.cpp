/*
 * On start, writes the current floor's line and compares that floor with the one the game manager
 * holds from the last showing; a rise opens the promotion banner. The banner then runs by itself:
 * it scales up, a routine waits, scales it down and switches it off when that tween ends.
 */
#include "game/screens/FloorBadge.h"

#include "engine/tween/Tweens.h"
#include "game/core/ExcelDataManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"

namespace UI::Scripts {

using GameCore::Data::ExcelDataManager;

std::string FloorBadge::FloorLine(int rFloorIndex) {
    std::string line =
        "Floor " + std::to_string(rFloorIndex + 1) + " of " + std::to_string(ExcelDataManager::kFloorCount);
    const std::string title = ExcelDataManager::GetProfessionLevelName(rFloorIndex);
    if (!title.empty()) line += " \u00B7 " + title;
    return line;
}

void FloorBadge::OnStart() {
    const int floor = GameCore::Data::GameData::CurFloorIndex();
    if (Engine::Text* t = floorText.Get()) t->SetText(FloorLine(floor));
    GameCore::Manager::GameManager* game = GameCore::Manager::GameManager::Instance();
    // A negative value means nothing to compare with, so no banner. A stored 2 and floor 3
    // promote; an equal or lower floor does not.
    const int last = game ? game->floorBadgeShown : -1;
    const bool promoted = last >= 0 && floor > last;
    // Stored on a fall too: after dropping from 4 to 0, reaching 1 promotes again.
    if (game) game->floorBadgeShown = floor;
    if (promoted) ShowBanner(ExcelDataManager::GetProfessionLevelName(floor));
}

void FloorBadge::ShowBanner(const std::string& rTitle) {
    Engine::SceneObject* b = banner.Get();
    if (!b || rTitle.empty()) return;
    if (Engine::Text* t = bannerText.Get()) t->SetText("PROMOTED: " + rTitle);
    b->SetActive(true);
    Engine::Transform* tr = b->GetTransform();
    tr->SetLocalScale(Engine::Vec3(0.f));
    Engine::Tweens::Scale(tr, 1.f, 0.35f).SetEase(Engine::Ease::OutBack);
    StartRoutine(HideBanner());
}

Engine::Routine FloorBadge::HideBanner() {
    co_await Engine::WaitForSeconds{bannerSeconds};
    // Looked up again because the banner may have gone during the wait; the tween's end checks
    // once more through the captured ref.
    Engine::SceneObject* b = banner.Get();
    if (!b) co_return;
    Engine::Ref<Engine::SceneObject> ref(b);
    Engine::Tweens::Scale(b->GetTransform(), 0.f, 0.25f).OnComplete([ref] {
        if (Engine::SceneObject* o = ref.Get()) o->SetActive(false);
    });
}

}  // namespace UI::Scripts
