/*
 * Checks the text lines of the desk queries: who met whom, byes, drop-outs and the rounds needed
 * for a given number of players. Most tests work on deskTournament, whose third round is drawn
 * without results; the size tests use bare tournaments from withPlayers. Which queries can be
 * opened depends on players being enrolled and rounds being completed.
 */
#include "reports/desk_queries.h"

#include <gtest/gtest.h>

#include "desk_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using Lines = std::vector<std::string>;

TEST(WhoMetWho, RoundsWithPointsByesAndOpponents) {
    // A player's own points come first, as in Ann's 6-3 against Bob. Eve's bye is stored with 6
    // points but comes out as 5, the value of byePoints. A bye's round number also stands one
    // column further right than a match's.
    const Tournament t = test::deskTournament();
    // The bye shows today's bye points; round 3 has no result yet for Eve.
    EXPECT_EQ(whoMetWho(t, "5"),
              (Lines{"(5) Eve has met:", "", "  1 5-0 (Bye)", " 2 4-4 (  2) Bob"}));
    // Ann's bye in round 3 is listed although that round is not completed, while Cy's match with
    // Bob in the same round is left out below.
    EXPECT_EQ(whoMetWho(t, "1"), (Lines{"(1) Ann has met:", "", " 1 6-3 (  2) Bob",
                                        " 2 6-0 (  3) Cy", "  3 5-0 (Bye)"}));
    EXPECT_EQ(whoMetWho(t, "3"),
              (Lines{"(3) Cy has met:", "", " 1 0-0 (  4) Dee", " 2 0-6 (  1) Ann"}));
    // The number as typed.
    EXPECT_EQ(whoMetWho(t, "06")->front(), "(06) Fay has met:");
    EXPECT_EQ(whoMetWho(t, "6")->back(), "Nobody");
    // Players run from 1 to 7, so 0 and 8 are the nearest numbers that find nobody. Such input
    // gives no result at all, unlike Fay, whose result says Nobody.
    for (const char* typed : {"", "x", "0", "8", "-1"}) {
        EXPECT_FALSE(whoMetWho(t, typed)) << typed;
    }
}

TEST(DeskQueries, ByesAndDropOuts) {
    Tournament t = test::deskTournament();
    EXPECT_EQ(byesUpToNow(t),
              (Lines{" Byes up to now", " ", "  1 (  5) Eve", "  2 (  4) Dee", "  3 (  1) Ann"}));
    // The deleted player is not a drop-out.
    EXPECT_EQ(dropOuts(t), (Lines{"Drop-outs", " ", "(  6) Fay"}));
    // droppedCount stays at 1, yet the list then says None: dropOuts goes by the player's status,
    // not by that counter.
    t.players[6].status = 0;
    for (int round = 1; round <= 3; ++round) {
        for (int p = 1; p <= t.playerCount(); ++p) {
            if (t.scheduleOf(round, p).opponent == kByeOpponent) {
                t.scheduleOf(round, p) = {};
            }
        }
    }
    EXPECT_EQ(byesUpToNow(t), (Lines{" Byes up to now", " ", "None"}));
    EXPECT_EQ(dropOuts(t), (Lines{"Drop-outs", " ", "None"}));
}

// Slot 0 is a placeholder, hence enrolled + 1. Deletions exist only as deletedCount and no player
// is marked, so withPlayers(18, 3) counts as 15 players.
Tournament withPlayers(int enrolled, int deleted) {
    Tournament t;
    t.tournamentLoaded = true;
    t.players.resize(enrolled + 1);
    t.setup.deletedCount = deleted;
    return t;
}

const Lines kFormula = {"Using the formula: R = log2(N) + log2(P)",
                        " ",
                        "R = Rounds",
                        "N = Number of players in tournament",
                        "P = Top Places",
                        " ",
                        "Cross table players/rounds:",
                        " ",
                        "       Winner Top-4  Top-8  Top-16  Top-32",
                        " "};

