// The way on when the classic Swiss draw finds no pairing: the pairing without rematches closest
// to the Swiss order, offered after the failure's own message and drawn after a confirmation.

#include "pairing/closest_pairing.h"

#include <gtest/gtest.h>

#include "core/draw_reasons_store.h"
#include "core/tournament_files.h"
#include "pairing/draw_files_fixture.h"
#include "pairing/draw_fixture.h"
#include "pairing/draw_session.h"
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
