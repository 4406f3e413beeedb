/*
 * Exercises exchanging the pairs of two tables in the current draw, driven by the text of two
 * input boxes. The fixture makes a small draw and the displayed list built from it; swapTables
 * works on both, so the tests compare the list with a freshly built one to catch the two drifting
 * apart. Picking a table just fills the boxes, while opening the window and swapping both refuse
 * once a result exists. A scripted host records the beeps and messages and keeps written files in
 * a temporary directory.
 */
#include "pairing/table_swap.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "results/round_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

// Ten players, player 10 deleted: round 1 at tables 1..4, table 5 free.
class TableSwap : public ::testing::Test {
  protected:
    void SetUp() override {
        // Status and count change together before the draw is made: nine players give the pairs
        // 1-2 up to 7-8, and player 9 is left with the bye.
        t = test::loadedTournament(10);
        t.player(10).status = kDeletedStatus;
        t.activeCount = 9;
        test::drawInOrder(t, 1);
        list = tableAssignmentList(t);
    }
    SwapReply swap(const std::string& a, const std::string& b) {
        SwapBoxes boxes{a, b};
        return swapTables(t, host, boxes, list);
    }

    // Declared before the host, which is built from its path; members are initialised in
    // declaration order.
    test::TempDir dir;
    test::ScriptedHost host{dir.path()};
    Tournament t;
    std::vector<std::string> list;
};

TEST_F(TableSwap, SwappingTwiceRestoresTheDraw) {
    EXPECT_EQ(list[0], "  1 P1                      - P2");
    SwapBoxes boxes{"1", "4"};
    // Called directly because the helper's boxes are local to it, so their clearing could not be
    // checked.
    const SwapReply reply = swapTables(t, host, boxes, list);
    EXPECT_TRUE(reply.swapped && reply.closeProgramViews);
    EXPECT_TRUE(boxes.first.empty() && boxes.second.empty());
    EXPECT_EQ(t.table(1, 1).playerOne, 7);
    EXPECT_EQ(t.table(1, 1).playerTwo, 8);
    EXPECT_EQ(t.table(1, 1).tableNumber, 1);
    EXPECT_EQ(t.table(1, 4).playerOne, 1);
    EXPECT_EQ(list[0], "  1 P7                      - P8");
    EXPECT_EQ(list[3], "  4 P1                      - P2");
    EXPECT_EQ(list, tableAssignmentList(t));
    EXPECT_EQ(host.shownTexts(), std::vector<std::string>{"Swap of tables saved"});
    EXPECT_TRUE(std::filesystem::exists(dir / "Y143kamp.dat"));
    swap("4", "1");
    EXPECT_EQ(t.table(1, 1).playerOne, 1);
    EXPECT_EQ(t.table(1, 4).playerTwo, 8);
    EXPECT_EQ(t.scheduleOf(1, 9).opponent, kByeOpponent);  // the schedule is not touched
}

TEST_F(TableSwap, InvalidTablesOnlyBeep) {
    for (const auto& [a, b] : std::vector<std::pair<std::string, std::string>>{{"0", "1"},
                                                                               {"1", "-1"},
                                                                               {"6", "1"},
                                                                               {"1", "5"},
                                                                               {"x", "2"},
                                                                               {"2", ""},
                                                                               {"1.5", "2"}}) {
        SCOPED_TRACE(a + " " + b);
        // Beeps add up on the shared host, so expecting exactly one per pair needs a cleared
        // record.
        host.clearRecord();
        const SwapReply reply = swap(a, b);
        EXPECT_FALSE(reply.swapped);
        EXPECT_TRUE(reply.beeped);
        EXPECT_EQ(host.beeps, 1);
        EXPECT_TRUE(host.messages.empty());
    }
    EXPECT_EQ(list, tableAssignmentList(t));
    EXPECT_EQ(t.table(1, 1).playerOne, 1);
    EXPECT_FALSE(t.table(1, 5).inUse());
}

TEST_F(TableSwap, PickingTables) {
    SwapBoxes boxes;
    // The pick is a zero-based list row and the box holds the table number, so row 0 becomes "1".
    pickTable(boxes, 0);
    pickTable(boxes, 0);  // the same table twice
    EXPECT_EQ(boxes.first, "1");
    EXPECT_EQ(boxes.second, "");
    pickTable(boxes, 2);
    EXPECT_EQ(boxes.second, "3");
    pickTable(boxes, 3);  // a third pick starts again in the first box
    EXPECT_EQ(boxes.first, "4");
    EXPECT_EQ(boxes.second, "3");
    boxes.first = "x";
    pickTable(boxes, 1);
    EXPECT_EQ(boxes.first, "2");
}

TEST_F(TableSwap, TheCommandsRefusals) {
    Tournament none;
    EXPECT_FALSE(openTableAssignment(none, host));
    t.roundsCompleted = 1;
    EXPECT_FALSE(openTableAssignment(t, host));
    t.roundsCompleted = 0;
    test::setResult(t, 1, 4, 6, 3, 6, 3);
    EXPECT_FALSE(openTableAssignment(t, host));
    // The swap repeats the check made on opening, which is why the same refusal appears twice
    // below.
    EXPECT_FALSE(swap("1", "2").swapped);  // a result entered while the window is open
    EXPECT_EQ(host.shownTexts(),
              (std::vector<std::string>{"No active tournament loaded", "No new match program yet",
                                        "Sorry, results for this round have been entered",
                                        "Sorry, results for this round have been entered"}));
    EXPECT_EQ(t.table(1, 1).playerOne, 1);
    EXPECT_EQ(tableAssignmentLabel(t)[0], "This option allows table switching for round 1");
}

}  // namespace
}  // namespace swissdraw
