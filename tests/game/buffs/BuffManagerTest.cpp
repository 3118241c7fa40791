// The buff manager: where the pickups stand, which kinds are drawn, the coffee offer frame by
// frame, and when play places the pickups and drives the offer.
#include "BuffWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace BuffTest;
using GameCore::Data::GameData;
using GameTest::LevelOptions;

namespace {

// Listed in the order of the enum's values, because a test below compares it with a sorted list of
// drawn kinds.
const std::vector<EBuffType> kAll = {EBuffType::Briefcase, EBuffType::Encourage, EBuffType::Love,
                                     EBuffType::Money,     EBuffType::Rest,      EBuffType::Warm};

// One case of the height rule: the pickup count, the world heights of base and ceiling, and the
// expected world height of each pickup from the lowest up.
struct Placement {
    int amount;
    float base, ceiling;
    std::vector<float> heights;
};

}  // namespace

TEST(BuffPlacement, PickupsCutTheSpanFromBaseToCeilingIntoEqualPartsInFrontOfTheWorkPosition) {
    // The step is (ceiling - base) / (amount + 1), and pickup i stands at base + step * (i + 1),
    // so none sits on either end. For three pickups between 1 and 5 the step is 1 and the heights
    // are 2, 3 and 4.
    const std::vector<Placement> cases = {
        {2, 0.f, 3.f, {1.f, 2.f}},
        {1, 0.f, 3.f, {1.5f}},
        {3, 1.f, 5.f, {2.f, 3.f, 4.f}},
    };
    for (const Placement& c : cases) {
        BuffWorld run;
        run.LoadWithBuffs();
        GameCore::Game::Floor* floor = run.Floors()->CurFloor();
        // The work position gives the pickups their x and, 1.6 further along, their z. Its y of 2
        // must leave no trace in the heights, which come from mOriY and the ceiling only. All of
        // this has to be set before InitBuff reads it.
        floor->desk->workPos->SetPosition({0.7f, 2.f, -0.4f});
        floor->ceiling->SetPosition({0, c.ceiling, 0});
        run.Level()->mOriY = c.base;
        run.Buffs()->buffAmount = c.amount;
        run.Buffs()->InitBuff();
        const auto& placed = run.Buffs()->CreatedBuffs();
        ASSERT_EQ(placed.size(), c.heights.size()) << "amount " << c.amount;
        for (size_t i = 0; i < placed.size(); ++i) {
            Engine::Transform* t = placed[i]->GetTransform();
            const Engine::Vec3 p = t->GetPosition();
            EXPECT_NEAR(p.y, c.heights[i], 1e-5f) << "amount " << c.amount << " pickup " << i;
            EXPECT_NEAR(p.x, 0.7f, 1e-6f);
            EXPECT_NEAR(p.z, -0.4f + 1.6f, 1e-6f);
            EXPECT_EQ(t->GetParent(), run.Buffs()->GetTransform());
            // A quaternion and its negative are the same rotation, so w may be 1 or -1 when the
            // pickup is unrotated.
            EXPECT_NEAR(std::abs(t->GetRotation().w), 1.f, 1e-6f);
        }
    }
}

TEST(BuffPlacement, ANewPlacementRemovesTheOldPickupsAndAmountZeroOnlyRemoves) {
    BuffWorld run;
    run.LoadWithBuffs();
    run.Buffs()->InitBuff();
    // A copy, since the manager's own list is refilled by the next InitBuff. The copied references
    // turn false once their objects are destroyed, which is checked after a frame has run.
    std::vector<Engine::Ref<Buff>> first = run.Buffs()->CreatedBuffs();
    ASSERT_EQ(first.size(), 2u);
    run.Buffs()->InitBuff();
    run.world.RunFrames(1);
    for (auto& b : first) EXPECT_FALSE(b) << "the earlier pickups are destroyed";
    std::vector<Engine::Ref<Buff>> second = run.Buffs()->CreatedBuffs();
    run.Buffs()->buffAmount = 0;
    run.Buffs()->InitBuff();
    run.world.RunFrames(1);
    EXPECT_TRUE(run.Buffs()->CreatedBuffs().empty());
    for (auto& b : second) EXPECT_FALSE(b);
    // The coffee hangs under the same transform as the pickups, so clearing the column must not
    // take it along.
    EXPECT_EQ(run.Buffs()->GetTransform()->GetChildCount(), 1) << "only the coffee is left";
}

