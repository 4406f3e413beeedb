// The tournament's history through swissdraw-cli: undo after each kind of operation brings every
// file back byte for byte, with the journal line the operation names itself by; a restore three
// steps back is undone in turn; the change log; the size limit; a damaged history folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "cli/cli_run.h"
#include "core/history.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::contains;
using test::runCli;

using Files = std::map<std::string, std::string>;

// Gives each test a tournament created and filled through the command line itself, so its history
// is recorded by the same route the tests then exercise. The tests compare snapshots of the data
// files taken around commands, and find journal entries through the number after '#' in the
// history listing.
class HistoryCli : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir / "a");
        const CliRun created = run({"create", "History Open", "--max-rounds", "6"});
        std::smatch m;
        // The program picks the code, so it is read from what create printed: one letter and three
        // digits. The match points into created.out, which therefore has to be a named string that
        // outlives it.
        ASSERT_TRUE(
            std::regex_search(created.out, m, std::regex("Tournament Code ([A-Z][0-9]{3})")))
            << created.out;
        code = m[1];
        // Seventeen players fill eight tables with one player over; the limit test relies on
        // tables 1 to 8 being there.
        for (int p = 1; p <= 17; ++p) {
            ok({"enrol", code, "Player " + std::to_string(p)});
        }
    }
    CliRun run(std::vector<std::string> args) {
        // The options go in front of the command. The fixed seed and time make runs repeatable,
        // and --yes confirms questions such as the one before a new draw of the same round.
        args.insert(args.begin(),
                    {"--data", dir.path().string(), "--diskette", (dir / "a").string(), "--seed",
                     "7", "--yes", "--now", "2026-12-20 10:15:30"});
        return runCli(args);
    }
    CliRun ok(const std::vector<std::string>& args) {
        CliRun r = run(args);
        // A function that returns a value cannot use ASSERT, so after a failed command the test
        // goes on and may report follow-up failures.
        EXPECT_EQ(r.status, 0) << args[0] << "\n" << r.out << r.err;
        return r;
    }
    // The tournament's files, the lock and the history folder aside.
    Files files() {
        Files all;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            if (entry.is_regular_file() && entry.path().filename() != "swissdraw.lock") {
                // Keyed by name with the whole content as value, so comparing two snapshots also
                // catches a file that appeared or vanished.
                all[entry.path().filename().string()] = test::readFileBytes(entry.path());
            }
        }
        return all;
    }
    std::string newestLine() {
        // The listing starts with the latest entry, so its first line is the one wanted.
        const std::string out = ok({"history", code}).out;
        return out.substr(0, out.find('\n'));
    }
    fs::path historyDir() { return dir / (code + "hist"); }

    test::TempDir dir;
    std::string code;
};

