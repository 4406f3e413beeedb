#pragma once
// Small tournaments for the draw tests: a field of players, a stand-in ranking by match points and
// random results, so a tournament can be played round by round without the file layer.

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

#include "host/random_source.h"
#include "model/tournament.h"

namespace swissdraw::test {

// `players` active players rated 2000, 1990, ...; Rounds and MaxRounds as given.
inline Tournament makeField(int players, int rounds, int maxRounds = kMaxRoundsLimit) {
    Tournament t;
    t.setup.rounds = rounds;
    t.setup.maxRounds = maxRounds;
    t.tournamentLoaded = true;
    for (int p = 1; p <= players; ++p) {
        PlayerRecord r;
        r.number = p;
        r.name = "Player " + std::to_string(p);
        r.rating = 2000 - 10 * (p - 1);
        t.players.push_back(r);
    }
    t.activeCount = players;
    sizeRoundTablesForNoCompletedRound(t);
    return t;
}

// Ranks by match points over the completed rounds, ties in ascending player number: enough for
// the draw, which reads only the order and the match points.
inline void rankByPoints(Tournament& t) {
    const int n = t.playerCount();
    std::vector<double> points(n + 1, 0);
    for (int r = 1; r <= t.roundsCompleted; ++r) {
        for (int p = 1; p <= n; ++p) {
            points[p] += t.scheduleOf(r, p).matchPointsAwarded;
        }
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return points[a] > points[b]; });
    t.standings.assign(n + 1, {});
    for (int i = 0; i < n; ++i) {
        t.standings[i + 1].playerNo = order[i];
        t.standings[i + 1].matchPoints = points[order[i]];
    }
}

// Enters a random result (2-0, 0-2 or 1-1) at every table of the current round, writes both
// players' schedule entries and counts the round complete.
inline void playRandomResults(Tournament& t, RandomSource& rng) {
    const int round = t.currentRound;
    for (int table = 1; table <= t.playerCount() / 2; ++table) {
        TableEntry& e = t.table(round, table);
        if (!e.inUse()) {
            continue;
        }
        const int outcome = rng.random(3);
        e.playerOneResult = outcome == 1 ? 2 : (outcome == 2 ? 0 : 1);
        e.playerTwoResult = outcome == 1 ? 0 : (outcome == 2 ? 2 : 1);
        const int one = outcome == 1 ? 3 : (outcome == 2 ? 0 : 1);
        const int two = outcome == 1 ? 0 : (outcome == 2 ? 3 : 1);
        t.scheduleOf(round, e.playerOne) = {e.playerTwo, one};
        t.scheduleOf(round, e.playerTwo) = {e.playerOne, two};
    }
    t.roundsCompleted = round;
}

// Marks a and b as having met in round r.
inline void meet(Tournament& t, int r, int a, int b) {
    t.scheduleOf(r, a).opponent = b;
    t.scheduleOf(r, b).opponent = a;
}

// The pairs of a round as (player one, player two) by table, and the number of tables in use.
inline std::vector<std::pair<int, int>> pairsOf(const Tournament& t, int round) {
    std::vector<std::pair<int, int>> pairs;
    for (int table = 1; table <= t.playerCount() / 2 && t.table(round, table).inUse(); ++table) {
        pairs.emplace_back(t.table(round, table).playerOne, t.table(round, table).playerTwo);
    }
    return pairs;
}

// Ten bottom players who have all met each other in nine rounds under `top` players who have
// met nobody.
inline Tournament unpairableBottom(int top, int rounds) {
    Tournament t = makeField(top + 10, rounds);
    for (int r = 1; r <= 9; ++r) {
        std::vector<int> circle;
        for (int i = 0; i < 10; ++i) {
            circle.push_back(top + 1 + (i == 0 ? 0 : (i - 1 + r - 1) % 9 + 1));
        }
        for (int i = 0; i < 5; ++i) {
            meet(t, r, circle[i], circle[9 - i]);
        }
        t.table(r, 1) = {1, circle[0], circle[9], 3, 0, 0};
        for (int p = 1; p <= top; ++p) {
            t.scheduleOf(r, p).matchPointsAwarded = 3;
        }
    }
    t.currentRound = t.roundsCompleted = 9;
    return t;
}

// Twenty players with distinct points after five rounds; player 15 has met 16 to 20, so the
// top-down pass runs into a dead end at position 15 and the window of six cannot be paired: the
// iteration widens it once, to level 5.
inline Tournament deadEndAtPosition15() {
    Tournament field = makeField(20, 8);
    for (int r = 1; r <= 5; ++r) {
        meet(field, r, 15, 15 + r);
        field.table(r, 1) = {1, 15, 15 + r, 3, 0, 0};
    }
    for (int p = 1; p <= 20; ++p) {
        field.scheduleOf(1, p).matchPointsAwarded = 40 - p;
    }
    field.currentRound = field.roundsCompleted = 5;
    return field;
}

}  // namespace swissdraw::test
