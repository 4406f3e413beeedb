// Results of a round of 998 players (499 tables): a diskette file of 100,000 records read and
// stored, and all 499 results typed at the keyboard with Auto Save on (both files written after
// each result) and off.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench_support.h"
#include "core/tournament_files.h"
#include "model/tournament.h"
#include "results/result_entry.h"
#include "results/result_import.h"

namespace swissdraw {
namespace {

namespace fs = std::filesystem;

constexpr int kPlayers = 998;
constexpr int kTables = kPlayers / 2;

// Seats the players in number order: table 1 gets players 1 and 2, table 499 gets players 997 and
// 998. The three zeros of each entry stand for a table with nothing entered yet, so every run
// starts from the same drawn round.
Tournament drawnRound() {
    Tournament t;
    t.tournamentCode = "Y143";
    t.setup.tournamentName = "Bench";
    t.validationActive = validationRule(t.setup);
    for (int p = 1; p <= kPlayers; ++p) {
        t.players.push_back({p, "Player " + std::to_string(p), 1600, 0, 0, ""});
    }
    t.activeCount = kPlayers;
    // The round tables need their size before the loop below writes entries into round 1.
    sizeRoundTablesForNoCompletedRound(t);
    setFileNames(t);
    for (int table = 1; table <= kTables; ++table) {
        t.table(1, table) = {table, 2 * table - 1, 2 * table, 0, 0, 0};
    }
    t.currentRound = 1;
    t.tournamentLoaded = true;
    return t;
}

void BM_ImportHundredThousandRecords(benchmark::State& state) {
    bench::Workspace space("results");
    {
        // The stream lives in its own block, so the file is flushed and closed before the import
        // opens it.
        std::ofstream out(space.path() / "a" / "ZRBMATCH.DAT", std::ios::binary);
        out << "Y143,1\r\n";
        for (int i = 0; i < 100000; ++i) {
            // The records go through the 499 tables about 200 times, so most of them meet a table
            // that already had one. Table 1 first gets 2-5 from record 0 and then 6-3 from record
            // 499, as 499 % 3 is 1.
            out << (i % kTables) + 1 << (i % 3 ? ",6,3\r\n" : ",2,5\r\n");
        }
    }
    bench::SilentHost host(1, space.dir(), space.diskette());
    for (auto _ : state) {
        // The import stores results in the tournament, so each pass needs a fresh round, built
        // while the clock stands still.
        state.PauseTiming();
        Tournament t = drawnRound();
        state.ResumeTiming();
        const ResultImportOutcome outcome = importResults(t, host, false);
        benchmark::DoNotOptimize(outcome.recorded);
    }
}
BENCHMARK(BM_ImportHundredThousandRecords)->Unit(benchmark::kMillisecond);

void BM_KeyboardRound(benchmark::State& state) {
    bench::Workspace space("results");
    bench::SilentHost host(1, space.dir(), space.diskette());
    const bool autoSave = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        Tournament t = drawnRound();
        ResultEntrySession s = *openResultEntry(t, host);
        setAutoSave(s, autoSave);
        state.ResumeTiming();
        for (int table = 1; table <= kTables; ++table) {
            typeTable(t, s, std::to_string(table));
            typeFirst(t, host, s, "6");
            typeSecond(t, host, s, "3");
            enterResult(t, host, s);
        }
        // Inside the timed part, so the closing save counts with Auto Save on and off alike.
        saveAndExit(t, host, s);
        benchmark::DoNotOptimize(t.roundsCompleted);
    }
}
BENCHMARK(BM_KeyboardRound)->Arg(0)->Arg(1)->ArgName("autoSave")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swissdraw
