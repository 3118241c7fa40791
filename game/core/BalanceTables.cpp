/*
 * Answers price, maximum-level and floor-title questions from two data assets. A lookup by ability
 * alone first fetches the stored level, then goes through the overload that takes a level. The
 * price and title lookups load their table on first use, and each load registers the asset types
 * before reading. Loading also fills every gap, so the lookups can index the finished lists after
 * limiting or checking the index.
 */
#include "game/core/BalanceTables.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/core/ExcelData.h"
#include "game/core/GameData.h"
#include "game/core/ProfessionLevelData.h"

#include <algorithm>

namespace GameCore::Data {

using Engine::AssetOrigin;
using Engine::Log;
using Engine::ReportAssetError;
using Engine::Resources;

namespace {

// The position here is the ability's index in allData, so a changed order would give abilities
// each other's prices.
constexpr EAbilityType kAbilities[] = {EAbilityType::Energy, EAbilityType::Income, EAbilityType::Speed};

bool IsKnown(EAbilityType rType) {
    return rType == EAbilityType::Energy || rType == EAbilityType::Income || rType == EAbilityType::Speed;
}

// Only reports shortages; the loads fill them in. The loop stops at the shorter of the table and
// 3, so a table of two abilities with 20 and 12 rows gets one report for the count and one for
// /allData/1/abilityData.
void CheckAbilityData(const ExcelData& rData, const AssetOrigin& rOrigin) {
    if (rData.allData.size() < size_t(BalanceTables::kAbilityCount))
        ReportAssetError(
            rOrigin, "/allData",
            fmt::format("has {} abilities; the game needs 3 (Energy, Income, Speed)", rData.allData.size()));
    for (size_t i = 0; i < rData.allData.size() && i < 3; ++i) {
        size_t rows = rData.allData[i].abilityData.size();
        if (rows < size_t(BalanceTables::kMaxAbilityLevel))
            ReportAssetError(rOrigin, fmt::format("/allData/{}/abilityData", i),
                             fmt::format("{} has {} rows; the game needs 20 (levels 1 to 20)",
                                         Engine::EnumName(kAbilities[i]), rows));
    }
}

void CheckProfessionData(const ProfessionLevelData& rData, const AssetOrigin& rOrigin) {
    if (rData.allProfession.size() < size_t(BalanceTables::kFloorCount))
        ReportAssetError(rOrigin, "/allProfession",
                         fmt::format("has {} titles; the tower has 13 floors", rData.allProfession.size()));
}

}  // namespace

void BalanceTables::RegisterTypes() {
    static bool sDone = false;
    if (sDone) return;
    sDone = true;
    Resources::RegisterDataType<ExcelData>(&CheckAbilityData);
    Resources::RegisterDataType<ProfessionLevelData>(&CheckProfessionData);
}

void BalanceTables::LoadAbilityData() {
    RegisterTypes();
    // The map exists from here on even if the asset fails to load, so later lookups use the filler
    // prices instead of trying the load again.
    mAbilityDataDic.emplace();
    auto data = Resources::Load<ExcelData>(kAbilityDataPath);
    for (size_t i = 0; i < 3; ++i) {
        std::vector<int> costs;
        if (data && i < data->allData.size())
            for (const LevelCost& row : data->allData[i].abilityData) costs.push_back(row.cost);
        // Fill what the table lacks (reported when it loaded) so every level has a price.
        int filler = costs.empty() ? kMissingCost : costs.back();
        // The max keeps surplus rows instead of cutting them. A list of 12 rows ending at 500 gets
        // 500 for levels 13 to 20 as well.
        costs.resize(std::max(costs.size(), size_t(kMaxAbilityLevel)), filler);
        (*mAbilityDataDic)[kAbilities[i]] = std::move(costs);
    }
}

int BalanceTables::GetAbilityCost(EAbilityType rType) {
    // Returning here spares an unknown ability the table load.
    if (!IsKnown(rType)) return kMissingCost;
    return GetAbilityCost(rType, StoredLevel(rType));
}

int BalanceTables::GetAbilityCost(EAbilityType rType, int rLevel) {
    if (!mAbilityDataDic) LoadAbilityData();
    auto it = mAbilityDataDic->find(rType);
    if (it == mAbilityDataDic->end()) return kMissingCost;
    const std::vector<int>& costs = it->second;
    // A stored level outside 1..20 can only come from a damaged save: price it as the nearest end.
    size_t row = size_t(std::clamp(rLevel, 1, kMaxAbilityLevel) - 1);
    // Level 1 reads row 0 and level 20 row 19; 0 and 35 end up on those same rows. The load
    // guarantees at least 20 entries.
    return costs[row];
}

bool BalanceTables::IsMaxAbilityLevel(EAbilityType rType) {
    if (!IsKnown(rType)) return true;
    return IsMaxAbilityLevel(rType, StoredLevel(rType));
}

bool BalanceTables::IsMaxAbilityLevel(EAbilityType rType, int rLevel) {
    if (!IsKnown(rType)) return true;
    return rLevel >= kMaxAbilityLevel;
}

void BalanceTables::LoadProfessionData() {
    RegisterTypes();
    allProfession.emplace(size_t(kFloorCount));
    auto data = Resources::Load<ProfessionLevelData>(kProfessionDataPath);
    // With 10 titles in the asset, index 10 becomes "Floor 11".
    for (size_t i = 0; i < size_t(kFloorCount); ++i)
        (*allProfession)[i] =
            data && i < data->allProfession.size() ? data->allProfession[i] : fmt::format("Floor {}", i + 1);
}

std::string BalanceTables::GetProfessionLevelName(int rFloorLevel) {
    if (!allProfession) LoadProfessionData();
    // A negative index must stop here, since the cast to size_t below would turn it into a huge
    // one.
    if (rFloorLevel < 0 || rFloorLevel >= kFloorCount) {
        Log::ErrorFormat("ExcelDataManager: floor index {} is outside the tower (0 to 12)", rFloorLevel);
        return {};
    }
    return (*allProfession)[size_t(rFloorLevel)];
}

int BalanceTables::StoredLevel(EAbilityType rType) {
    switch (rType) {
        case EAbilityType::Energy:
            return GameData::EnergyAbilityLevel();
        case EAbilityType::Income:
            return GameData::IncomeAbilityLevel();
        case EAbilityType::Speed:
            return GameData::SpeedAbilityLevel();
    }
    return 1;
}

}  // namespace GameCore::Data
