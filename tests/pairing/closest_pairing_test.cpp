// The way on when the classic Swiss draw finds no pairing: the pairing without rematches closest
// to the Swiss order, offered after the failure's own message and drawn after a confirmation.

#include "pairing/closest_pairing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "core/draw_reasons_store.h"
#include "core/tournament_files.h"
#include "pairing/draw_files_fixture.h"
#include "pairing/draw_fixture.h"
#include "pairing/draw_session.h"
#include "pairing/swiss_draw.h"
#include "reports/draw_explanation_view.h"
#include "standings/standings.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::makeField;
using test::meet;
using test::unpairableBottom;

TEST(ClosestPairing, NearestPlacesWhenThePointsAreEqual) {
    Tournament t = makeField(6, 3);
    // Round 1: 1-2, 3-4, 5-6; round 2: 1-3, 2-5, 4-6. Of the pairings without a rematch, 1-6, 2-3,
    // 4-5 keeps the places nearest (5 + 1 + 1 apart; 1-4, 2-6, 3-5 and the others are 9 apart).
    meet(t, 1, 1, 2);
    meet(t, 1, 3, 4);
    meet(t, 1, 5, 6);
    meet(t, 2, 1, 3);
    meet(t, 2, 2, 5);
    meet(t, 2, 4, 6);
    const MetTable met(t, 2);
    const auto pairs = closestPairing({1, 2, 3, 4, 5, 6}, std::vector<double>(7, 0), met);
    ASSERT_TRUE(pairs);
    for (const auto& [a, b] : *pairs) {
        EXPECT_FALSE(met.met(a, b)) << a << "-" << b;
    }
    EXPECT_EQ(*pairs, (std::vector<std::pair<int, int>>{{1, 6}, {2, 3}, {4, 5}}));

    // Everybody has met everybody: no pairing.
    Tournament all = makeField(4, 3);
    meet(all, 1, 1, 2);
    meet(all, 1, 3, 4);
    meet(all, 2, 1, 3);
    meet(all, 2, 2, 4);
    meet(all, 3, 1, 4);
    meet(all, 3, 2, 3);
    EXPECT_FALSE(closestPairing({1, 2, 3, 4}, std::vector<double>(5, 0), MetTable(all, 3)));
}

TEST(ClosestPairing, SmallFloatsBeforeOneBigFloat) {
    // Points 3, 3, 2, 2, 1, 0; 3 and 4 have met. 1-2, 3-5, 4-6 floats 0 + 1 + 2 points, the
    // pairings of 1 and 2 with 3 and 4 and 5-6 float 1 + 1 + 1: those win.
    Tournament t = makeField(6, 3);
    meet(t, 1, 3, 4);
    const std::vector<double> points{0, 3, 3, 2, 2, 1, 0};
    const auto pairs = closestPairing({1, 2, 3, 4, 5, 6}, points, MetTable(t, 1));
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->size(), 3u);
    for (const auto& [a, b] : *pairs) {
        EXPECT_EQ(points[a] - points[b], 1) << a << "-" << b;
    }
    EXPECT_EQ(pairs->back(), (std::pair{5, 6}));
}

