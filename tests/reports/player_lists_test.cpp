/*
 * Checks the master list and the list by name, each both as an on-screen grid and as a printed
 * report. The four players of one small tournament cover the active, dropped-out and deleted
 * cases, and the sanctioned and rating flags decide which printed columns are filled. Printed
 * pages are read back from the scripted host, while the grids are compared directly. Remarks and
 * column widths differ between the four outputs, so a change to one must not be copied blindly to
 * the others.
 */
#include "reports/player_lists.h"

#include <gtest/gtest.h>

#include "print_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using Lines = std::vector<std::string>;
using Row = std::vector<std::string>;

// Anna active with a sanction number, bo dropped out in round 3, Cy deleted, Dee active with a
// sanction number longer than its column.
Tournament fourPlayers(bool sanctioned, bool ratingAdjusting) {
    Tournament t = test::printedTournament(0);
    t.setup.tournamentName = "Cup";
    t.setup.numberSystemName = "DCI";
    t.setup.sanctioned = sanctioned ? 1 : 0;
    t.setup.ratingAdjusting = ratingAdjusting ? 1 : 0;
    t.players.push_back({1, "Anna Berg", 1650, 0, 0, "12345"});
    // The 3 after the rating is the status: a positive value here is the round that the remarks
    // name, as in "Drop 3", while 0 leaves the remark blank.
    t.players.push_back({2, "bo Sand", 1600, 3, 0, ""});
    t.players.push_back({3, "Cy Holm", 1720, kDeletedStatus, 0, "777"});
    t.players.push_back({4, "Dee Lund", 0, 0, 0, "1234567890123"});
    return t;
}

TEST(PlayerListGrids, MasterListHasEveryPlayerWithTheGridRemarks) {
    const ListGrid grid = masterListGrid(fourPlayers(true, true));
    EXPECT_EQ(grid.rowCount, 5);
    EXPECT_EQ(grid.columnWidths, (std::vector<int>{500, 2100, 500, 700, 800}));
    EXPECT_EQ(grid.centred, (std::vector<bool>{true, false, true, true, false}));
    // Sanction numbers are right-aligned to six characters, so an empty one becomes six blanks.
    // The 13-digit number is kept whole rather than cut. An active player's remark is one blank,
    // not an empty string.
    EXPECT_EQ(grid.rows, (std::vector<Row>{
                             {"No.", "Name", "Rating", "Sanct", "Remarks"},
                             {"1", "Anna Berg", "1650", " 12345", " "},
                             {"2", "bo Sand", "1600", "      ", "Drop 3"},
                             {"3", "Cy Holm", "1720", "   777", "Deleted"},
                             {"4", "Dee Lund", "0", "1234567890123", " "},
                         }));
    EXPECT_EQ(masterListCaption(fourPlayers(true, true), "10:15:30"),
              "Master list for Cup at 10:15:30");
}

TEST(PlayerListGrids, ByNameLeavesOutTheDeletedAndSortsWithoutRegardToCase) {
    const ListGrid grid = byNameGrid(fourPlayers(true, true));
    EXPECT_EQ(grid.rowCount, 4);
    EXPECT_EQ(grid.columnWidths, (std::vector<int>{500, 2100, 500, 1000, 1000}));
    // A comparison by character code would put "Dee" before "bo", because capitals sort first;
    // ignoring case gives Anna, bo, Dee. The fourth heading is the tournament's own number system
    // name, and the numbers are padded to eight characters here instead of six.
    EXPECT_EQ(grid.rows, (std::vector<Row>{
                             {"No.", "Name", "Rating", "DCI", "Remarks"},
                             {"1", "Anna Berg", "1650", "   12345", " "},
                             {"2", "bo Sand", "1600", "        ", "Drop-out 3"},
                             {"4", "Dee Lund", "0", "1234567890123", " "},
                         }));
    EXPECT_EQ(byNameCaption("10:15:30"), "Players sorted by name at 10:15:30");
}

TEST(PlayerListPrints, MasterListPage) {
    test::ScriptedHost host;
    ASSERT_TRUE(printMasterList(fourPlayers(true, true), host));
    ASSERT_EQ(host.printed.size(), 1u);
    // The whole page is compared, including the heading block of seven lines that the other print
    // tests skip. The printed remark spells out "Drop-out round 3", where the grid has "Drop 3".
    EXPECT_EQ(host.printed[0],
              (Pages{{
                  "",
                  test::kFirstPageHeading,
                  "",
                  "       Master list",
                  "",
                  "Number Name                         Sanct Rating Remarks",
                  "",
                  "   1   Anna Berg                    12345  1650",
                  "   2   bo Sand                             1600  Drop-out round 3",
                  "   3   Cy Holm                        777  1720  Deleted",
                  "   4   Dee Lund               1234567890123     0",
              }}));
}

