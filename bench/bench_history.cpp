// The tournament's history at 998 players and 20 rounds: recording the state before a result is
// stored, taking the last step back, and the space 20,000 recorded results take.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "core/history.h"
#include "core/tournament_files.h"
#include "model/file_formats.h"
#include "model/history_store.h"
#include "scoring/scoring.h"

namespace swissdraw {
namespace {

// The full tournament, its files on disk, ready for results to be changed.
Tournament savedTournament(bench::SilentHost& host) {
    Tournament t = bench::fullTournament(false);
    t.tournamentCode = "B998";
    setFileNames(t);
    t.tournamentLoaded = true;
    for (const TournamentFile file :
         {TournamentFile::Setup, TournamentFile::Players, TournamentFile::Totals,
          TournamentFile::MatchProgram, TournamentFile::Schedule, TournamentFile::Rounds}) {
        (void)saveFile(t, host, file);
    }
    return t;
}

// One result of round 20 changed and written, as a result entry does.
void changeResult(Tournament& t, bench::SilentHost& host, int step) {
    const int table = step % (kMaxPlayers / 2) + 1;
    const bool flip = (step / (kMaxPlayers / 2)) % 2 == 0;
    scoreMatch(t, kMaxRoundsLimit, table, flip ? 6 : 3, flip ? 3 : 6, 0);
    (void)saveFile(t, host, TournamentFile::MatchProgram);
    (void)saveFile(t, host, TournamentFile::Schedule);
}

void BM_RecordResultStep(benchmark::State& state) {
    bench::Workspace space("history-record");
    bench::SilentHost host(1, space.dir(), space.diskette());
    Tournament t = savedTournament(host);
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeResult(t, host, step++);
        state.ResumeTiming();
        recordBeforeSave(t, host);
    }
}
BENCHMARK(BM_RecordResultStep)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_UndoResultStep(benchmark::State& state) {
    bench::Workspace space("history-undo");
    bench::SilentHost host(1, space.dir(), space.diskette());
    Tournament t = savedTournament(host);
    // A chain of differences as long as the store lets it grow.
    for (int step = 0; step < kMaxDeltaChain; ++step) {
        recordBeforeSave(t, host);
        changeResult(t, host, step);
    }
    for (auto _ : state) {
        const HistoryListing listing = readHistory(t, host);
        const auto target = undoTarget(listing.entries);
        if (!target || !restoreHistoryEntry(t, host, *target, EntryKind::Undo)) {
            state.SkipWithError("the undo failed");
            break;
        }
    }
}
BENCHMARK(BM_UndoResultStep)->Unit(benchmark::kMillisecond)->Iterations(50);

// 20,000 results recorded (the match program, the schedule and the round file each time); the
// counter is the history's size in megabytes.
void BM_TwentyThousandResultsSpace(benchmark::State& state) {
    for (auto _ : state) {
        bench::Workspace space("history-space");
        bench::SilentHost host(1, space.dir(), space.diskette());
        Tournament t = savedTournament(host);
        HistoryStore store(space.path() / "B998hist");
        for (int step = 0; step < 20000; ++step) {
            const int table = step % (kMaxPlayers / 2) + 1;
            const int round = step / (kMaxPlayers / 2) % kMaxRoundsLimit + 1;
            // Each pass over the tables gives the other result, so no state comes back.
            const bool first = (step + step / (kMaxPlayers / 2 * kMaxRoundsLimit)) % 2 != 0;
            scoreMatch(t, round, table, first ? 6 : 3, first ? 3 : 6, 0);
            const std::vector<FileState> files = {{t.files.setup, formatSetupFile(t.setup)},
                                                  {t.files.players, formatPlayerFile(t)},
                                                  {t.files.matchProgram, formatMatchProgramFile(t)},
                                                  {t.files.schedule, formatScheduleFile(t)},
                                                  {t.files.rounds, formatRoundFile(t)},
                                                  {t.files.totals, formatTotalsFile(t)}};
            JournalEntry entry;
            entry.notes.push_back({"Result", "Round 20, table 7: 6-3 changed to 3-6", true, round,
                                   table, "1 Player 1 - 2 Player 2", "6-3", "3-6"});
            if (!store.record(entry, files)) {
                state.SkipWithError("recording failed");
                return;
            }
        }
        state.counters["MB"] = static_cast<double>(store.sizeOnDisk()) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_TwentyThousandResultsSpace)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace swissdraw
