// The Swiss draw: a field of 998 played round by round to 20 rounds, a field of 40 to 19 rounds
// (dead ends and iteration), and a field in which no pairing without rematches exists.
// Each benchmark reports the median and the worst single draw besides its mean time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "bench_field.h"
#include "bench_support.h"
#include "core/tournament_files.h"
#include "host/random_source.h"
#include "model/tournament.h"
#include "pairing/draw_session.h"
#include "pairing/swiss_draw.h"
#include "scoring/scoring.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

using bench::enterResults;
using bench::field;

struct DrawTimes {
    std::vector<double> ms;
    int iterated = 0;
    int notPossible = 0;

    void report(benchmark::State& state) {
        std::sort(ms.begin(), ms.end());
        state.counters["draws"] = static_cast<double>(ms.size());
        state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
        state.counters["worst_ms"] = ms.empty() ? 0 : ms.back();
        state.counters["iterated"] = iterated;
        state.counters["not_possible"] = notPossible;
    }
};

// One timed draw of the next round; a draw that finds no pairing is tried again, as the
// organiser would.
void timedDraw(Tournament& t, Host& host, DrawTimes& times, double& total,
               const DrawTuning& tuning = {}) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        const Tournament before = t;
        const auto start = std::chrono::steady_clock::now();
        const PairingResult result = pairNextRound(t, host, {}, tuning);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        times.ms.push_back(took.count());
        total += took.count() / 1000;
        times.iterated += result.iterated ? 1 : 0;
        if (result.ok()) {
            t.currentRound += 1;
            return;
        }
        times.notPossible += result.failure == DrawFailure::NotPossible ? 1 : 0;
        t = before;
    }
}

void playTournaments(benchmark::State& state, int players, int rounds, int drawnRounds) {
    DrawTimes times;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Tournament t = field(players, rounds);
        bench::SilentHost host(seed);
        RandomSource results(seed + 1000);
        ++seed;
        double total = 0;
        for (int round = 1; round <= drawnRounds; ++round) {
            timedDraw(t, host, times, total);
            enterResults(t, results);
        }
        state.SetIterationTime(total);
    }
    times.report(state);
}

void BM_Draw998PlayersTwentyRounds(benchmark::State& state) {
    playTournaments(state, kMaxPlayers, 20, 20);
}
void BM_Draw40PlayersNineteenRounds(benchmark::State& state) {
    playTournaments(state, 40, 20, 19);
}

// Fifty players after 19 rounds: the top thirty have met nobody still active, the bottom twenty
// have all met each other. The top pairs up, the bottom is a dead end, and no window up to
// 0.6 x 50 = 30 players can be paired.
Tournament noPairingField() {
    Tournament t = field(50, 20);
    for (int r = 1; r <= 19; ++r) {
        std::vector<int> circle{31};
        for (int i = 1; i < 20; ++i) {
            circle.push_back(31 + (i - 1 + r - 1) % 19 + 1);
        }
        for (int i = 0; i < 10; ++i) {
            t.scheduleOf(r, circle[i]).opponent = circle[19 - i];
            t.scheduleOf(r, circle[19 - i]).opponent = circle[i];
        }
        for (int p = 1; p <= 30; ++p) {
            t.scheduleOf(r, p).matchPointsAwarded = 3;
        }
        t.table(r, 1) = {1, circle[0], circle[19], 1, 0, 0};
    }
    t.currentRound = t.roundsCompleted = 19;
    calculateStandings(t);
    return t;
}

void noPairing(benchmark::State& state, bool shortcut) {
    const Tournament start = noPairingField();
    DrawTimes times;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Tournament t = start;
        bench::SilentHost host(seed++);
        double total = 0;
        const auto began = std::chrono::steady_clock::now();
        const PairingResult result =
            pairNextRound(t, host, {}, DrawTuning{.skipUnpairableWindows = shortcut});
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - began;
        total = took.count() / 1000;
        times.ms.push_back(took.count());
        times.notPossible += result.failure == DrawFailure::NotPossible ? 1 : 0;
        state.SetIterationTime(total);
    }
    times.report(state);
}

void BM_DrawNoPairingExists(benchmark::State& state) {
    noPairing(state, true);
}
void BM_DrawNoPairingExistsEveryAttemptMade(benchmark::State& state) {
    noPairing(state, false);
}

// A field of 998 after 19 rounds in which the bottom twenty have all met each other and the rest
// have met nobody left: the dead end at the bottom needs windows up to forty players, the last
// ones pairable but only by rare shuffles.
void BM_Draw998PlayersCliqueAtTheBottom(benchmark::State& state) {
    Tournament start = field(kMaxPlayers, 20);
    const int first = kMaxPlayers - 19;
    bench::cliqueAtTheBottom(start);
    for (int r = 1; r <= 19; ++r) {
        for (int p = 1; p < first; ++p) {
            start.scheduleOf(r, p).matchPointsAwarded = 1 + (p % 3);
        }
    }
    start.currentRound = start.roundsCompleted = 19;
    calculateStandings(start);
    DrawTimes times;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Tournament t = start;
        bench::SilentHost host(seed++);
        double total = 0;
        timedDraw(t, host, times, total);
        state.SetIterationTime(total);
    }
    times.report(state);
}

// The whole "&Draw" of a 998-player round: the pairing, the save of the round's files and the
// standings recalculation after it, on a field after ten rounds.
void BM_MakeSwissDraw998PlayersWithSave(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "swissdraw-bench-draw";
    fs::remove_all(dir);
    fs::create_directories(dir);
    Tournament start = field(kMaxPlayers, 20);
    start.tournamentCode = "B998";
    setFileNames(start);
    bench::SilentHost setupHost(7, dir.string());
    RandomSource results(8);
    for (int round = 1; round <= 10; ++round) {
        pairNextRound(start, setupHost, {});
        start.currentRound = round;
        enterResults(start, results);
    }
    if (!saveFile(start, setupHost, TournamentFile::Setup) ||
        !saveFile(start, setupHost, TournamentFile::Players)) {
        state.SkipWithError("the tournament could not be written");
        return;
    }
    DrawTimes times;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Tournament t = start;
        bench::SilentHost host(seed++, dir.string());
        const auto began = std::chrono::steady_clock::now();
        const DrawReport report = makeSwissDraw(t, host, {});
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - began;
        times.ms.push_back(took.count());
        times.notPossible += report.ok() ? 0 : 1;
        state.SetIterationTime(took.count() / 1000);
    }
    times.report(state);
    fs::remove_all(dir);
}

BENCHMARK(BM_Draw998PlayersTwentyRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_Draw40PlayersNineteenRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK(BM_Draw998PlayersCliqueAtTheBottom)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK(BM_MakeSwissDraw998PlayersWithSave)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(BM_DrawNoPairingExists)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawNoPairingExistsEveryAttemptMade)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swissdraw
