/*
 * Reads the sorted items back as player numbers, so that one expected list shows both the key
 * order and the order of equal keys.
 */
#include <gtest/gtest.h>

#include <vector>

#include "standings/standings.h"

namespace swissdraw {
namespace {

std::vector<int> numbers(const std::vector<GenSort::Item>& items) {
    std::vector<int> out;
    for (const auto& item : items) {
        out.push_back(item.playerNo);
    }
    return out;
}

TEST(GenSort, KeysComparedWithoutCaseEqualKeysInAscendingNumberBothWays) {
    GenSort sorter;
    sorter.add("berg", 7);
    sorter.add("Adams", 5);
    sorter.add("BERG", 2);
    sorter.add("carl", 1);
    sorter.add("Berg", 4);
    EXPECT_EQ(numbers(sorter.ascending()), (std::vector<int>{5, 2, 4, 7, 1}));
    // The three spellings of berg stay at 2, 4, 7 although the keys now run downwards; the
    // ascending list read backwards would give 1, 7, 4, 2, 5.
    EXPECT_EQ(numbers(sorter.descending()), (std::vector<int>{1, 2, 4, 7, 5}));
    EXPECT_EQ(sorter.ascending().front().key, "Adams");  // keys come back as given
}

TEST(GenSort, DigitKeysAndWindows1252Letters) {
    GenSort sorter;
    sorter.add("0120085", 1);
    sorter.add("0120100", 2);
    sorter.add("0090999", 3);
    EXPECT_EQ(numbers(sorter.descending()), (std::vector<int>{2, 1, 3}));

    sorter.clear();
    sorter.add("\xC9mile", 3);  // capital E acute
    sorter.add("\xE9mile", 1);  // small e acute
    sorter.add("Zora", 2);
    // Compared as raw bytes, C9 would come before E9 and give 2, 3, 1; folded to one case the two
    // names tie and the lower number goes first.
    EXPECT_EQ(numbers(sorter.ascending()), (std::vector<int>{2, 1, 3}));
}

}  // namespace
}  // namespace swissdraw
