/*
 * Gives the game checked access to the preference store, keeping no copy of any value in memory.
 * Level, floor, money, prize and ability reads go through ReadInRange, while the plain setters
 * store what they are given, so a range is enforced on reading rather than on writing. Changes
 * that touch several values first read the current ones through the checked getters, work out the
 * new ones and hand them to a single SetInts call. Credits meet in BalancePlus and purchases in
 * Pay, except that GrantPrize does its own capped sum.
 */
#include "game/core/GameData.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/ExcelDataManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using Engine::Prefs;

namespace GameCore::Data {

namespace {

// Every stored number the game reads passes here. A value outside [rMin, rMax] (a store edited by
// hand, a balance an older build let wrap) would softlock the tower, divide by zero or count down
// for ever, so it reads as the nearest valid value. The store is left as it is; the line is written
// once per store, key and value, since the getters are read every frame.
int ReadInRange(const char* rKey, int rDefault, int rMin, int rMax) {
    const int stored = Prefs::GetInt(rKey, rDefault);
    if (stored >= rMin && stored <= rMax) return stored;
    const int valid = std::clamp(stored, rMin, rMax);
    // Lives for the whole process. The store's path is part of the entry, so the same bad value in
    // another store is reported again, as is a different bad value under the same key.
    static std::set<std::tuple<std::string, std::string, int>> sReported;
    if (sReported.emplace(Prefs::Path().string(), rKey, stored).second)
        Engine::Log::ErrorFormat("GameData: the stored {} {} is outside {}..{}; reading it as {}", rKey, stored, rMin,
                                 rMax, valid);
    return valid;
}

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kMinAbility = 1, kMaxAbility = ExcelDataManager::kMaxAbilityLevel;
void Write(const char* rKey, int rValue) { Prefs::SetInt(rKey, rValue); }
// Any stored number but 1 reads as off; an absent key reads as on.
bool ReadFlag(const char* rKey) { return Prefs::GetInt(rKey, 1) == 1; }
void WriteFlag(const char* rKey, bool rValue) { Prefs::SetInt(rKey, rValue ? 1 : 0); }
}  // namespace

// The upper bound is one below the int limit because the begin screen shows the level plus one:
// 2147483646 still shows as 2147483647 instead of overflowing.
int GameData::CurGameLevel() { return ReadInRange(kGameLevel, 0, 0, kIntMax - 1); }
void GameData::SetCurGameLevel(int rValue) { Write(kGameLevel, rValue); }
int GameData::PlayerMoney() { return ReadInRange(kPlayerMoney, 0, 0, kIntMax); }
void GameData::SetPlayerMoney(int rValue) { Write(kPlayerMoney, rValue); }
int GameData::PrizeProgressValue() { return ReadInRange(kPrizeProgressValue, 0, 0, 100); }
void GameData::SetPrizeProgressValue(int rValue) { Write(kPrizeProgressValue, rValue); }
// A stored 15 reads as 12, so an index taken from here always names one of the tower's floors.
int GameData::CurFloorIndex() { return ReadInRange(kCurFloorIndex, 0, 0, kTopFloorIndex); }
void GameData::SetCurFloorIndex(int rValue) {
    // The column is cleared even when rValue equals the stored index, so call this only when a
    // floor really starts afresh.
    Prefs::SetInts({{kCurFloorIndex, rValue}, {kFloorBoards, 0}, {kFloorEarnings, 0}});
}
int GameData::FloorBoards() { return ReadInRange(kFloorBoards, 0, 0, kIntMax); }
int GameData::FloorEarnings() { return ReadInRange(kFloorEarnings, 0, 0, kIntMax); }
void GameData::StoreFloorBoards(int rBoards, int rEarnings) {
    // The balance is read and written back unchanged so that money and boards reach the store
    // together. Since the read is clamped, an out-of-range balance is also replaced by its valid
    // value here.
    Prefs::SetInts({{kPlayerMoney, PlayerMoney()}, {kFloorBoards, rBoards}, {kFloorEarnings, std::max(rEarnings, 0)}});
}
int GameData::TopFloorEarnings() { return ReadInRange(kTopFloorEarnings, 0, 0, kIntMax); }
int GameData::CurSelectSkinIndex() { return ReadInRange(kCurSelectSkinIndex, 0, 0, kIntMax); }
void GameData::SetCurSelectSkinIndex(int rValue) { Write(kCurSelectSkinIndex, rValue); }
bool GameData::VibrateIsOn() { return ReadFlag(kVibrateIsOn); }
void GameData::SetVibrateIsOn(bool rValue) { WriteFlag(kVibrateIsOn, rValue); }
bool GameData::SoundIsOn() { return ReadFlag(kSoundIsOn); }
void GameData::SetSoundIsOn(bool rValue) { WriteFlag(kSoundIsOn, rValue); }
int GameData::EnergyAbilityLevel() { return ReadInRange(kEnergyAbilityLevel, 1, kMinAbility, kMaxAbility); }
void GameData::SetEnergyAbilityLevel(int rValue) { Write(kEnergyAbilityLevel, rValue); }
int GameData::IncomeAbilityLevel() { return ReadInRange(kIncomeAbilityLevel, 1, kMinAbility, kMaxAbility); }
void GameData::SetIncomeAbilityLevel(int rValue) { Write(kIncomeAbilityLevel, rValue); }
int GameData::SpeedAbilityLevel() { return ReadInRange(kSpeedAbilityLevel, 1, kMinAbility, kMaxAbility); }
void GameData::SetSpeedAbilityLevel(int rValue) { Write(kSpeedAbilityLevel, rValue); }

// The caller passes the top floor's earnings in because FloorEarnings is zeroed here and can't be
// read afterwards. With progress 50 and level 4 the store ends up with progress 100 and level 5;
// progress already at 100 stays there until GrantPrize resets it.
void GameData::CompleteTower(int rTopFloorEarnings) {
    const int prize = std::min(PrizeProgressValue() + kPrizeStepPerTower, 100);
    // Stops at the highest level CurGameLevel accepts, so the stored value never needs clamping on
    // the next read.
    const int level = int(std::min<int64_t>(int64_t(CurGameLevel()) + 1, kIntMax - 1));
    Prefs::SetInts({{kCurFloorIndex, 0},
                    {kFloorBoards, 0},
                    {kFloorEarnings, 0},
                    {kTopFloorEarnings, std::max(rTopFloorEarnings, 0)},
                    {kPrizeProgressValue, prize},
                    {kGameLevel, level}});
}

void GameData::GrantPrize(std::string_view rSkinKey, int rMoney) {
    // A negative rMoney counts as 0, so a prize can't lower the balance. A balance of 2147483000
    // plus 1000 passes the int limit and is stored as 2147483647.
    const int64_t sum = int64_t(PlayerMoney()) + int64_t(std::max(rMoney, 0));
    // Built at run time because the number of entries varies with the skin.
    std::vector<std::pair<std::string_view, int32_t>> values{{kPrizeProgressValue, 0},
                                                             {kPlayerMoney, int(std::min<int64_t>(sum, kIntMax))}};
    if (!rSkinKey.empty()) values.emplace_back(rSkinKey, 1);
    Prefs::Store().SetInts(values);
}

namespace {
// The balance after adding rAmount: in 64 bits, so a balance near the limit stops there instead of
// wrapping to a debt, and never below 0.
int BalancePlus(int rAmount) {
    const int64_t sum = int64_t(GameData::PlayerMoney()) + int64_t(rAmount);
    // A balance of 100 with rAmount -250 gives -150, which becomes 0.
    return int(std::clamp<int64_t>(sum, 0, kIntMax));
}
}  // namespace

int GameData::AddPlayerMoney(int rAmount) {
    const int balance = BalancePlus(rAmount);
    SetPlayerMoney(balance);
    // This is the computed balance, not one read back from the store.
    return balance;
}

bool GameData::AddPlayerMoney(int rAmount, std::initializer_list<std::pair<std::string_view, int>> rAlso) {
    std::vector<std::pair<std::string_view, int32_t>> values{{kPlayerMoney, BalancePlus(rAmount)}};
    values.insert(values.end(), rAlso.begin(), rAlso.end());
    return Prefs::Store().SetInts(values);
}

int GameData::FloorsReached() {
    // Level 0 on floor index 12 gives 13; after CompleteTower, level 1 on index 0 gives 14, so the
    // count runs on across towers. The product is taken in 64 bits because a large level times 13
    // doesn't fit an int.
    const int64_t floors = int64_t(CurGameLevel()) * (kTopFloorIndex + 1) + CurFloorIndex() + 1;
    return int(std::min<int64_t>(floors, kIntMax));
}
int GameData::StoreGiftFloor() { return ReadInRange(kStoreGiftFloor, 0, 0, kIntMax); }

void GameData::UnlockSkin(int rIndex) { Prefs::SetInt(SkinKey(rIndex), 1); }

bool GameData::IsUnlock(int rIndex) {
    if (rIndex == 0) return true;
    return Prefs::GetInt(SkinKey(rIndex), 0) == 1;
}

int GameData::GetDecorationByName(std::string_view rName) { return Prefs::GetInt(rName, 0); }
void GameData::SetDecorationByName(std::string_view rName, int rValue) { Prefs::SetInt(rName, rValue); }
// With a scene price of 500, an absent key reads as 500 and a stored 800 also reads as 500. A
// negative scene price makes the range 0..0, which keeps the minimum from exceeding the maximum in
// std::clamp.
int GameData::GetDecorationPrice(std::string_view rName, int rScenePrice) {
    // What is left to pay lies between nothing and the decoration's whole price.
    return ReadInRange(DecorationPriceKey(rName).c_str(), rScenePrice, 0, std::max(rScenePrice, 0));
}
// The caller works out rNewPrice, and it is stored as given: paying 50 towards a remaining 300
// means passing 250.
bool GameData::PayIntoDecoration(std::string_view rName, int rAmount, int rNewPrice) {
    // The list given to Pay holds only views of its keys, so this string has to stay alive until
    // Pay returns.
    const std::string priceKey = DecorationPriceKey(rName);
    return Pay(rAmount, {{priceKey, rNewPrice}});
}

bool GameData::BuyOutDecoration(std::string_view rName, int rRest) {
    const std::string priceKey = DecorationPriceKey(rName);
    // Pay refuses a negative price, so a rest below 0 is bought out for nothing instead of
    // failing.
    return Pay(std::max(rRest, 0), {{rName, 1}, {priceKey, 0}});
}

bool GameData::Pay(int rPrice, std::initializer_list<std::pair<std::string_view, int>> rBought) {
    const int money = PlayerMoney();
    // A negative price would raise the balance, so it is refused. A price of 0 passes and still
    // stores what was bought.
    if (rPrice < 0 || money < rPrice) return false;
    std::vector<std::pair<std::string_view, int32_t>> values{{kPlayerMoney, money - rPrice}};
    values.insert(values.end(), rBought.begin(), rBought.end());
    return Prefs::Store().SetInts(values);
}

}  // namespace GameCore::Data
