/*
 * Checks that the saved game values are thin views of the prefs store: a write lands at once under
 * a fixed key, a read goes back to the store, and a number out of range is pulled to the nearest
 * limit on reading. Two tables, one of integers and one of flags, pair each key with its getter
 * and setter; the table-driven tests loop over them, so a new row is covered without new test
 * code. Skins, decorations, payments and credits have tests of their own. ScopedPrefs has to come
 * before the first access, so that the store starts empty.
 */
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameData.h"
#include "tests/support/ScopedPrefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using Engine::Prefs;
using GameCore::Data::GameData;

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

struct IntProperty {
    const char* key;
    // Equal to min in each row, so a missing key and a number below the range read the same.
    int fresh;  // what a fresh install reads
    // std::function lets a row hold either a GameData function or a lambda; the floor pair needs
    // lambdas because StoreFloorBoards takes both values in one call.
    std::function<int()> get;
    std::function<void(int)> set;
    int min, max;  // the values the game can use; anything else is read as the nearest of them
};

// The writing tests finish with one row before they touch the next, so a setter that also changes
// another row's key, as the floor pair does, can't upset a check already made.
const std::vector<IntProperty>& IntProperties() {
    static const std::vector<IntProperty> all = {
        {"GameLevel", 0, GameData::CurGameLevel, GameData::SetCurGameLevel, 0, kIntMax - 1},
        {"PlayerMoney", 0, GameData::PlayerMoney, GameData::SetPlayerMoney, 0, kIntMax},
        {"PrizeProgressValue", 0, GameData::PrizeProgressValue, GameData::SetPrizeProgressValue, 0, 100},
        {"CurFloorIndex", 0, GameData::CurFloorIndex, GameData::SetCurFloorIndex, 0, 12},
        {"CurSelectSkinIndex", 0, GameData::CurSelectSkinIndex, GameData::SetCurSelectSkinIndex, 0, kIntMax},
        {"EnergyAbilityLevel", 1, GameData::EnergyAbilityLevel, GameData::SetEnergyAbilityLevel, 1, 20},
        {"IncomeAbilityLevel", 1, GameData::IncomeAbilityLevel, GameData::SetIncomeAbilityLevel, 1, 20},
        {"SpeedAbilityLevel", 1, GameData::SpeedAbilityLevel, GameData::SetSpeedAbilityLevel, 1, 20},
        // Written with the money; setting the floor index empties it.
        {"FloorBoards", 0, GameData::FloorBoards, [](int v) { GameData::StoreFloorBoards(v, 0); }, 0, kIntMax},
        {"FloorEarnings", 0, GameData::FloorEarnings, [](int v) { GameData::StoreFloorBoards(0, v); }, 0, kIntMax},
        // Kept when the tower is climbed, for the complete screen's claim.
        {"TopFloorEarnings", 0, GameData::TopFloorEarnings, GameData::CompleteTower, 0, kIntMax},
    };
    return all;
}

struct FlagProperty {
    const char* key;
    std::function<bool()> get;
    std::function<void(bool)> set;
};

const std::vector<FlagProperty>& FlagProperties() {
    static const std::vector<FlagProperty> all = {
        {"VibrateIsOn", GameData::VibrateIsOn, GameData::SetVibrateIsOn},
        {"SoundIsOn", GameData::SoundIsOn, GameData::SetSoundIsOn},
    };
    return all;
}

}  // namespace

TEST(GameData, FreshInstallReadsTheDefaultsAndWritesNothing) {
    TestSupport::ScopedPrefs prefs;
    for (auto& p : IntProperties()) EXPECT_EQ(p.get(), p.fresh) << p.key;
    for (auto& p : FlagProperties()) EXPECT_TRUE(p.get()) << p.key;
    EXPECT_TRUE(GameData::IsUnlock(0));
    EXPECT_FALSE(GameData::IsUnlock(1));
    EXPECT_EQ(GameData::GetDecorationByName("Decoration_0"), 0);
    EXPECT_TRUE(Prefs::Store().All().empty()) << "reading must not store the defaults";
    // A static member rather than a stored value, so an empty store doesn't reset it; a test that
    // changes it must put it back, as MaxLevelScope does in LaunchTest.cpp.
    EXPECT_EQ(GameData::MaxGameLevel, 1);
    EXPECT_FALSE(GameData::IsInit);
}

