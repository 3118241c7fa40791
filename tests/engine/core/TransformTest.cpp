/*
 * Checks the transform hierarchy and the small value helpers beside it: how local and world
 * placement convert into each other, what a change of parent keeps, how children are found and
 * ordered, and what angles, colours, layer names and random numbers come out as. The transform
 * tests build a few objects in a fresh world and read them without stepping it, so a change has to
 * show at the next read. Vectors are compared by component within a tolerance, since rotations
 * bring floating-point error.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The checks don't stop at a failure, so one call can report several components. A failure is
// reported at these lines, not at the caller's.
void ExpectVec(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldPlacementComposesParentAndChild) {
    World w;
    Transform* p = w.CreateObject("p")->GetTransform();
    Transform* c = w.CreateObject("c", p)->GetTransform();
    p->SetLocalPosition({1, 2, 3});
    p->SetLocalEulerAngles({0, 90, 0});
    p->SetLocalScale({2, 2, 2});
    // Scale comes first, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), turns to (2,
    // 0, 0), and adding (1, 2, 3) gives (3, 2, 3).
    c->SetLocalPosition({0, 0, 1});
    // +z of a parent turned 90 degrees about y points along +x.
    ExpectVec(c->GetPosition(), {3, 2, 3});
    ExpectVec(p->Forward(), {1, 0, 0});
    ExpectVec(p->Right(), {0, 0, -1});
    // The same path backwards: minus the parent's position leaves (0, 0, 2), undoing the turn
    // gives (-2, 0, 0), and dividing by the scale of 2 gives (-1, 0, 0).
    c->SetPosition({1, 2, 5});
    ExpectVec(c->GetLocalPosition(), {-1, 0, 0});
}

// The world rotation is kept between reads: every turn above, and a move to another parent, is
// seen at the next read however deep the object sits.
TEST(Transform, WorldRotationFollowsEveryTurnAbove) {
    World w;
    Transform* p = w.CreateObject("p")->GetTransform();
    Transform* c = w.CreateObject("c", p)->GetTransform();
    Transform* g = w.CreateObject("g", c)->GetTransform();
    // Read before the first turn, so that a rotation is already kept and the next turn has to make
    // it out of date.
    ExpectVec(g->Forward(), {0, 0, 1});
    p->SetLocalEulerAngles({0, 90, 0});
    ExpectVec(g->Forward(), {1, 0, 0});
    c->SetLocalEulerAngles({0, 90, 0});
    // Two turns of 90 degrees add up to 180, so +z now points along -z.
    ExpectVec(g->Forward(), {0, 0, -1});
    g->SetParent(nullptr);  // keeps its world rotation, then no longer turns with them
    ExpectVec(g->Forward(), {0, 0, -1});
    p->SetLocalEulerAngles({0, 0, 0});
    ExpectVec(g->Forward(), {0, 0, -1});
    ExpectVec(c->Forward(), {1, 0, 0});
    // On leaving its parent, g took the 180 degrees it had in the world as its local rotation.
    // With c's 90 degrees that makes 270, which points +z along -x.
    g->SetParent(c, false);  // keeps its local rotation: c's turn and its own
    ExpectVec(g->Forward(), {-1, 0, 0});
}

TEST(Transform, SetParentKeepsWorldOrLocalPlacement) {
    World w;
    Transform* p = w.CreateObject("p")->GetTransform();
    p->SetLocalPosition({10, 0, 0});
    Transform* a = w.CreateObject("a")->GetTransform();
    a->SetLocalPosition({1, 1, 1});
    Transform* b = w.CreateObject("b")->GetTransform();
    b->SetLocalPosition({1, 1, 1});
    // With true the world position stays and the local one becomes 1 - 10 = -9. With false the
    // local position stays and the world one becomes 1 + 10 = 11.
    a->SetParent(p, true);
    b->SetParent(p, false);
    ExpectVec(a->GetPosition(), {1, 1, 1});
    ExpectVec(a->GetLocalPosition(), {-9, 1, 1});
    ExpectVec(b->GetPosition(), {11, 1, 1});
    // Both moved objects have left the list of roots, which leaves p. Detaching a puts it back.
    EXPECT_EQ(w.RootObjects().size(), 1u);
    a->SetParent(nullptr);
    EXPECT_EQ(w.RootObjects().size(), 2u);
    ExpectVec(a->GetPosition(), {1, 1, 1});
}

TEST(Transform, RefusesACycle) {
    World w;
    Transform* p = w.CreateObject("p")->GetTransform();
    Transform* c = w.CreateObject("c", p)->GetTransform();
    LogCapture log;
    // Accepting this would make a loop that a walk up the parents never leaves. The call logs one
    // error and leaves both links as they were.
    p->SetParent(c);
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_EQ(c->GetParent(), p);
    EXPECT_EQ(p->GetParent(), nullptr);
}

TEST(Transform, ChildrenByIndexPathAndSiblingOrder) {
    World w;
    Transform* root = w.CreateObject("root")->GetTransform();
    Transform* a = w.CreateObject("A", root)->GetTransform();
    Transform* b = w.CreateObject("B", a)->GetTransform();
    w.CreateObject("C", b);
    Transform* d = w.CreateObject("D", root)->GetTransform();
    struct Case {
        const char* path;
        const char* expect;  // nullptr: none
    };
    // A path goes down one level per slash, starting at the direct children. "B" alone therefore
    // finds nothing, although it exists one level deeper under A.
    for (Case c :
         std::vector<Case>{{"A/B/C", "C"}, {"A", "A"}, {"D", "D"}, {"A/X", nullptr}, {"B", nullptr}, {"", "root"}}) {
        Transform* t = root->Find(c.path);
        if (!c.expect)
            EXPECT_EQ(t, nullptr) << c.path;
        else {
            ASSERT_NE(t, nullptr) << c.path;
            EXPECT_EQ(t->GetObject()->GetName(), c.expect) << c.path;
        }
    }
    EXPECT_EQ(root->GetChild(1), d);
    // With two children the valid indexes are 0 and 1. One past the end and a negative index both
    // give null.
    EXPECT_EQ(root->GetChild(2), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);
    d->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), d);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
}

TEST(Math, EulerAnglesRoundTripInZeroTo360) {
    struct Case {
        Vec3 in, out;
    };
    // Angles come back between 0 and 360, so -90 reads as 270 and -10 as 350. The case with three
    // different angles also needs both directions to use the same rotation order.
    for (Case c : std::vector<Case>{{{0, 0, 0}, {0, 0, 0}},
                                    {{0, 180, 0}, {0, 180, 0}},
                                    {{0, -90, 0}, {0, 270, 0}},
                                    {{30, 45, 60}, {30, 45, 60}},
                                    {{-10, 0, 350}, {350, 0, 350}}}) {
        Vec3 e = Math::EulerAngles(Math::Euler(c.in));
        ExpectVec(e, c.out, 1e-2f);
    }
}

TEST(Math, LookRotationPointsForward) {
    // The direction has length √2, so it needn't be normalised by the caller. It is horizontal, so
    // up stays exactly up.
    Quat q = Math::LookRotation({1, 0, 1});
    ExpectVec(q * Vec3(0, 0, 1), glm::normalize(Vec3(1, 0, 1)));
    ExpectVec(q * Vec3(0, 1, 0), {0, 1, 0});
}

TEST(Math, ColorFromHex) {
    Color c;
    ASSERT_TRUE(Color::FromHex("#FF8000", c));
    EXPECT_FLOAT_EQ(c.r, 1.f);
    // 0x80 is 128, and 128 / 255 is about 0.502. Six digits carry no alpha, which then becomes 1.
    EXPECT_NEAR(c.g, 0.502f, 1e-3);
    EXPECT_FLOAT_EQ(c.a, 1.f);
    // Refused in turn: no leading '#', too few digits, and digits that aren't hexadecimal.
    EXPECT_FALSE(Color::FromHex("FF8000", c));
    EXPECT_FALSE(Color::FromHex("#FF80", c));
    EXPECT_FALSE(Color::FromHex("#GG8000", c));
}

TEST(Layers, FixedNamesAndNewOnes) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Worker"), Layers::kWorker);
    // Asking for an unknown name gives it a number, and later lookups must return that same number
    // in both directions.
    int fresh = Layers::NameToLayer("SomethingNew");
    EXPECT_GE(fresh, 11);
    EXPECT_EQ(Layers::NameToLayer("SomethingNew"), fresh);
    EXPECT_EQ(Layers::LayerToName(fresh), "SomethingNew");
    EXPECT_EQ(Layers::NameToLayer(""), -1);
}

TEST(Random, SeededSequencesRepeat) {
    Random::InitState(42);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i) a.push_back(Random::Range(0, 6));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 6), a[size_t(i)]);
    for (int v : a) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 6);
    }
    // The upper end is excluded, so equal ends leave an empty range; the lower end comes back.
    EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace
