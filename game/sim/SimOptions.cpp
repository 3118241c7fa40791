/*
 * Translates policies and cosmetics from and to their option names through two constant tables.
 * ParsePolicy and PolicyName read the same table, so a printed policy name parses back to its
 * value.
 */
#include "game/sim/SimOptions.h"

namespace GameCore::Sim {

namespace {
constexpr std::pair<ESimPolicy, std::string_view> kNames[] = {{ESimPolicy::Hold, "hold"},
                                                              {ESimPolicy::Careful, "careful"},
                                                              {ESimPolicy::Player, "player"},
                                                              {ESimPolicy::Human, "human"}};
constexpr std::pair<ECosmetics, std::string_view> kCosmetics[] = {
    {ECosmetics::None, "none"}, {ECosmetics::Skins, "skins"}, {ECosmetics::All, "all"}};
}  // namespace

// The match is exact, case included; on an unknown name rOut keeps what the caller had in it.
bool ParseCosmetics(std::string_view rName, ECosmetics& rOut) {
    for (auto [value, name] : kCosmetics)
        if (name == rName) {
            rOut = value;
            return true;
        }
    return false;
}

bool ParsePolicy(std::string_view rName, ESimPolicy& rOut) {
    for (auto [policy, name] : kNames)
        if (name == rName) {
            rOut = policy;
            return true;
        }
    return false;
}

std::string_view PolicyName(ESimPolicy rPolicy) {
    for (auto [policy, name] : kNames)
        if (policy == rPolicy) return name;
    // Reached only by a value without a row in kNames; ParsePolicy does not accept this text.
    return "?";
}

}  // namespace GameCore::Sim
