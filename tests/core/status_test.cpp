/*
 * Builds tournaments directly in memory and checks the status lines and the rating average derived
 * from them. refreshStatus updates the stored average, while statusLines turns the current state
 * into text, so the tests set the round counters by hand before calling either.
 */
#include "core/status.h"

#include <gtest/gtest.h>

namespace swissdraw {
namespace {

// Players are numbered from 1 behind the entry at index 0, with ratings from 1501 upwards. The
// round tables are sized last and must exist before drawRound writes to them.
Tournament loadedWithPlayers(int count) {
    Tournament t;
    t.tournamentLoaded = true;
    t.tournamentCode = "Y143";
    t.setup.tournamentName = "Autumn Open";
    for (int p = 1; p <= count; ++p) {
        t.players.push_back({p, "P" + std::to_string(p), 1500 + p, 0, 0, ""});
    }
    t.activeCount = count;
    sizeRoundTablesForNoCompletedRound(t);
    return t;
}

// Table n seats players 2n - 1 and 2n, so table 3 has 5 and 6. The first `withResults` tables get
// a 3-0; a 0-0 here means not played.
void drawRound(Tournament& t, int round, int tables, int withResults) {
    for (int table = 1; table <= tables; ++table) {
        t.table(round, table) = {table, 2 * table - 1, 2 * table, table <= withResults ? 3 : 0, 0,
                                 0};
    }
}

TEST(StatusPanel, LinesAfterThirdDrawWithTwoResults) {
    Tournament t = loadedWithPlayers(20);
    for (int r = 1; r <= 2; ++r) {
        drawRound(t, r, 10, 10);
    }
    // Two results at ten tables leave the 8 outstanding that the panel must show.
    drawRound(t, 3, 10, 2);
    t.currentRound = 3;
    t.roundsCompleted = 2;
    t.setup.droppedCount = 1;
    refreshStatus(t);
    const std::vector<std::string> expected = {
        "",
        "Autumn Open ",
        " Tournament Code       Y143",
        " Number of rounds         8",
        " Current round            3",
        " Latest  round completed  2",
        " Results Outstanding      8",
        " Players (max 998):",
        "    Active               20",
        "    Enrolled             20",
        "    Deleted               0",
        "    Dropped Out           1",
    };
    EXPECT_EQ(statusLines(t), expected);
}

TEST(StatusPanel, RatingAverageFollowsTheFirstRoundOnly) {
    Tournament t = loadedWithPlayers(2);  // ratings 1501 and 1502
    t.setup.ratingAdjusting = true;
    refreshStatus(t);
    // (1501 + 1502) / 2 is 1501.5, and the fraction is dropped.
    EXPECT_EQ(t.ratingAverage, 1501);
    t.players.push_back({3, "P3", 1900, 0, 0, ""});
    refreshStatus(t);  // before the draw: kept while it is not 0
    EXPECT_EQ(t.ratingAverage, 1501);
    t.currentRound = 1;
    refreshStatus(t);  // round 1 drawn, not complete: recomputed
    // (1501 + 1502 + 1900) / 3 gives 1634.
    EXPECT_EQ(t.ratingAverage, 1634);
    t.roundsCompleted = 1;
    // Recomputing would now give 1034, so an unchanged 1634 shows that the average is fixed.
    t.players[3].rating = 100;
    refreshStatus(t);  // afterwards fixed
    EXPECT_EQ(t.ratingAverage, 1634);
    EXPECT_EQ(statusLines(t).back(), "    Rating Average     1634");
}

TEST(StatusPanel, OverLineAndNothingWithoutTournament) {
    Tournament t = loadedWithPlayers(2);
    t.setup.rounds = 1;
    drawRound(t, 1, 1, 1);
    t.currentRound = 1;
    t.roundsCompleted = 1;
    EXPECT_EQ(statusLines(t).back(), " The Swiss-Draw is over");
    t.tournamentLoaded = false;
    EXPECT_TRUE(statusLines(t).empty());
}

}  // namespace
}  // namespace swissdraw