TEST(BuffPlacement, AnEmptyOfferOrAMissingTemplateIsOneErrorAndNoPickup) {
    BuffWorld run;
    run.LoadWithBuffs();
    Engine::LogCapture log;
    // The amount is still two here, yet an empty offer is reported once and not once per pickup.
    run.Buffs()->buffTypes.clear();
    run.Buffs()->InitBuff();
    EXPECT_TRUE(run.Buffs()->CreatedBuffs().empty());
    EXPECT_EQ(log.CountErrors(), 1u);
    // A kind outside the enumeration loads the warm pickup.
    EXPECT_EQ(BuffManager::BuffPrefabPath(static_cast<EBuffType>(9)), "Prefabs/Warm");
}

TEST(BuffDraw, TwoPlacementsOnTheFirstFloorGiveFourDifferentKindsAndNeverWarm) {
    std::set<std::vector<EBuffType>> firstOffers;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        BuffWorld run;
        run.LoadWithBuffs();
        // Seeding comes after loading, so random numbers used while loading can't shift the draws.
        Engine::Random::InitState(seed);
        std::vector<EBuffType> kinds;
        for (int i = 0; i < 2; ++i) {
            run.Buffs()->InitBuff();
            for (EBuffType k : run.PlacedKinds()) kinds.push_back(k);
            if (i == 0) firstOffers.insert(run.PlacedKinds());
        }
        ASSERT_EQ(kinds.size(), 4u);
        // Two placements of two pickups make four draws. Four different kinds mean that the
        // manager remembers the draws of the first placement during the second.
        EXPECT_EQ(std::set<EBuffType>(kinds.begin(), kinds.end()).size(), 4u) << "seed " << seed;
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), EBuffType::Warm), 0) << "seed " << seed;
    }
    // The seed is what decides the offer.
    EXPECT_GT(firstOffers.size(), 1u);
}

TEST(BuffDraw, AboveTheFirstFloorEveryKindComesOnceBeforeAnyRepeatsWarmIncluded) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        BuffWorld run;
        // The index counts from zero, so 1 is the second floor. It is set before the level loads.
        GameData::SetCurFloorIndex(1);
        run.LoadWithBuffs();
        Engine::Random::InitState(seed);
        std::vector<EBuffType> kinds;
        for (int i = 0; i < 3; ++i) {
            run.Buffs()->InitBuff();
            for (EBuffType k : run.PlacedKinds()) kinds.push_back(k);
        }
        // Three placements of two pickups give six draws. Once sorted, they equal kAll only if
        // each kind came exactly once.
        std::sort(kinds.begin(), kinds.end());
        EXPECT_EQ(kinds, kAll) << "seed " << seed;
    }
}

TEST(BuffDraw, WhenOnlyWarmIsLeftOnTheFirstFloorTheDrawRepeatsAnotherKind) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        BuffWorld run;
        run.LoadWithBuffs();
        Engine::Random::InitState(seed);
        // Six pickups in one placement exceed the five kinds allowed on the first floor, so the
        // sixth draw finds only Warm left and must fall back on a kind already used.
        run.Buffs()->buffAmount = 6;
        run.Buffs()->InitBuff();
        std::vector<EBuffType> kinds = run.PlacedKinds();
        ASSERT_EQ(kinds.size(), 6u);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), EBuffType::Warm), 0) << "seed " << seed;
        EXPECT_EQ(std::set<EBuffType>(kinds.begin(), kinds.begin() + 5).size(), 5u) << "the first five all differ";
        EXPECT_EQ(run.Buffs()->TriggeredIndices().size(), 6u) << "the fallback is recorded too";
    }
}

