// The begin screen's place in the tower and the promotion banner, on the real template.
#include "ScreenRun.h"
#include "game/core/GameData.h"
#include "game/screens/FloorBadge.h"

using namespace ScreenTest;
using GameCore::Data::GameData;
using UI::Scripts::FloorBadge;

namespace {

// Opens the begin screen anew and closes every other view, so the badge decides again whether a
// banner is due. The two frames let the opening finish before anything is read.
void ReopenBegin(ScreenRun& rRun) {
    UI::Scripts::UIManager::Instance()->OpenViewAndCloseOther("BeginPanel", true, {});
    rRun.world.RunFrames(2);
}

bool BannerShown(ScreenRun& rRun) { return rRun.Find("BeginPanel", "FloorBadge/Promoted")->IsActiveInHierarchy(); }

}  // namespace

TEST(FloorBadge, NamesTheFloorOfThirteenAndItsTitle) {
    ScreenRun run;
    EXPECT_EQ(FloorBadge::FloorLine(0), "Floor 1 of 13 \u00B7 Intern");
    EXPECT_EQ(FloorBadge::FloorLine(12), "Floor 13 of 13 \u00B7 Chief Executive Officer");
    // The floor is stored before the launch, so start-up takes it as the floor the player already
    // has: index 3 reads as floor 4, and no banner follows.
    GameData::SetCurFloorIndex(3);
    run.Launch();
    EXPECT_EQ(TextAt(run, "BeginPanel", "FloorBadge/Text"), "Floor 4 of 13 \u00B7 Clerk");
    EXPECT_EQ(TextAt(run, "BeginPanel", "Level/Text"), "Level 1") << "the level stays beside it";
    EXPECT_FALSE(BannerShown(run)) << "nobody was promoted at start-up";
}

TEST(FloorBadge, APromotionShowsItsBannerOnceOnTheNextBeginScreen) {
    ScreenRun run;
    run.Launch();
    // The floor changes after the launch, so the next opening of the begin screen is the first to
    // see it. Index 1 carries the title Trainee.
    GameData::SetCurFloorIndex(1);
    ReopenBegin(run);
    ASSERT_TRUE(BannerShown(run));
    EXPECT_EQ(TextAt(run, "BeginPanel", "FloorBadge/Promoted/Text"), "PROMOTED: Trainee");
    run.world.RunSeconds(3.5f);
    EXPECT_FALSE(BannerShown(run)) << "the banner is short";
    // Back from the store on the same floor: no second promotion.
    ReopenBegin(run);
    EXPECT_FALSE(BannerShown(run));
}
