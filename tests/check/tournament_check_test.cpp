// The checker against a tournament played through swissdraw-cli (with an ordered pairing and a
// table swap), and against copies of it made wrong on purpose: one broken rule per case, each
// named on a line of its own and failing the check.

#include "check/tournament_check.h"

#include <gtest/gtest.h>

#include <regex>

#include "cli/cli_run.h"
#include "core/lifecycle.h"
#include "model/draw_reasons.h"
#include "model/file_formats.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::contains;

// A 13-player tournament of four rounds: three rounds complete, round 4 drawn without results.
class PlayedTournament : public ::testing::Test {
  public:
    // The tournament is played once for the whole suite, as it takes dozens of command runs. The
    // cases work on copies and leave this directory as it is.
    static void SetUpTestSuite() {
        dir = new test::TempDir();
        std::filesystem::create_directories(dir->path() / "a");
        code = played(dir->path());
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }

    // The options go in front of the command. Successive runs get the seeds 1, 2, 3 and so on with
    // a fixed clock, so the same sequence of runs plays the same tournament.
    static test::CliRun run(const std::filesystem::path& data, std::vector<std::string> args) {
        static int seed = 0;
        args.insert(args.begin(),
                    {"--data", data.string(), "--diskette", (data / "a").string(), "--seed",
                     std::to_string(++seed), "--now", "2026-12-20 10:15:30", "--yes"});
        return test::runCli(args);
    }

    static std::string played(const std::filesystem::path& data) {
        const std::string out = run(data, {"create", "Checked", "--max-rounds", "8"}).out;
        std::smatch m;
        // The code is one capital letter and three digits, as in A123, and is cut out of the
        // output by the capture group.
        std::regex_search(out, m, std::regex("Tournament Code ([A-Z][0-9]{3}) \\("));
        const std::string c = m[1].str();
        run(data, {"setup", c, "--rounds", "4"});
        // An odd number of players: six tables and one bye in each round.
        for (int i = 1; i <= 13; ++i) {
            run(data, {"enrol", c, "Player " + std::to_string(i)});
        }
        // Wins for either side, a draw and a 0-0. The index (table + round) % 6 shifts them by one
        // each round: table 1 gets 0-6 in round 1 and 9-0 in round 2. Six tables in a row use each
        // result once.
        const int results[][2] = {{6, 0}, {3, 3}, {0, 6}, {9, 0}, {4, 1}, {0, 0}};
        for (int round = 1; round <= 4; ++round) {
            EXPECT_EQ(run(data, {"draw", c}).status, 0);
            // The swap and the ordered pairing come before the results of round 2 are entered.
            if (round == 2) {
                EXPECT_EQ(run(data, {"swap", c, "1", "2"}).status, 0);
                orderSomePairing(data, c);
            }
            // The condition on the round leaves round 4 drawn but without results, which the cases
            // that reseat it rely on.
            for (int table = 1; table <= 6 && round < 4; ++table) {
                const auto& r = results[(table + round) % 6];
                EXPECT_EQ(run(data, {"result", c, std::to_string(table), std::to_string(r[0]),
                                     std::to_string(r[1])})
                              .status,
                          0);
            }
        }
        return c;
    }

    // An ordered pairing of two players of the bottom-half tables who may meet.
    static void orderSomePairing(const std::filesystem::path& data, const std::string& c) {
        // Read after the swap, so the tables are those the pair command will find. One load is
        // enough, as the search ends at the first pairing accepted.
        const Tournament t = load(data, c);
        // Tries the first player of table a with the second of a later table b: 3 with 4, 5 and 6,
        // then 4 with 5 and 6, then 5 with 6. Tables 1 and 2 stay out of it, because their swap is
        // looked for later.
        for (int a = 3; a <= 6; ++a) {
            for (int b = a + 1; b <= 6; ++b) {
                if (run(data, {"pair", c, std::to_string(t.table(2, a).playerOne),
                               std::to_string(t.table(2, b).playerTwo)})
                        .status == 0) {
                    return;
                }
            }
        }
        ADD_FAILURE() << "no ordered pairing was accepted";
    }

    static Tournament load(const std::filesystem::path& data, const std::string& c) {
        test::ScriptedHost host(data);
        Tournament t;
        startUp(t);
        for (const auto& entry : listTournaments(host)) {
            // A search from the end limited to position 0 tests whether the entry begins with the
            // code.
            if (entry.rfind(c, 0) == 0) {
                EXPECT_TRUE(selectTournament(t, host, entry));
            }
        }
        return t;
    }

