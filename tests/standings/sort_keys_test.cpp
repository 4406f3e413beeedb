/*
 * Pins down the digit strings that stand in for numbers in sort keys: padding with zeros makes
 * text order agree with number order, as long as the values fit the width.
 */
#include "standings/sort_keys.h"

#include <gtest/gtest.h>

namespace swissdraw {
namespace {

TEST(SortKeys, ZeroPaddedDigits) {
    EXPECT_EQ(zeroPadded(12, 3) + zeroPadded(85, 4), "0120085");
    EXPECT_EQ(zeroPadded(0, 2), "00");
    EXPECT_EQ(zeroPadded(7.5, 2), "08");
    // The width is a minimum: a longer number keeps its digits instead of being cut.
    EXPECT_EQ(zeroPadded(1234, 3), "1234");
}

struct RatioCase {
    double value;
    const char* key;
};

// GoogleTest finds this by argument lookup and shows the expected key for a failing case instead
// of the bytes of the struct.
void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << c.key;
}

class RatioKey : public testing::TestWithParam<RatioCase> {};

TEST_P(RatioKey, RoundsHalfAwayFromZeroOnTheDecimalValue) {
    EXPECT_EQ(ratioKey(GetParam().value), GetParam().key);
}

// 0.5625 is exact in binary and so a true half: away from zero gives 00.563, where rounding to
// even would give 00.562.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatioKey,
    testing::Values(RatioCase{0.0, "00.000"}, RatioCase{1.5, "01.500"},
                    RatioCase{2.0 / 3.0, "00.667"}, RatioCase{12.3454999, "12.345"},
                    RatioCase{0.5625, "00.563"}, RatioCase{0.0005, "00.001"},
                    RatioCase{0.00049, "00.000"},
                    // Held in binary just below the half: the written value decides.
                    RatioCase{1.0005, "01.001"}, RatioCase{2.0005, "02.001"},
                    RatioCase{1.0004999, "01.000"},
                    // An opponent's ratio of 2/3 in single precision plus an own 1/2.
                    RatioCase{0.5 + static_cast<double>(2.0f / 3.0f), "01.167"},
                    RatioCase{20.9999, "21.000"}, RatioCase{99.9996, "100.000"}));

}  // namespace
}  // namespace swissdraw
