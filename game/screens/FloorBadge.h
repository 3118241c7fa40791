// FloorBadge: where the player stands in the tower, on the begin screen beside the level:
// "Floor 3 of 13 · Junior Clerk" (the floor's title, as the gaming screen names it). When the floor
// has risen since the badge last showed, a "PROMOTED: <title>" banner pops in under it and goes
// after `bannerSeconds`. What floor it showed last is remembered by the game manager (which lives
// as long as the game), so the store's round trip back to the begin screen does not promote anyone
// twice; without a manager nobody is promoted. Depends on: engine/tween, engine/ui, GameData,
// GameManager, ExcelDataManager.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

#include <string>

namespace UI::Scripts {

class FloorBadge : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> floorText;
    Engine::Ref<Engine::SceneObject> banner;  // hidden in the template
    Engine::Ref<Engine::Text> bannerText;
    float bannerSeconds = 2.5f;

    void OnStart() override;

    // "Floor N of 13 · Title" for floor index rFloorIndex (0-based).
    static std::string FloorLine(int rFloorIndex);

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("floorText", &FloorBadge::floorText);
        v.Field("banner", &FloorBadge::banner);
        v.Field("bannerText", &FloorBadge::bannerText);
        v.Field("bannerSeconds", &FloorBadge::bannerSeconds);
    }

private:
    void ShowBanner(const std::string& rTitle);
    Engine::Routine HideBanner();
};

}  // namespace UI::Scripts
