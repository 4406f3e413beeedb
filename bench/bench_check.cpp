// The checker of a whole tournament, and the draw's keeping of its reasons.
// - check: a 998-player tournament of 20 rounds drawn by the Swiss draw with every result
//   entered, its files (and the reasons of every draw) read and every rule checked.
// - reasons: a 998-player draw saved without and with the reasons it keeps.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_field.h"
#include "bench_support.h"
#include "check/tournament_check.h"
#include "core/draw_reasons_store.h"
#include "core/tournament_files.h"
#include "host/random_source.h"
#include "model/file_names.h"
#include "pairing/closest_pairing.h"
#include "pairing/draw_explanation.h"
#include "pairing/swiss_draw.h"
#include "scoring/scoring.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

using bench::enterResults;

// The field with names and a tournament code, so its files can be written and read back.
Tournament namedField(int players, int rounds) {
    Tournament t = bench::field(players, rounds);
    t.tournamentCode = "B500";
    setFileNames(t);
    for (int p = 1; p <= players; ++p) {
        t.players[p].name = "Player " + std::to_string(p);
    }
    return t;
}

// A save the benchmark relies on: one that fails stops it.
void mustSave(SaveResult result, benchmark::State& state) {
    if (!result.ok) {
        state.SkipWithError(result.reason.c_str());
    }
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
    Tournament t = namedField(kMaxPlayers, 20);
    for (int round = 1; round <= 20; ++round) {
        const PairingResult result = drawRound(t, host);
        keepRoundReasons(t, host, round, explainDraw(t, round, result, {}));
        mustSave(saveFile(t, host, TournamentFile::DrawReasons), state);
        enterResults(t, results);
    }
    for (TournamentFile file :
         {TournamentFile::Setup, TournamentFile::Players, TournamentFile::MatchProgram,
          TournamentFile::Schedule, TournamentFile::Rounds, TournamentFile::Totals}) {
        mustSave(saveFile(t, host, file), state);
    }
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

// The reasons of the last round of a 998-player, 20-round tournament, against the draw's own work:
// the pairing, and the save of the round with the standings after it. `withReasons` 0 saves the
// round alone, 1 builds the reasons and saves them with the round in the same save, as the "&Draw"
// does, beside the reasons the nineteen rounds before it kept. The counters show the reasons'
// building and formatting apart, and the save (with the standings after it) as a whole.
void BM_Draw998PlayersKeepingReasons(benchmark::State& state) {
    const bool withReasons = state.range(0) == 1;
    bench::Workspace space("explain");
    bench::SilentHost host(3, space.dir());
    RandomSource results(4);
    Tournament t = namedField(kMaxPlayers, 20);
    for (int round = 1; round <= 19; ++round) {
        const PairingResult result = drawRound(t, host);
        if (withReasons) {
            keepRoundReasons(t, host, round, explainDraw(t, round, result, {}));
            mustSave(saveFile(t, host, TournamentFile::DrawReasons), state);
        }
        enterResults(t, results);
    }
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    double building = 0, formatting = 0, saving = 0;
    size_t fileBytes = 0;
    for (auto _ : state) {
        Tournament copy = t;
        const auto began = Clock::now();
        const PairingResult result = drawRound(copy, host);
        const auto paired = Clock::now();
        if (withReasons) {
            keepRoundReasons(copy, host, copy.currentRound,
                             explainDraw(copy, copy.currentRound, result, {}));
        }
        const auto built = Clock::now();
        mustSave(updateRounds(copy, host), state);
        calculateStandings(copy);
        const auto saved = Clock::now();
        building += seconds(paired, built);
        saving += seconds(built, saved);
        state.SetIterationTime(seconds(began, saved));
        if (withReasons) {
            // What the save spent on making the reasons file's bytes, timed apart from the draw.
            const auto formatStart = Clock::now();
            const std::string bytes = formatDrawReasons(keptReasons(copy, host, copy.currentRound));
            formatting += seconds(formatStart, Clock::now());
            fileBytes = bytes.size();
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["reasons_built_ms"] = 1000 * building / iterations;
    state.counters["reasons_formatted_ms"] = 1000 * formatting / iterations;
    state.counters["saved_ms"] = 1000 * saving / iterations;
    state.counters["reasons_file_bytes"] = static_cast<double>(fileBytes);
}

// The pairing without rematches closest to the Swiss order, the way on after a failed draw, for
// 998 players after 19 rounds whose bottom twenty have all met each other.
void BM_ClosestPairing998PlayersCliqueAtTheBottom(benchmark::State& state) {
    Tournament t = namedField(kMaxPlayers, 20);
    bench::cliqueAtTheBottom(t);
    t.currentRound = t.roundsCompleted = 19;
    // Twenty score groups of about fifty players each, 0 to 57 points, in player number order.
    std::vector<int> order(kMaxPlayers);
    std::vector<double> points(kMaxPlayers + 1, 0);
    for (int p = 1; p <= kMaxPlayers; ++p) {
        order[p - 1] = p;
        points[p] = 3 * (20 * (kMaxPlayers - p) / kMaxPlayers);
    }
    const MetTable met(t, 19);
    for (auto _ : state) {
        benchmark::DoNotOptimize(closestPairing(order, points, met));
    }
}

}  // namespace

BENCHMARK(BM_ClosestPairing998PlayersCliqueAtTheBottom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check998PlayersTwentyRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw998PlayersKeepingReasons)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace swissdraw
