// Weighted matchings of general graphs, checked against every matching of small random graphs.

#include "pairing/weighted_matching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace swissdraw {
namespace {

constexpr long long kNone = std::numeric_limits<long long>::min();

// A random graph on `vertices` vertices: each edge there with probability `density`, its value
// drawn from 0..`highest` (a small range, so that many matchings tie).
EdgeTable randomTable(int vertices, double density, int highest, std::mt19937& rng) {
    EdgeTable table(vertices);
    std::bernoulli_distribution there(density);
    std::uniform_int_distribution<int> value(0, highest);
    for (int u = 0; u < vertices; ++u) {
        for (int v = u + 1; v < vertices; ++v) {
            if (there(rng)) {
                table.set(u, v, value(rng));
            }
        }
    }
    return table;
}

// The best total over all matchings of the vertices not yet in `used`: the largest weight of
// any matching, or the least cost of a perfect one (kNone when there is none).
long long bruteForce(const EdgeTable& table, std::vector<bool>& used, bool perfect) {
    const auto first = std::find(used.begin(), used.end(), false);
    if (first == used.end()) {
        return 0;
    }
    const int u = static_cast<int>(first - used.begin());
    used[u] = true;
    long long best = perfect ? kNone : bruteForce(table, used, false);  // u left unmatched
    for (int v = u + 1; v < table.vertices(); ++v) {
        if (!used[v] && table.has(u, v)) {
            used[v] = true;
            const long long rest = bruteForce(table, used, perfect);
            used[v] = false;
            if (rest == kNone) {
                continue;
            }
            const long long total = rest + table.at(u, v);
            if (best == kNone || (perfect ? total < best : total > best)) {
                best = total;
            }
        }
    }
    used[u] = false;
    return best;
}

// The total of `mate`, after checking that it is a matching over the table's edges.
long long totalOf(const EdgeTable& table, const std::vector<int>& mate) {
    long long total = 0;
    for (int u = 0; u < table.vertices(); ++u) {
        const int v = mate[u];
        if (v < 0) {
            continue;
        }
        EXPECT_EQ(mate[v], u);
        EXPECT_TRUE(table.has(u, v)) << u << "-" << v;
        total += u < v ? table.at(u, v) : 0;
    }
    return total;
}

struct Case {
    int vertices;
    double density;
    int highest;
};

const Case kCases[] = {{0, 1, 5},    {2, 1, 5},      {3, 0.8, 9},  {4, 0.5, 3},  {5, 0.9, 20},
                       {6, 0.4, 2},  {7, 0.7, 50},   {8, 0.3, 9},  {8, 0.95, 1}, {9, 0.6, 6},
                       {10, 0.5, 4}, {10, 0.8, 100}, {11, 0.7, 3}, {12, 0.6, 30}};

// Runs `check` on 25 random tables of each case; `salt` tells the tests' tables apart.
template <typename Check>
void forEachRandomTable(unsigned salt, Check check) {
    for (const Case& c : kCases) {
        for (unsigned seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << c.vertices << " vertices, seed " << seed);
            std::mt19937 rng(seed * salt + static_cast<unsigned>(c.vertices));
            check(randomTable(c.vertices, c.density, c.highest, rng));
        }
    }
}

TEST(WeightedMatching, HeaviestMatchingAsEveryMatchingCounted) {
    forEachRandomTable(7919, [](const EdgeTable& table) {
        std::vector<bool> used(table.vertices(), false);
        EXPECT_EQ(totalOf(table, maximumWeightMatching(table)), bruteForce(table, used, false));
    });
}

TEST(WeightedMatching, CheapestPerfectMatchingOrNoneAsEveryMatchingCounted) {
    int withNone = 0;
    forEachRandomTable(104729, [&withNone](const EdgeTable& table) {
        std::vector<bool> used(table.vertices(), false);
        const long long expected = bruteForce(table, used, true);
        const auto mate = minimumCostPerfectMatching(table);
        withNone += expected == kNone;
        ASSERT_EQ(mate.has_value(), expected != kNone);
        if (mate) {
            EXPECT_EQ(std::count(mate->begin(), mate->end(), -1), 0);
            EXPECT_EQ(totalOf(table, *mate), expected);
        }
    });
    EXPECT_GT(withNone, 0);  // the cases include graphs without a perfect matching
}

TEST(WeightedMatching, CostsTooLargeToWeighAreRefused) {
    EdgeTable table(4);
    table.set(0, 1, 1LL << 58);
    EXPECT_THROW(minimumCostPerfectMatching(table), std::overflow_error);
}

}  // namespace
}  // namespace swissdraw
