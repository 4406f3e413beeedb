/*
 * Imports a round's match results from a text file and checks both the outcome and the tournament.
 * A test writes the file into the host's diskette folder and then calls importResults. The first
 * line must name the tournament code and the current round, or the whole file is refused. After
 * that the records stand alone: a bad one is listed in the errors while the others are still
 * stored, and reading a file again overwrites without asking.
 */
#include "results/result_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "results/round_fixture.h"
#include "scoring/scoring.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::Scoring;

// Ten players, player 10 deleted: tables 1..4 in use in round 1, table 5 free.
class ResultImport : public ::testing::Test {
  protected:
    // Can be repeated inside a loop, since creating a folder that already exists does no harm. The
    // deletion applies to the ten-player case; a test with another number sets up its own
    // drop-outs.
    void start(Scoring scoring, int players = 10) {
        t = test::loadedTournament(players, scoring);
        if (players == 10) {
            t.player(10).status = kDeletedStatus;
            t.activeCount = 9;
        }
        test::drawInOrder(t, 1);
        std::filesystem::create_directories(host.disketteDir);
    }
    void diskette(const std::vector<std::string>& lines, const std::string& name = "ZRBMATCH.DAT") {
        test::writeFileBytes(host.disketteDir / name, test::crlf(lines));
    }
    // box is the point conversion choice: with true a record needs four fields, the last being the
    // draws, and with false it needs three.
    ResultImportOutcome read(bool box) { return importResults(t, host, box); }

    test::TempDir dir;
    test::ScriptedHost host{dir.path()};
    Tournament t;
};

TEST_F(ResultImport, StoresValidRecordsAndListsTheRefusedOnes) {
    start(Scoring::ValidatedPoints);
    // The code in the first line may be in lower case. Of the records, 2-1 is no valid pair, table
    // 5 is free and table 12 does not exist, so tables 1, 2 and 4 are stored.
    diskette({"y143,1", "1,6,3", "2,2,2", "3,2,1", "4,0,0", "5,6,3", "12,3,1"});
    const ResultImportOutcome outcome = read(false);
    EXPECT_TRUE(outcome.read);
    EXPECT_EQ(outcome.recorded, 3);
    EXPECT_EQ(outcome.errors, (std::vector<std::string>{"Result error 3 2 1", "Result error 5 6 3",
                                                        "Result error 12 3 1"}));
    EXPECT_EQ(outcome.summary,
              (std::vector<std::string>{"", "3 match results for round 1 successfully recorded."}));
    EXPECT_EQ(t.table(1, 1).playerOneResult, 6);
    EXPECT_EQ(t.scheduleOf(1, 2).matchPointsAwarded, 3);
    EXPECT_EQ(t.table(1, 2).playerTwoResult, 2);
    EXPECT_EQ(t.table(1, 4).playerOneResult, kZeroZeroMarker);  // 0-0 stored as 99-99
    EXPECT_EQ(t.table(1, 4).playerTwoResult, kZeroZeroMarker);
    EXPECT_FALSE(t.table(1, 3).hasResult());
    EXPECT_EQ(t.scheduleOf(1, 5).opponent, 0);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(t.roundsCompleted, 0);  // table 3 is still outstanding
}

// The first reading completes the round. The second finds four results in place, replaces them
// without a question and still counts all four.
TEST_F(ResultImport, ReadingTheSameFileTwiceGivesTheSameOutcome) {
    start(Scoring::ValidatedPoints);
    diskette({"Y143,1", "1,6,3", "2,3,3", "3,9,0", "4,1,7"});
    EXPECT_EQ(read(false).recorded, 4);
    EXPECT_EQ(t.roundsCompleted, 1);
    // Shortened so that the second reading has to rebuild the standings to reach eleven entries,
    // one more than the ten players.
    t.standings.assign(1, {});
    const ResultImportOutcome again = read(false);
    EXPECT_EQ(again.recorded, 4);
    EXPECT_TRUE(again.errors.empty());
    EXPECT_TRUE(host.messages.empty());  // no confirmation
    EXPECT_EQ(t.table(1, 3).playerOneResult, 9);
    EXPECT_EQ(t.standings.size(), 11u);  // a completed round that changed is recalculated
}

