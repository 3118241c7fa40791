// ExcelDataManager: the game's balance tables, the process's one BalanceTables: each table is read
// on its first use and kept for the life of the process. Depends on: BalanceTables.
#pragma once

#include "game/core/BalanceTables.h"

#include <string>

namespace GameCore::Data {

class ExcelDataManager {
public:
    ExcelDataManager() = delete;

    static constexpr int kMaxAbilityLevel = BalanceTables::kMaxAbilityLevel;
    static constexpr int kFloorCount = BalanceTables::kFloorCount;
    static constexpr int kAbilityCount = BalanceTables::kAbilityCount;
    static constexpr int kMissingCost = BalanceTables::kMissingCost;
    static constexpr const char* kAbilityDataPath = BalanceTables::kAbilityDataPath;
    static constexpr const char* kProfessionDataPath = BalanceTables::kProfessionDataPath;

    // What BalanceTables says of the same names, over the process's tables.
    static void LoadAbilityData() { Tables().LoadAbilityData(); }
    static int GetAbilityCost(EAbilityType rType) { return Tables().GetAbilityCost(rType); }
    static bool IsMaxAbilityLevel(EAbilityType rType) { return BalanceTables::IsMaxAbilityLevel(rType); }
    static void LoadProfessionData() { Tables().LoadProfessionData(); }
    static std::string GetProfessionLevelName(int rFloorLevel) { return Tables().GetProfessionLevelName(rFloorLevel); }
    static int GetAbilityCost(EAbilityType rType, int rLevel) { return Tables().GetAbilityCost(rType, rLevel); }
    static bool IsMaxAbilityLevel(EAbilityType rType, int rLevel) {
        return BalanceTables::IsMaxAbilityLevel(rType, rLevel);
    }
    static void RegisterTypes() { BalanceTables::RegisterTypes(); }

private:
    static BalanceTables& Tables() {
        static BalanceTables sTables;
        return sTables;
    }
};

}  // namespace GameCore::Data
