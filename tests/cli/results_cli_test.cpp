// result, import-results, pair, swap and show CODE program-by-table on tournaments written to a
// temporary data directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/cli_run.h"
#include "core/tournament_files.h"
#include "results/round_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::CliRun;
using test::contains;
using test::runCli;

// Builds tournaments in memory, writes them to a temporary directory and then lets separate
// command runs read, change and print them. A test calls save(), directly or through roundOne(),
// before its first run(), because the commands know only the files. Effects are checked through
// program(), which asks the show command for the stored match program, so a refused command can be
// proved harmless by comparing the table before and after it. The fixtures' tournament has the
// code Y143.
class ResultsCli : public ::testing::Test {
  protected:
    // Writes the tournament's files as a saved tournament holds them.
    void save(Tournament& t) {
        // A failed ASSERT leaves only this function, not the test, so later failures may just
        // follow from a save that did not work.
        test::ScriptedHost host(dir.path());
        ASSERT_TRUE(saveFile(t, host, TournamentFile::Setup));
        ASSERT_TRUE(saveFile(t, host, TournamentFile::Players));
        EXPECT_TRUE(updateRounds(t, host));
    }
    CliRun run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data", dir.path().string(), "--diskette",
                                   (dir / "a").string(), "--now", "2026-12-20 10:15:30"});
        return runCli(args);
    }
    // The rows of the match program by table of a round, without the caption.
    std::vector<std::string> program(int round) {
        // Going through the program itself means that the rows show what was saved.
        const CliRun r = run({"show", "Y143", "program-by-table", std::to_string(round)});
        std::vector<std::string> rows;
        std::istringstream lines(r.out);
        std::string line;
        // With the caption dropped, row 0 is the column heading and row n is table n, which the
        // tests use as an index. If show is refused with its one-line message, the list is empty
        // and must not be indexed.
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            rows.push_back(line);
        }
        return rows;
    }
    // Eight players, round 1 drawn 1-2, 3-4, 5-6, 7-8.
    void roundOne(test::Scoring scoring = test::Scoring::ValidatedPoints) {
        // Called again in the same test, this writes the new tournament over the files of the
        // earlier one.
        Tournament t = test::loadedTournament(8, scoring);
        test::drawInOrder(t, 1);
        save(t);
    }

    test::TempDir dir;
};

