// The profession titles of the tower's floors, the data asset "Excel/ProfessionLevelData": item i
// names floor index i; the first 13 are used.
#pragma once

#include <string>
#include <vector>

namespace GameCore::Data {

struct ProfessionLevelData {
    std::vector<std::string> allProfession;
    template <class V>
    static void Describe(V& v) {
        v.Field("allProfession", &ProfessionLevelData::allProfession);
    }
};

}  // namespace GameCore::Data
