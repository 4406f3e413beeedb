/*
 * Checks the grid that explains a player's tiebreakers, from the typed player number to the
 * finished rows. The grid has two heading rows, the player's own figures, one row for each
 * opponent met in a completed round, a blank row and the totals. Input that names no active player
 * yields no grid, and only some of these refusals are shown to the user. The cases share one
 * fixture tournament and alter it where they need more or fewer rounds.
 */
#include "reports/tiebreaker_view.h"

#include <gtest/gtest.h>

#include "desk_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The duel ratio in the last row adds Bob's own ratio to those of his opponents: 2/6, 4/5 and 1/3
// give 33.33 + 80.00 + 33.33, shown as 146.67 because the unrounded values are summed. The duels
// won are Bob's own 2.
TEST(Tiebreakers, OpponentsFiguresAddUpToTheTiebreakers) {
    test::ScriptedHost host;
    const Tournament t = test::deskTournament();
    const auto grid = explainTiebreakers(t, host, "2");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->fixedRows, 2);
    const Rows expected = {
        {"", "", "Matches", "Matches", "Match", "Duels", "Duels", "Duel"},
        {"No.", "Name", "Played", "Won", "Ratio", "Played", "Won", "Ratio"},
        // A drawn match is won by neither; its drawn duel counts as played.
        {"2", "Bob", "2", "0", "0.00", "6", "2", "33.33"},
        {"1", "Ann", "2", "2", "100.00", "5", "4", "80.00"},
        {"5", "Eve", "1", "0", "0.00", "3", "1", "33.33"},
        {"", "", "", "", "", "", "", ""},
        {"2", "** Tiebreakers ** ", "", "", "100.00", "", "2", "146.67"},
    };
    EXPECT_EQ(grid->rows, expected);
    EXPECT_EQ(host.messages.size(), 0u);
}

// The 0-0 counts as a match played but brings no duels, so Dee's duel ratio is a plain 0, while
// Cy, with two duels and none won, gets 0.00.
TEST(Tiebreakers, AByeGivesNoRowAndAZeroZeroNoDuels) {
    test::ScriptedHost host;
    const Tournament t = test::deskTournament();
    // Dee: the entered 0-0 with Cy in round 1 and the bye in round 2.
    const auto grid = explainTiebreakers(t, host, "4");
    ASSERT_TRUE(grid);
    const Rows expected = {
        grid->rows[0],
        grid->rows[1],
        {"4", "Dee", "1", "0", "0.00", "0", "0", "0"},
        {"3", "Cy", "2", "0", "0.00", "2", "0", "0.00"},
        {"", "", "", "", "", "", "", ""},
        {"4", "** Tiebreakers ** ", "", "", "0.00", "", "0", "0.00"},
    };
    EXPECT_EQ(grid->rows, expected);
    // Five rows are always there, each completed round adds one, and the bye takes one away: 2 + 5
    // - 1 = 6.
    EXPECT_EQ(static_cast<int>(grid->rows.size()), t.roundsCompleted + 5 - 1);
}

TEST(Tiebreakers, FourRoundsWithOneByeMakeEightRows) {
    test::ScriptedHost host;
    Tournament t = test::deskTournament();
    // Rounds 3 and 4 completed: Eve meets Ann and Cy.
    t.table(3, 1) = {1, 5, 1, 1, 2, 0};
    t.scheduleOf(3, 5) = {1, 3};
    t.scheduleOf(3, 1) = {5, 6};
    t.table(4, 1) = {1, 5, 3, 2, 0, 0};
    t.scheduleOf(4, 5) = {3, 6};
    t.scheduleOf(4, 3) = {5, 0};
    t.roundsCompleted = t.currentRound = 4;
    const auto grid = explainTiebreakers(t, host, "5");
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->rows.size(), 8u);
    EXPECT_EQ(grid->rows[2],
              (std::vector<std::string>{"5", "Eve", "3", "1", "33.33", "8", "4", "50.00"}));
    // Opponents stand in the order of the rounds, Bob, Ann, Cy, and the bye leaves no gap.
    EXPECT_EQ(grid->rows[3][0], "2");
    EXPECT_EQ(grid->rows[4][0], "1");
    EXPECT_EQ(grid->rows[5][0], "3");
}

TEST(Tiebreakers, BeforeTheFirstCompletedRoundEverythingIsZero) {
    test::ScriptedHost host;
    Tournament t = test::deskTournament();
    // The results of the fixture stay in place; the count of completed rounds alone keeps them out
    // of the figures.
    t.roundsCompleted = 0;
    const auto grid = explainTiebreakers(t, host, "1");
    ASSERT_TRUE(grid);
    const Rows expected = {
        grid->rows[0],
        grid->rows[1],
        {"1", "Ann", "0", "0", "0", "0", "0", "0"},
        {"", "", "", "", "", "", "", ""},
        {"1", "** Tiebreakers ** ", "", "", "0.00", "", "0", "0.00"},
    };
    EXPECT_EQ(grid->rows, expected);
}

// Text that is no whole number or names no existing player is refused silently, and 2.5 is not cut
// down to 2. Players 6 and 7 exist but are not active, which brings a message and a beep.
TEST(Tiebreakers, RefusesWhatIsNotAnActivePlayer) {
    test::ScriptedHost host;
    const Tournament t = test::deskTournament();
    for (const char* typed : {"", "abc", "0", "8", "2.5"}) {
        EXPECT_FALSE(explainTiebreakers(t, host, typed)) << typed;
        EXPECT_EQ(tiebreakerPlayer(t, typed), 0) << typed;
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.beeps, 0);
    for (const char* typed : {"6", "7"}) {
        // Clearing also resets the beeps, so each pass expects exactly one.
        host.clearRecord();
        EXPECT_FALSE(explainTiebreakers(t, host, typed)) << typed;
        EXPECT_EQ(host.shownTexts(), std::vector<std::string>{kPlayerNotActive});
        EXPECT_EQ(host.beeps, 1);
    }
}

TEST(Tiebreakers, OnlyForPointConversion) {
    test::ScriptedHost host;
    Tournament t = test::deskTournament();
    EXPECT_TRUE(openTiebreakers(t, host));
    t.setup.pointConversion = 0;
    EXPECT_FALSE(openTiebreakers(t, host));
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(host.shownTexts(),
              std::vector<std::string>{"This utility is for point conversion systems only /  / "
                                       "Please see the ReadMe (Breaking Ties) for an explanation / "
                                       "of how resistance points are calculated."});
    host.clearRecord();
    // Point conversion is still off, so this text shows that loading is checked first.
    t.tournamentLoaded = false;
    EXPECT_FALSE(openTiebreakers(t, host));
    EXPECT_EQ(host.shownTexts(), std::vector<std::string>{"No active tournament loaded"});
}

}  // namespace
}  // namespace swissdraw
