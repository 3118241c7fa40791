// The home and the scene switch drawn by the GL renderer offscreen, over the real scenes, at the
// narrowest and the widest portrait screens and the usual one, and checked the way a person looks
// at them: the room fills the middle with the figure in it, the money reads in the top bar, the
// two buttons sit in the bottom corners, every decoration is an object of its own parts inside
// the view (a pale ghost of itself while for sale, in its colours once bought) with a price sign
// that reads at a phone's size, and the mask's circle covers nothing at its start and leaves only
// the middle open halfway, whatever the aspect.
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameData.h"
#include "game/home/Decoration.h"
#include "game/screens/UIPanel.h"
#include "game/screens/ViewSwitchMaskPanel.h"
#include "tests/game/screens_gl/GamePicture.h"

#include <gtest/gtest.h>

#include <map>

using namespace Engine;
using GameCore::Data::GameData;
using TestSupport::Rgba;

namespace {

struct Screen {
    const char* name;
    int w, h;
    // The least em of a price sign's letters, in units of the 1080-wide canvas: a label's 48 on a
    // phone; a 3:4 tablet sees the whole home smaller (the camera's height of view is fixed) on a
    // screen twice a phone's size, so small print's 36 reads there.
    float minSignEm;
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
    // From the begin screen through the home button and the mask into the home, drawn.
    void GoHome() {
        Launch();
        Frame();
        TapPixel(Centre(PixelRect("BeginPanel", "GoHomeBtn")));
        world.RunSeconds(1.6f);
        ASSERT_EQ(world.ActiveSceneName(), "Home");
        Frame();
    }
    std::vector<GameCore::Game::Home::Decoration*> Decorations() const {
        std::vector<GameCore::Game::Home::Decoration*> out;
        for (Transform* t : world.FindObject("Decorations")->GetTransform()->Children())
            if (auto* d = t->GetObject()->GetComponent<GameCore::Game::Home::Decoration>()) out.push_back(d);
        return out;
    }
    // The pixels of the last frame inside a screen box.
    std::vector<Rgba> PixelsIn(const ScreenBox& rBox) const {
        std::vector<Rgba> out;
        for (int y = int(rBox.y0); y < int(rBox.y1); ++y)
            for (int x = int(rBox.x0); x < int(rBox.x1); ++x) out.push_back(At(x, y));
        return out;
    }
    static bool Overlap(const UIRect& a, float x0, float y0, float x1, float y1) {
        return a.x < x1 && x0 < a.XMax() && a.y < y1 && y0 < a.YMax();
    }
};

bool IsWhite(const Rgba& p) { return p.r > 225 && p.g > 225 && p.b > 225; }
bool IsNavy(const Rgba& p) { return TestSupport::Near(p, Color::Hex("#1F2A44"), 6); }
// The wooden floor under the warm light: orange-brown, red well above blue.
bool IsFloor(const Rgba& p) { return p.r > 170 && p.r > p.b + 60 && p.g > 90; }
bool IsPriceLabel(const Rgba& p) { return TestSupport::Near(p, Color::Hex("#FFC629"), 40); }
bool IsDark(const Rgba& p) { return p.r + p.g + p.b < 3 * 90; }
int Differs(const Rgba& a, const Rgba& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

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

TEST_P(HomePicture, EveryDecorationIsAnObjectInTheViewAsItsGhostAndBought) {
    GoHome();
    SaveAs("home_none");
    struct ForSale {
        ScreenBox box;
        std::vector<Rgba> pixels;
    };
    std::map<std::string, ForSale> ghosts;
    auto decorations = Decorations();
    ASSERT_EQ(decorations.size(), 7u);
    for (auto* d : decorations) {
        const std::string& name = d->GetObject()->GetName();
        // Not yet bought: the decoration's own shape, drawn pale, where it will stand.
        SceneObject* ghost = d->beforeDecoration.Get();
        if (!ghost || !ghost->IsActiveInHierarchy()) {
            ADD_FAILURE() << name << " shows nothing of itself while for sale";
            continue;
        }
        const ScreenBox g = BoxOf(ghost->GetTransform());
        EXPECT_GE(g.meshes, 3) << name << " is a plain box";
        EXPECT_TRUE(g.Inside(0, 0, float(W()), float(H())))
            << name << ": " << g.x0 << "," << g.y0 << " to " << g.x1 << "," << g.y1;
        ghosts[name] = {g, PixelsIn(g)};
    }

    // Everything bought, the home drawn again as it opens.
    for (size_t i = 0; i < decorations.size(); ++i) GameData::SetDecorationByName("Decoration_" + std::to_string(i), 1);
    TapPixel(Centre(PixelRect("HomePanel", "RestartBtn")));
    world.RunFrames(2);
    Frame();
    SaveAs("home_all");
    for (auto* d : Decorations()) {
        const std::string& name = d->GetObject()->GetName();
        ASSERT_TRUE(d->IsBuyout()) << name;
        SceneObject* after = d->afterDecoration.Get();
        ASSERT_NE(after, nullptr) << name;
        const ScreenBox b = BoxOf(after->GetTransform());
        EXPECT_GE(b.meshes, 3) << name << " is a plain box";
        EXPECT_TRUE(b.Inside(0, 0, float(W()), float(H()))) << name;
        // Its ghost had its shape and its place...
        const ForSale& g = ghosts[name];
        EXPECT_EQ(b.meshes, g.box.meshes) << name;
        for (auto [now, then] : {std::pair{b.x0, g.box.x0}, {b.y0, g.box.y0}, {b.x1, g.box.x1}, {b.y1, g.box.y1}})
            EXPECT_NEAR(now, then, 1.f) << name;
        // ...and bought it is seen in its colours: most of its box changed.
        const std::vector<Rgba> bought = PixelsIn(b);
        ASSERT_EQ(bought.size(), g.pixels.size());
        int changed = 0;
        for (size_t k = 0; k < bought.size(); ++k) changed += Differs(bought[k], g.pixels[k]) > 60 ? 1 : 0;
        EXPECT_GT(changed, int(bought.size()) / 4) << name;
    }
}

TEST_P(HomePicture, EveryPriceSignReadsAtAPhonesSizeInsideTheView) {
    GameData::SetPlayerMoney(4321);
    GoHome();
    const Display& display = world.GetDisplay();
    const float canvasPerPixel = Display::kCanvasWidth / float(display.width);
    const Vec3 up = Camera::Main()->GetTransform()->Up();
    const UIRect money = PixelRect("HomePanel", "Money"), work = PixelRect("HomePanel", "GoWorkBtn"),
                 restart = PixelRect("HomePanel", "RestartBtn");
    std::vector<std::pair<std::string, UIRect>> signs;
    for (auto* d : Decorations()) {
        const std::string& name = d->GetObject()->GetName();
        TextMesh* label = d->priceText.Get();
        ASSERT_NE(label, nullptr) << name;
        ASSERT_TRUE(label->GetObject()->IsActiveInHierarchy()) << name;
        // The letters' size on the screen.
        const Vec3 at = label->GetTransform()->GetPosition();
        const Vec3 top = Camera::Main()->WorldToScreenPoint(at + up * (label->fontSize / 2));
        const Vec3 bottom = Camera::Main()->WorldToScreenPoint(at - up * (label->fontSize / 2));
        const float em = glm::length(Vec2(top) - Vec2(bottom));
        EXPECT_GE(em * canvasPerPixel, GetParam().minSignEm) << name;
        // The sign's board: inside the view, clear of the money and the buttons.
        Transform* board = label->GetTransform()->GetParent()->Find("Board");
        ASSERT_NE(board, nullptr) << name;
        const ScreenBox sign = BoxOf(board);
        EXPECT_TRUE(sign.Inside(0, 0, float(W()), float(H()))) << name;
        for (const UIRect* widget : {&money, &work, &restart})
            EXPECT_FALSE(Overlap(*widget, sign.x0, sign.y0, sign.x1, sign.y1)) << name;
        for (const auto& [other, rect] : signs)
            EXPECT_FALSE(Overlap(rect, sign.x0, sign.y0, sign.x1, sign.y1)) << name << " covers " << other;
        signs.push_back({name, {sign.x0, sign.y0, sign.x1 - sign.x0, sign.y1 - sign.y0}});
        // Drawn and not hidden: yellow digits as tall as most of an em over a dark board.
        int lowest = H(), highest = -1, yellow = 0, dark = 0, all = 0;
        for (int y = int(sign.y0); y < int(sign.y1); ++y)
            for (int x = int(sign.x0); x < int(sign.x1); ++x) {
                const Rgba p = At(x, y);
                ++all;
                if (IsDark(p)) ++dark;
                if (!IsPriceLabel(p)) continue;
                ++yellow;
                lowest = std::min(lowest, y), highest = std::max(highest, y);
            }
        EXPECT_GE(float(highest - lowest + 1), 0.55f * em) << name << ": the digits are cut or hidden";
        EXPECT_GT(yellow, all / 10) << name;
        EXPECT_GT(dark, all / 3) << name << ": the digits want a dark board behind them";
    }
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
                         ::testing::Values(Screen{"9x16", 540, 960, 48.f}, Screen{"9x19_5", 540, 1170, 48.f},
                                           Screen{"3x4", 540, 720, 36.f}),
                         [](const auto& rInfo) { return std::string(rInfo.param.name); });