TEST(PlayerListPrints, WithoutSanctionOrRatingTheColumnsStayBlank) {
    test::ScriptedHost host;
    ASSERT_TRUE(printMasterList(fourPlayers(false, false), host));
    ASSERT_TRUE(printPlayersByName(fourPlayers(false, false), host));
    ASSERT_EQ(host.printed.size(), 2u);
    // The second argument of bodyOf is the number of lines to skip: 5 starts at the column
    // headings, 3 at the title of the list, 7 at the first player.
    EXPECT_EQ(test::bodyOf(host.printed[0][0], 5),
              (Lines{"Number Name                         Sanct Rating Remarks", "",
                     "   1   Anna Berg                              ",
                     "   2   bo Sand                                  Drop-out round 3",
                     "   3   Cy Holm                                  Deleted",
                     "   4   Dee Lund                               "}));
    // The headings stay even when their columns are blank. Lines without a remark are padded to 48
    // characters whatever the name: 16 + 32 for Anna and 15 + 33 for Dee.
    EXPECT_EQ(test::bodyOf(host.printed[1][0], 3),
              (Lines{"Players sorted by name", "",
                     "Number Name                          Sanct Rating Remarks", "",
                     "   1   Anna Berg" + std::string(32, ' '),
                     "   2   bo Sand                                    Drop-out",
                     "   4   Dee Lund" + std::string(33, ' ')}));
}

TEST(PlayerListPrints, ByNameWithSanctionAndRating) {
    test::ScriptedHost host;
    ASSERT_TRUE(printPlayersByName(fourPlayers(true, true), host));
    ASSERT_EQ(host.printed.size(), 1u);
    // The printed list by name says only "Drop-out", without the round that its grid and the
    // master list give.
    EXPECT_EQ(test::bodyOf(host.printed[0][0], 7),
              (Lines{"   1   Anna Berg                     12345  1650",
                     "   2   bo Sand                              1600  Drop-out",
                     "   4   Dee Lund               1234567890123     0"}));
}

TEST(PlayerListPrints, PagingOfBothLists) {
    // With 52 players both lists overflow, but at different places: 51 + 1 by name and 50 + 2 in
    // the master list.
    Tournament t = test::printedTournament(52);
    test::ScriptedHost host;
    ASSERT_TRUE(printPlayersByName(t, host));
    ASSERT_TRUE(printMasterList(t, host));
    ASSERT_EQ(host.printed.size(), 2u);
    // By name the count starts at 0: 51 players, then the 52nd (P9 sorts last).
    const Pages& byName = host.printed[0];
    ASSERT_EQ(byName.size(), 2u);
    EXPECT_EQ(test::bodyOf(byName[0], 7).size(), 51u);
    EXPECT_EQ(test::bodyOf(byName[1], 7), (Lines{"   9   P9" + std::string(39, ' ')}));
    EXPECT_EQ(byName[1][1], "Org  Cup 12/20/26 at 10:15:30 Page  2");
    EXPECT_EQ(byName[1][3], "Players sorted by name");
    // The master list starts at 1 on the first page: 50 players, then 2.
    const Pages& master = host.printed[1];
    ASSERT_EQ(master.size(), 2u);
    EXPECT_EQ(test::bodyOf(master[0], 7).size(), 50u);
    EXPECT_EQ(test::bodyOf(master[1], 7).size(), 2u);
    EXPECT_EQ(master[1][3], "       Master list");
}

TEST(PlayerListPrints, RefusalsAndCancel) {
    test::ScriptedHost host;
    Tournament t = test::printedTournament(0);
    EXPECT_FALSE(printMasterList(t, host));
    // The tournament is now both empty and not loaded, and the message names the missing
    // tournament, not the missing players.
    t.tournamentLoaded = false;
    EXPECT_FALSE(printPlayersByName(t, host));
    EXPECT_EQ(host.shownTexts(), (Lines{kNoPlayersEnrolled, "No active tournament loaded"}));
    // Both refusals come before the printer dialog is opened.
    EXPECT_EQ(host.printersPrepared, 0);

    host.clearRecord();
    host.cancelPrint();
    // Cancelling the dialog is no refusal: the call returns true although nothing was printed, so
    // true does not prove that a page came out.
    EXPECT_TRUE(printMasterList(test::printedTournament(3), host));
    EXPECT_TRUE(host.printed.empty());
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace swissdraw