    // A copy of the played tournament, for one case to break.
    void SetUp() override {
        // Only regular files are copied, so the subfolder used as the diskette is left behind. The
        // target has to be empty, because copy_file refuses to overwrite.
        for (const auto& entry : std::filesystem::directory_iterator(dir->path())) {
            if (entry.is_regular_file()) {
                std::filesystem::copy_file(entry.path(), copy.path() / entry.path().filename());
            }
        }
        t = load(copy.path(), code);
    }
    // The checker reads files, so a change to t counts only after this call. Both files are
    // written because each pairing stands in both, once by table and once by player.
    void writeTables() {
        test::writeFileBytes(copy / t.files.matchProgram, formatMatchProgramFile(t));
        test::writeFileBytes(copy / t.files.schedule, formatScheduleFile(t));
    }
    // Seats two players at a table of a round without a result, as the draw does.
    void seat(int round, int table, int one, int two) {
        // The two players point at each other in the schedule and at the table in the match
        // program. Whoever sat there before keeps his old schedule entry, so the caller has to
        // give him a new place.
        t.table(round, table) = {table, one, two, 0, 0, 0};
        t.scheduleOf(round, one) = {two, 0};
        t.scheduleOf(round, two) = {one, 0};
    }
    // Round 4 made to repeat a round-1 pairing: a player meets his round-1 opponent, and their
    // partners each other. The table of the rematch and the other table.
    std::pair<int, int> makeRematch() {
        // Suppose table 2 seats 5 and 9, table 4 seats 3 and 7, and 5 met 7 in round 1. Table 2
        // then becomes 5 and 7, and table 4 becomes 9 and 3. A player whose round-1 opponent is
        // not at another table, for instance after a bye, is passed over.
        for (int tableA = 1; tableA <= 6; ++tableA) {
            const int a = t.table(4, tableA).playerOne, partnerA = t.table(4, tableA).playerTwo;
            const int b = t.scheduleOf(1, a).opponent;
            for (int tableB = 1; tableB <= 6; ++tableB) {
                const TableEntry eb = t.table(4, tableB);
                if (tableB != tableA && (eb.playerOne == b || eb.playerTwo == b)) {
                    seat(4, tableA, a, b);
                    seat(4, tableB, partnerA, eb.playerOne == b ? eb.playerTwo : eb.playerOne);
                    writeTables();
                    return {tableA, tableB};
                }
            }
        }
        ADD_FAILURE() << "no rematch could be made";
        // Only lets the calling case run on; the failure is already recorded.
        return {1, 2};
    }
    // Checks the files of the copy, not t, and sets passed on the way, so it has to run before
    // passed is read. Each line gets a line end, which lets an expected text ending in one match
    // up to the end of its line.
    std::string faults() {
        const check::CheckReport report = check::checkTournament(copy.path(), code);
        std::string lines;
        for (const auto& line : check::reportLines(code, report)) {
            lines += line + "\n";
        }
        passed = report.passed();
        return lines;
    }
    std::string label(int p) const { return std::to_string(p) + " " + t.player(p).name; }

    // Shared by all cases: the played tournament's directory and its code.
    static test::TempDir* dir;
    static std::string code;
    // A new directory for each case, as the test framework builds a new fixture every time; t is
    // loaded from it.
    test::TempDir copy;
    Tournament t;
    bool passed = true;
};
test::TempDir* PlayedTournament::dir = nullptr;
std::string PlayedTournament::code;

TEST_F(PlayedTournament, ThePlayedTournamentPassesWithEveryRoundsDrawOrderChecked) {
    const std::string out = faults();
    EXPECT_TRUE(passed) << out;
    EXPECT_TRUE(contains(out, "4 rounds checked, every rule holds")) << out;
    EXPECT_FALSE(contains(out, "Note:")) << out;

    // The same check through the command line, where a pass shows as exit status 0.
    const test::CliRun cli = run(copy.path(), {"check", code});
    EXPECT_EQ(cli.status, 0) << cli.out << cli.err;
    EXPECT_TRUE(contains(cli.out, "every rule holds"));

    // Why table 1 of round 2 was paired: the method, the pair the draw made, the swap.
    const test::CliRun why = run(copy.path(), {"show", code, "draw-explanation", "2", "1"});
    EXPECT_EQ(why.status, 0) << why.out << why.err;
    EXPECT_TRUE(contains(why.out, "Why this pairing: round 2\nRound\tClassic Swiss")) << why.out;
    EXPECT_TRUE(contains(why.out, "Table 1\t")) << why.out;
    EXPECT_TRUE(contains(why.out, "Tables 1 and 2\tTables 1 and 2 swapped by the organiser"))
        << why.out;
    const test::CliRun bye = run(copy.path(), {"show", code, "draw-explanation", "4", "bye"});
    EXPECT_TRUE(contains(bye.out, "Bye\t")) << bye.out;
    // The printed form sets its columns apart with spaces where the shown one has tabs, hence the
    // two spaces expected below.
    const test::CliRun printed = run(copy.path(), {"print", code, "draw-explanation", "2"});
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_TRUE(contains(printed.out, "Why this pairing: round 2\n")) << printed.out;
    EXPECT_TRUE(contains(printed.out, "\nTables 1 and 2  Tables 1 and 2 swapped")) << printed.out;
}

