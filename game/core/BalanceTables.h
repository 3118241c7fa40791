// BalanceTables: the game's balance tables read from their data assets: the ability prices
// ("Excel/AbilityData") and the profession titles ("Excel/ProfessionLevelData"). Each table is read
// through the resource loader on its first use and kept for the life of the object; the game's one
// copy is ExcelDataManager's, and a test builds its own over the folder it chooses.
// Depends on: engine/assets (Resources), GameData (the stored levels), EAbilityType, ExcelData,
// ProfessionLevelData.
//
// A table shorter than the game needs (fewer than 3 abilities, fewer than 20 rows, fewer than 13
// titles) is reported as one error line when it loads (the asset checker fails on it), and the
// game plays on: a level the table has no row for costs the last price that ability's list has
// (kMissingCost when it has none, as for an unknown ability), and a floor without a title is
// called "Floor N" (N = index + 1).
#pragma once

#include "game/core/EAbilityType.h"
#include "game/core/GameData.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace GameCore::Data {

class BalanceTables {
public:
    static constexpr int kMaxAbilityLevel = 20;
    static constexpr int kFloorCount = GameData::kTopFloorIndex + 1;  // 13
    static constexpr int kAbilityCount = 3;
    static constexpr int kMissingCost = 1000;  // the price of anything the table can't tell
    static constexpr const char* kAbilityDataPath = "Excel/AbilityData";
    static constexpr const char* kProfessionDataPath = "Excel/ProfessionLevelData";

    // Builds the cost lists from "Excel/AbilityData" (replacing any earlier ones).
    void LoadAbilityData();
    // The price of the next level of rType at its stored level; 1000 for a value outside the three.
    int GetAbilityCost(EAbilityType rType);
    // Whether rType's stored level is at the maximum (20 or more); true for an unknown value.
    static bool IsMaxAbilityLevel(EAbilityType rType);
    // Builds the 13 titles from "Excel/ProfessionLevelData" (replacing any earlier ones).
    void LoadProfessionData();
    // The title of floor index rFloorLevel (0 to 12); "" outside the tower.
    std::string GetProfessionLevelName(int rFloorLevel);

    // The same answers for a given level (1 to 20; a level outside is taken as the nearest end).
    int GetAbilityCost(EAbilityType rType, int rLevel);
    static bool IsMaxAbilityLevel(EAbilityType rType, int rLevel);

    // Makes both tables known to the loader as data assets, with their row-count checks. Called
    // by the loads themselves; the asset checker calls it to check the files.
    static void RegisterTypes();

    // rType's level as the store holds it (1 for a value outside the three).
    static int StoredLevel(EAbilityType rType);

private:
    std::optional<std::map<EAbilityType, std::vector<int>>> mAbilityDataDic;
    std::optional<std::vector<std::string>> allProfession;
};

}  // namespace GameCore::Data
