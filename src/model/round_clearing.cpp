/*
 * Resets or inspects one round in two separate passes, because a pairing is held twice: by table
 * in the match program and by player in the schedule. Each public function asks roundExists first,
 * since the accessors index the vectors without a bounds check. The loops then stop at the smaller
 * of what the player count needs and what the vectors hold.
 */
#include "model/round_clearing.h"

#include <algorithm>

namespace swissdraw {
namespace {

bool roundExists(const Tournament& t, int round) {
    return round >= 1 && round < static_cast<int>(t.matchProgram.size()) &&
           round < static_cast<int>(t.schedule.size());
}

// With 9 players and room for 20 tables this is min(4, 20) = 4: the odd player gets no table.
int lastTable(const Tournament& t) {
    return std::min(t.tablesInUseLimit(), t.tableCapacity());
}
int lastPlayer(const Tournament& t) {
    return std::min(t.playerCount(), t.playerCapacity());
}

}  // namespace

void clearRound(Tournament& t, int round) {
    if (!roundExists(t, round)) {
        return;
    }
    for (int table = 1; table <= lastTable(t); ++table) {
        t.table(round, table) = TableEntry{};
    }
    for (int p = 1; p <= lastPlayer(t); ++p) {
        t.scheduleOf(round, p) = ScheduleEntry{};
    }
}

void clearRoundResults(Tournament& t, int round) {
    if (!roundExists(t, round)) {
        return;
    }
    for (int table = 1; table <= lastTable(t); ++table) {
        TableEntry& e = t.table(round, table);
        e.playerOneResult = 0;
        e.playerTwoResult = 0;
        e.duelsDrawn = 0;
    }
    for (int p = 1; p <= lastPlayer(t); ++p) {
        ScheduleEntry& s = t.scheduleOf(round, p);
        if (s.opponent != kByeOpponent) {
            s.matchPointsAwarded = 0;
        }
    }
}

bool roundHasResults(const Tournament& t, int round) {
    if (!roundExists(t, round)) {
        return false;
    }
    for (int table = 1; table <= lastTable(t); ++table) {
        const TableEntry& e = t.table(round, table);
        if (e.inUse() && e.hasResult()) {
            return true;
        }
    }
    return false;
}

}  // namespace swissdraw
