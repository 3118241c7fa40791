// The shape of the ability price table, the data asset "Excel/AbilityData": one cost list per
// ability (item 0 Energy, 1 Income, 2 Speed), one row per level in level order from level 1.
// The three records only exist to give the asset its keys, so they share this header.
#pragma once

#include <cstdint>
#include <vector>

namespace GameCore::Data {

struct LevelCost {
    int32_t level = 0;  // carried in the asset; the row's position decides the level
    int32_t cost = 0;   // the price of the upgrade from this level to the next
    template <class V>
    static void Describe(V& v) {
        v.Field("level", &LevelCost::level);
        v.Field("cost", &LevelCost::cost);
    }
};

struct AbilityCostData {
    std::vector<LevelCost> abilityData;
    template <class V>
    static void Describe(V& v) {
        v.Field("abilityData", &AbilityCostData::abilityData);
    }
};

struct ExcelData {
    std::vector<AbilityCostData> allData;
    template <class V>
    static void Describe(V& v) {
        v.Field("allData", &ExcelData::allData);
    }
};

}  // namespace GameCore::Data
