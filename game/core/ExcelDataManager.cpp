/*
 * Answers price, maximum-level and title questions from two static tables, each filled from its
 * data asset when first asked for. Loading registers the asset types first, then copies the rows
 * into containers padded to full length, so lookups can index without looking at the asset again.
 * The calls that take only an ability fetch its level through an installed reader function and
 * pass it to the overloads that take a level.
 */
#include "game/core/ExcelDataManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/core/ExcelData.h"
#include "game/core/ProfessionLevelData.h"

#include <algorithm>

namespace GameCore::Data {

using Engine::AssetOrigin;
using Engine::Log;
using Engine::ReportAssetError;
using Engine::Resources;

std::unique_ptr<std::map<EAbilityType, std::vector<int>>> ExcelDataManager::mAbilityDataDic;
std::unique_ptr<std::vector<std::string>> ExcelDataManager::allProfession;
ExcelDataManager::LevelReader ExcelDataManager::mLevelReader = nullptr;

namespace {

constexpr EAbilityType kAbilities[] = {EAbilityType::Energy, EAbilityType::Income, EAbilityType::Speed};

// An enum variable can hold a number outside the three names, so the calls without a level test it
// before asking for the stored one.
bool IsKnown(EAbilityType rType) {
    return rType == EAbilityType::Energy || rType == EAbilityType::Income || rType == EAbilityType::Speed;
}

// Only reports; LoadAbilityData does the padding. A missing list and a short one give separate
// lines: with two lists, one of them 18 rows long, two errors appear.
void CheckAbilityData(const ExcelData& rData, const AssetOrigin& rOrigin) {
    if (rData.allData.size() < size_t(ExcelDataManager::kAbilityCount))
        ReportAssetError(rOrigin, "/allData",
                         fmt::format("has {} abilities; the game needs 3 (Energy, Income, Speed)", rData.allData.size()));
    for (size_t i = 0; i < rData.allData.size() && i < 3; ++i) {
        size_t rows = rData.allData[i].abilityData.size();
        if (rows < size_t(ExcelDataManager::kMaxAbilityLevel))
            ReportAssetError(rOrigin, fmt::format("/allData/{}/abilityData", i),
                             fmt::format("{} has {} rows; the game needs 20 (levels 1 to 20)",
                                         Engine::EnumName(kAbilities[i]), rows));
    }
}

void CheckProfessionData(const ProfessionLevelData& rData, const AssetOrigin& rOrigin) {
    if (rData.allProfession.size() < size_t(ExcelDataManager::kFloorCount))
        ReportAssetError(rOrigin, "/allProfession",
                         fmt::format("has {} titles; the tower has 13 floors", rData.allProfession.size()));
}

}  // namespace

void ExcelDataManager::RegisterTypes() {
    static bool sDone = false;
    if (sDone) return;
    // Both loads call this, so the flag keeps the types from being registered twice.
    sDone = true;
    Resources::RegisterDataType<ExcelData>(&CheckAbilityData);
    Resources::RegisterDataType<ProfessionLevelData>(&CheckProfessionData);
}

void ExcelDataManager::LoadAbilityData() {
    RegisterTypes();
    mAbilityDataDic = std::make_unique<std::map<EAbilityType, std::vector<int>>>();
    auto data = Resources::Load<ExcelData>(kAbilityDataPath);
    for (size_t i = 0; i < 3; ++i) {
        std::vector<int> costs;
        if (data && i < data->allData.size())
            for (const LevelCost& row : data->allData[i].abilityData) costs.push_back(row.cost);
        // Fill what the table lacks (reported when it loaded) so every level has a price.
        int filler = costs.empty() ? kMissingCost : costs.back();
        // Pads but never cuts: 18 rows ending in 900 gain two more at 900, while 25 rows stay 25.
        costs.resize(std::max(costs.size(), size_t(kMaxAbilityLevel)), filler);
        (*mAbilityDataDic)[kAbilities[i]] = std::move(costs);
    }
}

int ExcelDataManager::GetAbilityCost(EAbilityType rType) {
    // Returns before StoredLevel, so the reader is never asked about an unknown ability.
    if (!IsKnown(rType)) return kMissingCost;
    return GetAbilityCost(rType, StoredLevel(rType));
}

int ExcelDataManager::GetAbilityCost(EAbilityType rType, int rLevel) {
    if (!mAbilityDataDic) LoadAbilityData();
    auto it = mAbilityDataDic->find(rType);
    if (it == mAbilityDataDic->end()) return kMissingCost;
    const std::vector<int>& costs = it->second;
    // A stored level outside 1..20 can only come from a damaged save: price it as the nearest end.
    size_t row = size_t(std::clamp(rLevel, 1, kMaxAbilityLevel) - 1);
    // The padding to at least 20 rows keeps this index in range: level 0 reads row 0, level 25
    // reads row 19.
    return costs[row];
}

bool ExcelDataManager::IsMaxAbilityLevel(EAbilityType rType) {
    if (!IsKnown(rType)) return true;
    return IsMaxAbilityLevel(rType, StoredLevel(rType));
}

bool ExcelDataManager::IsMaxAbilityLevel(EAbilityType rType, int rLevel) {
    // An unknown ability counts as having no next level.
    if (!IsKnown(rType)) return true;
    return rLevel >= kMaxAbilityLevel;
}

void ExcelDataManager::LoadProfessionData() {
    RegisterTypes();
    // Sized to 13 up front, so extra titles are ignored and each index the getter lets through has
    // an entry.
    allProfession = std::make_unique<std::vector<std::string>>(size_t(kFloorCount));
    auto data = Resources::Load<ProfessionLevelData>(kProfessionDataPath);
    for (size_t i = 0; i < size_t(kFloorCount); ++i)
        (*allProfession)[i] = data && i < data->allProfession.size() ? data->allProfession[i]
                                                                     : fmt::format("Floor {}", i + 1);
}

std::string ExcelDataManager::GetProfessionLevelName(int rFloorLevel) {
    if (!allProfession) LoadProfessionData();
    if (rFloorLevel < 0 || rFloorLevel >= kFloorCount) {
        Log::ErrorFormat("ExcelDataManager: floor index {} is outside the tower (0 to 12)", rFloorLevel);
        return {};
    }
    return (*allProfession)[size_t(rFloorLevel)];
}

void ExcelDataManager::SetStoredLevelReader(LevelReader rReader) { mLevelReader = rReader; }

int ExcelDataManager::StoredLevel(EAbilityType rType) {
    if (mLevelReader) return mLevelReader(rType);
    static bool sWarned = false;
    // The static flag limits the error to one line however often levels are asked for.
    if (!sWarned) {
        sWarned = true;
        Log::Error("ExcelDataManager: no stored ability levels are wired in; every level reads as 1");
    }
    return 1;
}

// Keeps the type registration and the level reader; dropping the tables is enough, because a null
// pointer is what triggers a load.
void ExcelDataManager::ResetForTests() {
    mAbilityDataDic.reset();
    allProfession.reset();
}

}  // namespace GameCore::Data
