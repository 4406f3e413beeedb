/*
 * Checks the match program printed by table and by player, and the grid of the by-player view,
 * against full expected text. secondRound supplies five players with round 1 complete and round 2
 * drawn; firstPageOf runs one of the two prints on a scripted host and hands back its first page.
 * The cases cover when points are shown, how lines split over pages, name order and cancelled
 * prints.
 */
#include "reports/match_program_print.h"

#include <gtest/gtest.h>

#include "print_fixture.h"
#include "reports/match_program_view.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using Lines = std::vector<std::string>;
using Row = std::vector<std::string>;

// Round 2 of five drawn, round 1 complete: two players named Eva, Cy has the bye.
Tournament secondRound() {
    Tournament t = test::printedTournament(5);
    const char* names[] = {"", "Eva", "adam", "Bo", "Eva", "Cy"};
    for (int p = 1; p <= 5; ++p) {
        t.players[p].name = names[p];
    }
    test::drawRound(t, 1, {{1, 2}, {3, 4}}, 5);
    test::drawRound(t, 2, {{1, 3}, {2, 4}}, 5);
    t.roundsCompleted = 1;
    // Entries stand in ranking order after a placeholder, with the points first and the player
    // number third: {6, 0, 2, ...} gives 6 points to player 2, adam. The by-table print shows the
    // points by that number, not by position.
    t.standings = {{},
                   {6, 0, 2, 0, 0, 0},
                   {6, 0, 5, 0, 0, 0},
                   {3, 0, 1, 0, 0, 0},
                   {3, 0, 4, 0, 0, 0},
                   {0, 0, 3, 0, 0, 0}};
    return t;
}

// Both print functions have this signature, so either can be passed. If nothing was printed, the
// check fails the test and an empty page is returned in place of an access out of range.
Page firstPageOf(void (*print)(const Tournament&, Host&, int), const Tournament& t, int round) {
    test::ScriptedHost host;
    print(t, host, round);
    EXPECT_EQ(host.printed.size(), 1u);
    return host.printed.empty() ? Page{} : host.printed[0].at(0);
}

TEST(ProgramByTablePrint, NewestRoundShowsPointsAndTheByeOnTheFirstPage) {
    EXPECT_EQ(
        firstPageOf(printProgramByTable, secondRound(), 2),
        (Page{"", test::kFirstPageHeading, "", "               Match Program by table for round 2",
              "", "Table No Player                 Points No Player               Points", "",
              "       5 Cy ** BYE **  ", "",
              "  1    1 Eva                       3    3 Bo                       0",
              "  2    2 adam                      6    4 Eva                      3"}));
}

// Three reasons for leaving the points out are tried, each on a fresh tournament from secondRound;
// the last check shows that, unchanged, it does have points in round 2.
TEST(ProgramByTablePrint, NoPointsForOlderRoundsRoundOneOrAFinishedTournament) {
    const Lines withoutPoints = {
        "Table No Player                        No Player",
        "",
        "       5 Cy ** BYE **  ",
        "",
        "  1    1 Eva                            3 Bo                     ",
        "  2    2 adam                           4 Eva                    "};
    Tournament over = secondRound();
    over.roundsCompleted = over.setup.rounds;
    EXPECT_EQ(test::bodyOf(firstPageOf(printProgramByTable, over, 2), 5), withoutPoints);
    EXPECT_FALSE(programPointsShown(secondRound(), 1));
    Tournament first = secondRound();
    first.currentRound = 1;
    EXPECT_FALSE(programPointsShown(first, 1));
    EXPECT_TRUE(programPointsShown(secondRound(), 2));
}

TEST(ProgramByTablePrint, TheByeLinesCountTwiceOnTheFirstPage) {
    // 121 and 120 players both fill 60 tables: 49 + 11 and 51 + 9. The bye takes two lines, its
    // own and a blank, so two tables fewer fit on page 1: 7 + 2 + 49 and 7 + 51 both make 58
    // lines. Page 2 has no bye lines, so 7 are skipped there in both cases.
    for (const auto& [players, firstPage, secondPage] :
         {std::tuple{121, 49u, 11u}, std::tuple{120, 51u, 9u}}) {
        Tournament t = test::printedTournament(players);
        test::drawInOrder(t, 1);
        test::ScriptedHost host;
        printProgramByTable(t, host, 1);
        const Pages& pages = host.printed.at(0);
        ASSERT_EQ(pages.size(), 2u);
        const size_t byeLines = players % 2 ? 2 : 0;
        EXPECT_EQ(test::bodyOf(pages[0], 7 + byeLines).size(), firstPage);
        EXPECT_EQ(test::bodyOf(pages[1], 7).size(), secondPage) << players;
        EXPECT_EQ(pages[1][3], "               Match Program by table for round 1");
    }
}

// Names are sorted without regard to case, so adam comes before Bo. The two Evas follow by table:
// number 1 at table 1, then number 4 at table 2.
TEST(ProgramByPlayerPrint, ByNameWithTheByeAndEqualNamesInTableOrder) {
    EXPECT_EQ(
        firstPageOf(printProgramByPlayer, secondRound(), 2),
        (Page{"", test::kFirstPageHeading, "", "               Match Program by player for round 2",
              "", "    No Player                  Table Opponent                  No", "",
              "      2adam                       2  Eva                         4",
              "      3Bo                         1  Eva                         1",
              "      5Cy                            ***  BYE  ***",
              "      1Eva                        1  Bo                          3",
              "      4Eva                        2  adam                        2"}));
}

TEST(ProgramByPlayerView, RowsByNameWithTheBye) {
    const ProgramGrid grid = programByPlayerGrid(secondRound(), 2);
    // Six rows are the heading and the five players; the widths and centring below are given per
    // column.
    EXPECT_EQ(grid.rowCount, 6);
    EXPECT_EQ(grid.columnWidths, (std::vector<int>{500, 2100, 700, 2100, 500}));
    EXPECT_EQ(grid.centred, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(grid.rows, (std::vector<Row>{{"No.", "Player", "Table", "Opponent", "No."},
                                           {"2", "adam", "2", "Eva", "4"},
                                           {"3", "Bo", "1", "Eva", "1"},
                                           {"5", "Cy", "", "***  BYE  ***", ""},
                                           {"1", "Eva", "1", "Bo", "3"},
                                           {"4", "Eva", "2", "adam", "2"}}));
    EXPECT_EQ(programByPlayerCaption(2, "10:15:30"),
              "Match Program by player for round 2 at 10:15:30");
}

TEST(MatchProgramPrints, CancelPrintsNothing) {
    test::ScriptedHost host;
    // One cancellation is queued for each of the two prints; allAnswered at the end shows that
    // both were used up.
    host.cancelPrint();
    host.cancelPrint();
    printProgramByTable(secondRound(), host, 2);
    printProgramByPlayer(secondRound(), host, 2);
    EXPECT_TRUE(host.printed.empty());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.allAnswered());
}

}  // namespace
}  // namespace swissdraw