TEST_F(HistoryCli, UndoAfterEachOperationBringsEveryFileBack) {
    struct Step {
        std::vector<std::string> args;  // CODE stands for the tournament's code
        std::string line;               // the journal's newest line contains it
    };
    // The order matters, because each step works on the state the previous one left: player 18 is
    // enrolled before being deleted, and the 6-3 result must exist before it can be changed to
    // 3-6. The loop undoes each step and then brings it back, so the next one still finds it done.
    const std::vector<Step> steps = {
        {{"preregister", "CODE", "Late Comer"}, "Pre-registration: Late Comer pre-registered"},
        {{"enrol", "CODE", "Player 18"}, "Enrolment: Player 18 enrolled"},
        {{"change", "CODE", "3", "--name", "Renamed"},
         "Player change: Player 3 changed: Player 3 to Renamed"},
        {{"setup", "CODE", "--rounds", "5"}, "Setup change: Setup changed"},
        {{"delete", "CODE", "18"}, "Deletion: Player 18 deleted"},
        {{"draw", "CODE"}, "Draw: Round 1 drawn"},
        {{"swap", "CODE", "2", "3"}, "Table swap: Round 1: tables 2 and 3 swapped"},
        {{"result", "CODE", "1", "6", "3"}, "Result: Round 1, table 1: 6-3"},
        {{"result", "CODE", "1", "3", "6"}, "Result change: Round 1, table 1: 6-3 changed to 3-6"},
        {{"delete", "CODE", "4"}, "Deletion: Player 4 deleted"},
        {{"draw", "CODE"}, "Draw: Round 1 drawn"},
        {{"reenter", "CODE", "4"}, "Re-entry: Player 4 re-entered"},
    };
    for (const Step& step : steps) {
        std::vector<std::string> args = step.args;
        for (auto& arg : args) {
            arg = arg == "CODE" ? code : arg;
        }
        const Files before = files();
        ok(args);
        EXPECT_TRUE(contains(newestLine(), step.line)) << args[0] << ": " << newestLine();
        // If the step had changed nothing, the undo check below would pass without proving
        // anything.
        ASSERT_TRUE(before != files()) << args[0] << " changed no file";
        // Undo, then undo the undo: back to before, then to after the step again.
        const Files after = files();
        ok({"undo", code});
        EXPECT_TRUE(before == files()) << "undo of " << args[0];
        // Cuts the operation's name off at the first colon only: "Result: Round 1, table 1: 6-3"
        // becomes "Undo: Undone: Round 1, table 1: 6-3".
        EXPECT_TRUE(
            contains(newestLine(), "Undo: Undone: " + step.line.substr(step.line.find(": ") + 2)))
            << newestLine();
        // The entry number stands between '#' and the next space. Restoring an entry brings back
        // the state before it, and the state before the undo is the state after the step.
        const std::string undoEntry = newestLine().substr(newestLine().find('#') + 1);
        ok({"restore", code, undoEntry.substr(0, undoEntry.find(' '))});
        EXPECT_TRUE(after == files()) << "restore after the undo of " << args[0];
    }
}

TEST_F(HistoryCli, RestoreThreeStepsBackThenUndoTheRestore) {
    ok({"draw", code});
    ok({"result", code, "1", "6", "3"});
    const std::string third = newestLine();
    // Captures the state before the first result by undoing it, then puts the result back. If the
    // result is entry 20, the undo is entry 21, and restoring 21 returns to the state before that
    // undo. stoi stops at the first character that is no digit, so the rest of the line does no
    // harm.
    const Files threeBack = [&] {
        ok({"undo", code});
        Files f = files();
        ok({"restore", code, std::to_string(std::stoi(third.substr(third.find('#') + 1)) + 1)});
        return f;
    }();
    ok({"result", code, "2", "3", "6"});
    ok({"result", code, "3", "9", "0"});
    const Files latest = files();
    const int entry = std::stoi(third.substr(third.find('#') + 1));
    // Goes back to before the first result, past the undo, the restore and the two later results
    // that were recorded since.
    const CliRun restored = ok({"restore", code, std::to_string(entry)});
    EXPECT_TRUE(contains(restored.out, "Restore the state before #" + std::to_string(entry)));
    EXPECT_TRUE(threeBack == files());
    EXPECT_TRUE(contains(newestLine(), "Restore: Back to the state before #"));
    // The restore is a journal entry like the others, so one undo brings all three results back.
    ok({"undo", code});
    EXPECT_TRUE(latest == files());
    // Undo walks further back past the undone restore.
    ok({"undo", code});
    EXPECT_TRUE(contains(newestLine(), "Undone: Round 1, table 3: 9-0")) << newestLine();
}

