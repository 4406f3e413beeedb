/*
 * Checks the grid that shows a round's match program, its caption, and the chooser and refusals on
 * the way to it. Each test draws rounds on an in-memory tournament and compares the rows as exact
 * text, so padding counts too. A scripted host stands in for the user and records the messages
 * shown.
 */
#include "reports/match_program_view.h"

#include <gtest/gtest.h>

#include "results/round_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using Row = std::vector<std::string>;

TEST(MatchProgramByTable, ByeFirstThenTablesWithTheirResults) {
    Tournament t = test::loadedTournament(9, test::Scoring::Conversion);
    test::drawInOrder(t, 1);  // four tables, player 9 has the bye
    test::setResult(t, 1, 1, 2, 1, 6, 2);
    test::setResult(t, 1, 2, 0, 0, 1, 1);
    // Drawn duels alone are no result: table 3 prints the same three blanks as the unplayed table
    // 4, while table 2, entered 0-0 with a point each, prints "0-0".
    t.table(1, 3).duelsDrawn = 3;  // only drawn duels
    const ProgramGrid grid = programByTableGrid(t, 1);
    EXPECT_EQ(grid.rowCount, 6);
    EXPECT_EQ(grid.columnWidths, (std::vector<int>{500, 500, 2100, 500, 2100, 500}));
    EXPECT_EQ(grid.rows, (std::vector<Row>{
                             {"Table", "No.", "Player", "Result", "Player", "No."},
                             {"", "9", "P9", "", "*** BYE ***", ""},
                             {"1", "1", "P1", "2-1", "P2", "2"},
                             {"2", "3", "P3", "0-0", "P4", "4"},
                             {"3", "5", "P5", "   ", "P6", "6"},
                             {"4", "7", "P7", "   ", "P8", "8"},
                         }));
    EXPECT_EQ(programByTableCaption(1, "10:15:30"),
              "Match Program by table for round 1 at 10:15:30");
}

TEST(MatchProgramByTable, StopsAtTheFirstFreeTable) {
    Tournament t = test::loadedTournament(8);
    test::drawRound(t, 1, {{1, 2}, {3, 4}});
    // Table 3 stays free, so the rows end with table 2: a header and two tables make 3.
    t.table(1, 4) = {4, 7, 8, 0, 0, 0};  // beyond a gap: not part of the round
    EXPECT_EQ(programByTableGrid(t, 1).rows.size(), 3u);
    EXPECT_EQ(programByTableGrid(t, 2).rows.size(), 1u);  // an undrawn round: the header only
    // Round numbers outside the tournament give the bare header too, not an error.
    EXPECT_EQ(programByTableGrid(t, 0).rows.size(), 1u);
    EXPECT_EQ(programByTableGrid(t, 99).rows.size(), 1u);
}

TEST(MatchProgramViews, ChooserAndRefusals) {
    test::TempDir dir;
    test::ScriptedHost host(dir.path());
    Tournament t = test::loadedTournament(4);
    EXPECT_FALSE(openProgramView(t, host));
    EXPECT_FALSE(openProgramPrint(t, host));
    EXPECT_EQ(host.shownTexts(),
              (std::vector<std::string>{kNoMatchProgramToView, kNoMatchProgramToPrint}));
    test::drawInOrder(t, 1);
    test::drawInOrder(t, 2);
    EXPECT_TRUE(openProgramView(t, host));
    // The newest round comes first; counted from 0, entry 1 is therefore Round 1.
    EXPECT_EQ(roundChooserEntries(t), (std::vector<std::string>{"Round 2", "Round 1"}));
    EXPECT_EQ(chosenRound(t, 1), 1);
}

}  // namespace
}  // namespace swissdraw
