// MoneyText: money as the screens write it. Up to rMaxDigits digits it is the plain number; a
// longer one is shortened to a unit (K, M, B) with at most three figures ("1.2K", "12.3M",
// "123M"), cut rather than rounded so the label never shows more than the player has. Depends on:
// nothing.
#pragma once

#include <cstdint>
#include <string>

namespace UI::Scripts {

struct MoneyText {
    // What fits beside the coin of a money pill (six digits of the top bar's 64-unit figures).
    static constexpr int kPillDigits = 6;
    // What fits beside the coin of an upgrade card's price.
    static constexpr int kCardDigits = 5;

    static std::string Short(int64_t rValue, int rMaxDigits = kPillDigits);
};

}  // namespace UI::Scripts
