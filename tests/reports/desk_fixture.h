#pragma once
// A small point conversion tournament for the desk views: seven players, two completed rounds and
// a third drawn without results.
//
//   round 1: Ann-Bob 2-1, Cy-Dee 0-0 (entered), Eve the bye
//   round 2: Ann-Cy 2-0, Bob-Eve 1-1 with one duel drawn, Dee the bye
//   round 3: Ann the bye, no results yet
// Fay dropped out before round 2 without playing; Gus was deleted.

#include "model/tournament.h"

namespace swissdraw::test {

inline Tournament deskTournament() {
    Tournament t;
    t.tournamentLoaded = true;
    t.tournamentCode = "Y143";
    t.setup.pointConversion = 1;
    t.setup.byePoints = 5;  // 6 when the byes were given
    const char* names[] = {"", "Ann", "Bob", "Cy", "Dee", "Eve", "Fay", "Gus"};
    for (int p = 1; p <= 7; ++p) {
        t.players.push_back({p, names[p], 0, 0, 0, ""});
    }
    t.players[6].status = 2;
    t.players[7].status = kDeletedStatus;
    t.setup.deletedCount = 1;
    t.setup.droppedCount = 1;
    sizeRoundTablesForNoCompletedRound(t);
    auto pair = [&t](int round, int table, int one, int two, int r1, int r2, int drawn, int mp1,
                     int mp2) {
        t.table(round, table) = {table, one, two, r1, r2, drawn};
        t.scheduleOf(round, one) = {two, mp1};
        t.scheduleOf(round, two) = {one, mp2};
    };
    pair(1, 1, 1, 2, 2, 1, 0, 6, 3);
    pair(1, 2, 3, 4, kZeroZeroMarker, kZeroZeroMarker, 0, 0, 0);
    t.scheduleOf(1, 5) = {kByeOpponent, 6};
    pair(2, 1, 1, 3, 2, 0, 0, 6, 0);
    pair(2, 2, 2, 5, 1, 1, 1, 4, 4);
    t.scheduleOf(2, 4) = {kByeOpponent, 6};
    t.table(3, 1) = {1, 2, 3, 0, 0, 0};
    t.table(3, 2) = {2, 4, 5, 0, 0, 0};
    t.scheduleOf(3, 1) = {kByeOpponent, 6};
    t.currentRound = 3;
    t.roundsCompleted = 2;
    return t;
}

}  // namespace swissdraw::test
