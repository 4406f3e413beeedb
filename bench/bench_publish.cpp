// Publishing all pages of a full tournament: 998 players after 20 rounds, every table with a
// result, the standings calculated; once building the pages alone, once writing them to a folder.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "publish/site_folder.h"
#include "scoring/scoring.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

// The shared full tournament with names, loaded and its standings calculated.
Tournament fullTournament() {
    Tournament t = bench::fullTournament(false);
    t.tournamentCode = "Y143";
    t.setup.tournamentName = "Autumn Cup";
    for (int p = 1; p <= kMaxPlayers; ++p) {
        t.players[p].name = "Player J\xF6rg " + std::to_string(p);
    }
    t.tournamentLoaded = true;
    calculateStandings(t);
    return t;
}

void BM_BuildAllPages(benchmark::State& state) {
    const Tournament t = fullTournament();
    const SiteContext context{"12/20/26 10:15:30", "Round 20 ends at 12:40"};
    for (auto _ : state) {
        auto pages = sitePages(t, context);
        benchmark::DoNotOptimize(pages.data());
    }
}

// Into an empty folder, as the first publishing does.
void BM_PublishAllPages(benchmark::State& state) {
    const Tournament t = fullTournament();
    bench::Workspace workspace("publish");
    bench::SilentHost host(1, workspace.dir());
    int run = 0;
    for (auto _ : state) {
        const std::string folder = (workspace.path() / std::to_string(++run)).string();
        if (!publishTournament(t, host, folder)) {
            state.SkipWithError("the pages could not be written");
            break;
        }
    }
}

// After one more result in the last round: the pages are rebuilt, those that changed rewritten.
void BM_RepublishAfterAResult(benchmark::State& state) {
    Tournament t = fullTournament();
    bench::Workspace workspace("republish");
    bench::SilentHost host(1, workspace.dir());
    const std::string folder = (workspace.path() / "site").string();
    publishTournament(t, host, folder);
    int points = 0;
    for (auto _ : state) {
        points = points == 6 ? 0 : 6;
        scoreMatch(t, kMaxRoundsLimit, 1, points, 6 - points, 0);
        if (!publishTournament(t, host, folder)) {
            state.SkipWithError("the pages could not be written");
            break;
        }
    }
}

BENCHMARK(BM_BuildAllPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PublishAllPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepublishAfterAResult)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swissdraw