// The winner needs log2 of the players, rounded up, and Top 4 to Top 32 add 2 to 5 rounds. With 52
// enrolled and 2 deleted, 50 players give 6 for the winner, then 8, 9, 10 and 11. The head appears
// from 16 players on, and its Top 32 line from 32.
TEST(ReliableRounds, RoundsForTheTournamentsSize) {
    struct Case {
        int enrolled, deleted;
        Lines head;
    };
    const Case cases[] = {
        {15, 0, {}},
        {18, 3, {}},   // deleted players do not count
        {20, 20, {}},  // all deleted
        {16,
         0,
         {"Rounds needed in this tournament to find", " ", "The winner  4", " ", "Top  4      6",
          "Top  8      7", "Top 16      8", " "}},
        {31,
         0,
         {"Rounds needed in this tournament to find", " ", "The winner  5", " ", "Top  4      7",
          "Top  8      8", "Top 16      9", " "}},
        {32,
         0,
         {"Rounds needed in this tournament to find", " ", "The winner  5", " ", "Top  4      7",
          "Top  8      8", "Top 16      9", "Top 32     10", " "}},
        {52,
         2,
         {"Rounds needed in this tournament to find", " ", "The winner  6", " ", "Top  4      8",
          "Top  8      9", "Top 16     10", "Top 32     11", " "}},
    };
    for (const Case& c : cases) {
        const Lines lines = reliableRounds(withPlayers(c.enrolled, c.deleted));
        Lines expected = c.head;
        expected.insert(expected.end(), kFormula.begin(), kFormula.end());
        // The formula is followed by a cross table of 13 rows, whether or not there is a head.
        ASSERT_EQ(lines.size(), expected.size() + 13) << c.enrolled;
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + expected.size()), expected) << c.enrolled;
    }
    // Fifteen players give no head, so the cross table starts right after kFormula.
    const Lines lines = reliableRounds(withPlayers(15, 0));
    EXPECT_EQ(lines[kFormula.size()], "   25     5      7      8       9      10");
    EXPECT_EQ(lines[kFormula.size() + 1], "   50     6      8      9      10      11");
    EXPECT_EQ(lines.back(), " 1000    10     12     13      14      15");
}

TEST(DeskQueries, GuardsAndTheNote) {
    test::ScriptedHost host;
    Tournament t = test::deskTournament();
    EXPECT_TRUE(openQueries(t, host));
    EXPECT_EQ(queryOnActivation(t), Query::WhoMetWho);
    EXPECT_EQ(whoMetWhoNote(t), (Lines{"The results shown are the points awarded.",
                                       "All duels in a completed round: See the match program "
                                       "by table."}));
    t.setup.pointConversion = 0;
    EXPECT_EQ(whoMetWhoNote(t),
              Lines{"All match results in a completed round: See the match program by table."});
    EXPECT_TRUE(queryAvailable(t, host, Query::DropOuts));

    // Without a completed round the desk opens on ReliableRounds, which needs no results. The
    // three queries in the loop are refused with one beep each and no message, hence the count of
    // 3.
    t.roundsCompleted = 0;
    EXPECT_EQ(queryOnActivation(t), Query::ReliableRounds);
    for (Query q : {Query::WhoMetWho, Query::ByesUpToNow, Query::DropOuts}) {
        EXPECT_FALSE(queryAvailable(t, host, q));
    }
    EXPECT_TRUE(queryAvailable(t, host, Query::ReliableRounds));
    EXPECT_EQ(host.beeps, 3);
    EXPECT_TRUE(host.messages.empty());

    // Comes after the check for no messages, because these two refusals do show one. The second
    // case has no players either, so its text proves that loading is checked first.
    Tournament empty = withPlayers(0, 0);
    EXPECT_FALSE(openQueries(empty, host));
    empty.tournamentLoaded = false;
    EXPECT_FALSE(openQueries(empty, host));
    EXPECT_EQ(host.shownTexts(),
              (Lines{"No players have been enrolled yet", "No active tournament loaded"}));
}

}  // namespace
}  // namespace swissdraw
