#pragma once
// A field for the draw benchmarks: players rated 1001, 1002, ... and a way to play a round's
// results, so a tournament can be drawn round by round.

#include <vector>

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

// The bottom twenty of the field meet each other once in each of rounds 1 to 19, so that they
// have all met each other; nobody else meets anybody.
inline void cliqueAtTheBottom(Tournament& t) {
    const int first = t.playerCount() - 19;
    for (int r = 1; r <= 19; ++r) {
        std::vector<int> circle{first};
        for (int i = 1; i < 20; ++i) {
            circle.push_back(first + (i - 1 + r - 1) % 19 + 1);
        }
        for (int i = 0; i < 10; ++i) {
            t.scheduleOf(r, circle[i]).opponent = circle[19 - i];
            t.scheduleOf(r, circle[19 - i]).opponent = circle[i];
        }
    }
}

}  // namespace swissdraw::bench