TEST_F(PlayedTournament, ARematchIsAFault) {
    // The partners put together at the other table may or may not have met before, so only the
    // line of the first table is expected.
    const auto [table, other] = makeRematch();
    const std::string out = faults();
    EXPECT_FALSE(passed);
    EXPECT_TRUE(contains(out, "Round 4, table " + std::to_string(table) + ": " +
                                  label(t.table(4, table).playerOne) + " and " +
                                  label(t.table(4, table).playerTwo) + " met in round 1\n"))
        << out;
}

TEST_F(PlayedTournament, ARematchAnOrderedPairingMadeIsAWarning) {
    const auto [table, other] = makeRematch();
    std::vector<DrawReason> reasons;
    std::string error;
    // The reasons of round 4 are in the file named by the code and g04. They are kept and added
    // to, so the other tables still have theirs.
    ASSERT_TRUE(
        parseDrawReasons(test::readFileBytes(copy / (code + "g04.dat")), 4, reasons, error));
    // Both reseated tables get a reason that names the pair now sitting there. Being appended, it
    // is the last one for its table, and it turns the rematch from a fault into a warning.
    for (int at : {table, other}) {
        reasons.push_back({4,
                           at,
                           t.table(4, at).playerOne,
                           t.table(4, at).playerTwo,
                           reason_tag::kOrderedPairing,
                           {}});
    }
    test::writeFileBytes(copy / (code + "g04.dat"), formatDrawReasons(reasons));

    const std::string out = faults();
    EXPECT_TRUE(passed) << out;
    EXPECT_TRUE(contains(out, "Warning: Round 4, table " + std::to_string(table) + ": " +
                                  label(t.table(4, table).playerOne) + " and " +
                                  label(t.table(4, table).playerTwo) +
                                  " met in round 1 (an ordered pairing)\n"))
        << out;
}

// Reasons of a round after the current one are a leftover of a draw taken back: not read. A
// damaged reasons file of a drawn round is noted, and every round is checked all the same.
TEST_F(PlayedTournament, AReasonsFileOfALaterRoundIsNotChecked) {
    test::writeFileBytes(copy / (code + "g05.dat"), "not, reasons\r\n");
    std::string out = faults();
    EXPECT_TRUE(passed) << out;
    EXPECT_TRUE(contains(out, "4 rounds checked, every rule holds")) << out;

    // Now the damage is in a drawn round: the file and the round each get a note, and notes do not
    // fail the check.
    test::writeFileBytes(copy / (code + "g04.dat"), "not, reasons\r\n");
    out = faults();
    EXPECT_TRUE(passed) << out;
    EXPECT_TRUE(contains(out, "Note: Files: " + code + "g04.dat: ")) << out;
    EXPECT_TRUE(contains(out, "Note: Round 4: no kept reasons describe this round")) << out;
    EXPECT_TRUE(contains(out, "4 rounds checked, every rule holds")) << out;
}

