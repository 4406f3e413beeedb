// The checker of a whole tournament, and the draw's keeping of its reasons.
// - check: a 998-player tournament of 20 rounds drawn by the Swiss draw with every result
//   entered, its files (and the reasons of every draw) read and every rule checked.
// - explanation: building the reasons of one 998-player round against the pairing itself.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_support.h"
#include "check/tournament_check.h"
#include "core/draw_reasons_store.h"
#include "core/tournament_files.h"
#include "host/random_source.h"
#include "model/file_names.h"
#include "pairing/draw_explanation.h"
#include "pairing/swiss_draw.h"
#include "scoring/scoring.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

Tournament field(int players, int rounds) {
    Tournament t;
    t.setup.rounds = rounds;
    t.setup.maxRounds = kMaxRoundsLimit;
    t.tournamentLoaded = true;
    t.tournamentCode = "B500";
    setFileNames(t);
    t.players.resize(players + 1);
    for (int p = 1; p <= players; ++p) {
        t.players[p].number = p;
        t.players[p].name = "Player " + std::to_string(p);
        t.players[p].rating = 1000 + p;
    }
    t.activeCount = players;
    sizeRoundTablesForNoCompletedRound(t);
    calculateStandings(t);
    return t;
}

void enterResults(Tournament& t, RandomSource& rng) {
    static constexpr int kResults[3][2] = {{6, 0}, {0, 6}, {3, 3}};
    for (int table = 1; table <= t.activeCount / 2; ++table) {
        const auto& r = kResults[rng.random(3) - 1];
        scoreMatch(t, t.currentRound, table, r[0], r[1], 0);
    }
    t.roundsCompleted = t.currentRound;
    calculateStandings(t);
}

// Draws the next round (again until it succeeds) and keeps its reasons.
PairingResult drawRound(Tournament& t, Host& host) {
    for (;;) {
        const Tournament before = t;
        PairingResult result = pairNextRound(t, host, {});
        if (result.ok()) {
            t.currentRound += 1;
            return result;
        }
        t = before;
    }
}

void BM_Check998PlayersTwentyRounds(benchmark::State& state) {
    bench::Workspace space("check");
    bench::SilentHost host(7, space.dir());
    RandomSource results(8);
    Tournament t = field(kMaxPlayers, 20);
    for (int round = 1; round <= 20; ++round) {
        const PairingResult result = drawRound(t, host);
        keepRoundReasons(t, host, round, explainDraw(t, round, result, {}));
        enterResults(t, results);
    }
    writeSetupFile(t, host);
    writePlayerFile(t, host);
    writeMatchProgramFile(t, host);
    writeScheduleFile(t, host);
    writeRoundFile(t, host);
    writeTotalsFile(t, host);
    for (const check::Finding& f :
         check::checkTournament(space.path(), t.tournamentCode).findings) {
        state.SetLabel(f.text.substr(0, 120));
    }
    int faults = 0;
    for (auto _ : state) {
        const check::CheckReport report = check::checkTournament(space.path(), t.tournamentCode);
        faults = report.count(check::Severity::Fault) + report.count(check::Severity::Note);
        benchmark::DoNotOptimize(report);
    }
    state.counters["faults_and_notes"] = faults;
}

// The reasons of a 998-player round after ten rounds: building them and writing the reasons
// file, against the draw's own work (the pairing, the save of the round and the standings after
// it), each timed apart.
void BM_ExplainDraw998Players(benchmark::State& state) {
    bench::Workspace space("explain");
    bench::SilentHost host(3, space.dir());
    RandomSource results(4);
    Tournament t = field(kMaxPlayers, 20);
    for (int round = 1; round <= 10; ++round) {
        drawRound(t, host);
        enterResults(t, results);
    }
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    double pairing = 0, saving = 0, building = 0, keeping = 0;
    for (auto _ : state) {
        Tournament copy = t;
        const auto began = Clock::now();
        const PairingResult result = drawRound(copy, host);
        const auto paired = Clock::now();
        updateRounds(copy, host);
        calculateStandings(copy);
        const auto saved = Clock::now();
        const std::vector<DrawReason> reasons = explainDraw(copy, copy.currentRound, result, {});
        const auto built = Clock::now();
        keepRoundReasons(copy, host, copy.currentRound, reasons);
        const auto kept = Clock::now();
        pairing += seconds(began, paired);
        saving += seconds(paired, saved);
        building += seconds(saved, built);
        keeping += seconds(built, kept);
        state.SetIterationTime(seconds(saved, kept));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pairing_ms"] = 1000 * pairing / n;
    state.counters["save_and_standings_ms"] = 1000 * saving / n;
    state.counters["reasons_built_ms"] = 1000 * building / n;
    state.counters["reasons_written_ms"] = 1000 * keeping / n;
    state.counters["reasons_share_of_draw_pct"] = 100 * (building + keeping) / (pairing + saving);
}

}  // namespace

BENCHMARK(BM_Check998PlayersTwentyRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplainDraw998Players)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace swissdraw
