// The tower's balance, measured by playing the real game with the simulator: holding without rest
// burns the worker out on the first floor, careful play climbs it in half a minute, full upgrades
// climb it in one hold, a player who buys upgrades climbs on with floors that grow longer, and a
// human (late eyes, a jittery aim) climbs floors of a minute or two, dying only when greedy.
#include "engine/prefs/PrefStore.h"
#include "game/core/GameData.h"
#include "game/sim/SimReport.h"
#include "tests/game/sim/SimRun.h"
#include "tests/support/TempFolder.h"

using GameCore::Data::GameData;
using namespace SimTest;

TEST(Balance, HoldingWithoutRestBurnsOutOnTheFirstFloor) {
    SimOptions options = Plays(ESimPolicy::Hold, 1);
    options.maxDeaths = 1;
    auto result = Simulate(options);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->rows.size(), 1u);
    EXPECT_EQ(result->rows[0].floor, 0);
    EXPECT_EQ(result->rows[0].deaths, 1);
    EXPECT_FALSE(result->rows[0].climbed);
    EXPECT_NE(result->stopReason, "");
}

TEST(Balance, CarefulPlayClimbsTheFirstFloorInHalfAMinuteWithNoDeath) {
    auto result = Simulate(Careful(1));  // works to 70, rests to 0
    ASSERT_TRUE(result);
    ASSERT_EQ(result->rows.size(), 1u);
    const FloorRow& row = result->rows[0];
    EXPECT_TRUE(row.climbed);
    EXPECT_EQ(row.deaths, 0);
    EXPECT_GE(row.seconds, 25.0);
    EXPECT_LE(row.seconds, 40.0);
}

TEST(Balance, AtEnergyAndSpeedTwentyOneHoldClimbsTheFirstFloor) {
    TestSupport::TempFolder tmp;
    {
        Engine::PrefStore s(tmp / "prefs.db");
        s.SetInt(GameData::kEnergyAbilityLevel, 20);
        s.SetInt(GameData::kSpeedAbilityLevel, 20);
    }
    SimOptions options = Plays(ESimPolicy::Hold, 1);  // never lets go: one hold
    options.maxDeaths = 1;
    auto result = Simulate(options, tmp / "prefs.db");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->rows.size(), 1u);
    EXPECT_TRUE(result->rows[0].climbed);
    EXPECT_EQ(result->rows[0].deaths, 0);
    EXPECT_EQ(result->rows[0].energy, 20);
}

TEST(Balance, APlayerWhoUpgradesClimbsTheFirstFourFloorsEachLongerThanTheOneBelow) {
    // The whole tower takes about an hour of game time: measured by the bench and the simulate
    // command, too long for the sanitizer build of the test suite.
    SimOptions options = Plays(ESimPolicy::Player, 4);
    auto result = Simulate(options);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->rows.size(), 4u);
    EXPECT_EQ(result->stopReason, "");
    for (size_t i = 0; i < result->rows.size(); ++i) {
        const FloorRow& row = result->rows[i];
        EXPECT_EQ(row.floor, int(i));
        EXPECT_TRUE(row.climbed) << i;
        EXPECT_EQ(row.deaths, 0) << i;
        EXPECT_LE(row.seconds, 8 * 60.0) << i;
        if (i > 0) {
            EXPECT_GT(row.seconds, result->rows[i - 1].seconds) << i;
        }
    }
    EXPECT_GT(result->rows[3].spent, 0) << "the player bought upgrades on the way";
    EXPECT_GT(result->rows[3].speed, 1);
}

namespace {

SimOptions Human(int rFloors, uint64_t rSeed, float rAim = 65.f) {
    SimOptions o = Plays(ESimPolicy::Human, rFloors);
    o.seed = rSeed;
    o.aim = rAim;
    o.maxDeaths = 1000;  // a person tries again
    return o;
}

}  // namespace

TEST(Balance, AHumanClimbsTheFirstFloorInUnderThreeQuartersOfAMinuteWithNoDeath) {
    // Half a minute or so: the median of a few seeds, as the tuning measures it (one quick
    // seed may come in a little under).
    std::vector<double> seconds;
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
        auto result = Simulate(Human(1, seed));
        ASSERT_TRUE(result) << seed;
        ASSERT_EQ(result->rows.size(), 1u) << seed;
        const FloorRow& row = result->rows[0];
        EXPECT_TRUE(row.climbed) << seed;
        EXPECT_EQ(row.deaths, 0) << seed;
        EXPECT_LE(row.seconds, 45.0) << seed;
        seconds.push_back(row.seconds);
    }
    EXPECT_GE(GameCore::Sim::Percentile(seconds, 0.5), 25.0);
}

TEST(Balance, AGreedyHumanDiesOnTheFirstFloorsButIsNeverStuck) {
    int seedsWithDeaths = 0;
    for (uint64_t seed : {1, 2, 3}) {
        auto result = Simulate(Human(3, seed, 90.f));
        ASSERT_TRUE(result) << seed;
        EXPECT_EQ(result->stopReason, "") << seed;
        ASSERT_EQ(result->rows.size(), 3u) << seed;
        int deaths = 0;
        for (const FloorRow& row : result->rows) {
            EXPECT_TRUE(row.climbed) << seed << " floor " << row.floor;
            deaths += row.deaths;
        }
        seedsWithDeaths += deaths > 0;
    }
    EXPECT_GE(seedsWithDeaths, 2) << "in most seeds";
}

TEST(Balance, AHumansFirstFourFloorsTakeAMinuteOrTwoAndNeverShorten) {
    // The whole tower takes about 25 game minutes: measured by the simulate command over ten seeds,
    // too long for the sanitizer build of the test suite.
    auto result = Simulate(Human(4, 1));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->rows.size(), 4u);
    for (size_t i = 0; i < result->rows.size(); ++i) {
        const FloorRow& row = result->rows[i];
        EXPECT_TRUE(row.climbed) << i;
        EXPECT_EQ(row.deaths, 0) << i;
        EXPECT_LE(row.seconds, 3 * 60.0) << i;
        if (i >= 2) {
            EXPECT_GE(row.seconds, result->rows[i - 2].seconds) << i;
        }
    }
    EXPECT_GT(result->rows[3].income, 1) << "the human bought upgrades on the way";
}
