// Whole swissdraw-cli commands at 998 players, as the organiser runs them: `result` of one table of
// a drawn round and `draw` of the next round, each from the files on disk back to the files on
// disk.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_support.h"
#include "cli/cli_app.h"
#include "core/tournament_files.h"
#include "model/file_formats.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

namespace fs = std::filesystem;

// Builds a tournament in memory, writes its files once into a pristine directory and times
// complete command line runs against a second directory. Before each run, outside the timing, the
// second directory is cleared of files and refilled from the first, so a run never starts from
// what the run before it left. The commands get their state from those files, not from the
// Tournament object. The three benchmarks differ in the command and in whether round 4 is already
// drawn.
constexpr int kPlayers = kMaxPlayers;
constexpr int kRounds = 8;

// 998 players with `completed` rounds played and, when `drawn`, the next round drawn without
// results. The pairing is a rotation of the field.
Tournament tournamentAt(int completed, bool drawn) {
    Tournament t = bench::benchTournament(kPlayers, kRounds);
    const int rounds = completed + (drawn ? 1 : 0);
    sizeRoundTables(t, kPlayers / 2 + 1, completed > 0 ? kPlayers : kMaxPlayers);
    for (int r = 1; r <= rounds; ++r) {
        for (int table = 1; table <= kPlayers / 2; ++table) {
            // Neighbours in a ring of player numbers meet, and the ring shifts by seven each
            // round. In round 4, table 17 gets (32 + 28) % 998 + 1 = 61 against 62. The modulo
            // wraps past 998 to 1, so each player sits at exactly one table a round.
            const int one = (2 * table - 2 + r * 7) % kPlayers + 1;
            const int two = (2 * table - 1 + r * 7) % kPlayers + 1;
            const bool played = r <= completed;
            // Table numbers 1, 2 and 3 give 3-3, 6-0 and 0-6, and the cycle repeats. The drawn
            // round keeps 0-0 and no points.
            const int a = played ? (table % 3) * 3 % 7 : 0;
            const int b = played ? 6 - a : 0;
            const int duelWon = 3, duelDrawn = 1;
            t.table(r, table) = {table, one, two, a, b, 0};
            t.scheduleOf(r, one) = {two, played ? a / 3 * duelWon + (a % 3) * duelDrawn : 0};
            t.scheduleOf(r, two) = {one, played ? b / 3 * duelWon + (b % 3) * duelDrawn : 0};
        }
    }
    t.currentRound = rounds;
    t.roundsCompleted = completed;
    calculateStandings(t);
    return t;
}

void writeFiles(const Tournament& t, const fs::path& dir) {
    const auto put = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    };
    put(t.files.setup, formatSetupFile(t.setup));
    put(t.files.players, formatPlayerFile(t));
    put(t.files.matchProgram, formatMatchProgramFile(t));
    put(t.files.schedule, formatScheduleFile(t));
    put(t.files.rounds, formatRoundFile(t));
    put(t.files.totals, formatTotalsFile(t));
}

// Copies the tournament's files back from `pristine` before each run.
void restore(const fs::path& pristine, const fs::path& data) {
    // Clearing first removes files a command added, and copy_file below throws if its target
    // already exists.
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.is_regular_file()) {
            fs::remove(entry.path());
        }
    }
    for (const auto& entry : fs::directory_iterator(pristine)) {
        fs::copy_file(entry.path(), data / entry.path().filename());
    }
}

void runCommand(benchmark::State& state, const Tournament& start,
                const std::vector<std::string>& command) {
    bench::Workspace pristine("commands-pristine");
    bench::Workspace data("commands");
    writeFiles(start, pristine.path());
    // restore() passes every entry of this directory to copy_file, which fails on a directory.
    // Removing a name that does not exist is no error.
    fs::remove(pristine.path() / "a");
    std::vector<std::string> args = {"--data", data.dir()};
    args.insert(args.end(), command.begin(), command.end());
    for (auto _ : state) {
        state.PauseTiming();
        restore(pristine.path(), data.path());
        state.ResumeTiming();
        std::ostringstream out, err;
        if (cli::run(args, out, err) != 0) {
            state.SkipWithError(("command failed: " + err.str()).c_str());
            break;
        }
    }
}

void BM_ResultCommand(benchmark::State& state) {
    // Rounds 1 to 3 are complete and round 4 is drawn, so table 17 still stands at 0-0 when the
    // command enters 6-0.
    runCommand(state, tournamentAt(3, true), {"result", "B998", "17", "6", "0"});
}
BENCHMARK(BM_ResultCommand)->Unit(benchmark::kMillisecond);

void BM_DrawCommand(benchmark::State& state) {
    // With no round left open, currentRound and roundsCompleted are both 3 and the command draws
    // round 4.
    runCommand(state, tournamentAt(3, false), {"draw", "B998"});
}
BENCHMARK(BM_DrawCommand)->Unit(benchmark::kMillisecond);

void BM_StatusCommand(benchmark::State& state) {
    runCommand(state, tournamentAt(3, true), {"status", "B998"});
}
BENCHMARK(BM_StatusCommand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swissdraw