// Reasons edited by hand so that their last word on each table still fits the round, while the
// draw's own pairs do not hold together: the round's draw order is not checked from them, and
// nothing is read past the players of the file.
TEST_F(PlayedTournament, ReasonsThatSeatNoDrawAreNotCheckedFrom) {
    std::vector<DrawReason> drawn;
    std::string error;
    ASSERT_TRUE(parseDrawReasons(test::readFileBytes(copy / (code + "g04.dat")), 4, drawn, error));
    // The first pair the draw itself made; the false reason goes in front of it, so the true one
    // remains the last word on that table.
    const auto firstPair = std::find_if(
        drawn.begin(), drawn.end(), [](const DrawReason& r) { return r.tag == reason_tag::kPair; });
    ASSERT_NE(firstPair, drawn.end());
    const DrawReason& real = *firstPair;
    // Two kinds of false pair: numbers far beyond the 13 players, which must not be used to look
    // anyone up, and the true pair with its players the other way round.
    for (const DrawReason& before :
         {DrawReason{4, real.table, 9999, 9998, reason_tag::kPair, {}},
          DrawReason{4, real.table, real.second, real.first, reason_tag::kPair, {}}}) {
        SCOPED_TRACE(before.first);
        std::vector<DrawReason> reasons = drawn;
        // The iterator belongs to drawn, so its distance from the start is applied to the fresh
        // copy of this pass.
        reasons.insert(reasons.begin() + (firstPair - drawn.begin()), before);
        test::writeFileBytes(copy / (code + "g04.dat"), formatDrawReasons(reasons));
        const std::string out = faults();
        EXPECT_TRUE(passed) << out;
        EXPECT_TRUE(contains(out, "Note: Round 4: no kept reasons describe this round")) << out;
    }
}

// A result of round 3 corrected after round 4 was drawn: round 4 was drawn on the points of its
// time, so its order is not held against the points of now.
TEST_F(PlayedTournament, AResultCorrectedAfterTheNextDrawLeavesThatDrawUnjudged) {
    const TableEntry& e = t.table(3, 1);
    // Equal results would be the same after the exchange, and nothing would be corrected. Table 1
    // of round 3 has index (1 + 3) % 6 = 4, so 4-1 becomes 1-4.
    ASSERT_NE(e.playerOneResult, e.playerTwoResult);
    const test::CliRun corrected =
        run(copy.path(), {"result", code, "1", std::to_string(e.playerTwoResult),
                          std::to_string(e.playerOneResult), "--round", "3"});
    ASSERT_EQ(corrected.status, 0) << corrected.out << corrected.err;
    const std::string out = faults();
    EXPECT_TRUE(passed) << out;
    EXPECT_TRUE(contains(out, "points at its draw and has")) << out;
    EXPECT_TRUE(contains(out, "(an earlier result changed since); its draw order")) << out;
}

