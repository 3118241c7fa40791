// GameData: everything the game remembers between runs (level, floor, money, abilities, settings,
// prize progress, skins, decorations). Depends on: engine/prefs.
//
// A static class with no cache: every getter reads the process's preference store and every
// setter writes it at once, so every screen and manager sees the same value at every moment,
// across scene loads and restarts. Callers read-modify-write in place:
//     GameData::SetPlayerMoney(GameData::PlayerMoney() - price);
// Booleans are stored as 1 / 0 and read as true only when the stored value is exactly 1.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace GameCore::Data {

class GameData {
public:
    GameData() = delete;

    // Declared flag; nothing in the game sets or reads it.
    static inline bool IsInit = false;
    // Number of level scenes, named "1" to MaxGameLevel.
    static inline int MaxGameLevel = 1;
    // The tower's floors are indexed 0 to this; finishing it completes the tower.
    static constexpr int kTopFloorIndex = 12;

    // Zero-based current level ("GameLevel", default 0); the begin screen shows it plus one.
    static int CurGameLevel();
    static void SetCurGameLevel(int rValue);
    // The money balance ("PlayerMoney", default 0).
    static int PlayerMoney();
    static void SetPlayerMoney(int rValue);
    // What one climbed tower adds to PrizeProgressValue: a prize every second tower.
    static constexpr int kPrizeStepPerTower = 50;
    // The top floor is done: the floor index goes back to 0 (with an empty column), the level
    // (towers climbed) rises by one, the prize progress by kPrizeStepPerTower (up to 100) and
    // rTopFloorEarnings, what the top floor earned, is kept for the complete screen's claim, all
    // in one transaction, so a stop on the complete screen neither replays the top floor nor
    // loses the tower.
    static void CompleteTower(int rTopFloorEarnings);
    // The prize is given: the prize progress goes back to 0 together with what it gave, the skin
    // key rSkinKey unlocked (none when empty) and rMoney credited (saturating), in one transaction.
    static void GrantPrize(std::string_view rSkinKey, int rMoney);
    // Adds rAmount to the balance, saturating at the largest int (and never below 0); returns the
    // new balance. Every credit of money goes through it.
    static int AddPlayerMoney(int rAmount);
    // The same credit, stored together with what it records (key and new value) in one
    // transaction. False, with nothing changed, when the store refuses the write.
    static bool AddPlayerMoney(int rAmount, std::initializer_list<std::pair<std::string_view, int>> rAlso);
    // Prize progress in percent, 0 to 100 ("PrizeProgressValue", default 0).
    static int PrizeProgressValue();
    static void SetPrizeProgressValue(int rValue);
    // Zero-based floor of the tower, 0 to 12 ("CurFloorIndex", default 0). Setting it starts that
    // floor's column and earnings afresh (FloorBoards and FloorEarnings 0, in the same transaction).
    static int CurFloorIndex();
    static void SetCurFloorIndex(int rValue);
    // The boards of the current floor's column ("FloorBoards", default 0), so a game stopped
    // mid-floor (a quit, a killed app, a death and its retry) builds it again, and the money the
    // worker's work has earned on the floor so far ("FloorEarnings", default 0), so the count
    // goes on from there. Both stored with the money, in one transaction, at every board.
    static int FloorBoards();
    static int FloorEarnings();
    static void StoreFloorBoards(int rBoards, int rEarnings);
    // What the top floor of the last tower climbed earned ("TopFloorEarnings", default 0: no
    // tower climbed since it was counted).
    static int TopFloorEarnings();
    // Index of the selected worker skin ("CurSelectSkinIndex", default 0).
    static int CurSelectSkinIndex();
    static void SetCurSelectSkinIndex(int rValue);
    // Vibration setting ("VibrateIsOn", default on).
    static bool VibrateIsOn();
    static void SetVibrateIsOn(bool rValue);
    // Sound setting ("SoundIsOn", default on).
    static bool SoundIsOn();
    static void SetSoundIsOn(bool rValue);
    // Ability levels, 1 to 20 (default 1).
    static int EnergyAbilityLevel();
    static void SetEnergyAbilityLevel(int rValue);
    static int IncomeAbilityLevel();
    static void SetIncomeAbilityLevel(int rValue);
    static int SpeedAbilityLevel();
    static void SetSpeedAbilityLevel(int rValue);

    // The floors reached so far, over every tower climbed: towers × 13 + the floor index + 1
    // (1 on a new game's first floor). Grows by one with every promotion and never goes back.
    static int FloorsReached();
    // FloorsReached() when the store's free gift was last taken ("StoreGiftFloor", default 0:
    // never); the gift comes back on the next floor reached. Written with the money it gave, in
    // one transaction.
    static int StoreGiftFloor();

    // Stores 1 under "Skin" + rIndex ("Skin7").
    static void UnlockSkin(int rIndex);
    // Skin 0 is always unlocked (its key is never read); others when "Skin" + rIndex holds 1.
    static bool IsUnlock(int rIndex);
    // The value under the decoration's key ("Decoration_0"), default 0; non-zero means bought.
    static int GetDecorationByName(std::string_view rName);
    static void SetDecorationByName(std::string_view rName, int rValue);
    // What is still to pay into the decoration of key rName (rName + "_Price"); rScenePrice while
    // nothing has been paid into it.
    static int GetDecorationPrice(std::string_view rName, int rScenePrice);
    // One payment: rAmount leaves the money and the decoration's remaining price becomes
    // rNewPrice, both in one transaction. False (nothing changed) when the money is short or the
    // store refuses.
    static bool PayIntoDecoration(std::string_view rName, int rAmount, int rNewPrice);
    // The buy-out: the rest of the price rRest leaves the money, the decoration of key rName is
    // stored bought and nothing is left to pay into it (its price key 0), in one transaction.
    // False (nothing changed) when the money is short or the store refuses.
    static bool BuyOutDecoration(std::string_view rName, int rRest);
    static std::string DecorationPriceKey(std::string_view rName) { return std::string(rName) + "_Price"; }

    // A purchase: takes rPrice from the money and stores what it bought (key and new value) in
    // one transaction, so money and what it bought change together or not at all. False, with
    // nothing changed, when the money is short or the write fails. Every purchase goes here.
    static bool Pay(int rPrice, std::initializer_list<std::pair<std::string_view, int>> rBought);

    // The stored keys, for tools and tests.
    static constexpr const char* kGameLevel = "GameLevel";
    static constexpr const char* kPlayerMoney = "PlayerMoney";
    static constexpr const char* kPrizeProgressValue = "PrizeProgressValue";
    static constexpr const char* kCurFloorIndex = "CurFloorIndex";
    static constexpr const char* kCurSelectSkinIndex = "CurSelectSkinIndex";
    static constexpr const char* kVibrateIsOn = "VibrateIsOn";
    static constexpr const char* kSoundIsOn = "SoundIsOn";
    static constexpr const char* kEnergyAbilityLevel = "EnergyAbilityLevel";
    static constexpr const char* kIncomeAbilityLevel = "IncomeAbilityLevel";
    static constexpr const char* kSpeedAbilityLevel = "SpeedAbilityLevel";
    static constexpr const char* kStoreGiftFloor = "StoreGiftFloor";
    static constexpr const char* kFloorBoards = "FloorBoards";
    static constexpr const char* kFloorEarnings = "FloorEarnings";
    static constexpr const char* kTopFloorEarnings = "TopFloorEarnings";
    static std::string SkinKey(int rIndex) { return "Skin" + std::to_string(rIndex); }
};

}  // namespace GameCore::Data
