/*
 * Writes an amount in full when its digits fit the limit, and otherwise in the largest unit it
 * reaches; the minus sign is not counted as a digit.
 */
#include "game/screens/MoneyText.h"

namespace UI::Scripts {

std::string MoneyText::Short(int64_t rValue, int rMaxDigits) {
    const bool negative = rValue < 0;
    // Adding 1 before negating keeps the smallest int64_t from overflowing.
    const uint64_t v = negative ? uint64_t(-(rValue + 1)) + 1 : uint64_t(rValue);
    std::string plain = std::to_string(v);
    if (int(plain.size()) <= rMaxDigits) return (negative ? "-" : "") + plain;
    struct Unit {
        uint64_t size;
        const char* suffix;
    };
    static constexpr Unit kUnits[] = {
        {1'000'000'000'000ull, "T"}, {1'000'000'000ull, "B"}, {1'000'000ull, "M"}, {1'000ull, "K"}};
    for (const Unit& u : kUnits) {
        if (v < u.size) continue;
        const uint64_t whole = v / u.size;
        std::string out = std::to_string(whole);
        // 12,345,678 gives whole 12 and 345,678 * 10 / 1,000,000 = 3, so "12.3M"; from 100 units
        // up the decimal is dropped.
        if (whole < 100) out += "." + std::to_string(v % u.size * 10 / u.size);  // one decimal, cut
        return (negative ? "-" : "") + out + u.suffix;
    }
    // Reached only below 1000 with a limit under three digits.
    return (negative ? "-" : "") + plain;
}

}  // namespace UI::Scripts
