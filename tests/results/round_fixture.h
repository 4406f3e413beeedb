#pragma once
// Small tournaments built in code for the result, pairing and match program tests: players named
// P1, P2, ..., rounds drawn table by table.

#include <string>
#include <utility>
#include <vector>

#include "core/tournament_files.h"
#include "model/tournament.h"

namespace swissdraw::test {

enum class Scoring { ValidatedPoints, FreePoints, Conversion, Uk };

inline Tournament loadedTournament(int players, Scoring scoring = Scoring::ValidatedPoints) {
    Tournament t;
    t.tournamentCode = "Y143";
    t.partnerCode = "Y143";
    t.setup.tournamentName = "Cup";
    t.setup.rounds = 5;
    t.setup.maxRounds = 8;
    switch (scoring) {
        case Scoring::ValidatedPoints:
            break;
        case Scoring::FreePoints:
            t.setup.duelWonPoints = 2;
            break;
        case Scoring::Conversion:
            t.setup.pointConversion = true;
            t.setup.duelWonPoints = 2;
            t.setup.matchWonPoints = 2;
            t.setup.matchDrawnPoints = 1;
            break;
        case Scoring::Uk:
            t.setup.pointConversion = true;
            t.setup.ukScoring = true;
            t.setup.duelWonPoints = 0;
            t.setup.duelDrawnPoints = 0;
            break;
    }
    t.validationActive = validationRule(t.setup);
    for (int p = 1; p <= players; ++p) {
        PlayerRecord record;
        record.number = p;
        record.name = "P" + std::to_string(p);
        t.players.push_back(record);
    }
    t.activeCount = players;
    sizeRoundTablesForNoCompletedRound(t);
    setFileNames(t);
    t.tournamentLoaded = true;
    return t;
}

// Seats the pairs at tables 1, 2, ... of `round` and gives `bye` (if any) the bye; the round
// becomes the current one.
inline void drawRound(Tournament& t, int round, const std::vector<std::pair<int, int>>& pairs,
                      int bye = 0) {
    int tableNo = 0;
    for (const auto& [one, two] : pairs) {
        ++tableNo;
        t.table(round, tableNo) = {tableNo, one, two, 0, 0, 0};
    }
    if (bye) {
        t.scheduleOf(round, bye) = {kByeOpponent, t.setup.byePoints};
    }
    t.currentRound = round;
}

// Pairs 1-2, 3-4, ... of the active players of `round`.
inline void drawInOrder(Tournament& t, int round) {
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> active;
    for (int p = 1; p <= t.playerCount(); ++p) {
        if (t.player(p).active()) {
            active.push_back(p);
        }
    }
    for (size_t i = 0; i + 1 < active.size(); i += 2) {
        pairs.emplace_back(active[i], active[i + 1]);
    }
    drawRound(t, round, pairs, active.size() % 2 ? active.back() : 0);
}

// Stores a result as a finished round holds it: the table's fields and both players' schedule.
inline void setResult(Tournament& t, int round, int tableNo, int a, int b, int pointsA,
                      int pointsB) {
    TableEntry& entry = t.table(round, tableNo);
    entry.playerOneResult = a == 0 && b == 0 ? kZeroZeroMarker : a;
    entry.playerTwoResult = a == 0 && b == 0 ? kZeroZeroMarker : b;
    t.scheduleOf(round, entry.playerOne) = {entry.playerTwo, pointsA};
    t.scheduleOf(round, entry.playerTwo) = {entry.playerOne, pointsB};
}

}  // namespace swissdraw::test
