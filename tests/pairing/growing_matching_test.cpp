#include "pairing/growing_matching.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/random_source.h"
#include "pairing/met_table.h"

namespace swissdraw {
namespace {

// Brute force: can players 1..n be split into pairs that have not met?
bool pairable(const MetTable& met, std::vector<int> left) {
    if (left.empty()) {
        return true;
    }
    const int first = left.back();
    left.pop_back();
    for (size_t i = 0; i < left.size(); ++i) {
        if (!met.met(first, left[i])) {
            std::vector<int> rest = left;
            rest.erase(rest.begin() + static_cast<long>(i));
            if (pairable(met, rest)) {
                return true;
            }
        }
    }
    return false;
}

// Random meeting graphs of up to 10 players, each meeting in a round of its own, against brute
// force after every even number of players added. Dense graphs make blossoms common.
TEST(GrowingMatching, AgreesWithBruteForceOnRandomGraphs) {
    RandomSource rng(7);
    for (int trial = 0; trial < 400; ++trial) {
        const int n = 2 + 2 * rng.random(4);  // 4..10
        Tournament t;
        t.players.resize(n + 1);
        t.setup.maxRounds = n * n;
        sizeRoundTables(t, n / 2 + 1, n);
        int round = 0;
        const int density = rng.random(80);
        for (int a = 1; a <= n; ++a) {
            for (int b = a + 1; b <= n; ++b) {
                if (rng.random(100) <= density) {
                    ++round;
                    t.scheduleOf(round, a).opponent = b;
                    t.scheduleOf(round, b).opponent = a;
                }
            }
        }
        const MetTable met(t, round);
        GrowingMatching matching(met);
        std::vector<int> added;
        for (int p = 1; p <= n; ++p) {
            matching.add(p);
            added.push_back(p);
            if (p % 2 == 0) {
                ASSERT_EQ(matching.perfect(), pairable(met, added)) << "trial " << trial;
            }
        }
    }
}

}  // namespace
}  // namespace swissdraw