TEST(BuffDraw, OnceEveryIndexHasBeenDrawnDrawsRepeatFreelyAndWarmMayComeOnAnyFloor) {
    // The floor stays the first one throughout, so a Warm among the later pickups shows that its
    // exclusion ends once the list is full.
    BuffWorld run;
    run.LoadWithBuffs();
    run.Buffs()->buffAmount = 6;
    run.Buffs()->InitBuff();  // fills the list on the first floor
    std::vector<EBuffType> later;
    // Twenty placements of six give 120 draws. This test sets no seed, so it relies on that number
    // to make a Warm and a repeat practically certain.
    for (int i = 0; i < 20; ++i) {
        run.Buffs()->InitBuff();
        for (EBuffType k : run.PlacedKinds()) later.push_back(k);
    }
    EXPECT_GT(std::count(later.begin(), later.end(), EBuffType::Warm), 0);
    bool repeatWithinOnePlacement = false;
    // Each step of six covers exactly one placement; fewer than six different kinds in it means a
    // repeat within the same column.
    for (size_t i = 0; i + 6 <= later.size(); i += 6)
        repeatWithinOnePlacement |= std::set<EBuffType>(later.begin() + i, later.begin() + i + 6).size() < 6;
    EXPECT_TRUE(repeatWithinOnePlacement);
    // Free draws are still recorded: 6 from the first placement plus 20 * 6 = 126.
    EXPECT_EQ(run.Buffs()->TriggeredIndices().size(), 126u);
}

// ---- the coffee offer ----

namespace {
// Play running on the first floor with the recording gaming screen up.
void StartPlay(BuffWorld& rRun) {
    rRun.LoadWithBuffs();
    rRun.Game()->GameStart();
    rRun.world.RunFrames(1);
    ASSERT_NE(rRun.Panel(), nullptr);
}
// Matches the whole text of a call, so "coffee close" isn't mixed up with "close buttons".
int CountCalls(const RecordingGamingPanel* rPanel, const std::string& rCall) {
    return int(std::count(rPanel->calls.begin(), rPanel->calls.end(), rCall));
}
}  // namespace

TEST(CoffeeOffer, AThreeSecondOfferAtSixtyFramesFallsByOneOneHundredEightiethAndClosesWhenItRunsOut) {
    BuffWorld run;
    StartPlay(run);
    RecordingGamingPanel* panel = run.Panel();
    Engine::SceneObject* coffee = run.Buffs()->Coffee();
    ASSERT_NE(coffee, nullptr);
    EXPECT_FALSE(coffee->IsActiveSelf()) << "the coffee template starts hidden";
    run.Worker()->SetIsTired(true);
    run.world.RunFrames(1);
    ASSERT_TRUE(run.Buffs()->IsShowingCoffee()) << "a tired worker is offered coffee at once";
    EXPECT_TRUE(coffee->IsActiveSelf());
    int frames = 0;
    // The cap of 400 frames, more than twice the expected 180, ends the loop if the offer never
    // closes.
    while (run.Buffs()->IsShowingCoffee() && frames < 400) {
        run.world.RunFrames(1);
        ++frames;
        if (run.Buffs()->IsShowingCoffee()) {
            EXPECT_TRUE(coffee->IsActiveSelf());
        }
    }
    // 3 s at 1/60 s: 180 frames; the one at which the time left goes below 0 closes it.
    EXPECT_GE(frames, 180);
    // One frame of slack, because 180 additions of a rounded 1/60 may end just above or below 3 s.
    EXPECT_LE(frames, 181);
    // The closing frame needn't refresh the bubble, so 179 fills are enough. The first is 1 -
    // 1/180, about 0.994, and the one at index 89 is 0.5.
    ASSERT_GE(panel->coffeeFills.size(), 179u);
    for (size_t i = 0; i < panel->coffeeFills.size(); ++i)
        EXPECT_NEAR(panel->coffeeFills[i], 1.f - float(i + 1) / 180.f, 1e-4f) << "frame " << i;
    EXPECT_EQ(CountCalls(panel, "coffee close"), 1);
    EXPECT_FALSE(coffee->IsActiveSelf());
    const Engine::Vec3 head = run.Worker()->Head->GetPosition();
    EXPECT_NEAR(panel->coffeePositions.back().y, head.y + 0.55f, 1e-4f) << "the bubble floats over the head";
    EXPECT_NEAR(coffee->GetTransform()->GetPosition().y, head.y, 1e-4f) << "the cup was at the head";
    // Spent for this floor: still tired, no second offer.
    run.world.RunSeconds(20.f);
    // 20 s is longer than the 15 s wait between offers, so it is the floor's spent offer that
    // holds back a second one, not the wait.
    EXPECT_FALSE(run.Buffs()->IsShowingCoffee());
    EXPECT_EQ(CountCalls(panel, "coffee close"), 1);
}