TEST(GameData, EveryPropertyLivesUnderItsKeyWithNoCache) {
    TestSupport::ScopedPrefs prefs;
    for (auto& p : IntProperties()) {
        // Both min + 3 and the later min + 8 must fit the narrowest range, or clamping would hide
        // the stored number: the floor index gets 3 and 8 of 0 to 12, an ability level 4 and 9 of
        // 1 to 20.
        const int value = p.min + 3;
        p.set(value);
        EXPECT_EQ(Prefs::GetInt(p.key, -1), value) << p.key << " is written at once, under its key";
        // Changes the store behind the setter's back; a getter with a cached copy would still
        // return the old value.
        Prefs::SetInt(p.key, value + 5);
        EXPECT_EQ(p.get(), value + 5) << p.key << " is read from the store at every access";
    }
    // Nothing else was written: each property has its own key.
    EXPECT_EQ(Prefs::Store().All().size(), IntProperties().size());
}

TEST(GameData, FlagsAreOnOnlyWhenTheStoredValueIsOne) {
    TestSupport::ScopedPrefs prefs;
    struct Case {
        std::optional<int> stored;
        bool reads;
    };
    // The 2 and -1 cases tell "equal to one" from "not zero", and the absent case shows that a
    // flag starts on.
    const Case cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    for (auto& p : FlagProperties()) {
        for (const Case& c : cases) {
            // Clears what the previous case stored, so that the nullopt case really reads a
            // missing key.
            Prefs::DeleteKey(p.key);
            if (c.stored) Prefs::SetInt(p.key, *c.stored);
            EXPECT_EQ(p.get(), c.reads) << p.key << " stored " << (c.stored ? std::to_string(*c.stored) : "absent");
        }
        p.set(false);
        EXPECT_EQ(Prefs::GetInt(p.key, -1), 0) << p.key;
        p.set(true);
        EXPECT_EQ(Prefs::GetInt(p.key, -1), 1) << p.key;
    }
}

TEST(GameData, SkinUnlocksAreKeptPerIndexAcrossRuns) {
    TestSupport::ScopedPrefs prefs;
    Prefs::SetInt("Skin0", 0);
    EXPECT_TRUE(GameData::IsUnlock(0)) << "skin 0 is always unlocked, whatever Skin0 holds";

    EXPECT_FALSE(GameData::IsUnlock(5));
    GameData::UnlockSkin(5);
    EXPECT_EQ(Prefs::GetInt("Skin5", 0), 1);
    EXPECT_TRUE(GameData::IsUnlock(5));
    EXPECT_FALSE(GameData::IsUnlock(50)) << "Skin50 is another key than Skin5";
    // The unlock has to come back from the saved store here, not from anything remembered since
    // UnlockSkin.
    prefs.Restart();
    EXPECT_TRUE(GameData::IsUnlock(5)) << "and in every later run";

    Prefs::SetInt("Skin7", 2);
    EXPECT_FALSE(GameData::IsUnlock(7)) << "only a stored 1 unlocks";
    GameData::UnlockSkin(12);
    EXPECT_TRUE(Prefs::HasKey("Skin12"));
}

TEST(GameData, DecorationsAreStoredUnderTheNameGiven) {
    TestSupport::ScopedPrefs prefs;
    EXPECT_EQ(GameData::GetDecorationByName("Decoration_0"), 0);
    GameData::SetDecorationByName("Decoration_0", 1);
    GameData::SetDecorationByName("Decoration_3", 7);
    EXPECT_EQ(Prefs::GetInt("Decoration_0", 0), 1);
    EXPECT_EQ(GameData::GetDecorationByName("Decoration_3"), 7);
    // Never set, so it reads 0 even though its neighbours 0 and 3 now hold values.
    EXPECT_EQ(GameData::GetDecorationByName("Decoration_1"), 0);
}