// Points far apart, as files edited by hand can hold them: too far for the matching to weigh
// the squared differences, so the score groups' ranks stand in for the points. The players
// still keep to their groups as far as their meetings allow.
TEST(ClosestPairing, PointsTooFarApartToWeighStillPairByScoreGroups) {
    struct Case {
        std::vector<double> points;  // of players 1..6, in standings order
        std::vector<std::pair<int, int>> met, expected;
    };
    const Case cases[] = {
        {{1e8, 1e8, 1, 1, 0, 0}, {{1, 2}, {1, 4}}, {{1, 3}, {2, 4}, {5, 6}}},
        {{1, 1, 0, 0, -1e8, -1e8}, {{5, 6}, {3, 6}}, {{1, 2}, {3, 5}, {4, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "leader's points " << c.points.front());
        Tournament t = makeField(6, 3);
        int round = 0;
        for (const auto& [a, b] : c.met) {
            meet(t, ++round, a, b);
        }
        std::vector<double> points{0};
        points.insert(points.end(), c.points.begin(), c.points.end());
        const auto pairs = closestPairing({1, 2, 3, 4, 5, 6}, points, MetTable(t, round));
        ASSERT_TRUE(pairs);
        EXPECT_EQ(*pairs, c.expected);
    }
}

// The least cost of all pairings without rematches of `left`, or nothing when there is none.
std::optional<long long> cheapestByEnumeration(std::vector<int> left,
                                               std::vector<std::pair<int, int>>& pairs,
                                               const std::vector<int>& order,
                                               const std::vector<double>& points,
                                               const MetTable& met) {
    if (left.empty()) {
        return closestPairingCost(pairs, order, points);
    }
    std::optional<long long> best;
    const int first = left.front();
    for (size_t i = 1; i < left.size(); ++i) {
        if (met.met(first, left[i])) {
            continue;
        }
        std::vector<int> rest(left.begin() + 1, left.end());
        rest.erase(rest.begin() + static_cast<long>(i) - 1);
        pairs.emplace_back(first, left[i]);
        const auto cost = cheapestByEnumeration(rest, pairs, order, points, met);
        pairs.pop_back();
        if (cost && (!best || *cost < *best)) {
            best = cost;
        }
    }
    return best;
}

// Random fields: the players in a shuffled standings order with points falling along it, some
// rounds of random meetings. The pairing has no rematch, the least cost of all pairings
// without rematches, and its pairs in the order of their better-ranked players.
TEST(ClosestPairing, AsCheapAsEveryPairingWithoutRematches) {
    struct Case {
        int players, rounds, highestPoints;
    };
    int withoutPairing = 0;
    for (const Case c : {Case{2, 1, 3}, Case{4, 2, 6}, Case{6, 3, 9}, Case{6, 5, 2}, Case{8, 3, 9},
                         Case{8, 6, 4}, Case{10, 4, 12}, Case{10, 8, 24}}) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << c.players << " players, seed " << seed);
            std::mt19937 rng(seed * 31 + static_cast<unsigned>(c.players));
            Tournament t = makeField(c.players, c.rounds);
            std::vector<int> order(c.players);
            std::iota(order.begin(), order.end(), 1);
            for (int r = 1; r <= c.rounds; ++r) {
                std::shuffle(order.begin(), order.end(), rng);
                for (int i = 0; i + 1 < c.players; i += 2) {
                    if (rng() % 4 != 0) {
                        meet(t, r, order[i], order[i + 1]);
                    }
                }
            }
            std::shuffle(order.begin(), order.end(), rng);
            std::vector<double> points(c.players + 1, 0);
            double falling = c.highestPoints;
            for (int p : order) {
                points[p] = falling;
                falling = std::max(0.0, falling - static_cast<double>(rng() % 3));
            }
            const MetTable met(t, c.rounds);
            std::vector<std::pair<int, int>> scratch;
            const auto cheapest = cheapestByEnumeration(order, scratch, order, points, met);
            const auto pairs = closestPairing(order, points, met);
            ASSERT_EQ(pairs.has_value(), cheapest.has_value());
            withoutPairing += !pairs;
            if (!pairs) {
                continue;
            }
            EXPECT_EQ(closestPairingCost(*pairs, order, points), *cheapest);
            std::vector<int> place(c.players + 1), seen;
            for (int i = 0; i < c.players; ++i) {
                place[order[i]] = i;
            }
            int lastFirst = -1;
            for (const auto& [a, b] : *pairs) {
                EXPECT_FALSE(met.met(a, b)) << a << "-" << b;
                EXPECT_LT(place[a], place[b]);
                EXPECT_LT(lastFirst, place[a]);
                lastFirst = place[a];
                seen.insert(seen.end(), {a, b});
            }
            std::sort(seen.begin(), seen.end());
            EXPECT_TRUE(std::adjacent_find(seen.begin(), seen.end()) == seen.end());
            EXPECT_EQ(seen.size(), order.size());
        }
    }
    EXPECT_GT(withoutPairing, 0);  // the fields include some without a pairing
}

// Eight players after three of four rounds (games won, 2-0 or 1-1). By points 6, 7, 3, 5, 8, then
// 4, 1, 2: the top-down pass pairs 6-5, 7-3 and 8-4 and leaves 1 and 2, who have met, and every
// step of the draw is forced, so no retry helps. Pairings without a rematch exist.
Tournament stuckInTheLastRound() {
    struct Played {
        int one, two, oneWon, twoWon;
    };
    const std::vector<std::vector<Played>> rounds{
        {{8, 3, 0, 2}, {6, 4, 2, 0}, {7, 5, 2, 0}, {1, 2, 1, 1}},
        {{6, 3, 2, 0}, {7, 1, 2, 0}, {2, 4, 1, 1}, {8, 5, 0, 2}},
        {{7, 6, 0, 2}, {3, 5, 1, 1}, {2, 8, 0, 2}, {4, 1, 1, 1}}};
    const auto matchPoints = [](int won, int lost) { return won > lost ? 3 : won == lost ? 1 : 0; };
    Tournament t = makeField(8, 4);
    for (int r = 1; r <= 3; ++r) {
        int table = 0;
        for (const Played& p : rounds[r - 1]) {
            table += 1;
            t.table(r, table) = {table, p.one, p.two, p.oneWon, p.twoWon, 0};
            t.scheduleOf(r, p.one) = {p.two, matchPoints(p.oneWon, p.twoWon)};
            t.scheduleOf(r, p.two) = {p.one, matchPoints(p.twoWon, p.oneWon)};
        }
    }
    t.currentRound = t.roundsCompleted = 3;
    return t;
}

