/*
 * Checks the rows of the standings grid and its caption against a hand-built tournament of four
 * players. The point conversion setting picks the layout: one heading row with resistance, or two
 * heading rows with the tiebreaker ratios.
 */
#include "reports/standings_view.h"

#include <gtest/gtest.h>

namespace swissdraw {
namespace {

Tournament withStandings(int pointConversion) {
    Tournament t;
    t.setup.pointConversion = pointConversion;
    t.roundsCompleted = 3;
    // The empty first name lets the player number serve directly as index.
    const char* names[] = {"", "Ann", "Bob", "Cy", "Dee"};
    for (int p = 1; p <= 4; ++p) {
        t.players.push_back({p, names[p], 0, 0, 0, ""});
    }
    t.players[2].status = 2;  // dropped out: not listed, takes no rank
    t.standings = {{},
                   {9, 12, 3, 2.5, 7, 1.75},
                   {6, 0, 2, 1, 3, 1},
                   {6, 0, 1, 1.005, 4, 0.5},
                   {3, 7, 4, 0, 0, 0}};
    return t;
}

// Bob is second in the standings but dropped out, so Ann takes rank 2 and no number is skipped.
TEST(StandingsGrid, PointSystemRanksActivePlayersWithoutGaps) {
    const Grid g = standingsGrid(withStandings(0));
    ASSERT_EQ(g.fixedRows, 1);
    const std::vector<std::vector<std::string>> expected = {
        {"Rank", "No.", "Name", "Points", "Resist"},
        {"1", "3", "Cy", "9", "12"},
        {"2", "1", "Ann", "6", ""},  // resistance 0 shows as an empty cell
        {"3", "4", "Dee", "3", "7"},
    };
    EXPECT_EQ(g.rows, expected);
}

TEST(StandingsGrid, PointConversionShowsRatiosTimesHundred) {
    const Grid g = standingsGrid(withStandings(1));
    ASSERT_EQ(g.fixedRows, 2);
    EXPECT_EQ(g.rows[0], (std::vector<std::string>{"", "", "", "", "Match", "Duels", "Duel"}));
    EXPECT_EQ(g.rows[2], (std::vector<std::string>{"1", "3", "Cy", "9", "250.00", "7", "175.00"}));
    // Row 4 is rank 3, after two heading rows. Zero ratios show as 0.00 here, without the leading
    // zeros of the print.
    EXPECT_EQ(g.rows[4], (std::vector<std::string>{"3", "4", "Dee", "3", "0.00", "0", "0.00"}));
    EXPECT_EQ(standingsCaption(withStandings(1), "10:15:30"),
              "Standings after round 3 at 10:15:30");
}

}  // namespace
}  // namespace swissdraw
