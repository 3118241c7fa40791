/*
 * Checks how upgrade prices and floor titles are read from two JSON tables and what play gets when
 * the tables are short, missing or broken. A test either keeps the game's own assets or writes
 * small tables to a scratch folder and points the resource root there. It must do so before its
 * first lookup, because a table is read once and then kept. Prices are asked for by explicit level
 * or by the level stored in GameData.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "game/core/BalanceTables.h"
#include "game/core/GameData.h"
#include "tests/support/ScopedPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Engine;
using namespace GameCore::Data;

namespace {

class BalanceTablesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(CO_GAME_ASSETS); }
    void TearDown() override {
        // The path is empty unless UseTables ran, so tests on the game's assets delete nothing.
        if (!mScratch.empty()) std::filesystem::remove_all(mScratch);
    }
    // An assets folder of the test's own with the two tables as given.
    void UseTables(const std::string& rAbility, const std::string& rProfession) {
        // Named after the running test, so that tests run side by side do not overwrite each
        // other's tables.
        mScratch = std::filesystem::temp_directory_path() /
                   ("co_excel_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(mScratch / "Excel");
        // An empty text writes no file, which is how a test asks for a missing table. The
        // temporary stream closes at the end of the statement, so the file is complete before the
        // root changes.
        if (!rAbility.empty()) std::ofstream(mScratch / "Excel/AbilityData.json") << rAbility;
        if (!rProfession.empty()) std::ofstream(mScratch / "Excel/ProfessionLevelData.json") << rProfession;
        Resources::SetRoot(mScratch);
    }
    // One ability's price list, where level n costs rFirst + 10 * (n - 1): Rows(3, 100) gives 100,
    // 110 and 120.
    static std::string Rows(int rCount, int rFirst) {
        std::string out = R"({"abilityData":[)";
        for (int i = 0; i < rCount; ++i)
            out += fmt::format(R"({}{{"level":{},"cost":{}}})", i ? "," : "", i + 1, rFirst + 10 * i);
        return out + "]}";
    }
    static std::string Titles(int rCount) {
        std::string out = R"({"$type":"ProfessionLevelData","allProfession":[)";
        for (int i = 0; i < rCount; ++i) out += fmt::format(R"({}"T{}")", i ? "," : "", i);
        return out + "]}";
    }
    std::filesystem::path mScratch;
    TestSupport::ScopedPrefs mPrefs;  // a fresh install: every ability at level 1
    BalanceTables tables;             // each table read on its first use, from the folder set by then
};

constexpr EAbilityType kAll[] = {EAbilityType::Energy, EAbilityType::Income, EAbilityType::Speed};

TEST_F(BalanceTablesTest, TheGamesTablesPriceEveryLevelRisingAndNameEveryFloor) {
    // Set up before the first lookup, since reading a table is what logs its faults.
    LogCapture log;
    for (EAbilityType type : kAll) {
        SCOPED_TRACE(EnumName(type));
        // Starting from 0 also makes the first price positive.
        int previous = 0;
        for (int level = 1; level <= 20; ++level) {
            int cost = tables.GetAbilityCost(type, level);
            EXPECT_GT(cost, previous) << "level " << level;
            previous = cost;
        }
        EXPECT_LT(tables.GetAbilityCost(type, 1), 500) << "a first upgrade is a few floors' pay";
        EXPECT_GT(tables.GetAbilityCost(type, 20), 20000) << "the last ones take a long run";
    }
    EXPECT_EQ(tables.GetProfessionLevelName(0), "Intern");
    EXPECT_EQ(tables.GetProfessionLevelName(12), "Chief Executive Officer");
    for (int floor = 0; floor < 13; ++floor) EXPECT_FALSE(tables.GetProfessionLevelName(floor).empty());
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST_F(BalanceTablesTest, PricesFollowTheStoredLevels) {
    UseTables(R"({"$type":"ExcelData","allData":[)" + Rows(20, 100) + "," + Rows(20, 200) + "," + Rows(20, 300) + "]}",
              Titles(13));
    // A fresh install: every ability at level 1 pays its first row.
    EXPECT_EQ(tables.GetAbilityCost(EAbilityType::Energy), 100);
    EXPECT_EQ(tables.GetAbilityCost(EAbilityType::Income), 200);
    EXPECT_EQ(tables.GetAbilityCost(EAbilityType::Speed), 300);
    EXPECT_FALSE(tables.IsMaxAbilityLevel(EAbilityType::Speed));
    // After 19 upgrades: at the maximum, and the price shown is still row 20.
    GameData::SetSpeedAbilityLevel(20);
    EXPECT_TRUE(tables.IsMaxAbilityLevel(EAbilityType::Speed));
    // Row 20 is 19 steps of 10 above the first, 300 + 190 = 490. In the same way level 19 of
    // Energy costs 280, a stored 35 is priced as level 20, 390, and a stored -3 as level 1, 200.
    EXPECT_EQ(tables.GetAbilityCost(EAbilityType::Speed), 300 + 190);
    GameData::SetEnergyAbilityLevel(19);
    EXPECT_FALSE(tables.IsMaxAbilityLevel(EAbilityType::Energy));
    EXPECT_EQ(tables.GetAbilityCost(EAbilityType::Energy), 100 + 180);
    // A damaged save's level is priced as the nearest end.
    GameData::SetIncomeAbilityLevel(35);
    EXPECT_EQ(tables.GetAbilityCost(EAbilityType::Income), 200 + 190);
    GameData::SetIncomeAbilityLevel(-3);
    EXPECT_EQ(tables.GetAbilityCost(EAbilityType::Income), 200);
    // A value outside the three.
    auto unknown = static_cast<EAbilityType>(7);
    // A type without a list gets the fallback price of 1000 and counts as being at its maximum.
    EXPECT_EQ(tables.GetAbilityCost(unknown), 1000);
    EXPECT_TRUE(tables.IsMaxAbilityLevel(unknown));
}

TEST_F(BalanceTablesTest, TablesLoadOnceAndIgnoreLaterChanges) {
    UseTables(R"({"$type":"ExcelData","allData":[)" + Rows(20, 100) + "," + Rows(20, 200) + "," + Rows(20, 300) + "]}",
              Titles(15));
    EXPECT_EQ(tables.GetProfessionLevelName(12), "T12");
    // Index 13 is the 14th title: the table holds 15, yet the lookup gives an empty name.
    EXPECT_EQ(tables.GetProfessionLevelName(13), "") << "titles past the 13th are not used";
    EXPECT_EQ(tables.GetAbilityCost(EAbilityType::Energy), 100);
    // Another folder now: the tables already read stay as they are.
    Resources::SetRoot(CO_GAME_ASSETS);
    EXPECT_EQ(tables.GetProfessionLevelName(0), "T0");
    EXPECT_EQ(tables.GetAbilityCost(EAbilityType::Energy), 100);
}

TEST_F(BalanceTablesTest, ShortTablesAreReportedAndPlayGoesOnWithWhatTheyHold) {
    // Two price lists where three are expected, the second with 12 rows, and ten titles: each
    // shortage has its own fallback below.
    UseTables(R"({"$type":"ExcelData","allData":[)" + Rows(20, 100) + "," + Rows(12, 200) + "]}", Titles(10));
    LogCapture log;
    EXPECT_EQ(tables.GetAbilityCost(EAbilityType::Energy, 20), 290);
    // Row 12 costs 200 + 110 = 310, and level 13, which has no row, repeats it.
    EXPECT_EQ(tables.GetAbilityCost(EAbilityType::Income, 12), 310);
    EXPECT_EQ(tables.GetAbilityCost(EAbilityType::Income, 13), 310) << "the last price it has";
    EXPECT_EQ(tables.GetAbilityCost(EAbilityType::Speed, 1), 1000) << "no list at all";
    EXPECT_EQ(tables.GetProfessionLevelName(9), "T9");
    // The fallback name counts floors from 1, so index 10 becomes Floor 11.
    EXPECT_EQ(tables.GetProfessionLevelName(10), "Floor 11");
    EXPECT_TRUE(log.Contains("Excel/AbilityData.json at /allData: has 2 abilities"));
    EXPECT_TRUE(log.Contains("Excel/AbilityData.json at /allData/1/abilityData: Income has 12 rows"));
    EXPECT_TRUE(log.Contains("Excel/ProfessionLevelData.json at /allProfession: has 10 titles"));
    // One error for each shortage, not one for each lookup: the four prices and two titles asked
    // for above add no more.
    EXPECT_EQ(log.CountErrors(), 3u);
}

TEST_F(BalanceTablesTest, MissingOrBrokenTablesFallBackEverywhere) {
    // No ability file at all, and a title table cut off inside its array, so the two logs differ:
    // one asset is absent, the other cannot be parsed.
    UseTables("", R"({"$type":"ProfessionLevelData","allProfession":[)");
    LogCapture log;
    for (EAbilityType type : kAll) EXPECT_EQ(tables.GetAbilityCost(type), 1000);
    EXPECT_EQ(tables.GetProfessionLevelName(0), "Floor 1");
    EXPECT_EQ(tables.GetProfessionLevelName(12), "Floor 13");
    EXPECT_TRUE(log.Contains("Excel/AbilityData.json: no such asset"));
    EXPECT_TRUE(log.Contains("Excel/ProfessionLevelData.json: broken JSON"));
}

}  // namespace