class ClosestPairingDraw : public test::DrawFilesTest {
  protected:
};

TEST_F(ClosestPairingDraw, OfferedAfterTheFailureAndDrawnOnOk) {
    load(unpairableBottom(10, 10));
    host.answer(Answer::Ok);
    const DrawReport report = runDraw(t, host, {});
    ASSERT_TRUE(report.ok());
    ASSERT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(
        host.messages[0].lines,
        (std::vector<std::string>{"It was not possible to make a full match program according",
                                  "to the classic Swiss method.", ""}));
    EXPECT_EQ(host.messages[1].title, "Swiss-Draw");
    EXPECT_TRUE(host.messages[2].lines.empty());
    EXPECT_EQ(report.lines[3], " Pairing without rematches closest to the Swiss order used");
    EXPECT_EQ(t.currentRound, 10);
    const MetTable met(t, 9);
    for (int table = 1; table <= 10; ++table) {
        const TableEntry& e = t.table(10, table);
        ASSERT_TRUE(e.inUse());
        EXPECT_FALSE(met.met(e.playerOne, e.playerTwo));
        // The ten who have met each other can only meet the ten above them.
        EXPECT_LE(e.playerOne, 10);
        EXPECT_GT(e.playerTwo, 10);
    }
    const auto reasons = reasonsOfRound(keptReasons(t, host), 10);
    ASSERT_FALSE(reasons.empty());
    EXPECT_EQ(reasons.front().tag, reason_tag::kClosestPairing);
    // Each table is explained by the float it takes, here one from the top ten down.
    const DrawExplanation why = drawExplanation(t, keptReasons(t, host, 10), 10, 1);
    ASSERT_FALSE(why.rows.empty());
    EXPECT_EQ(why.rows.back().where, "Table 1");
    EXPECT_NE(why.rows.back().text.find(" apart, a float the pairing without rematches closest "
                                        "to the Swiss order"),
              std::string::npos)
        << why.rows.back().text;
}

TEST_F(ClosestPairingDraw, EightPlayersInTheLastRoundGoOnWithTheCheapestPairing) {
    load(stuckInTheLastRound());
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Tournament copy = t;
        test::ScriptedHost seeded;
        seeded.seed(seed);
        EXPECT_EQ(pairNextRound(copy, seeded, {}).failure, DrawFailure::NotPossible) << seed;
    }
    std::vector<int> order;
    std::vector<double> points(9, 0);
    for (int position = 1; position <= 8; ++position) {
        order.push_back(t.standings[position].playerNo);
        points[order.back()] = t.standings[position].matchPoints;
    }
    const MetTable met(t, 3);
    const auto matched = closestPairing(order, points, met);
    ASSERT_TRUE(matched);

    host.answer(Answer::Ok);
    ASSERT_TRUE(runDraw(t, host, {}).ok());
    EXPECT_EQ(host.messages[0].lines.front(),
              "It was not possible to make a full match program according");
    std::set<std::pair<int, int>> drawn, expected;
    for (auto [a, b] : test::pairsOf(t, 4)) {
        EXPECT_FALSE(met.met(a, b)) << a << "-" << b;
        drawn.insert(std::minmax(a, b));
    }
    for (auto [a, b] : *matched) {
        expected.insert(std::minmax(a, b));
    }
    EXPECT_EQ(drawn, expected);
    std::vector<std::pair<int, int>> scratch;
    EXPECT_EQ(closestPairingCost(*matched, order, points),
              cheapestByEnumeration(order, scratch, order, points, met));
}

TEST_F(ClosestPairingDraw, CancelLeavesTheFailure) {
    load(unpairableBottom(10, 10));
    host.answer(Answer::Cancel);
    EXPECT_FALSE(runDraw(t, host, {}).ok());
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_FALSE(t.table(10, 1).inUse());
    EXPECT_EQ(t.currentRound, 9);
}

}  // namespace
}  // namespace swissdraw