TEST_F(ResultsCli, EntersAResultAndShowsItInTheProgram) {
    roundOne();
    const CliRun r = run({"result", "Y143", "2", "6", "3"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "  2  6-3  P3 - P4\n");
    const CliRun shown = run({"show", "Y143", "program-by-table", "1"});
    EXPECT_EQ(shown.status, 0);
    // A table without a result shows three blanks, the width of a result such as 6-3, so only
    // table 2 differs from the freshly drawn round.
    EXPECT_EQ(shown.out,
              "Match Program by table for round 1 at 10:15:30\n"
              "Table\tNo.\tPlayer\tResult\tPlayer\tNo.\n"
              "1\t1\tP1\t   \tP2\t2\n"
              "2\t3\tP3\t6-3\tP4\t4\n"
              "3\t5\tP5\t   \tP6\t6\n"
              "4\t7\tP7\t   \tP8\t8\n");
}

TEST_F(ResultsCli, RefusesWhatTheWindowRefuses) {
    roundOne();
    struct Case {
        std::vector<std::string> values;
        std::string why;
    };
    // Round 1 has tables 1 to 4, so 0, -1 and 5 lie just outside. With 3 points for a duel won and
    // 1 each for a duel drawn, 8-0 is impossible because 8 is no multiple of 3, and 2-1 because
    // two points need two draws, which give the opponent two as well.
    const std::vector<Case> cases = {
        {{"0", "6", "3"}, "no table 0"},
        {{"-1", "6", "3"}, "no table -1"},
        {{"5", "6", "3"}, "no table 5"},
        {{"x", "6", "3"}, "x in the table box"},
        {{"1", "8", "0"}, "8-0 is not a valid result"},
        {{"1", "2", "1"}, "2-1 is not a valid result"},
        {{"1", "10", "0"}, "10 does not fit the first result box (1 character)"},
        {{"1", "a", "3"}, "a in the first result box"},
        {{"1", "6", "3", "1"}, "no draws box"},
        {{"1234", "6", "3"}, "does not fit the table box"},
    };
    // Compared once after all the cases, so none of them may have stored anything.
    const auto before = program(1);
    for (const Case& c : cases) {
        std::vector<std::string> args = {"result", "Y143"};
        args.insert(args.end(), c.values.begin(), c.values.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 1) << c.why;
        EXPECT_NE(r.err.find("refused: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
    }
    EXPECT_EQ(program(1), before);
}

TEST_F(ResultsCli, AChangeNeedsTheConfirmation) {
    roundOne();
    // 0-0 is a result like any other and not an empty table, so replacing it counts as a change.
    ASSERT_EQ(run({"result", "Y143", "1", "0", "0"}).status, 0);
    CliRun r = run({"result", "Y143", "1", "6", "3"});
    EXPECT_EQ(r.status, 1);
    // Without --yes the question is answered with Cancel, and the printed dialogue shows that
    // answer.
    EXPECT_NE(r.out.find("[Change of result]\nPlease confirm change of previous result "
                         "entered\n-> Cancel"),
              std::string::npos);
    EXPECT_EQ(program(1)[1], "1\t1\tP1\t0-0\tP2\t2");
    r = run({"--yes", "result", "Y143", "1", "6", "3"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(program(1)[1], "1\t1\tP1\t6-3\tP2\t2");
}

TEST_F(ResultsCli, DuelsAndDrawsInAConversionTournament) {
    roundOne(test::Scoring::Conversion);
    // One duel won, none lost and two drawn. The 6-2 agrees with 2 points for a duel won, 1 for a
    // duel drawn and 2 for the match: 2+1+1+2 against 1+1.
    EXPECT_EQ(run({"result", "Y143", "1", "1", "0", "2"}).out, "  1  6-2  P1 - P2\n");
    EXPECT_EQ(run({"result", "Y143", "2", "2", "1", "1"}).status, 1);  // four duels
    // Four duels again, this time without any draws.
    EXPECT_EQ(run({"result", "Y143", "3", "2", "2"}).status, 1);
    EXPECT_EQ(run({"result", "Y143", "4", "2", "0"}).out, "  4  6-0  P7 - P8\n");
}

TEST_F(ResultsCli, PreviousRoundMode) {
    Tournament t = test::loadedTournament(8);
    test::drawInOrder(t, 1);
    for (int tableNo = 1; tableNo <= 4; ++tableNo) {
        test::setResult(t, 1, tableNo, 6, 3, 6, 3);
    }
    // The pairs differ from round 1, so the row printed for table 2 shows which round was read: P3
    // and P4 in round 1, P2 and P4 in round 2.
    test::drawRound(t, 2, {{1, 3}, {2, 4}, {5, 7}, {6, 8}});
    save(t);
    // The steps below need round 1 completed and round 2 as the current one.
    ASSERT_EQ(t.roundsCompleted, 1);
    // Table 2 already holds 6-3, yet no --yes is needed when the round is named.
    CliRun r = run({"result", "Y143", "2", "0", "9", "--round", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "  2  0-9  P3 - P4\n");
    EXPECT_EQ(program(1)[2], "2\t3\tP3\t0-9\tP4\t4");
    // The option accepts only an earlier round. The current one is refused and its table stays
    // blank.
    r = run({"result", "Y143", "2", "6", "3", "--round", "2"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("round 2"), std::string::npos);
    EXPECT_EQ(program(2)[2], "2\t2\tP2\t   \tP4\t4");
}

TEST_F(ResultsCli, PreviousRoundModeNeedsASecondRound) {
    roundOne();
    const CliRun r = run({"result", "Y143", "1", "6", "3", "--round", "1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("previous-round mode"), std::string::npos);
}

TEST_F(ResultsCli, ImportsResultsFromTheDiskette) {
    roundOne();
    std::filesystem::create_directories(dir / "a");
    // The first line gives the code, in either case, and the round. Each further line is a table
    // and its two scores.
    test::writeFileBytes(dir / "a" / "zrbmatch.dat",
                         test::crlf({"y143,1", "1,6,3", "2,2,1", "3,0,0", "4,9,0"}));
    CliRun r = run({"import-results", "Y143"});
    // The bad line for table 2 is reported and skipped. The other three are recorded and the
    // command still succeeds.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Result error 2 2 1\n3 match results for round 1 successfully recorded.\n");
    EXPECT_EQ(program(1)[3], "3\t5\tP5\t0-0\tP6\t6");
    r = run({"import-results", "Y143", "--point-conversion"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Point Conversion is not active\nPlease see the setup for the tournament\n");
    // The two options exclude each other, which makes this a wrong command line and not a refusal.
    EXPECT_EQ(run({"import-results", "Y143", "--point-conversion", "--no-point-conversion"}).status,
              2);
    std::filesystem::remove(dir / "a" / "zrbmatch.dat");
    r = run({"import-results", "Y143"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Valid data file not found or diskette drive not ready\n");
}

TEST_F(ResultsCli, UkResultsCannotBeImported) {
    roundOne(test::Scoring::Uk);
    // There is no diskette file here, yet the message is about UK scoring, so that is checked
    // before the file is looked for.
    const CliRun r = run({"import-results", "Y143"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Sorry, the UK scoring system is not supported\n");
}

TEST_F(ResultsCli, PairAndSwap) {
    Tournament t = test::loadedTournament(16);
    // The two rounds decide who may still meet: 9 has played 1 and 13, but neither 10 nor 11.
    test::drawRound(t, 1, {{1, 9}, {2, 10}, {3, 11}, {4, 12}, {5, 13}, {6, 14}, {7, 15}, {8, 16}});
    test::drawRound(t, 2, {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {9, 13}, {10, 14}, {11, 15}, {12, 16}});
    for (int round = 1; round <= 2; ++round) {
        for (int tableNo = 1; tableNo <= 8; ++tableNo) {
            test::setResult(t, round, tableNo, 6, 3, 6, 3);
        }
    }
    // Round 3 puts 9 and 10 at table 5, and 11 and 12 at table 6.
    test::drawInOrder(t, 3);
    save(t);

    CliRun r = run({"pair", "Y143", "9", "11"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("-> Cancel"), std::string::npos);
    r = run({"--yes", "pair", "Y143", "9", "11"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Pairing successfully saved"), std::string::npos);
    // Pairing 9 with 11 leaves 10 and 12 without opponents, so they are put together at table 6.
    EXPECT_EQ(program(3)[5], "5\t9\tP9\t   \tP11\t11");
    EXPECT_EQ(program(3)[6], "6\t10\tP10\t   \tP12\t12");
    EXPECT_EQ(run({"pair", "Y143", "9", "11"}).status, 1);  // already opponents
    r = run({"pair", "Y143", "9", "13"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "These players met each other in round 2\n");
    EXPECT_EQ(run({"pair", "Y143", "0", "13"}).status, 1);
    // A number the box cannot hold is refused before the tournament is read: "0009" is no 9.
    r = run({"pair", "Y143", "0009", "13"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "refused: 0009 does not fit the first player box (3 characters)\n");
    EXPECT_TRUE(r.out.empty());

    r = run({"swap", "Y143", "1", "5"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Swap of tables saved\n");
    // The whole pairing moves: the players of table 5 are now at table 1.
    EXPECT_EQ(program(3)[1], "1\t9\tP9\t   \tP11\t11");
    EXPECT_EQ(run({"swap", "Y143", "1", "0005"}).err,
              "refused: 0005 does not fit the second table box (3 characters)\n");
    // Eight tables are drawn, so 9 is the first number past the end.
    for (const char* bad : {"0", "9", "x"}) {
        EXPECT_EQ(run({"swap", "Y143", "1", bad}).status, 1) << bad;
    }
    // A single result is enough to lock the pairings and the table order of the round.
    ASSERT_EQ(run({"result", "Y143", "1", "6", "3"}).status, 0);
    r = run({"swap", "Y143", "1", "5"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Sorry, results for this round have been entered\n");
    // 9 and 13 have met before, but the entered result is reported first.
    EXPECT_EQ(run({"pair", "Y143", "9", "13"}).out,
              "Sorry, results for this round have been entered\n");
}

TEST_F(ResultsCli, ProgramViewRefusals) {
    Tournament t = test::loadedTournament(4);
    save(t);
    CliRun r = run({"show", "Y143", "program-by-table", "1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "There is not any match program yet\n");
    // The result command has its own wording for a round that was never drawn.
    EXPECT_EQ(run({"result", "Y143", "1", "6", "3"}).out, "No valid match program yet\n");
    roundOne();
    // Only round 1 is drawn, so round 2 is refused with 1. Leaving the round out altogether is a
    // wrong command line and gives 2.
    EXPECT_EQ(run({"show", "Y143", "program-by-table", "2"}).status, 1);
    EXPECT_EQ(run({"show", "Y143", "program-by-table"}).status, 2);
}

}  // namespace
}  // namespace swissdraw
