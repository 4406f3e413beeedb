#pragma once
// A field for the draw benchmarks: players rated 1001, 1002, ... and a way to play a round's
// results, so a tournament can be drawn round by round.

#include "host/random_source.h"
#include "model/tournament.h"
#include "scoring/scoring.h"
#include "standings/standings.h"

namespace swissdraw::bench {

inline Tournament field(int players, int rounds) {
    Tournament t;
    t.setup.rounds = rounds;
    t.setup.maxRounds = kMaxRoundsLimit;
    t.tournamentLoaded = true;
    t.players.resize(players + 1);
    for (int p = 1; p <= players; ++p) {
        t.players[p].number = p;
        t.players[p].rating = 1000 + p;
    }
    t.activeCount = players;
    sizeRoundTablesForNoCompletedRound(t);
    calculateStandings(t);
    return t;
}

// Win, loss or draw at every table of the current round, then the standings.
inline void enterResults(Tournament& t, RandomSource& rng) {
    static constexpr int kResults[3][2] = {{3, 0}, {0, 3}, {1, 1}};
    for (int table = 1; table <= t.activeCount / 2; ++table) {
        const auto& r = kResults[rng.random(3) - 1];
        scoreMatch(t, t.currentRound, table, r[0], r[1], 0);
    }
    t.roundsCompleted = t.currentRound;
    calculateStandings(t);
}

}  // namespace swissdraw::bench
