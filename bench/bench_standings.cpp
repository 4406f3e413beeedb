// CalculateStandings over a full tournament: 998 players after 20 completed rounds.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

void calculate(benchmark::State& state, bool pointConversion) {
    // Built once outside the timed loop, so only the calculation is measured. From the second pass
    // on, it runs on a tournament that already holds the standings of the pass before.
    Tournament t = bench::fullTournament(pointConversion);
    for (auto _ : state) {
        calculateStandings(t);
        // Keeps the compiler from dropping a result nobody reads.
        benchmark::DoNotOptimize(t.standings.data());
    }
}

void BM_StandingsPointSystem(benchmark::State& state) {
    calculate(state, false);
}
void BM_StandingsPointConversion(benchmark::State& state) {
    calculate(state, true);
}

BENCHMARK(BM_StandingsPointSystem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandingsPointConversion)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swissdraw
