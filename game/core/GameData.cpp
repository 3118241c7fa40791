#include "game/core/GameData.h"

#include "engine/prefs/Prefs.h"

#include <vector>

using Engine::Prefs;

namespace GameCore::Data {

namespace {
int Read(const char* rKey, int rDefault) { return Prefs::GetInt(rKey, rDefault); }
void Write(const char* rKey, int rValue) { Prefs::SetInt(rKey, rValue); }
// Any stored number but 1 reads as off; an absent key reads as on.
bool ReadFlag(const char* rKey) { return Prefs::GetInt(rKey, 1) == 1; }
void WriteFlag(const char* rKey, bool rValue) { Prefs::SetInt(rKey, rValue ? 1 : 0); }
}  // namespace

int GameData::CurGameLevel() { return Read(kGameLevel, 0); }
void GameData::SetCurGameLevel(int rValue) { Write(kGameLevel, rValue); }
int GameData::PlayerMoney() { return Read(kPlayerMoney, 0); }
void GameData::SetPlayerMoney(int rValue) { Write(kPlayerMoney, rValue); }
int GameData::PrizeProgressValue() { return Read(kPrizeProgressValue, 0); }
void GameData::SetPrizeProgressValue(int rValue) { Write(kPrizeProgressValue, rValue); }
int GameData::CurFloorIndex() { return Read(kCurFloorIndex, 0); }
void GameData::SetCurFloorIndex(int rValue) { Write(kCurFloorIndex, rValue); }
int GameData::CurSelectSkinIndex() { return Read(kCurSelectSkinIndex, 0); }
void GameData::SetCurSelectSkinIndex(int rValue) { Write(kCurSelectSkinIndex, rValue); }
bool GameData::VibrateIsOn() { return ReadFlag(kVibrateIsOn); }
void GameData::SetVibrateIsOn(bool rValue) { WriteFlag(kVibrateIsOn, rValue); }
bool GameData::SoundIsOn() { return ReadFlag(kSoundIsOn); }
void GameData::SetSoundIsOn(bool rValue) { WriteFlag(kSoundIsOn, rValue); }
int GameData::EnergyAbilityLevel() { return Read(kEnergyAbilityLevel, 1); }
void GameData::SetEnergyAbilityLevel(int rValue) { Write(kEnergyAbilityLevel, rValue); }
int GameData::IncomeAbilityLevel() { return Read(kIncomeAbilityLevel, 1); }
void GameData::SetIncomeAbilityLevel(int rValue) { Write(kIncomeAbilityLevel, rValue); }
int GameData::SpeedAbilityLevel() { return Read(kSpeedAbilityLevel, 1); }
void GameData::SetSpeedAbilityLevel(int rValue) { Write(kSpeedAbilityLevel, rValue); }

void GameData::UnlockSkin(int rIndex) { Prefs::SetInt(SkinKey(rIndex), 1); }

bool GameData::IsUnlock(int rIndex) {
    if (rIndex == 0) return true;
    return Prefs::GetInt(SkinKey(rIndex), 0) == 1;
}

int GameData::GetDecorationByName(std::string_view rName) { return Prefs::GetInt(rName, 0); }
void GameData::SetDecorationByName(std::string_view rName, int rValue) { Prefs::SetInt(rName, rValue); }
int GameData::GetDecorationPrice(std::string_view rName, int rScenePrice) {
    return Prefs::GetInt(DecorationPriceKey(rName), rScenePrice);
}
bool GameData::PayIntoDecoration(std::string_view rName, int rAmount, int rNewPrice) {
    const int money = PlayerMoney();
    if (rAmount < 0 || money < rAmount) return false;
    const std::string priceKey = DecorationPriceKey(rName);
    return Prefs::SetInts({{kPlayerMoney, money - rAmount}, {priceKey, rNewPrice}});
}

bool GameData::Pay(int rPrice, std::initializer_list<std::pair<std::string_view, int>> rBought) {
    const int money = PlayerMoney();
    if (rPrice < 0 || money < rPrice) return false;
    std::vector<std::pair<std::string_view, int32_t>> values{{kPlayerMoney, money - rPrice}};
    values.insert(values.end(), rBought.begin(), rBought.end());
    return Prefs::Store().SetInts(values);
}

}  // namespace GameCore::Data
