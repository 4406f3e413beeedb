// Crash consistency: swissdraw-cli is killed with SIGKILL at a random moment while a command
// saves (a result, a results file, a redraw, a late enrolment, a setup save, a recount; a draw,
// a player import and enrolments before the first round). The tournament must then start, and
// its files be the whole state before the command or the whole state after it; a command that
// finished must have left the state after it.
//
// SWISSDRAW_CRASH_RUNS sets the kills per command (default 25).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "cli/cli_run.h"
#include "core/lifecycle.h"
#include "core/tournament_files.h"
#include "results/round_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

class CrashConsistency : public ::testing::Test {
  protected:
    std::vector<std::string> withOptions(std::vector<std::string> args) const {
        args.insert(args.begin(),
                    {"--data", dir.path().string(), "--diskette", (dir / "a").string(), "--seed",
                     "7", "--now", "2026-12-20 10:15:30"});
        return args;
    }
    // The tournament's files; the instance lock and the writer's own files are not among them.
    Files files() const {
        Files all;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name.rfind("Y143", 0) == 0) {
                all[name] = test::readFileBytes(entry.path());
            }
        }
        return all;
    }
    void restore(const Files& wanted) {
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            if (entry.is_regular_file()) {
                fs::remove(entry.path());
            }
        }
        for (const auto& [name, bytes] : wanted) {
            test::writeFileBytes(dir / name, bytes);
        }
    }
    bool saveInFlight() const {
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            if (entry.path().filename().string().rfind(".~", 0) == 0) {
                return true;
            }
        }
        return false;
    }
    // 200 players; with `drawn`, round 1 is drawn 1-2, 3-4, ... with results at all tables but
    // the last.
    Files base(bool drawn) {
        Tournament t = test::loadedTournament(200);
        if (drawn) {
            test::drawInOrder(t, 1);
            for (int table = 1; table < 100; ++table) {
                test::setResult(t, 1, table, 6, 0, 6, 0);
            }
        }
        test::ScriptedHost host(dir.path());
        EXPECT_TRUE(saveFile(t, host, TournamentFile::Setup));
        EXPECT_TRUE(saveFile(t, host, TournamentFile::Players));
        EXPECT_TRUE(saveFile(t, host, TournamentFile::PreRegistrations));
        EXPECT_TRUE(updateRounds(t, host));
        return files();
    }
    // The tournament starts from whatever the directory holds now.
    bool starts() {
        test::ScriptedHost host(dir.path());
        Tournament t;
        startUp(t);
        return selectTournament(t, host, "Y143");
    }

    struct Tally {
        int kills = 0, old = 0, fresh = 0, inFlight = 0;
    };
    void killDuring(const Files& before, const std::vector<std::string>& command, Tally& tally);

    test::TempDir dir;
    std::mt19937 random{20261220};
};

void CrashConsistency::killDuring(const Files& before, const std::vector<std::string>& command,
                                  Tally& tally) {
    SCOPED_TRACE(command[0]);
    const std::vector<std::string> args = withOptions(command);
    restore(before);
    const auto start = std::chrono::steady_clock::now();
    const test::CliRun finished = test::runCli(args);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(finished.status, 0) << finished.out << finished.err;
    const Files after = files();  // the recount's is the state before: it writes nothing

    const int runs = std::max(
        1, std::atoi(std::getenv("SWISSDRAW_CRASH_RUNS") ? std::getenv("SWISSDRAW_CRASH_RUNS")
                                                         : "25"));
    const long longest = std::chrono::duration_cast<std::chrono::microseconds>(took).count();
    for (int run = 0; run < runs; ++run) {
        restore(before);
        const long delay = std::uniform_int_distribution<long>(0, longest * 6 / 5)(random);
        std::cout.flush();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            _exit(test::runCli(args).status);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const bool completed = WIFEXITED(status);
        tally.kills += !completed;
        tally.inFlight += saveInFlight();
        ASSERT_TRUE(starts()) << "killed after " << delay << " us";
        const Files state = files();
        ASSERT_FALSE(saveInFlight());
        ASSERT_TRUE(state == before || state == after) << "killed after " << delay << " us";
        if (completed) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
            ASSERT_TRUE(state == after) << "a finished command's save is kept";
        }
        tally.old += state == before;
        tally.fresh += state == after && state != before;
    }
}

TEST_F(CrashConsistency, AKilledSaveLeavesTheOldOrTheNewTournament) {
    std::filesystem::create_directories(dir / "a");
    std::string results = "Y143,1\r\n100,6,3\r\n";
    test::writeFileBytes(dir / "a" / "ZRBMATCH.DAT", results);
    std::string players = "Y143\r\n";
    for (int i = 1; i <= 300; ++i) {
        players += "Imported Player " + std::to_string(i) + "\r\n";
    }
    test::writeFileBytes(dir / "a" / "ZRBPLAY.DAT", players);

    Tally tally;
    const Files drawn = base(true);
    for (const auto& command :
         std::vector<std::vector<std::string>>{{"result", "Y143", "100", "6", "3"},
                                               {"import-results", "Y143"},
                                               {"--yes", "draw", "Y143"},
                                               {"--answer", "2", "enrol", "Y143", "Late Player"},
                                               {"setup", "Y143", "--name", "Renamed Cup"},
                                               {"recount", "Y143"}}) {
        killDuring(drawn, command, tally);
    }
    const Files fresh = base(false);
    for (const auto& command : std::vector<std::vector<std::string>>{
             {"draw", "Y143"}, {"import-players", "Y143"}, {"enrol", "Y143", "New Player"}}) {
        killDuring(fresh, command, tally);
    }
    std::cout << "[ CRASH    ] " << tally.kills << " kills, " << tally.inFlight
              << " during a save, " << tally.old << " old and " << tally.fresh
              << " new states, 0 mixed\n";
}

}  // namespace
}  // namespace swissdraw
