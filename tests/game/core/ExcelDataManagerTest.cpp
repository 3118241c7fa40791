/*
 * Checks ability prices and floor titles read from two JSON tables, first with the game's own
 * assets and then with tables written by the test. The tables are read on first use and kept in
 * static state, so each test resets the manager and must choose its folder before the first query.
 * Stored ability levels come through a reader function that the fixture backs with an array.
 * Short, absent or broken tables give fallback values and log errors.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "game/core/ExcelDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Engine;
using namespace GameCore::Data;

namespace {

// Stands for the saved levels. The reader is passed as a plain function pointer and can't carry
// state, so the levels live at file scope. The enum value is the index, so only the three real
// abilities may reach it.
int gLevels[3] = {1, 1, 1};
int ReadLevel(EAbilityType rType) { return gLevels[int(rType)]; }

class ExcelDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(CO_GAME_ASSETS);
        // Drops tables read by an earlier test; otherwise this one would get those values whatever
        // folder it sets.
        ExcelDataManager::ResetForTests();
        ExcelDataManager::SetStoredLevelReader(&ReadLevel);
        gLevels[0] = gLevels[1] = gLevels[2] = 1;
    }
    void TearDown() override {
        ExcelDataManager::ResetForTests();
        if (!mScratch.empty()) std::filesystem::remove_all(mScratch);
    }
    // An assets folder of the test's own with the two tables as given.
    void UseTables(const std::string& rAbility, const std::string& rProfession) {
        mScratch = std::filesystem::temp_directory_path() /
                   ("co_excel_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(mScratch / "Excel");
        // An empty string writes no file, which is how a test gets an absent table. The temporary
        // stream closes at the end of the statement, so the text is on disk before anything reads
        // it.
        if (!rAbility.empty()) std::ofstream(mScratch / "Excel/AbilityData.json") << rAbility;
        if (!rProfession.empty()) std::ofstream(mScratch / "Excel/ProfessionLevelData.json") << rProfession;
        Resources::SetRoot(mScratch);
    }
    // One ability's list with prices rising by 10 per level: Rows(20, 100) runs from 100 at level
    // 1 to 100 + 10 * 19 = 290 at level 20.
    static std::string Rows(int rCount, int rFirst) {
        std::string out = R"({"abilityData":[)";
        for (int i = 0; i < rCount; ++i)
            out += fmt::format(R"({}{{"level":{},"cost":{}}})", i ? "," : "", i + 1, rFirst + 10 * i);
        return out + "]}";
    }
    // Titles numbered from 0, so "T9" is the title of floor index 9 and a shift by one would show.
    static std::string Titles(int rCount) {
        std::string out = R"({"$type":"ProfessionLevelData","allProfession":[)";
        for (int i = 0; i < rCount; ++i) out += fmt::format(R"({}"T{}")", i ? "," : "", i);
        return out + "]}";
    }
    std::filesystem::path mScratch;
};

constexpr EAbilityType kAll[] = {EAbilityType::Energy, EAbilityType::Income, EAbilityType::Speed};

TEST_F(ExcelDataManagerTest, TheGamesTablesPriceEveryLevelRisingAndNameEveryFloor) {
    LogCapture log;
    for (EAbilityType type : kAll) {
        SCOPED_TRACE(EnumName(type));
        int previous = 0;
        for (int level = 1; level <= 20; ++level) {
            // Passing the level explicitly asks for a given row, whatever level is stored; the
            // calls without it use the stored one.
            int cost = ExcelDataManager::GetAbilityCost(type, level);
            EXPECT_GT(cost, previous) << "level " << level;
            previous = cost;
        }
        // Loose bounds on the game's balance rather than exact prices, so the table can be tuned
        // within them.
        EXPECT_LT(ExcelDataManager::GetAbilityCost(type, 1), 500) << "a first upgrade is a few floors' pay";
        EXPECT_GT(ExcelDataManager::GetAbilityCost(type, 20), 20000) << "the last ones take a long run";
    }
    EXPECT_EQ(ExcelDataManager::GetProfessionLevelName(0), "Intern");
    EXPECT_EQ(ExcelDataManager::GetProfessionLevelName(12), "Chief Executive Officer");
    for (int floor = 0; floor < 13; ++floor) EXPECT_FALSE(ExcelDataManager::GetProfessionLevelName(floor).empty());
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST_F(ExcelDataManagerTest, PricesFollowTheStoredLevels) {
    // The lists stand in the order Energy, Income, Speed, and their different first prices of 100,
    // 200 and 300 show at once if one ability reads another's list.
    UseTables(R"({"$type":"ExcelData","allData":[)" + Rows(20, 100) + "," + Rows(20, 200) + "," + Rows(20, 300) + "]}",
              Titles(13));
    // A fresh install: every ability at level 1 pays its first row.
    EXPECT_EQ(ExcelDataManager::GetAbilityCost(EAbilityType::Energy), 100);
    EXPECT_EQ(ExcelDataManager::GetAbilityCost(EAbilityType::Income), 200);
    EXPECT_EQ(ExcelDataManager::GetAbilityCost(EAbilityType::Speed), 300);
    EXPECT_FALSE(ExcelDataManager::IsMaxAbilityLevel(EAbilityType::Speed));
    // After 19 upgrades: at the maximum, and the price shown is still row 20.
    gLevels[int(EAbilityType::Speed)] = 20;
    // Level 20 is the maximum, and there is no row 21 to price a next step. The shown price stays
    // at row 20, 300 + 10 * 19 = 490.
    EXPECT_TRUE(ExcelDataManager::IsMaxAbilityLevel(EAbilityType::Speed));
    EXPECT_EQ(ExcelDataManager::GetAbilityCost(EAbilityType::Speed), 300 + 190);
    gLevels[int(EAbilityType::Energy)] = 19;
    // One below the maximum, so the limit is exactly 20; row 19 costs 100 + 10 * 18 = 280.
    EXPECT_FALSE(ExcelDataManager::IsMaxAbilityLevel(EAbilityType::Energy));
    EXPECT_EQ(ExcelDataManager::GetAbilityCost(EAbilityType::Energy), 100 + 180);
    // A damaged save's level is priced as the nearest end.
    gLevels[int(EAbilityType::Income)] = 35;
    // Level 35 is held to row 20, 200 + 190 = 390, and -3 below is held to row 1, 200.
    EXPECT_EQ(ExcelDataManager::GetAbilityCost(EAbilityType::Income), 200 + 190);
    gLevels[int(EAbilityType::Income)] = -3;
    EXPECT_EQ(ExcelDataManager::GetAbilityCost(EAbilityType::Income), 200);
    // A value outside the three.
    auto unknown = static_cast<EAbilityType>(7);
    // An unknown ability gets the fallback price of 1000 and counts as being at its maximum.
    EXPECT_EQ(ExcelDataManager::GetAbilityCost(unknown), 1000);
    EXPECT_TRUE(ExcelDataManager::IsMaxAbilityLevel(unknown));
}

TEST_F(ExcelDataManagerTest, TablesLoadOnceAndIgnoreLaterChanges) {
    UseTables(R"({"$type":"ExcelData","allData":[)" + Rows(20, 100) + "," + Rows(20, 200) + "," + Rows(20, 300) + "]}",
              Titles(15));
    // The first title and price queries read the tables, so both must come before the folder
    // changes below.
    EXPECT_EQ(ExcelDataManager::GetProfessionLevelName(12), "T12");
    // Fifteen titles are supplied but only indices 0 to 12 count. Past them the name is empty, not
    // a "Floor" fallback.
    EXPECT_EQ(ExcelDataManager::GetProfessionLevelName(13), "") << "titles past the 13th are not used";
    EXPECT_EQ(ExcelDataManager::GetAbilityCost(EAbilityType::Energy), 100);
    // Another folder now: the tables already read stay as they are.
    Resources::SetRoot(CO_GAME_ASSETS);
    EXPECT_EQ(ExcelDataManager::GetProfessionLevelName(0), "T0");
    EXPECT_EQ(ExcelDataManager::GetAbilityCost(EAbilityType::Energy), 100);
}

TEST_F(ExcelDataManagerTest, ShortTablesAreReportedAndPlayGoesOnWithWhatTheyHold) {
    // Each table falls short in its own way: no third list for Speed, 12 rows instead of 20 for
    // Income, and 10 titles instead of 13.
    UseTables(R"({"$type":"ExcelData","allData":[)" + Rows(20, 100) + "," + Rows(12, 200) + "]}", Titles(10));
    LogCapture log;
    EXPECT_EQ(ExcelDataManager::GetAbilityCost(EAbilityType::Energy, 20), 290);
    // Row 12 is the last one present, 200 + 10 * 11 = 310, and level 13 repeats that price.
    EXPECT_EQ(ExcelDataManager::GetAbilityCost(EAbilityType::Income, 12), 310);
    EXPECT_EQ(ExcelDataManager::GetAbilityCost(EAbilityType::Income, 13), 310) << "the last price it has";
    EXPECT_EQ(ExcelDataManager::GetAbilityCost(EAbilityType::Speed, 1), 1000) << "no list at all";
    EXPECT_EQ(ExcelDataManager::GetProfessionLevelName(9), "T9");
    // The substitute name counts floors from 1, so index 10 becomes "Floor 11".
    EXPECT_EQ(ExcelDataManager::GetProfessionLevelName(10), "Floor 11");
    EXPECT_TRUE(log.Contains("Excel/AbilityData.json at /allData: has 2 abilities"));
    EXPECT_TRUE(log.Contains("Excel/AbilityData.json at /allData/1/abilityData: Income has 12 rows"));
    EXPECT_TRUE(log.Contains("Excel/ProfessionLevelData.json at /allProfession: has 10 titles"));
    // One error for each shortage, not for each query: Income is asked twice and still reported
    // once.
    EXPECT_EQ(log.CountErrors(), 3u);
}

TEST_F(ExcelDataManagerTest, MissingOrBrokenTablesFallBackEverywhere) {
    // The ability file isn't written at all, and the title file breaks off inside its array, so
    // one run meets both an absent and an unreadable table.
    UseTables("", R"({"$type":"ProfessionLevelData","allProfession":[)");
    LogCapture log;
    // No level is given, so the stored level of 1 is used, yet without a table each ability costs
    // the fallback 1000.
    for (EAbilityType type : kAll) EXPECT_EQ(ExcelDataManager::GetAbilityCost(type), 1000);
    EXPECT_EQ(ExcelDataManager::GetProfessionLevelName(0), "Floor 1");
    EXPECT_EQ(ExcelDataManager::GetProfessionLevelName(12), "Floor 13");
    EXPECT_TRUE(log.Contains("Excel/AbilityData.json: no such asset"));
    EXPECT_TRUE(log.Contains("Excel/ProfessionLevelData.json: broken JSON"));
}

}  // namespace