TEST(GameData, PayingReadsAndWritesTheSameFrame) {
    TestSupport::ScopedPrefs prefs;
    GameData::SetPlayerMoney(500);
    GameData::SetPlayerMoney(GameData::PlayerMoney() - 120);
    EXPECT_EQ(GameData::PlayerMoney(), 380);
    // The level is 1 on an empty store, so one step up gives 2.
    GameData::SetEnergyAbilityLevel(GameData::EnergyAbilityLevel() + 1);
    EXPECT_EQ(GameData::EnergyAbilityLevel(), 2);
    prefs.Restart();
    EXPECT_EQ(GameData::PlayerMoney(), 380);
    EXPECT_EQ(GameData::EnergyAbilityLevel(), 2);
}

TEST(GameData, MoneyAdditionsSaturateAtTheLargestBalance) {
    TestSupport::ScopedPrefs prefs;
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int balance, amount, after;
    };
    // The second case would pass the limit by 5 and stops at kMax; the fourth lands on kMax
    // exactly, so the limit itself is a reachable balance.
    for (Case c : {Case{100, 50, 150}, Case{kMax - 5, 10, kMax}, Case{kMax, kMax, kMax}, Case{kMax - 10, 10, kMax},
                   Case{0, 0, 0}}) {
        GameData::SetPlayerMoney(c.balance);
        EXPECT_EQ(GameData::AddPlayerMoney(c.amount), c.after) << c.balance << " + " << c.amount;
        EXPECT_EQ(GameData::PlayerMoney(), c.after);
        // A credit that records something with it (the store's gift) saturates the same way.
        GameData::SetPlayerMoney(c.balance);
        // The remainder gives a small number to record beside the money: an after of 150 records
        // 3.
        EXPECT_TRUE(GameData::AddPlayerMoney(c.amount, {{GameData::kStoreGiftFloor, c.after % 7}}));
        EXPECT_EQ(GameData::PlayerMoney(), c.after) << c.balance << " + " << c.amount;
        EXPECT_EQ(GameData::StoreGiftFloor(), c.after % 7);
    }
}

// A store edited by hand or written by an older build: every stored number outside what the game
// can use reads as the nearest usable one, with one error line per key and value, however often
// it is read; the store itself is left as it was.
TEST(GameData, OutOfRangeValuesReadAsTheNearestValidOneWithOneLine) {
    for (auto& p : IntProperties()) {
        std::vector<int> outside = {p.min - 10, kIntMin};
        // A row whose max is kIntMax has nothing above it, and max + 1 would overflow there. For
        // the floor index this adds 13, which must read as 12.
        if (p.max < kIntMax) outside.insert(outside.end(), {p.max + 1, kIntMax});
        for (int stored : outside) {
            SCOPED_TRACE(std::string(p.key) + " = " + std::to_string(stored));
            // Opened inside the loop so that each stored number meets an empty store.
            TestSupport::ScopedPrefs prefs;
            Prefs::SetInt(p.key, stored);
            // Starts after the write, so the count below covers the two reads alone.
            Engine::LogCapture log;
            const int expected = stored < p.min ? p.min : p.max;
            EXPECT_EQ(p.get(), expected);
            EXPECT_EQ(p.get(), expected);
            ASSERT_EQ(log.CountErrors(), 1u);
            EXPECT_NE(log.Errors()[0].find(p.key), std::string::npos) << log.Errors()[0];
            EXPECT_EQ(Prefs::GetInt(p.key, 0), stored) << "reading writes nothing";
        }
    }
}

TEST(GameData, ValuesInsideTheRangeReadAsStoredWithNoLine) {
    for (auto& p : IntProperties()) {
        TestSupport::ScopedPrefs prefs;
        Engine::LogCapture log;
        // Both ends belong to the range: 0 and 100 for the prize progress read back unchanged.
        for (int v : {p.min, p.max}) {
            Prefs::SetInt(p.key, v);
            EXPECT_EQ(p.get(), v) << p.key;
        }
        EXPECT_EQ(log.CountErrors(), 0u) << p.key;
    }
}