// Every row is a file with one record. A refused record is echoed with spaces between its fields,
// and a readable table number appears as its whole part, so 2.0 becomes 2. A wrong number of
// fields or an open quote gives the general record error instead.
TEST_F(ResultImport, RecordChecksInOrder) {
    struct Case {
        Scoring scoring;
        bool box;
        std::string record;
        std::string error;  // empty: accepted
    };
    // 1, 0 and 2 draws make three duels and pass, while 2, 0 and 2 draws make four and fail. A
    // letter in the draws field is an error here, though the entry window takes it as no draws.
    const std::vector<Case> cases = {
        {Scoring::ValidatedPoints, false, "0,6,3", "Result error 0 6 3"},
        {Scoring::ValidatedPoints, false, "-1,6,3", "Result error -1 6 3"},
        {Scoring::ValidatedPoints, false, "x,6,3", "Result error x 6 3"},
        {Scoring::ValidatedPoints, false, "5,6,3", "Result error 5 6 3"},  // free table
        {Scoring::ValidatedPoints, false, "1.7,6,3", ""},                  // whole part 1
        {Scoring::ValidatedPoints, false, "2.0,6,4", "Result error 2 6 4"},
        {Scoring::ValidatedPoints, false, "1,a,3", "Result error 1 a 3"},
        {Scoring::ValidatedPoints, false, "1,8,0", "Result error 1 8 0"},
        {Scoring::ValidatedPoints, false, "1,10,0", "Result error 1 10 0"},
        {Scoring::ValidatedPoints, false, "1,2,2", ""},
        {Scoring::ValidatedPoints, false, "\"1\",\"6\",\"3\"", ""},
        {Scoring::FreePoints, false, "3,12,4", "Result error 3 12 4"},
        {Scoring::FreePoints, false, "3,9,9", ""},
        {Scoring::FreePoints, false, "3,-1,4", "Result error 3 -1 4"},
        {Scoring::Conversion, true, "4,2,0,2", "Result error 4 2 0 2"},
        {Scoring::Conversion, true, "4,2,2,0", "Result error 4 2 2 0"},
        {Scoring::Conversion, true, "4,1,0,2", ""},
        {Scoring::Conversion, true, "4,1,0,4", "Result error 4 1 0 4"},
        {Scoring::Conversion, true, "4,1,0,x", "Result error 4 1 0 x"},
        {Scoring::Conversion, false, "4,2,1", ""},
        {Scoring::Conversion, false, "4,2,1,0", "Record error"},  // the other layout
        {Scoring::Conversion, true, "4,2,1", "Record error"},
        {Scoring::ValidatedPoints, false, "1,\"6,3", "Record error"},
        {Scoring::ValidatedPoints, false, "1,6", "Record error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        start(c.scoring);
        diskette({"Y143,1", c.record});
        // A copy from before the reading, to show that a refused record leaves the schedule as it
        // was.
        const Tournament before = t;
        const ResultImportOutcome outcome = read(c.box);
        ASSERT_TRUE(outcome.read);
        if (c.error.empty()) {
            EXPECT_EQ(outcome.recorded, 1);
            EXPECT_TRUE(outcome.errors.empty());
        } else {
            EXPECT_EQ(outcome.recorded, 0);
            EXPECT_EQ(outcome.errors, std::vector<std::string>{c.error});
            for (int tableNo = 1; tableNo <= 5; ++tableNo) {
                EXPECT_FALSE(t.table(1, tableNo).hasResult());
            }
            for (int p = 1; p <= 10; ++p) {
                EXPECT_EQ(t.scheduleOf(1, p).opponent, before.scheduleOf(1, p).opponent);
            }
        }
    }
}

// Without the draws field 2,0 is read as duels won, not as points, and gives 6 match points
// against 0.
TEST_F(ResultImport, ThreeFieldsInAConversionTournamentAreDuelsWithoutDraws) {
    start(Scoring::Conversion);
    diskette({"Y143,1", "1,2,0"});
    EXPECT_EQ(read(false).recorded, 1);
    EXPECT_EQ(t.table(1, 1).duelsDrawn, 0);
    EXPECT_EQ(t.scheduleOf(1, 1).matchPointsAwarded, 6);
    EXPECT_EQ(t.scheduleOf(1, 2).matchPointsAwarded, 0);
    // The same table is written again with 1-1 and one draw, which replaces both the duels and the
    // points of the first reading.
    diskette({"Y143,1", "1,1,1,1"});
    EXPECT_EQ(read(true).recorded, 1);
    EXPECT_EQ(t.table(1, 1).duelsDrawn, 1);
    EXPECT_EQ(t.scheduleOf(1, 1).matchPointsAwarded, 4);
}

TEST_F(ResultImport, TablesBeyondTheActivePlayersAreRefused) {
    start(Scoring::ValidatedPoints, 8);
    // The order matters: the draw is made with eight players, and the drop-out comes afterwards.
    // Seven active players give 7 / 2 = 3 tables, so the fourth is refused although it was drawn.
    t.player(8).status = 1;  // dropped out after the draw: four tables drawn, three counted
    t.activeCount = 7;
    // The refused record comes first, to show that reading goes on with the next one.
    diskette({"Y143,1", "4,6,3", "3,6,3"});
    const ResultImportOutcome outcome = read(false);
    EXPECT_EQ(outcome.recorded, 1);
    EXPECT_EQ(outcome.errors, std::vector<std::string>{"Result error 4 6 3"});
}

// A fault in the first line or in the size of the file stops everything: one message, one beep and
// no result, even where a valid record follows.
TEST_F(ResultImport, WholeFileRefusals) {
    struct Case {
        std::string bytes;
        std::string message;
    };
    // The binary row gives its length explicitly, because a string built from the bare literal
    // would end at its first zero byte. Y1430 shows that the code must match in full and not just
    // at its start.
    const std::vector<Case> cases = {
        {"", "Wrong identification in the first record"},
        {std::string("\x00\x01\xFF\xFE,\x80\x00garbage\r\n1,6,3\r\n", 22),
         "Wrong identification in the first record"},
        {"Y143\r\n1,6,3\r\n", "Wrong identification in the first record"},
        {"Y143,one\r\n1,6,3\r\n", "Wrong identification in the first record"},
        {"Y143,1,2\r\n1,6,3\r\n", "Wrong identification in the first record"},
        {"X143,1\r\n1,6,3\r\n", "Wrong tournament code in the first record"},
        {"Y1430,1\r\n1,6,3\r\n", "Wrong tournament code in the first record"},
        {"Y143,2\r\n1,6,3\r\n", "Wrong round in the first record. Must be current round."},
        {"Y143,0\r\n1,6,3\r\n", "Wrong round in the first record. Must be current round."},
        // Far beyond one record per table of the largest field: refused before it is read.
        {"Y143,1\r\n" + std::string(kMaxResultImportFileSize, '1'),
         "ZRBMATCH.DAT is far too large for a results file / A round has at most 499 tables, one "
         "record each"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + " for " + std::to_string(c.bytes.size()) + " bytes");
        start(Scoring::ValidatedPoints);
        host.clearRecord();
        test::writeFileBytes(host.disketteDir / "ZRBMATCH.DAT", c.bytes);
        const ResultImportOutcome outcome = read(false);
        EXPECT_FALSE(outcome.read);
        EXPECT_EQ(host.shownTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(host.beeps, 1);
        EXPECT_FALSE(t.table(1, 1).hasResult());
    }
}

// Tries a missing file, then one whose name differs in case and whose first line is quoted, and
// last a folder that does not exist.
TEST_F(ResultImport, TheFileIsFoundWhateverTheCaseOfItsName) {
    start(Scoring::ValidatedPoints);
    const ResultImportOutcome missing = read(false);
    EXPECT_FALSE(missing.read);
    // The old error list is cleared even though no file was found.
    EXPECT_TRUE(missing.errorsCleared);
    EXPECT_EQ(host.shownTexts(),
              std::vector<std::string>{"Valid data file not found or diskette drive not ready"});
    diskette({"\"y143\",\"1\"", "1,6,3"}, "zrbMatch.dat");
    EXPECT_EQ(read(false).recorded, 1);
    host.disketteDir = dir / "no-drive";
    host.clearRecord();
    EXPECT_FALSE(read(false).read);
    EXPECT_EQ(host.beeps, 1);
}

TEST_F(ResultImport, LineEndsAndBlankLines) {
    start(Scoring::ValidatedPoints);
    // Mixes CR, LF and CRLF line ends with an empty line and a line holding one space. The last
    // record has no line end, just the end-of-file character of DOS. None of this may cost a
    // record or add an error.
    test::writeFileBytes(host.disketteDir / "ZRBMATCH.DAT",
                         "Y143,1\r1,6,3\r\r2,3,3\n3,9,0\r\n \r\n4,1,7\x1A");
    const ResultImportOutcome outcome = read(false);
    EXPECT_EQ(outcome.recorded, 4);
    EXPECT_TRUE(outcome.errors.empty());
}

// Odd steps write a valid result for table 2 and even ones name table 9, which does not exist, so
// the records split into two halves of 50000. Repeats are neither merged nor refused.
TEST_F(ResultImport, AHundredThousandRecords) {
    start(Scoring::ValidatedPoints);
    std::string bytes = "Y143,1\r\n";
    for (int i = 0; i < 100000; ++i) {
        bytes += i % 2 ? "2,6,3\r\n" : "9,6,3\r\n";
    }
    test::writeFileBytes(host.disketteDir / "ZRBMATCH.DAT", bytes);
    const ResultImportOutcome outcome = read(false);
    EXPECT_EQ(outcome.recorded, 50000);
    EXPECT_EQ(outcome.errors.size(), 50000u);
    EXPECT_EQ(outcome.errors.front(), "Result error 9 6 3");
    EXPECT_EQ(t.table(1, 2).playerOneResult, 6);
}

TEST_F(ResultImport, GarbageRecordsNeverStoreAnInvalidResult) {
    start(Scoring::ValidatedPoints);
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // The length is given because the text holds a zero byte. The comma stands in it three times,
    // which makes records with several fields more likely.
    const std::string alphabet("0123456789,,,.-\" \r\n\x00\xFFx", 22);
    std::string bytes = "Y143,1\r\n";
    for (int i = 0; i < 20000; ++i) {
        bytes += alphabet[random() % alphabet.size()];
    }
    test::writeFileBytes(host.disketteDir / "ZRBMATCH.DAT", bytes);
    const ResultImportOutcome outcome = read(false);
    // The first line is valid, so the garbage gets as far as the record checks.
    EXPECT_TRUE(outcome.read);
    EXPECT_FALSE(t.table(1, 5).inUse());
    for (int tableNo = 1; tableNo <= 4; ++tableNo) {
        const TableEntry& entry = t.table(1, tableNo);
        // Some records may be valid by chance, so a stored result is allowed as long as its pair
        // is a valid one.
        if (entry.hasResult()) {
            EXPECT_TRUE(isValidResultPair(entry.duelsWonOne(), entry.duelsWonTwo()));
        }
    }
}

// These refusals depend on the tournament and the chosen box, not on what the file holds.
TEST_F(ResultImport, RefusalsBeforeReading) {
    start(Scoring::ValidatedPoints);
    diskette({"Y143,1", "1,2,1,0"});
    const ResultImportOutcome refused = read(true);
    EXPECT_FALSE(refused.read);
    EXPECT_FALSE(refused.errorsCleared);  // the error list of the last reading stays
    EXPECT_EQ(host.shownTexts(),
              std::vector<std::string>{"Point Conversion is not active / "
                                       "Please see the setup for the tournament"});
    start(Scoring::Uk);
    host.clearRecord();
    EXPECT_FALSE(openResultImport(t, host));
    EXPECT_FALSE(read(true).read);
    // One text comes from opening the import and one from reading, so the UK check is made in both
    // places.
    EXPECT_EQ(host.shownTexts(),
              std::vector<std::string>(2, "Sorry, the UK scoring system is not supported"));
    EXPECT_FALSE(t.table(1, 1).hasResult());
    Tournament none;
    host.clearRecord();
    EXPECT_FALSE(openResultImport(none, host));
    EXPECT_EQ(host.shownTexts(), std::vector<std::string>{"No valid match program yet"});
}

// The example records in the explanation follow the scoring: four fields with conversion, three
// with points. The box starts ticked to match, so that its default agrees with the layout shown.
TEST_F(ResultImport, CaptionAndExplanation) {
    start(Scoring::Conversion);
    EXPECT_EQ(resultImportCaption(t), "Diskette input of match results from round 1");
    const auto lines = resultImportExplanation(t);
    ASSERT_EQ(lines.size(), 13u);
    // The example first line carries the tournament's own code and the current round.
    EXPECT_EQ(lines[8], "Y143,1");
    EXPECT_EQ(lines[9], "1,2,1,0");
    EXPECT_TRUE(pointConversionBoxDefault(t));
    start(Scoring::ValidatedPoints);
    EXPECT_EQ(resultImportExplanation(t)[10], "12,1,4");
    EXPECT_FALSE(pointConversionBoxDefault(t));
}

}  // namespace
}  // namespace swissdraw
