// Money shortening: plain up to the digits that fit, then one unit with at most three figures, cut
// so that a label never shows more than the player has.
#include "game/screens/MoneyText.h"

#include <gtest/gtest.h>

using UI::Scripts::MoneyText;

TEST(MoneyText, ShortensOnlyWhatWouldRunOverItsIcon) {
    struct Case {
        int64_t value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {0, 6, "0"},
        {999999, 6, "999999"},
        {1000000, 6, "1.0M"},
        {1234567, 6, "1.2M"},
        {1999999, 6, "1.9M"},
        {3456789, 6, "3.4M"},
        {12345678, 6, "12.3M"},
        {123456789, 6, "123M"},
        {2147483647, 6, "2.1B"},
        {12345, 5, "12345"},
        {123456, 5, "123K"},
        {1234, 3, "1.2K"},
        {-1234567, 6, "-1.2M"},
        {1000, 3, "1.0K"},
    };
    for (const Case& c : cases) EXPECT_EQ(MoneyText::Short(c.value, c.digits), c.text) << c.value;
}