TEST(CoffeeOffer, AWorkerWhoIsNotTiredIsNeverOfferedCoffeeUntilTheMomentTheyAre) {
    BuffWorld run;
    StartPlay(run);
    // Twice the 15 s wait passes, and hasShown must still be false: time alone doesn't use up the
    // floor's offer.
    run.world.RunSeconds(30.f);
    EXPECT_FALSE(run.Buffs()->IsShowingCoffee());
    EXPECT_FALSE(run.Buffs()->hasShown);
    EXPECT_TRUE(run.Panel()->coffeeFills.empty());
    run.Worker()->SetIsTired(true);
    run.world.RunFrames(1);
    EXPECT_TRUE(run.Buffs()->IsShowingCoffee());
}

TEST(CoffeeOffer, PressingTheCoffeeButtonEndsTheOfferAndNoSecondOneComesOnThatFloor) {
    BuffWorld run;
    StartPlay(run);
    run.Worker()->SetIsTired(true);
    // One second into a three-second offer, so it is the button that ends it and not the timer.
    run.world.RunSeconds(1.f);
    ASSERT_TRUE(run.Buffs()->IsShowingCoffee());
    // What the gaming screen's coffee button does.
    run.Worker()->DrinkCoffee();
    run.Buffs()->ShowCoffeeBtn(false);
    const size_t fills = run.Panel()->coffeeFills.size();
    EXPECT_FALSE(run.Buffs()->Coffee()->IsActiveSelf());
    run.world.RunFrames(1);
    EXPECT_EQ(run.Panel()->coffeeFills.size(), fills) << "the bubble is no longer refreshed";
    // Made tired again, so that drinking the coffee can't be the reason why no offer follows.
    run.Worker()->SetIsTired(true);
    run.world.RunSeconds(20.f);
    EXPECT_FALSE(run.Buffs()->IsShowingCoffee());
    EXPECT_EQ(run.Panel()->coffeeFills.size(), fills);
}

TEST(CoffeeOffer, OnlyPlayDrivesTheOfferAndAPromotionRearmsIt) {
    // With one board per floor, a single MoneyBoardLevelUp finishes the floor.
    BuffWorld run(LevelOptions{.boardsPerFloor = 1});
    run.LoadWithBuffs();
    run.Worker()->SetIsTired(true);
    // The worker is already tired, so only the game's status can be holding the offer back.
    run.world.RunSeconds(2.f);
    EXPECT_FALSE(run.Buffs()->IsShowingCoffee()) << "not on the begin screen";
    run.Game()->GameStart();
    run.world.RunFrames(1);
    ASSERT_TRUE(run.Buffs()->IsShowingCoffee());
    // Just over the 3 s an offer lasts, so it has run out before the floor is finished.
    run.world.RunSeconds(3.1f);
    ASSERT_TRUE(run.Buffs()->hasShown);
    // The floor is finished: the coffee may be offered on the next one, not during the promotion.
    run.Level()->MoneyBoardLevelUp();
    run.world.RunSeconds(0.3f);
    EXPECT_FALSE(run.Buffs()->hasShown);
    run.Worker()->SetIsTired(true);
    run.world.RunSeconds(1.f);
    EXPECT_FALSE(run.Buffs()->IsShowingCoffee()) << "no coffee while being promoted";
    // With the 0.3 s and 1 s before it, this makes 5.3 s, by which time the promotion must have
    // reached Halftime.
    run.world.RunSeconds(4.f);
    ASSERT_EQ(run.Game()->CurStatus(), GameCore::Manager::EGameStatus::Halftime);
    run.Game()->GameStart();
    run.world.RunSeconds(2.5f);  // sitting down at the new desk
    run.Worker()->SetIsTired(true);
    // The 15 s of play since the last offer began run out first.
    run.world.RunSeconds(10.f);
    EXPECT_TRUE(run.Buffs()->hasShown) << "the new floor's offer";
}

