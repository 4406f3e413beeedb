// CalculateStandings over a full tournament: 998 players after 20 completed rounds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "scoring/scoring.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

// Random pairings each round (rematches allowed), results entered through scoreMatch.
Tournament fullTournament(bool pointConversion) {
    Tournament t;
    t.setup.rounds = kMaxRoundsLimit;
    t.setup.maxRounds = kMaxRoundsLimit;
    if (pointConversion) {
        t.setup.pointConversion = 1;
        t.setup.duelWonPoints = 2;
        t.setup.matchWonPoints = 2;
        t.setup.matchDrawnPoints = 1;
    }
    t.validationActive = validationRule(t.setup);
    t.players.resize(kMaxPlayers + 1);
    for (int p = 1; p <= kMaxPlayers; ++p) {
        t.players[p].number = p;
    }
    sizeRoundTablesToPlayers(t);

    static constexpr int kPointPairs[19][2] = {
        {0, 0}, {0, 3}, {0, 6}, {0, 9}, {1, 1}, {1, 4}, {1, 7}, {2, 2}, {2, 5}, {3, 0},
        {3, 3}, {3, 6}, {4, 1}, {4, 4}, {5, 2}, {6, 0}, {6, 3}, {7, 1}, {9, 0}};
    static constexpr int kDuelResults[][3] = {{2, 0, 0}, {2, 1, 0}, {1, 0, 1}, {1, 0, 2},
                                              {1, 1, 1}, {0, 0, 3}, {0, 0, 0}, {0, 2, 0},
                                              {1, 2, 0}, {0, 1, 2}};
    std::mt19937 generator(20);
    std::vector<int> order(kMaxPlayers);
    std::iota(order.begin(), order.end(), 1);
    for (int r = 1; r <= kMaxRoundsLimit; ++r) {
        std::shuffle(order.begin(), order.end(), generator);
        for (int n = 1; n <= kMaxPlayers / 2; ++n) {
            t.table(r, n) = {n, order[2 * n - 2], order[2 * n - 1], 0, 0, 0};
            if (pointConversion) {
                const auto& d = kDuelResults[generator() % std::size(kDuelResults)];
                scoreMatch(t, r, n, d[0], d[1], d[2]);
            } else {
                const auto& p = kPointPairs[generator() % std::size(kPointPairs)];
                scoreMatch(t, r, n, p[0], p[1], 0);
            }
        }
    }
    t.currentRound = kMaxRoundsLimit;
    t.roundsCompleted = kMaxRoundsLimit;
    return t;
}

void calculate(benchmark::State& state, bool pointConversion) {
    Tournament t = fullTournament(pointConversion);
    for (auto _ : state) {
        calculateStandings(t);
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