TEST_F(HistoryCli, ChangeLogListsOnlyChangesByHand) {
    ok({"draw", code});
    ok({"result", code, "1", "6", "3"});
    ok({"result", code, "1", "3", "6"});
    ok({"delete", code, "5"});
    const std::string log = ok({"show", code, "change-log"}).out;
    EXPECT_FALSE(contains(log, "Round 1 drawn\n"));
    EXPECT_FALSE(contains(log, "\t6-3\n"));  // a first result is no change
    EXPECT_TRUE(contains(log, "Result change\t1\t1\t")) << log;
    // The old score, the new score and the journal's sentence stand in columns separated by tabs.
    EXPECT_TRUE(contains(log, "\t6-3\t3-6\tRound 1, table 1: 6-3 changed to 3-6")) << log;
    // Only one draw command is run in this test; the Redraw row for round 1 is expected after
    // player 5 has been deleted from the drawn round.
    EXPECT_TRUE(contains(log, "Redraw\t1\t")) << log;
    const std::string printed = ok({"print", code, "change-log"}).out;
    EXPECT_TRUE(contains(printed, "Change log: the changes made by hand"));
    EXPECT_TRUE(contains(printed, "    Round 1, table 1: 6-3 changed to 3-6"));
}

TEST_F(HistoryCli, NothingToUndoAndNoSuchEntryAreRefused) {
    // The enrolments in SetUp have already left entries that could be undone, so the history has
    // to be removed first.
    fs::remove_all(historyDir());
    const CliRun none = run({"undo", code});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(contains(none.out, "There is nothing to undo."));
    const Files before = files();
    // 99 is a valid number without an entry and gives 1, while x is no number and gives 2; neither
    // may alter a file.
    EXPECT_EQ(run({"restore", code, "99"}).status, 1);
    EXPECT_EQ(run({"restore", code, "x"}).status, 2);
    EXPECT_TRUE(before == files());
}

TEST_F(HistoryCli, ADamagedHistoryIsSetAsideOnceAndRecordedAnew) {
    const Files before = files();
    test::writeFileBytes(historyDir() / "journal.txt", "entry 1\ngarbage\nend 00000000\n");
    const CliRun drawn = ok({"draw", code});
    // The draw itself still succeeds, as ok() checks. The unusable folder is kept under a new name
    // and reported this once; the next command finds a good history and says nothing.
    EXPECT_TRUE(contains(drawn.out, "cannot be used")) << drawn.out;
    EXPECT_TRUE(fs::exists(dir / (code + "hist.damaged1")));
    const CliRun again = ok({"result", code, "1", "6", "3"});
    EXPECT_FALSE(contains(again.out, "cannot be used"));
    // The new history holds the draw and the result, so two undos lead back to the state from
    // before the damage.
    ok({"undo", code});
    ok({"undo", code});
    EXPECT_TRUE(before == files());

    // A history that is a file, not a folder, stops nothing either.
    fs::remove_all(historyDir());
    test::writeFileBytes(historyDir(), "not a folder");
    ok({"change", code, "2", "--name", "Still Going"});
}

TEST_F(HistoryCli, TheLimitDropsTheOldestEntries) {
    // The limit belongs to the whole process, in which the commands run too, so it must be put
    // back or later tests would lose entries. No ASSERT stands between the two settings, so a
    // failed check cannot skip the second.
    const std::uint64_t limit = historyLimit();
    setHistoryLimit(6000);
    ok({"draw", code});
    // These are passes over the tables, not tournament rounds. The score alternates between 3-6
    // and 6-3, so each pass changes what the one before entered, giving 24 results to outgrow the
    // 6000 bytes.
    for (int round = 0; round < 3; ++round) {
        for (int table = 1; table <= 8; ++table) {
            ok({"result", code, std::to_string(table), round % 2 ? "6" : "3",
                round % 2 ? "3" : "6"});
        }
    }
    setHistoryLimit(limit);
    const std::string out = ok({"history", code}).out;
    // The space after the number keeps #10 and later entries from matching.
    EXPECT_FALSE(contains(out, "#1 ")) << out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex("History: ([0-9]+) entries, ([0-9]+) bytes")));
    EXPECT_LE(std::stoull(m[2]), 6000u);
    EXPECT_GE(std::stoi(m[1]), 3);
    // The newest entries still give back their state.
    const Files before = files();
    ok({"result", code, "5", "9", "0"});
    ok({"undo", code});
    EXPECT_TRUE(before == files());
}

}  // namespace
}  // namespace swissdraw