TEST(CoffeeOffer, AnOfferRunningWhenTheFloorIsFinishedEndsWithThePromotion) {
    BuffWorld run(LevelOptions{.boardsPerFloor = 1});
    StartPlay(run);
    run.Worker()->SetIsTired(true);
    run.world.RunFrames(1);
    ASSERT_TRUE(run.Buffs()->IsShowingCoffee());
    run.Level()->MoneyBoardLevelUp();
    // Only about 0.3 s of the 3 s offer have passed, so its timer can't be what closes it. The
    // bubble must be closed once and not again by a later step.
    run.world.RunSeconds(0.3f);
    EXPECT_FALSE(run.Buffs()->IsShowingCoffee());
    EXPECT_FALSE(run.Buffs()->Coffee()->IsActiveSelf());
    EXPECT_EQ(CountCalls(run.Panel(), "coffee close"), 1);
}

// ---- when play places the pickups ----

TEST(BuffPlacedInPlay, PlayStartPlacesTheColumnOnceAndAPromotionPlacesTheNextFloorsBeforeItsStart) {
    BuffWorld run(LevelOptions{.boardsPerFloor = 1});
    run.LoadWithBuffs();
    EXPECT_TRUE(run.Buffs()->CreatedBuffs().empty()) << "nothing before play reaches the floor";
    run.Game()->GameStart();
    // Read straight after GameStart with no frame in between: the pickups are placed within that
    // call. The list is copied so that the old references can be checked after the promotion.
    std::vector<Engine::Ref<Buff>> first = run.Buffs()->CreatedBuffs();
    ASSERT_EQ(first.size(), 2u);
    const float firstBase = run.Level()->mOriY;
    // One board makes a span of 0.088, and two pickups cut it into thirds, so the lower one stands
    // about 0.0293 above the base.
    EXPECT_NEAR(first[0]->GetTransform()->GetPosition().y, firstBase + 0.088f / 3.f, 1e-4f);
    run.Game()->GameStart();
    EXPECT_EQ(run.Buffs()->CreatedBuffs()[0], first[0]) << "a second start on the same floor keeps the column";

    // One board finishes the floor; the timeline's MoveToTarget makes the next floor current.
    run.Level()->MoneyBoardLevelUp();
    run.world.RunSeconds(1.5f);
    ASSERT_EQ(GameData::CurFloorIndex(), 1);
    const auto& placed = run.Buffs()->CreatedBuffs();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_FALSE(first[0]) << "the first floor's pickups are gone";
    // Read again because the promotion moves mOriY up to the new floor; the heights must follow
    // the new base and ceiling.
    const float base = run.Level()->mOriY;
    const float ceiling = run.Floors()->CurFloor()->ceiling->GetPosition().y;
    EXPECT_GT(base, firstBase);
    EXPECT_NEAR(placed[1]->GetTransform()->GetPosition().y, base + (ceiling - base) * 2.f / 3.f, 1e-4f);
    // Copied before play goes on, as placed only refers to the manager's list and would follow any
    // new placement.
    std::vector<Engine::Ref<Buff>> second = placed;
    run.world.RunSeconds(4.f);
    ASSERT_EQ(run.Game()->CurStatus(), GameCore::Manager::EGameStatus::Halftime);
    run.Game()->GameStart();
    EXPECT_EQ(run.Buffs()->CreatedBuffs()[0], second[0]) << "the start after a promotion keeps the new floor's column";
    // Two placements of two pickups make four entries; a start that had drawn again would have
    // added more.
    EXPECT_EQ(run.Buffs()->TriggeredIndices().size(), 4u);
}
