// The balance simulator's own behaviour: it plays through the real screens (the human's way home
// and back included), repeats itself for a seed, and starts from a copy of a given store that it
// never writes.
#include "engine/prefs/PrefStore.h"
#include "game/core/GameData.h"
#include "tests/game/sim/SimRun.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

using GameCore::Data::GameData;
using namespace SimTest;

// Plays whole simulator runs through Simulate and checks what comes back: one row per floor
// played, the frame count and the stop reason. Three of the tests name a store in a temporary
// folder, run from it and then look at the folder again. A run that cannot start gives an empty
// optional, so the tests that read rows assert the result first.
TEST(Simulation, ASeedRepeatsItsRunExactly) {
    SimOptions options = Careful(1);
    options.seed = 7;
    auto first = Simulate(options);
    auto second = Simulate(options);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->rows.size(), 1u);
    EXPECT_EQ(first->rows, second->rows);
    EXPECT_EQ(first->frames, second->frames);
    EXPECT_EQ(first->stopReason, "");
    EXPECT_EQ(first->rows[0].floor, 0);
    EXPECT_EQ(first->rows[0].title, "Intern");
    EXPECT_TRUE(first->rows[0].climbed);
    EXPECT_GT(first->rows[0].earned, 0);
}

TEST(Simulation, APlayerBuysTheCheapestUpgradesItCanOnTheBeginScreen) {
    TestSupport::TempFolder tmp;
    const auto store = tmp / "prefs.db";
    {
        // 700 buys Energy (120), Income (150), Speed (180), Energy again (190), and then nothing:
        // always the cheapest, until the 60 left buy none.
        Engine::PrefStore s(store);
        // The inner braces close this writer before the file is opened again below.
        s.SetInt(GameData::kPlayerMoney, 700);
        // A fresh run begins at floor 0, so a row for floor 1 proves that this store was used.
        s.SetInt(GameData::kCurFloorIndex, 1);
    }
    const auto before = Engine::PrefStore(store).All();
    SimOptions options = Plays(ESimPolicy::Player, 1);
    auto result = Simulate(options, store);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->rows.size(), 1u);
    const FloorRow& row = result->rows[0];
    EXPECT_EQ(row.floor, 1);
    EXPECT_EQ(row.spent, 640);
    // Energy is bought twice and goes from 1 to 3, Income and Speed once each, from 1 to 2.
    EXPECT_EQ((std::vector{row.energy, row.income, row.speed}), (std::vector{3, 2, 2}));
    EXPECT_EQ(Engine::PrefStore(store).All(), before) << "the given store is never written";
}

namespace {

// The prices on the home's signs, as the scene "Home" sets them, cheapest first.
std::vector<int> DecorationPrices() {
    std::ifstream in(std::string(CO_GAME_ASSETS) + "/Scenes/Home.json");
    std::vector<int> prices;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& rNode) {
        if (rNode.is_object() && rNode.value("type", "") == "Decoration") prices.push_back(rNode["fields"]["price"]);
        if (rNode.is_structured())
            for (const auto& child : rNode) walk(child);
    };
    walk(nlohmann::json::parse(in));
    std::sort(prices.begin(), prices.end());
    return prices;
}

}  // namespace

TEST(Simulation, AHumanBuysTheCheapestDecorationsWhatUpgradesLeaveCovers) {
    const std::vector<int> prices = DecorationPrices();
    ASSERT_GE(prices.size(), 3u);
    struct Case {
        GameCore::Sim::ECosmetics cosmetics;
        int money;
        int bought;     // decorations bought before the floor; -1: the human never went home
        int nextPrice;  // the cheapest one left then
    } const cases[] = {
        {GameCore::Sim::ECosmetics::All, prices[0] + prices[1] + prices[2] / 2, 2, prices[2]},
        {GameCore::Sim::ECosmetics::All, prices[0] - 1, 0, prices[0]},  // it looks, and buys nothing
        {GameCore::Sim::ECosmetics::None, prices[0] + prices[1] + prices[2], -1, 0},
    };
    for (const Case& c : cases) {
        TestSupport::TempFolder tmp;
        const auto store = tmp / "prefs.db";
        {
            // Every ability at its top and the gift taken: nothing comes before the home.
            Engine::PrefStore s(store);
            for (const char* key :
                 {GameData::kEnergyAbilityLevel, GameData::kIncomeAbilityLevel, GameData::kSpeedAbilityLevel})
                s.SetInt(key, 20);
            s.SetInt(GameData::kStoreGiftFloor, 1);
            s.SetInt(GameData::kPlayerMoney, c.money);
        }
        SimOptions options = Plays(ESimPolicy::Human, 1);
        options.cosmetics = c.cosmetics;
        auto result = Simulate(options, store);
        ASSERT_TRUE(result) << c.money;
        ASSERT_EQ(result->rows.size(), 1u) << c.money;
        const FloorRow& row = result->rows[0];
        EXPECT_TRUE(row.climbed) << c.money;
        EXPECT_EQ(row.homeBought, c.bought) << c.money;
        if (c.bought >= 0) {
            EXPECT_EQ(row.homeTotal, int(prices.size()));
            EXPECT_EQ(row.cheapestDecoration, c.nextPrice) << c.money;
        }
        if (c.bought > 0) {
            EXPECT_GE(row.spent, prices[0] + prices[1]) << "the home took what its signs said";
        }
    }
}

TEST(Simulation, AMissingStoreIsOneErrorAndNoRun) {
    TestSupport::TempFolder tmp;
    Engine::LogCapture log;
    EXPECT_FALSE(Simulate(Careful(1), tmp / "nope.db"));
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("no preference store at"));
    EXPECT_FALSE(std::filesystem::exists(tmp / "nope.db"));
}

TEST(Simulation, ADamagedStoreGivenIsLeftAsItWasAndTheRunStartsFresh) {
    TestSupport::TempFolder tmp;
    const auto store = tmp / "prefs.db";
    const std::string junk = "not a preference store at all";
    TestSupport::WriteBytes(store, junk);
    auto result = Simulate(Careful(1), store);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->rows.size(), 1u);
    EXPECT_EQ(result->rows[0].floor, 0);
    EXPECT_EQ(TestSupport::ReadBytes(store), junk);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Path()), {}), 1)
        << "nothing was moved aside or added";
}
