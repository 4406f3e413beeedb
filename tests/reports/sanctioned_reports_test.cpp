// The sanctioned reports and files and the ranking-system file of a finished sanctioned,
// rating-adjusting tournament with a playoff: the files byte for byte, the grids and prints, and
// the failures that leave the old file or none.

#include <gtest/gtest.h>

#include <filesystem>

#include "reports/office_fixture.h"
#include "reports/ranking_file.h"
#include "reports/sanctioned_reports.h"

namespace swissdraw {
namespace {

using test::crlf;
using test::OfficeDesk;

// The event number comes first, then one line per match: round, winner, loser, and X for a draw. A
// player without a number leaves an unquoted empty field, as in 1,"1234",," " for players 5 and 6.
// Each of the three rounds has nine matches, so 27 results follow the heading line. 10000007
// appears in round 1 only because that player drops out in round 2, and the deleted 10000020
// appears nowhere.
const std::vector<std::string> kSwissReportLines = {
    "\"EV2026\"",
    "1,\"10000002\",\"10000001\",\" \"",
    "1,\"JOE001\",\"TEMP01\",\"X\"",
    "1,\"1234\",,\" \"",
    "1,\"10000007\",\"10000008\",\" \"",
    "1,\"10000010\",\"10000009\",\" \"",
    "1,\"10000011\",\"10000012\",\" \"",
    "1,\"10000013\",\"10000014\",\" \"",
    "1,\"10000015\",\"10000016\",\" \"",
    "1,\"10000017\",\"10000018\",\" \"",
    "2,\"10000001\",\"JOE001\",\" \"",
    "2,\"10000002\",\"TEMP01\",\" \"",
    "2,\"1234\",,\"X\"",
    "2,\"10000008\",\"10000009\",\" \"",
    "2,\"10000010\",\"10000011\",\" \"",
    "2,\"10000012\",\"10000013\",\" \"",
    "2,\"10000014\",\"10000015\",\" \"",
    "2,\"10000016\",\"10000017\",\" \"",
    "2,\"10000019\",\"10000018\",\" \"",
    "3,\"10000001\",\"TEMP01\",\" \"",
    "3,\"10000002\",\"JOE001\",\" \"",
    "3,\"1234\",\"10000008\",\" \"",
    "3,,\"10000009\",\" \"",
    "3,\"10000010\",\"10000012\",\" \"",
    "3,\"10000011\",\"10000013\",\" \"",
    "3,\"10000014\",\"10000016\",\" \"",
    "3,\"10000015\",\"10000017\",\" \"",
    "3,\"10000018\",\"10000019\",\" \"",
};

// These lines carry no event line of their own, since they are appended to the Swiss lines. All
// seven matches bear round 4, one more than the three completed rounds, whichever stage of the
// playoff they belong to.
const std::vector<std::string> kPlayoffReportLines = {
    "4,\"10000001\",\"10000002\",\" \"",
    "4,\"TEMP01\",\"JOE001\",\" \"",
    "4,\"1234\",,\" \"",
    "4,\"10000008\",\"10000009\",\" \"",
    "4,\"10000001\",\"TEMP01\",\" \"",
    "4,\"10000008\",\"1234\",\" \"",
    "4,\"10000008\",\"10000001\",\" \"",
};

// The first list is taken by value, so appending to it leaves the shared constant unchanged for
// the other tests.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds the expected file from the same rules for all 20 players instead of listing it. Only the
// exceptions are spelled out: player 11 has a comma and single quotes inside the quoted name,
// players 1 to 6 have irregular numbers, and players 7 and 20 carry a remark.
std::string masterListFileExpected() {
    std::vector<std::string> lines = {"\"EV2026\""};
    for (int p = 1; p <= 20; ++p) {
        const std::string name = p == 11 ? "Smith, 'Ace'" : "P" + std::to_string(p);
        const std::vector<std::string> numbers = {"10000001", "10000002", "JOE001",
                                                  "TEMP01",   "1234",     ""};
        // The prefix shortens by one digit at player 10 so that the number stays eight digits
        // long: 9 gives 10000009 and 10 gives 10000010. The table index is p - 1 because players
        // count from 1.
        const std::string number = p <= 6   ? numbers[p - 1]
                                   : p <= 9 ? "1000000" + std::to_string(p)
                                            : "100000" + std::to_string(p);
        // A missing number still keeps its comma but gets no quotes, so player 6 ends as 6,"P6",
        // with nothing behind the last comma.
        std::string line =
            std::to_string(p) + ",\"" + name + "\"," + (number.empty() ? "" : "\"" + number + "\"");
        // The remark is an optional fourth field, with no trailing comma for the other players.
        // The file writes "Dropped Out" with a capital O, unlike the grid and the print, so the
        // texts cannot be shared.
        if (p == 7) {
            line += ",\"Dropped Out round 2\"";
        } else if (p == 20) {
            line += ",\"Deleted\"";
        }
        lines.push_back(line);
    }
    return crlf(lines);
}

// One call writes both files. The playoff must be played first, because its seven matches are
// appended to the 27 Swiss ones, and the message reports the sum, 34.
TEST(SanctionedFiles, BothFilesWithThePlayoffAsOneMoreRound) {
    OfficeDesk desk;
    desk.playPlayoff();
    ASSERT_TRUE(makeSanctionedFiles(desk.t, desk.host));
    EXPECT_EQ(desk.diskFile("TRP_K217.TXT"), crlf(joined(kSwissReportLines, kPlayoffReportLines)));
    EXPECT_EQ(desk.diskFile("MAL_K217.TXT"), masterListFileExpected());
    EXPECT_EQ(desk.host.shownTexts(),
              std::vector<std::string>{"The files are ready. / 34 match results were saved."});
}

// A playoff that cannot be read is treated like one that was never played: the call still succeeds
// and the count falls back to 27. The first pass leaves the playoff file out, the second writes
// one whose third line is not a number.
TEST(SanctionedFiles, MissingOrDamagedPlayoffFileGivesTheSwissResultsOnly) {
    for (const bool damaged : {false, true}) {
        OfficeDesk desk;
        if (damaged) {
            test::writeFileBytes(desk.dir / desk.t.files.playoff, "8\r\n1\r\nxx\r\n");
        }
        ASSERT_TRUE(makeSanctionedFiles(desk.t, desk.host));
        EXPECT_EQ(desk.diskFile("TRP_K217.TXT"), crlf(kSwissReportLines));
        EXPECT_EQ(desk.host.shownTexts(),
                  std::vector<std::string>{"The files are ready. / 27 match results were saved."});
    }
}

// Covers two ways in which the target cannot be written, a directory that does not exist and a
// path that is a plain file. Each pass gets a fresh desk, so the single message and the single
// beep belong to that pass alone.
TEST(SanctionedFiles, NoDisketteLeavesTheOldFilesAndSaysSo) {
    for (const bool fileInPlace : {false, true}) {
        OfficeDesk desk;
        if (fileInPlace) {
            // A file where the directory should be: nothing can be written into it.
            desk.host.disketteDir = desk.diskette / "drive";
            test::writeFileBytes(desk.host.disketteDir, "old");
        } else {
            desk.host.disketteDir = desk.diskette / "missing";
        }
        EXPECT_FALSE(makeSanctionedFiles(desk.t, desk.host));
        EXPECT_EQ(desk.host.shownTexts(),
                  std::vector<std::string>{"Drive A:\\ or diskette not ready"});
        EXPECT_EQ(desk.host.beeps, 1);
        // When the target is itself a plain file, a path below it cannot be resolved, and exists()
        // reports that as false instead of throwing, so the same check serves both passes.
        EXPECT_FALSE(std::filesystem::exists(desk.host.disketteDir / "TRP_K217.TXT"));
    }
}

// The settings are broken one after another and never restored, so each later message proves that
// its check runs before the earlier ones. With no round completed, not sanctioned and not loaded
// all at once, the answer is the one about loading. The master list opens even with no round
// completed, because it needs players but no results; that first call adds no text, which leaves
// four messages for the four refusals.
TEST(SanctionedReports, GuardsInTheirOrder) {
    OfficeDesk desk;
    desk.t.roundsCompleted = 0;
    EXPECT_TRUE(openSanctionedMasterList(desk.t, desk.host));
    EXPECT_FALSE(openSanctionedReport(desk.t, desk.host));
    // The round count is still 0 here, so a report that complained about rounds first would give
    // another text than the one expected for the print.
    desk.t.setup.sanctioned = false;
    EXPECT_FALSE(openSanctionedMasterList(desk.t, desk.host));
    EXPECT_FALSE(printSanctionedReport(desk.t, desk.host));
    desk.t.tournamentLoaded = false;
    EXPECT_FALSE(openSanctionedReport(desk.t, desk.host));
    EXPECT_EQ(
        desk.host.shownTexts(),
        (std::vector<std::string>{
            "No rounds completed yet", "This tournament is not registered as sanctioned",
            "This tournament is not registered as sanctioned", "No active tournament loaded"}));
    EXPECT_TRUE(desk.host.printed.empty());
}

// The same 20 players go through the grid and the print, which differ in wording and padding. The
// grid names the round of the drop-out, while the print says only "Dropped out".
TEST(SanctionedReports, MasterListGridAndPrint) {
    OfficeDesk desk;
    EXPECT_EQ(sanctionedMasterListCaption(desk.t, "10:15:30"),
              "Master List for event EV2026 at 10:15:30");
    const ListGrid grid = sanctionedMasterListGrid(desk.t);
    ASSERT_EQ(grid.rows.size(), 21u);
    EXPECT_EQ(grid.rows[0], (std::vector<std::string>{"No.", "Name", "DCI-Number", "Remarks"}));
    // Row 0 is the heading, so row p belongs to player p. Numbers shorter than eight characters
    // are padded on the left, which makes 1234 line up with the full ones.
    EXPECT_EQ(grid.rows[5], (std::vector<std::string>{"5", "P5", "    1234", ""}));
    EXPECT_EQ(grid.rows[7],
              (std::vector<std::string>{"7", "P7", "10000007", "Dropped out round 2"}));
    EXPECT_EQ(grid.rows[20], (std::vector<std::string>{"20", "P20", "10000020", "Deleted"}));

    ASSERT_TRUE(printSanctionedMasterList(desk.t, desk.host));
    ASSERT_EQ(desk.host.printed.size(), 1u);
    const Page& page = desk.host.printed[0][0];
    // Seven heading lines precede the players, so player p stands at page[6 + p]: player 6 at 12,
    // player 20 at 26.
    ASSERT_EQ(page.size(), 7u + 20u);
    EXPECT_EQ(page[1], "Org  Office Cup 12/20/26 at 10:15:30 Page  1");
    EXPECT_EQ(page[3], "             DC Master List for event EV2026");
    EXPECT_EQ(page[5], "             No Name                       DC-Number Remarks");
    // 11 blanks, the number in 4, a blank, the name in 23, 5 blanks, the number in 8, the remark.
    const auto line = [](const std::string& number, const std::string& name,
                         const std::string& sanction, const std::string& remark) {
        // The name must not exceed 23 characters here, as the padding is an unsigned subtraction
        // that would wrap around. The number is expected already padded to eight, and the remark
        // brings its own two leading blanks.
        return std::string(11, ' ') + number + " " + name + std::string(23 - name.size(), ' ') +
               std::string(5, ' ') + sanction + remark;
    };
    EXPECT_EQ(page[7], line("   1", "P1", "10000001", ""));
    // Without a number the column is still filled with eight blanks, so the line keeps its width.
    EXPECT_EQ(page[12], line("   6", "P6", "        ", ""));
    EXPECT_EQ(page[13], line("   7", "P7", "10000007", "  Dropped out"));
    EXPECT_EQ(page[26], line("  20", "P20", "10000020", "  Deleted"));
}

// Ties the view, the print and the file to one tournament in which a fourth round is open and a
// playoff exists. Both are labelled round 4, so the blank row between them is what tells them
// apart.
TEST(SanctionedReports, ReportGridAndPrintCoverTheCurrentRoundAndThePlayoff) {
    OfficeDesk desk;
    desk.playPlayoff();
    // A fourth round in play with one result: the view and print show it, the file does not.
    desk.t.setup.rounds = 4;
    // Two tables are drawn but only the first gets a result, so the grid must leave out the
    // unplayed second one.
    test::drawRound(desk.t, 4, {{1, 8}, {2, 5}});
    test::setResult(desk.t, 4, 1, 2, 0, 3, 0);
    const ListGrid grid = sanctionedReportGrid(desk.t, desk.host);
    EXPECT_EQ(grid.rows[0], (std::vector<std::string>{"Round", "Winner", "Loser", "Draw", "Winner",
                                                      "Loser", "Draw", "Winner", "Loser", "Draw"}));
    EXPECT_EQ(grid.rows[1],
              (std::vector<std::string>{"1", "10000002", "10000001", "", "  JOE001", "  TEMP01",
                                        "X", "    1234", "        ", ""}));
    // Three matches share a row. The heading is followed by three rows for each completed round
    // with nine matches, one row for the open round's single result, one blank row, and three rows
    // for the seven playoff matches, 15 in all. The playoff therefore fills rows 12 to 14, with
    // its last match alone in row 14.
    ASSERT_EQ(grid.rows.size(), 1u + 3 + 3 + 3 + 1 + 1 + 3u);
    EXPECT_EQ(grid.rows[10][0], "4");
    EXPECT_EQ(grid.rows[10][1], "10000001");
    // Even the separating row has all ten cells, the round and three groups of winner, loser and
    // draw.
    EXPECT_EQ(grid.rows[11], std::vector<std::string>(10));
    EXPECT_EQ(grid.rows[12][0], "4");  // the playoff as round RoundsCompleted + 1
    EXPECT_EQ(grid.rows[14][1], "10000008");
    EXPECT_EQ(grid.rows[14][2], "10000001");

    ASSERT_TRUE(printSanctionedReport(desk.t, desk.host));
    const Page& page = desk.host.printed[0][0];
    EXPECT_EQ(page[3], "               Tournament Report for event EV2026");
    EXPECT_EQ(page[5], "Round Winner  Loser Draw Winner  Loser Draw Winner  Loser Draw");
    // Short numbers are padded to six characters, with one more blank before the loser, while
    // eight-digit numbers take their full eight. A group with short numbers is 6 + 7 + 6 = 19
    // characters wide, as in the column heading, and one with two eight-digit numbers is 22.
    EXPECT_EQ(page[7],
              "  1   "
              "10000002"
              "10000001"
              "      "
              "JOE001"
              " TEMP01"
              "   X  "
              "  1234"
              "       "
              "      ");
    EXPECT_EQ(page[12],
              "  2   "
              "10000014"
              "10000015"
              "      "
              "10000016"
              "10000017"
              "      "
              "10000019"
              "10000018"
              "      ");
    // Nine lines of completed rounds follow the seven heading lines, hence index 16. A row with
    // fewer than three matches ends after its last one and is not filled up.
    EXPECT_EQ(page[16],
              "  4   "
              "10000001"
              "10000008"
              "      ");
    EXPECT_EQ(page[17], "");
    EXPECT_EQ(page[20],
              "  4   "
              "10000008"
              "10000001"
              "      ");
    EXPECT_EQ(page.size(), 21u);

    // The count comes back through the reference argument. It stays at 27 + 7 = 34, not 35,
    // although round 4 already has a result.
    int results = 0;
    tournamentReportFile(desk.t, desk.host, results);
    EXPECT_EQ(results, 34);
}

// Playing the playoff first makes its seven matches follow the Swiss ones. The file has 32
// matches, not the 34 of the report, as the pairing of players 5 and 6 in rounds 1 and 2 is left
// out.
TEST(RankingFile, IdsSubstitutionsAndTheirCount) {
    OfficeDesk desk;
    desk.playPlayoff();
    ASSERT_TRUE(saveResultsForRankingSystem(desk.t, desk.host));
    // Each match gives the ids of winner and loser, then their player numbers, then the draw mark.
    // Players 2 and 9 keep their own quoted number, others get an unquoted id such as 501 for
    // player 1 or 610 for player 10, and 999999 takes the place of numbers such as JOE001 or an
    // empty one.
    EXPECT_EQ(test::readFileBytes(desk.dir / "RZRBK217.DAT"), crlf({"\"20261220\"",
                                                                    "\"10000002\",501,2,1,\" \"",
                                                                    "999999,999999,3,4,\"X\"",
                                                                    "507,508,7,8,\" \"",
                                                                    "610,\"10000009\",10,9,\" \"",
                                                                    "611,612,11,12,\" \"",
                                                                    "613,614,13,14,\" \"",
                                                                    "615,616,15,16,\" \"",
                                                                    "617,618,17,18,\" \"",
                                                                    "501,999999,1,3,\" \"",
                                                                    "\"10000002\",999999,2,4,\" \"",
                                                                    "508,\"10000009\",8,9,\" \"",
                                                                    "610,611,10,11,\" \"",
                                                                    "612,613,12,13,\" \"",
                                                                    "614,615,14,15,\" \"",
                                                                    "616,617,16,17,\" \"",
                                                                    "619,618,19,18,\" \"",
                                                                    "501,999999,1,4,\" \"",
                                                                    "\"10000002\",999999,2,3,\" \"",
                                                                    "\"1234\",508,5,8,\" \"",
                                                                    "999999,\"10000009\",6,9,\" \"",
                                                                    "610,612,10,12,\" \"",
                                                                    "611,613,11,13,\" \"",
                                                                    "614,616,14,16,\" \"",
                                                                    "615,617,15,17,\" \"",
                                                                    "618,619,18,19,\" \"",
                                                                    "501,\"10000002\",1,2,\" \"",
                                                                    "999999,999999,4,3,\" \"",
                                                                    "999999,999999,5,6,\" \"",
                                                                    "508,\"10000009\",8,9,\" \"",
                                                                    "501,999999,1,4,\" \"",
                                                                    "508,999999,8,5,\" \"",
                                                                    "508,501,8,1,\" \""}));
    // The count is of occurrences in matches, not of players: player 4 alone has 999999 in five
    // lines.
    EXPECT_EQ(desk.host.shownTexts(),
              std::vector<std::string>{
                  "Match file for the Ranking System successfully / saved as RZRBK217.DAT / in "
                  "your application directory. /  / 15 transaction player ID's failed the formal "
                  "validation. / You may look at players' DCI-Number, correct and / run this "
                  "procedure once more."});
}

// Walks through the ways to end without a file: the user's refusal, a failed write, and the two
// checks of the tournament itself.
TEST(RankingFile, ChecksConfirmationAndAFailedWrite) {
    OfficeDesk desk;
    desk.t.setup.rounds = 4;
    // The answer has to be lined up before the call, because the question is asked inside it. Four
    // planned rounds against three completed ones trigger the question.
    desk.host.answer(Answer::Cancel);
    EXPECT_FALSE(saveResultsForRankingSystem(desk.t, desk.host));
    EXPECT_FALSE(std::filesystem::exists(desk.dir / "RZRBK217.DAT"));
    ASSERT_EQ(desk.host.messages.size(), 1u);
    EXPECT_EQ(desk.host.messages[0].title, "File for the Ranking System");
    EXPECT_EQ(
        desk.host.messages[0].lines,
        (std::vector<std::string>{"According to the setup the tournament", "is not completed yet.",
                                  "Would you like to make the file now?"}));
    // The old file stays when the new one cannot be written.
    desk.host.clearRecord();
    // With planned and completed rounds equal again no question is asked, so the failure text is
    // the only one shown.
    desk.t.setup.rounds = 3;
    test::writeFileBytes(desk.dir / "RZRBK217.DAT", "old\r\n");
    // The file to be written would now lie below an existing plain file, which makes the write
    // fail. That plain file is the one whose bytes are compared afterwards.
    desk.host.dataDir = desk.dir / "RZRBK217.DAT";  // a file where the directory should be
    EXPECT_FALSE(saveResultsForRankingSystem(desk.t, desk.host));
    EXPECT_EQ(desk.host.shownTexts(),
              std::vector<std::string>{
                  "File of rating adjusting match results not saved. System error."});
    EXPECT_EQ(test::readFileBytes(desk.dir / "RZRBK217.DAT"), "old\r\n");

    desk.host.clearRecord();
    desk.t.setup.ratingAdjusting = false;
    EXPECT_FALSE(saveResultsForRankingSystem(desk.t, desk.host));
    // The tournament is still not rating adjusting, so the second text shows that loading is
    // checked first.
    desk.t.tournamentLoaded = false;
    EXPECT_FALSE(saveResultsForRankingSystem(desk.t, desk.host));
    EXPECT_EQ(desk.host.shownTexts(),
              (std::vector<std::string>{
                  "According to the setup this / tournament is not rating adjusting",
                  "No active tournament running"}));
}

}  // namespace
}  // namespace swissdraw
