// The home and the scene switch drawn by the GL renderer offscreen, over the real scenes, at the
// narrowest and the widest portrait screens and the usual one, and checked the way a person looks
// at them: the room fills the middle with the figure in it, the money reads in the top bar, the
// two buttons sit in the bottom corners, and the mask's circle covers nothing at its start and
// leaves only the middle open halfway, whatever the aspect.
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/screens/UIPanel.h"
#include "game/screens/ViewSwitchMaskPanel.h"
#include "tests/game/screens_gl/GamePicture.h"

#include <gtest/gtest.h>

using namespace Engine;
using GameCore::Data::GameData;
using TestSupport::Rgba;

namespace {

struct Screen {
    const char* name;
    int w, h;
};

class HomePicture : public PictureTest::GamePicture<::testing::TestWithParam<Screen>> {
protected:
    int W() const override { return GetParam().w; }
    int H() const override { return GetParam().h; }
    void TapPixel(Vec2 rPx) {
        auto* input = world.GetModule<InputModule>();
        input->Push({InputEventType::PointerDown, InputModule::kMouseFingerId, rPx, {}});
        world.RunFrames(1);
        input->Push({InputEventType::PointerUp, InputModule::kMouseFingerId, rPx, {}});
        world.RunFrames(1);
    }
    static Vec2 Centre(const UIRect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    void SaveAs(const std::string& rName) const { Save(rName + "_" + GetParam().name); }
};

bool IsWhite(const Rgba& p) { return p.r > 225 && p.g > 225 && p.b > 225; }
bool IsNavy(const Rgba& p) { return TestSupport::Near(p, Color::Hex("#1F2A44"), 6); }
// The wooden floor under the warm light: orange-brown, red well above blue.
bool IsFloor(const Rgba& p) { return p.r > 170 && p.r > p.b + 60 && p.g > 90; }
bool IsPriceLabel(const Rgba& p) { return TestSupport::Near(p, Color::Hex("#FFC629"), 40); }

}  // namespace

TEST_P(HomePicture, TheHomeShowsTheRoomTheFigureTheMoneyAndTheTwoButtons) {
    GameData::SetPlayerMoney(4321);
    Launch();
    Frame();
    TapPixel(Centre(PixelRect("BeginPanel", "GoHomeBtn")));
    world.RunSeconds(1.6f);
    ASSERT_EQ(world.ActiveSceneName(), "Home");
    Frame();
    SaveAs("home");

    // The money reads in white in the top bar.
    const UIRect amount = PixelRect("HomePanel", "Money/Amount");
    EXPECT_GT(amount.y, H() * 0.85f);
    EXPECT_GT(Count(amount, IsWhite), 40);
    // The room's floor fills the middle of the screen, from side to side within the screen.
    const UIRect middle{W() * 0.1f, H() * 0.3f, W() * 0.8f, H() * 0.3f};
    EXPECT_GT(Count(middle, IsFloor), int(middle.width * middle.height * 0.3f));
    // The whole floor is on the screen, clear of the top bar and the buttons' row.
    for (float x : {-2.4f, 2.4f})
        for (float z : {-3.4f, 3.4f}) {
            const Vec3 corner = Camera::Main()->WorldToScreenPoint({x, 0, z});
            EXPECT_GT(corner.x, 0.f) << x << "," << z;
            EXPECT_LT(corner.x, float(W())) << x << "," << z;
            EXPECT_GT(corner.y, H() * 0.12f) << x << "," << z;
            EXPECT_LT(corner.y, H() * 0.85f) << x << "," << z;
        }
    // The figure's white shirt where the camera sees the figure.
    const Vec3 chest = world.FindObject("Figure")->GetTransform()->GetPosition() + Vec3(0, 1.0f, 0);
    const Vec3 px = Camera::Main()->WorldToScreenPoint(chest);
    EXPECT_GT(Count({px.x - 12, px.y - 12, 24, 24}, IsWhite), 100) << px.x << "," << px.y;
    // Price signs in the decorations' yellow.
    EXPECT_GT(Count({0, 0, float(W()), float(H())}, IsPriceLabel), 400);
    // Work in green bottom-left, restart in blue bottom-right.
    const UIRect work = PixelRect("HomePanel", "GoWorkBtn"), restart = PixelRect("HomePanel", "RestartBtn");
    EXPECT_LT(work.XMax(), W() * 0.5f);
    EXPECT_GT(restart.x, W() * 0.5f);
    EXPECT_LT(work.YMax(), H() * 0.25f);
    EXPECT_GT(Count(work, [](const Rgba& p) { return TestSupport::Near(p, Color::Hex("#43B05C"), 30); }),
              int(work.width * work.height * 0.4f));
    EXPECT_GT(Count(restart, [](const Rgba& p) { return TestSupport::Near(p, Color::Hex("#3DA5F4"), 30); }),
              int(restart.width * restart.height * 0.4f));
}

TEST_P(HomePicture, TheMaskStartsFullyOpenAndHalfwayLeavesOnlyTheMiddle) {
    Launch();
    UI::Scripts::UIManager::Instance()->CloseView(UI::Scripts::UIPanel::BeginPanel);
    world.RunFrames(1);
    Frame();
    const UIRect all{0, 0, float(W()), float(H())};
    const int office = Count(all, IsNavy);  // what of the office itself reads as the mask's navy
    std::function<void()> none;
    UI::Scripts::UIManager::Instance()->OpenViewAndCloseOther(UI::Scripts::UIPanel::SwitchMaskPanel, true,
                                                              {LanternView::LV_ViewData("Data", none, none)});
    auto* mask = UI::Scripts::UIManager::Instance()->GetViewModule<UI::Scripts::ViewPanel::ViewSwitchMaskPanel>(
        UI::Scripts::UIPanel::SwitchMaskPanel);
    ASSERT_NE(mask, nullptr);
    Frame();
    // The first frame: at most the tips of the corners are covered, no pop to a smaller circle.
    EXPECT_LT(Count(all, IsNavy) - office, W() * H() / 16) << "diameter " << mask->Diameter();
    for (Vec2 edge : {Vec2(2, H() / 2), Vec2(W() - 3, H() / 2), Vec2(W() / 2, 2), Vec2(W() / 2, H() - 3)})
        EXPECT_FALSE(IsNavy(At(int(edge.x), int(edge.y)))) << edge.x << "," << edge.y;
    // Halfway: 14 steps of 60 from 1600.
    while (mask->Diameter() > 800.f) world.Step(0.02f);
    ReadBack();
    SaveAs("mask_half");
    for (Vec2 corner : {Vec2(3, 3), Vec2(W() - 4, 3), Vec2(3, H() - 4), Vec2(W() - 4, H() - 4)})
        EXPECT_TRUE(IsNavy(At(int(corner.x), int(corner.y)))) << corner.x << "," << corner.y;
    EXPECT_TRUE(IsNavy(At(W() / 2, H() - 4))) << "top centre";
    EXPECT_FALSE(IsNavy(At(W() / 2, H() / 2))) << "the middle is still open";
    const int covered = Count(all, IsNavy);
    EXPECT_GT(covered, W() * H() / 4);
    EXPECT_LT(covered, W() * H() * 3 / 4);
    // Fully closed, then fully open again, and gone.
    while (mask->Diameter() > 0.f) world.Step(0.02f);
    ReadBack();
    EXPECT_GT(Count(all, IsNavy), W() * H() * 95 / 100);
    world.RunSeconds(1.f);
    Frame();
    EXPECT_FALSE(UI::Scripts::UIManager::Instance()->GetViewModule<UI::Scripts::ViewPanel::ViewSwitchMaskPanel>(
        UI::Scripts::UIPanel::SwitchMaskPanel));
    EXPECT_EQ(Count(all, IsNavy), office);
}

INSTANTIATE_TEST_SUITE_P(Aspects, HomePicture,
                         ::testing::Values(Screen{"9x16", 540, 960}, Screen{"9x19_5", 540, 1170},
                                           Screen{"3x4", 540, 720}),
                         [](const auto& rInfo) { return std::string(rInfo.param.name); });
