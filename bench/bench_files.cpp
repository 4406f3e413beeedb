// Loading and saving every file of a full tournament: 998 players after 20 completed rounds.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "bench_support.h"
#include "core/tournament_files.h"

namespace swissdraw {
namespace {

namespace fs = std::filesystem;

// 998 players, 20 rounds, every table with a result; the pairing is a rotation of the field.
Tournament fullTournament() {
    constexpr int kPlayers = kMaxPlayers;
    constexpr int kRounds = kMaxRoundsLimit;
    Tournament t = bench::benchTournament(kPlayers, kRounds);
    for (int i = 0; i < 60; ++i) {
        t.preRegistrations.push_back({"Expected " + std::to_string(i), 1600, 100000 + i, ""});
    }
    sizeRoundTables(t, kPlayers / 2 + 1, kPlayers);
    // The fixed seed gives the same results, and so the same file contents, in every run of the
    // benchmark.
    std::mt19937 random(7);
    for (int r = 1; r <= kRounds; ++r) {
        for (int table = 1; table <= kPlayers / 2; ++table) {
            // Neighbouring numbers meet, shifted by one each round: in round 1, table 1 has 2
            // against 3, and table 499 wraps round to 998 against 1.
            const int one = (2 * table - 2 + r) % kPlayers + 1;
            const int two = (2 * table - 1 + r) % kPlayers + 1;
            // The score is 0-6, 3-3 or 6-0. The two sides always add up to 6, so only 3-3 is a
            // draw, worth 1 point each instead of 3 and 0.
            const int a = static_cast<int>(random() % 3) * 3;
            const int b = 6 - a;
            t.table(r, table) = {table, one, two, a, b, a == b ? 1 : 0};
            t.scheduleOf(r, one) = {two, a > b ? 3 : a == b ? 1 : 0};
            t.scheduleOf(r, two) = {one, b > a ? 3 : a == b ? 1 : 0};
        }
    }
    t.currentRound = kRounds;
    t.roundsCompleted = kRounds;
    // Positions count from 1, so the table has one row more than there are players and row 0 stays
    // blank.
    t.standings.assign(kPlayers + 1, StandingsRow{});
    for (int pos = 1; pos <= kPlayers; ++pos) {
        // These values are made up by formula, not calculated from the results above. pos / 20 and
        // pos / 30 are integer divisions, so neighbours share a value: the first column is 60 for
        // positions 1 to 19, 59 for 20 to 39, and 11 at 998.
        t.standings[pos] = {60.0 - pos / 20, 1100.0 / (pos + 3), pos,
                            2.0 / (pos + 1), 40.0 - pos / 30,    1.0 / 3 + pos / 1000.0};
    }
    return t;
}

bool saveAll(Tournament& t, Host& host) {
    // The chain stops at the first save that fails, leaving the later files unwritten.
    return saveFile(t, host, TournamentFile::Setup) && saveFile(t, host, TournamentFile::Players) &&
           saveFile(t, host, TournamentFile::PreRegistrations) &&
           saveFile(t, host, TournamentFile::MatchProgram) &&
           saveFile(t, host, TournamentFile::Schedule) &&
           saveFile(t, host, TournamentFile::Rounds) && saveFile(t, host, TournamentFile::Totals);
}

bool loadAll(Tournament& t, Host& host) {
    // Starting from an empty tournament keeps data of the previous iteration from passing for
    // loaded data. The file names must be set again before the first read.
    t = Tournament{};
    t.tournamentCode = "B998";
    setFileNames(t);
    if (!readRoundFile(t, host) || !readSetupFile(t, host)) {
        return false;
    }
    // Success of this last step is read from tournamentLoaded.
    readTournamentTables(t, host);
    return t.tournamentLoaded;
}

void BM_LoadTournament(benchmark::State& state) {
    bench::Workspace dir("files");
    bench::SilentHost host(1, dir.dir());
    Tournament full = fullTournament();
    // The files are written once, before the timed loop, so only reading them is measured.
    saveAll(full, host);
    Tournament t;
    for (auto _ : state) {
        if (!loadAll(t, host)) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(t.matchProgram.data());
    }
}
BENCHMARK(BM_LoadTournament)->Unit(benchmark::kMillisecond);

void BM_SaveTournament(benchmark::State& state) {
    bench::Workspace dir("files");
    bench::SilentHost host(1, dir.dir());
    Tournament t = fullTournament();
    // The same tournament is saved each time, so from the second iteration on the files already
    // exist.
    for (auto _ : state) {
        if (!saveAll(t, host)) {
            state.SkipWithError("save failed");
        }
    }
}
BENCHMARK(BM_SaveTournament)->Unit(benchmark::kMillisecond);

void BM_LoadAndSaveTournament(benchmark::State& state) {
    bench::Workspace dir("files");
    bench::SilentHost host(1, dir.dir());
    Tournament full = fullTournament();
    saveAll(full, host);
    Tournament t;
    for (auto _ : state) {
        if (!loadAll(t, host)) {
            state.SkipWithError("load failed");
        }
        // loadAll() resets the whole tournament, so this copy is needed in each iteration, and its
        // time counts in the result.
        t.standings = full.standings;  // derived state, rebuilt by the standings after a load
        if (!saveAll(t, host)) {
            state.SkipWithError("save failed");
        }
    }
}
BENCHMARK(BM_LoadAndSaveTournament)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swissdraw
