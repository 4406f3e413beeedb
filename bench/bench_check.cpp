// The checker of a whole tournament, and the draw's keeping of its reasons.
// - check: a 998-player tournament of 20 rounds drawn by the Swiss draw with every result
//   entered, its files (and the reasons of every draw) read and every rule checked.
// - reasons: a 998-player draw saved without and with the reasons it keeps.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "bench_field.h"
#include "bench_support.h"
#include "check/tournament_check.h"
#include "core/draw_reasons_store.h"
#include "core/lifecycle.h"
#include "core/tournament_files.h"
#include "host/random_source.h"
#include "model/file_access.h"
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

// One field of 998 players after 19 rounds in a workspace of its own, its reasons kept or not.
struct DrawField {
    DrawField(const char* name, bool withReasons)
        : space(name), host(3, space.dir()), t(namedField(kMaxPlayers, 20)), reasons(withReasons) {
        RandomSource results(4);
        for (int round = 1; round <= 19; ++round) {
            const PairingResult result = drawRound(t, host);
            if (reasons) {
                keepRoundReasons(t, host, round, explainDraw(t, round, result, {}));
                saved = saved && saveFile(t, host, TournamentFile::DrawReasons).ok;
            }
            enterResults(t, results);
        }
        saved = saved && saveTournament(t, host).ok;
        keepDisk();
    }
    // The tournament's files as they were after round 19, written back (untimed) after each draw
    // of round 20, so every draw saves what a real one does: the round counters, the tables and,
    // with reasons, one file more.
    void keepDisk() {
        disk.clear();
        for (const auto& entry : std::filesystem::directory_iterator(space.path())) {
            if (entry.is_regular_file()) {
                disk[entry.path()] = readWholeFile(entry.path()).bytes;
            }
        }
    }
    void restoreDisk() {
        for (const auto& entry : std::filesystem::directory_iterator(space.path())) {
            if (entry.is_regular_file() && !disk.count(entry.path())) {
                std::filesystem::remove(entry.path());
            }
        }
        for (const auto& [path, bytes] : disk) {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        }
    }
    bench::Workspace space;
    bench::SilentHost host;
    Tournament t;
    bool reasons;
    bool saved = true;
    std::map<std::filesystem::path, std::string> disk;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The reasons of the last round of a 998-player, 20-round tournament, against the draw's own work:
// the pairing, and the save of the round with the standings after it. Each iteration draws round
// 20 twice, in turn first: once saving the round alone, once building its reasons and saving them
// with the round in the same save, as the "&Draw" does, beside the reasons of the nineteen rounds
// before it. Taken in turn, both see the disk alike. The counters give the median of each, the
// reasons' extra time in per cent of the draw without them, and the reasons' building and
// formatting apart.
void BM_Draw998PlayersKeepingReasons(benchmark::State& state) {
    DrawField without("explain-without", false), with("explain-with", true);
    if (!with.saved || !without.saved) {
        state.SkipWithError("the first nineteen rounds could not be saved");
        return;
    }
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    std::vector<double> plain, kept;
    double pairing = 0, building = 0, formatting = 0;
    size_t fileBytes = 0;
    const auto drawOnce = [&](DrawField& field) {
        Tournament copy = field.t;
        const auto began = Clock::now();
        const PairingResult result = drawRound(copy, field.host);
        const auto paired = Clock::now();
        pairing += seconds(began, paired);
        if (field.reasons) {
            keepRoundReasons(copy, field.host, copy.currentRound,
                             explainDraw(copy, copy.currentRound, result, {}));
            building += seconds(paired, Clock::now());
        }
        mustSave(updateRounds(copy, field.host), state);
        calculateStandings(copy);
        const double took = seconds(began, Clock::now());
        (field.reasons ? kept : plain).push_back(took);
        if (field.reasons) {
            // What the save spent on making the reasons file's bytes, timed apart from the draw.
            const auto formatStart = Clock::now();
            const std::string bytes =
                formatDrawReasons(keptReasons(copy, field.host, copy.currentRound));
            formatting += seconds(formatStart, Clock::now());
            fileBytes = bytes.size();
        }
        field.restoreDisk();
        return took;
    };
    bool withFirst = false;
    for (auto _ : state) {
        withFirst = !withFirst;
        double took = drawOnce(withFirst ? with : without);
        took += drawOnce(withFirst ? without : with);
        state.SetIterationTime(took);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["draw_ms"] = 1000 * median(plain);
    state.counters["draw_with_reasons_ms"] = 1000 * median(kept);
    state.counters["reasons_extra_percent"] = 100 * (median(kept) / median(plain) - 1);
    state.counters["pairing_alone_ms"] = 1000 * pairing / (2 * iterations);
    state.counters["reasons_built_ms"] = 1000 * building / iterations;
    state.counters["reasons_formatted_ms"] = 1000 * formatting / iterations;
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
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace swissdraw
