/*
 * Checks the ground-plane helpers and the debug circles. The helpers work on x and z and leave
 * height out. The circles are read back from the world's list of debug lines, whose first entry
 * has no length, so the checks on spacing start at entry 1.
 */
#include "game/common/DrawGizmos.h"
#include "game/common/MathTool.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

TEST(MathTool, FacingRightAndLeft) {
    World w;
    Transform* t = w.CreateObject("t")->GetTransform();
    // Left comes first, so that the later right-facing result cannot simply be the starting angle.
    MathTool::FacingLeft(t);
    EXPECT_FALSE(MathTool::IsFacingRight(t));
    MathTool::FacingRight(t);
    EXPECT_TRUE(MathTool::IsFacingRight(t));
    t->SetLocalEulerAngles({0, -30, 0});  // reads as 330
    EXPECT_FALSE(MathTool::IsFacingRight(t));
}

TEST(MathTool, GroundPlaneDistanceAndDirection) {
    World w;
    Transform* a = w.CreateObject("a")->GetTransform();
    Transform* b = w.CreateObject("b")->GetTransform();
    a->SetPosition({0, 5, 0});
    b->SetPosition({3, -2, 4});
    // Heights 5 and -2 do not count: 3 along x and 4 along z give 5. The direction below runs from
    // a to b, (4-1, 5-1).
    EXPECT_FLOAT_EQ(MathTool::GetDistance(a, b), 5.f);
    a->SetPosition({1, 0, 1});
    b->SetPosition({4, 9, 5});
    EXPECT_EQ(MathTool::GetDirection(a, b), Vec2(3, 4));
    EXPECT_EQ(MathTool::GetVector2({7, 8, 9}), Vec2(7, 9));
}

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST(DrawGizmos, FullCircleInXZIsAClosedEvenPolygonThatLooksRound) {
    World w;
    Utils::DrawGizmos::CircleXZ({0, 0, 0}, 1.f, Color(1, 0, 0));
    const auto& lines = w.DebugLines();
    ASSERT_GE(lines.size(), 25u);
    EXPECT_EQ(lines[0].from, lines[0].to) << "the first pass draws a line of length 0";
    ExpectNear(lines[0].from, {1, 0, 0});
    ExpectNear(lines.back().to, {1, 0, 0});
    // Joined end to end, on the circle, in the plane, evenly spaced, each short enough to look round.
    const float side = glm::distance(lines[1].from, lines[1].to);
    EXPECT_LT(side, 0.25f);
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].from, lines[i - 1].to) << i;
        EXPECT_NEAR(glm::length(lines[i].to), 1.f, 1e-5);
        EXPECT_FLOAT_EQ(lines[i].to.y, 0.f);
        EXPECT_NEAR(glm::distance(lines[i].from, lines[i].to), side, 1e-4);
    }
}

TEST(DrawGizmos, QuarterArcInXYAndLinesLastOneFrame) {
    World w;
    Utils::DrawGizmos::CircleXY({1, 1, 3}, 2.f, Color(0, 1, 0), 0.f, Math::Pi / 2);
    const auto& lines = w.DebugLines();
    // The line without length plus 40 for the quarter turn. It runs from centre x + 2, (3, 1), to
    // centre y + 2, (1, 3), with z staying at 3.
    ASSERT_EQ(lines.size(), 41u);
    ExpectNear(lines[1].from, {3, 1, 3});
    ExpectNear(lines[40].to, {1, 3, 3});
    w.Step(1.f / 60);
    EXPECT_TRUE(w.DebugLines().empty()) << "shown for one frame";
}

}  // namespace
