// Crash consistency: swissdraw-cli is killed with SIGKILL at a random moment while a command
// saves (a result, a results file, a redraw, a late enrolment, a setup save, a recount; a draw,
// a player import, an enrolment and a pre-registration before the first round). The tournament must
// then start, and its files be the whole state before the command or the whole state after it; a
// command that finished must have left the state after it.
//
// SWISSDRAW_CRASH_RUNS sets the kills per command (default 25).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "cli/cli_run.h"
#include "cli/saved_tournament.h"
#include "core/lifecycle.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::Files;

class CrashConsistency : public ::testing::Test {
  protected:
    std::vector<std::string> withOptions(std::vector<std::string> args) const {
        args.insert(args.begin(),
                    {"--data", dir.path().string(), "--diskette", (dir / "a").string(), "--seed",
                     "7", "--now", "2026-12-20 10:15:30"});
        return args;
    }
    Files files() const { return test::tournamentFiles(dir.path()); }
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
    test::restoreFiles(dir.path(), before);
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
        test::restoreFiles(dir.path(), before);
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
        tally.inFlight += test::saveInFlight(dir.path());
        ASSERT_TRUE(starts()) << "killed after " << delay << " us";
        const Files state = files();
        ASSERT_FALSE(test::saveInFlight(dir.path()));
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
    test::writeImportFiles(dir / "a");
    Tally tally;
    const Files drawn = test::savedTournament(dir.path(), true);
    for (const auto& command : test::drawnRoundCommands()) {
        killDuring(drawn, command, tally);
    }
    const Files fresh = test::savedTournament(dir.path(), false);
    for (const auto& command : test::firstRoundCommands()) {
        killDuring(fresh, command, tally);
    }
    std::cout << "[ CRASH    ] " << tally.kills << " kills, " << tally.inFlight
              << " during a save, " << tally.old << " old and " << tally.fresh
              << " new states, 0 mixed\n";
}

}  // namespace
}  // namespace swissdraw
