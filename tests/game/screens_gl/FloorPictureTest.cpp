// The thirteen floors drawn by the GL renderer offscreen over the real level assets, each on its
// begin screen as the player first sees it: every floor's office area (between the floor badge
// and the upgrade cards) differs from the floor below's in a good share of its pixels, every prop
// the floor names under "Props" is drawn inside the picture, and each floor brings at least three
// props the floor below does not have.
#include "engine/render/Camera.h"
#include "game/core/FloorManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "tests/game/screens_gl/GamePicture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

using namespace Engine;
using GameCore::Data::GameData;
using TestSupport::Rgba;

namespace {

class FloorPicture : public PictureTest::GamePicture<::testing::Test> {
protected:
    int W() const override { return 540; }
    int H() const override { return 960; }

    // The office area of the begin screen: the whole width between the cards and the badge.
    std::vector<Rgba> OfficeArea() const {
        std::vector<Rgba> out;
        for (int y = int(H() * 0.24f); y < int(H() * 0.73f); ++y)
            for (int x = 0; x < W(); ++x) out.push_back(At(x, y));
        return out;
    }
    static float ChangedShare(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 40) ++n;
        return float(n) / float(a.size());
    }
};

}  // namespace

TEST_F(FloorPicture, EveryFloorDiffersFromTheOneBelowAndShowsItsProps) {
    Launch();
    std::vector<Rgba> below;
    std::set<std::string> propsBelow;
    for (int floor = 0; floor <= GameData::kTopFloorIndex; ++floor) {
        SCOPED_TRACE(fmt::format("floor index {}", floor));
        if (floor > 0) {
            GameData::SetCurFloorIndex(floor);
            GameCore::Manager::GameManager::Instance()->LoadSceneByLevel();
            world.RunFrames(3);
        }
        Frame();
        Save(fmt::format("floor_{:02}", floor));
        auto* current = GameCore::Manager::LevelManager::Instance()->GetFloorManager()->CurFloor();
        ASSERT_NE(current, nullptr);
        SceneObject* props = current->GetObject()->Find("Props");
        ASSERT_NE(props, nullptr);

        std::set<std::string> names;
        for (Transform* prop : props->GetTransform()->Children()) {
            const std::string& name = prop->GetObject()->GetName();
            names.insert(name);
            const ScreenBox b = BoxOf(prop);
            EXPECT_GT(b.meshes, 0) << name;
            EXPECT_TRUE(b.inFront) << name;
            EXPECT_GE(b.x0, 0.f) << name;
            EXPECT_LE(b.x1, float(W())) << name;
            EXPECT_GE(b.y0, 0.f) << name;
            EXPECT_LE(b.y1, float(H())) << name;
        }
        EXPECT_GE(names.size(), 4u);

        const std::vector<Rgba> office = OfficeArea();
        if (floor > 0) {
            int added = 0;
            for (const std::string& n : names) added += propsBelow.count(n) ? 0 : 1;
            EXPECT_GE(added, 3);
            EXPECT_GT(ChangedShare(below, office), 0.05f);
        }
        below = office;
        propsBelow = names;
    }
}
