/*
 * Builds an element's path by putting its number into the item pattern.
 */
#include "lanternview/BindUIPath.h"

namespace LanternView {

std::optional<std::string> BindUIPath::GetElementPath(int32_t rIndex) const {
    if (!IsArray) return std::nullopt;
    std::string out = ItemPath;
    // Added in 64 bits so the sum cannot overflow. With StartIndex 1, index 0 makes "Item{n}" into
    // "Item1".
    const std::string number = std::to_string(int64_t(rIndex) + StartIndex);
    for (size_t at = out.find("{n}"); at != std::string::npos; at = out.find("{n}", at + number.size()))
        out.replace(at, 3, number);
    return out;
}

}  // namespace LanternView