TEST_F(PlayedTournament, EachBrokenRuleIsNamed) {
    // One way to break the tournament: a name for the trace, the change to the copy, and the text
    // the report must then contain. The expected text is made from the unbroken state.
    struct Case {
        const char* rule;
        std::function<void(PlayedTournament&)> breakIt;
        std::function<std::string(PlayedTournament&)> expected;
    };
    const std::vector<Case> cases = {
        {"two byes",
         [](PlayedTournament& f) {
             const TableEntry e = f.t.table(4, 6);
             // Table 6 is the last one, so emptying it leaves no gap. Its two players join the one
             // who has the bye already, which makes three.
             f.t.table(4, 6) = {};
             f.t.scheduleOf(4, e.playerOne) = {kByeOpponent, f.t.setup.byePoints};
             f.t.scheduleOf(4, e.playerTwo) = {kByeOpponent, f.t.setup.byePoints};
             f.writeTables();
         },
         [](PlayedTournament&) { return std::string("Round 4: 3 byes: "); }},
        {"a player twice",
         [](PlayedTournament& f) {
             const int twice = f.t.table(4, 1).playerOne;
             f.seat(4, 2, f.t.table(4, 2).playerOne, twice);
             // Seating him at table 2 has changed his schedule entry; it is set back to his
             // opponent at table 1, so his second seat shows in the match program alone.
             f.t.scheduleOf(4, twice) = {f.t.table(4, 1).playerTwo, 0};
             f.writeTables();
         },
         [](PlayedTournament& f) {
             return "Round 4: " + f.label(f.t.table(4, 1).playerOne) + " sits at tables 1 and 2\n";
         }},
        {"a skipped table",
         [](PlayedTournament& f) {
             const TableEntry e = f.t.table(4, 3);
             // Tables 4 to 6 stay in use behind the gap, and the two players lose their schedule
             // entries along with their table.
             f.t.table(4, 3) = {};
             f.t.scheduleOf(4, e.playerOne) = {};
             f.t.scheduleOf(4, e.playerTwo) = {};
             f.writeTables();
         },
         [](PlayedTournament&) {
             return std::string("Round 4, table 3: skipped, while table 4 is in use\n");
         }},
        {"a wrong score",
         [](PlayedTournament& f) {
             // Only the points in the schedule go up by one; the result in the match program
             // stays, so the two disagree.
             f.t.scheduleOf(2, f.t.table(2, 5).playerTwo).matchPointsAwarded += 1;
             f.writeTables();
         },
         [](PlayedTournament& f) {
             const TableEntry& e = f.t.table(2, 5);
             return "Round 2, table 5: " + f.label(e.playerTwo) + " has " +
                    std::to_string(f.t.scheduleOf(2, e.playerTwo).matchPointsAwarded + 1) +
                    " points, the result ";
         }},
        {"an invalid result",
         [](PlayedTournament& f) {
             // Replaces the 0-0 entered for this table, index (2 + 3) % 6 = 5. The schedule keeps
             // its points, and the expected line speaks of the result alone.
             f.t.table(3, 2).playerOneResult = 8;
             f.t.table(3, 2).playerTwoResult = 1;
             f.writeTables();
         },
         [](PlayedTournament& f) {
             const TableEntry& e = f.t.table(3, 2);
             return "Round 3, table 2: " + f.label(e.playerOne) + " - " + f.label(e.playerTwo) +
                    ": result 8-1 is not valid";
         }},
        {"a wrong standings order",
         [](PlayedTournament& f) {
             const std::string totals = test::readFileBytes(f.copy / f.t.files.totals);
             const size_t firstEnd = totals.find("\r\n") + 2;
             // Starting three from the end skips the file's final line break and finds the one
             // before the last line. In "A\r\nB\r\nC\r\n", nine characters, firstEnd is 3 and
             // lastStart is 6, and the file is rewritten as C, B, A.
             const size_t lastStart = totals.rfind("\r\n", totals.size() - 3) + 2;
             test::writeFileBytes(f.copy / f.t.files.totals,
                                  totals.substr(lastStart) +
                                      totals.substr(firstEnd, lastStart - firstEnd) +
                                      totals.substr(0, firstEnd));
         },
         [](PlayedTournament& f) {
             // The lines between the first and the last keep their places, so the player in second
             // position is still second, now below the one who was last.
             return "Standings, position 2: " + f.label(f.t.standings[2].playerNo) +
                    " ranks above ";
         }},
        {"the bye to a player with more points",
         [](PlayedTournament& f) {
             // Finds the player with the bye by his schedule entry; 0 would mean that nobody has
             // it.
             const int bye = [&f] {
                 for (int p = 1; p <= 13; ++p) {
                     if (f.t.scheduleOf(4, p).opponent == kByeOpponent) {
                         return p;
                     }
                 }
                 return 0;
             }();
             const int leader = f.t.table(4, 1).playerOne;
             // The two change places, so each still has exactly one seat or bye and only the
             // choice of the bye is wrong.
             f.seat(4, 1, bye, f.t.table(4, 1).playerTwo);
             f.t.scheduleOf(4, leader) = {kByeOpponent, f.t.setup.byePoints};
             f.writeTables();
         },
         [](PlayedTournament& f) {
             // Made before the change, while the leader who will get the bye still sits at table
             // 1.
             return "Round 4: the bye went to " + f.label(f.t.table(4, 1).playerOne);
         }},
        {"a damaged match program file",
         [](PlayedTournament& f) {
             const std::string bytes = test::readFileBytes(f.copy / f.t.files.matchProgram);
             // Cuts the file off after its first 100 bytes.
             test::writeFileBytes(f.copy / f.t.files.matchProgram, bytes.substr(0, 100));
         },
         [](PlayedTournament& f) { return "Files: " + f.t.files.matchProgram + ": "; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The copy is emptied and SetUp called by hand, so no damage carries over into the next
        // case. Without the emptying, copy_file would fail on the files already there.
        for (const auto& entry : std::filesystem::directory_iterator(copy.path())) {
            std::filesystem::remove_all(entry.path());
        }
        SetUp();
        // This has to come before the change, since the expected texts read players and points
        // from the state it destroys.
        const std::string expected = c.expected(*this);
        c.breakIt(*this);
        const std::string out = faults();
        EXPECT_FALSE(passed) << out;
        EXPECT_TRUE(contains(out, expected)) << "expected: " << expected << "\n" << out;
        const test::CliRun cli = run(copy.path(), {"check", code});
        // A fault gives exit status 1, where a tournament that passes gives 0.
        EXPECT_EQ(cli.status, 1);
    }
}

}  // namespace
}  // namespace swissdraw
