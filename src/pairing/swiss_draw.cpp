/*
 * Draws the next round into the tournament and keeps a trace of how it came about. pairNextRound()
 * checks the state, notes the standings, clears the round and calls drawRound(), which settles the
 * bye, fills the draw list by one of three methods and has assignTables() write the pairs. The
 * steps share one DrawWork. After a Swiss draw that was not possible, closestToSwiss() builds a
 * pairing from the failed result's trace, because the draw has zeroed player numbers in the
 * standings, and writeClosestPairing() stores it.
 */
#include "pairing/swiss_draw.h"

#include <algorithm>
#include <vector>

#include "model/round_program.h"
#include "pairing/closest_pairing.h"
#include "pairing/draw_work.h"

namespace swissdraw {
namespace {

// What the draw relies on and never changes itself; a state that breaks it is reported as an
// internal error instead of being drawn from.
bool drawableState(const Tournament& t) {
    const int players = t.playerCount();
    const int round = t.currentRound + 1;
    // Index 0 is unused in these tables, so the round must lie below the size of matchProgram and
    // schedule. For 11 players the check wants 12 standings rows and at least 11 / 2 = 5 tables.
    if (t.currentRound != t.roundsCompleted || round > t.setup.rounds || round > t.maxRounds() ||
        round >= static_cast<int>(t.matchProgram.size()) ||
        round >= static_cast<int>(t.schedule.size()) || t.tableCapacity() < players / 2 ||
        t.playerCapacity() < players || countActive(t) != t.activeCount ||
        static_cast<int>(t.standings.size()) != players + 1) {
        return false;
    }
    // The standings order holds every player exactly once.
    std::vector<char> seen(players + 1, 0);
    // There are as many positions as players, so if no number is out of range or repeated, nobody
    // is missing. noteStandings() and drawRound() use these numbers as indexes without a further
    // check.
    for (int position = 1; position <= players; ++position) {
        const int player = t.standings[position].playerNo;
        if (player < 1 || player > players || seen[player]) {
            return false;
        }
        seen[player] = 1;
    }
    return true;
}

// All players of the player table, highest rating first, equal ratings the higher player number
// first; players who are not active are left as 0 entries. Index 0 unused.
std::vector<int> ratingOrder(const Tournament& t) {
    std::vector<int> order(t.playerCount());
    for (int p = 1; p <= t.playerCount(); ++p) {
        order[p - 1] = p;
    }
    // Player numbers differ, so no two entries compare equal and the result does not depend on how
    // the sort treats ties.
    std::sort(order.begin(), order.end(), [&t](int a, int b) {
        const int ra = t.player(a).rating;
        const int rb = t.player(b).rating;
        return ra != rb ? ra > rb : a > b;
    });
    order.insert(order.begin(), 0);
    for (int& p : order) {
        if (p != 0 && !t.player(p).active()) {
            p = 0;
        }
    }
    return order;
}

// The split point: the position in the rating order of the Int(ActiveCount / 2)-th active player.
int splitIndex(const std::vector<int>& order, int upperHalf) {
    // Example: the order 0, 7, 0, 3, 5, 2 with upperHalf 2 gives 3, because 7 and 3 are the first
    // two active players and 3 stands at index 3.
    int seen = 0;
    for (int i = 1; i < static_cast<int>(order.size()); ++i) {
        if (order[i] != 0 && ++seen == upperHalf) {
            return i;
        }
    }
    return 0;
}

// The first remaining entry at or after `cursor`, taken out of the order; 0 when none.
int takeNext(std::vector<int>& order, int& cursor) {
    // The cursor stays on the entry taken; its 0 makes the next call move on. A player taken
    // through another cursor, such as the bye, is skipped in the same way.
    while (cursor < static_cast<int>(order.size()) && order[cursor] == 0) {
        ++cursor;
    }
    if (cursor >= static_cast<int>(order.size())) {
        return 0;
    }
    const int player = order[cursor];
    order[cursor] = 0;
    return player;
}

void drawRandomFirstRound(DrawWork& w, int bye) {
    std::vector<char> drawn(w.t.playerCount() + 1, 0);
    for (int slot = 1; slot <= w.toPair; ++slot) {
        int player = 0;
        // Inactive players, those already drawn and the bye are rejected and the number is drawn
        // again. The loop can end because toPair counts just the active players without the bye,
        // and drawableState() has compared activeCount with the player table.
        do {
            player = w.host.random(w.t.playerCount());
        } while (!w.t.player(player).active() || drawn[player] || player == bye);
        drawn[player] = 1;
        w.drawList[slot] = player;
    }
}

bool drawSplitFirstRound(DrawWork& w, std::vector<int>& order, int split) {
    int upper = 1;
    int lower = split + 1;
    // Example: with 9 active players and no inactive ones the split is at 4 and the bye has taken
    // entry 5, so the pairs are entries 1-6, 2-7, 3-8 and 4-9. An empty half before the last pair
    // fails the draw.
    for (int slot = 1; slot < w.toPair; slot += 2) {
        w.drawList[slot] = takeNext(order, upper);
        w.drawList[slot + 1] = takeNext(order, lower);
        if (w.drawList[slot] == 0 || w.drawList[slot + 1] == 0) {
            return false;
        }
    }
    return true;
}

void assignTables(DrawWork& w, bool randomTables) {
    const int tables = w.t.activeCount / 2;
    std::vector<int> tableOfPair(tables + 1);
    // A taken table is drawn again until a free one comes up. There are as many tables as pairs,
    // so one is left for each pair.
    if (randomTables) {
        std::vector<char> taken(tables + 1, 0);
        for (int pair = 1; pair <= tables; ++pair) {
            int table = 0;
            do {
                table = w.host.random(tables);
            } while (taken[table]);
            taken[table] = 1;
            tableOfPair[pair] = table;
        }
    } else {
        for (int pair = 1; pair <= tables; ++pair) {
            tableOfPair[pair] = pair;
        }
    }
    w.trace->tableOfPair = tableOfPair;
    for (int pair = 1; pair <= tables; ++pair) {
        const int table = tableOfPair[pair];
        w.t.table(w.round, table) = {table, w.drawList[2 * pair - 1], w.drawList[2 * pair], 0, 0,
                                     0};
    }
}

int positionOf(const Tournament& t, int player) {
    for (int position = 1; position <= t.playerCount(); ++position) {
        if (t.standings[position].playerNo == player) {
            return position;
        }
    }
    return 0;
}

DrawFailure drawRound(DrawWork& w, const DrawOptions& options, PairingResult& result) {
    Tournament& t = w.t;
    const bool firstRound = w.round == 1;
    const bool split = firstRound && t.setup.ratingAdjusting && !options.forcedRandom;
    result.method = !firstRound ? DrawMethod::ClassicSwiss
                                : (split ? DrawMethod::SplitMethod : DrawMethod::RandomDraw);

    // Closing a position writes to t.standings itself. The loop reads each position before closing
    // it, so playerAt() still returns a real player number here.
    OpenPositions open(t.standings);
    for (int position = 1; position <= t.playerCount(); ++position) {
        if (!t.player(open.playerAt(position)).active()) {
            open.close(position);
        }
    }
    std::vector<int> order;
    int splitAt = 0;
    if (split) {
        order = ratingOrder(t);
        splitAt = splitIndex(order, t.activeCount / 2);
        w.trace->splitIndex = splitAt;
    }

    const bool odd = t.activeCount % 2 == 1;
    w.toPair = t.activeCount - (odd ? 1 : 0);
    int bye = 0;
    // The bye is settled before any pair is formed, so that its player is gone from the open
    // positions and, in a split draw, from the rating order.
    if (odd) {
        if (!firstRound) {
            bye = swissBye(w, open);
        } else if (split) {
            // The bye of a split draw is the first active player below the split, the fifth of 9
            // active ones.
            int cursor = splitAt + 1;
            bye = takeNext(order, cursor);
        } else {
            bye = randomActivePlayer(w);
        }
        if (bye == 0) {
            return DrawFailure::ProgrammingError;
        }
        RoundProgram(t, w.round).bye(bye);
        // A bye that no longer stands in the standings gives position 0, and then there is nothing
        // left to close.
        if (const int position = positionOf(t, bye); position != 0) {
            open.close(position);
        }
        result.byePlayer = bye;
        w.trace->bye = bye;
    }

    if (!firstRound) {
        const MetTable met(t, t.roundsCompleted);
        if (const DrawFailure failure = pairClassicSwiss(w, open, met);
            failure != DrawFailure::None) {
            return failure;
        }
    } else if (split) {
        if (!drawSplitFirstRound(w, order, splitAt)) {
            return DrawFailure::ProgrammingError;
        }
    } else {
        drawRandomFirstRound(w, bye);
    }
    assignTables(w, options.randomTables);
    result.randomTables = options.randomTables;
    return DrawFailure::None;
}

// The order and points the draw ranks by, before it takes the players out of the standings.
void noteStandings(const Tournament& t, DrawTrace& trace) {
    trace.points.assign(t.playerCount() + 1, 0);
    trace.rankOf.assign(t.playerCount() + 1, 0);
    for (int position = 1; position <= t.playerCount(); ++position) {
        const StandingsRow& row = t.standings[position];
        // Both lists are indexed by player number, not by position, so they can still be read
        // after the draw has emptied the rows.
        trace.points[row.playerNo] = row.matchPoints;
        trace.rankOf[row.playerNo] = position;
    }
}

}  // namespace

PairingResult pairNextRound(Tournament& t, Host& host, const DrawOptions& options,
                            const DrawTuning& tuning) {
    PairingResult result;
    if (t.activeCount < minimumPlayers(t)) {
        result.failure = DrawFailure::TooFewPlayers;
        return result;
    }
    if (!drawableState(t)) {
        result.failure = DrawFailure::ProgrammingError;
        return result;
    }
    DrawWork w{t, host, tuning, t.currentRound + 1, 0, std::vector<int>(t.playerCount() + 1, 0)};
    w.trace = &result.trace;
    noteStandings(t, result.trace);
    RoundProgram(t, w.round).clear();
    result.failure = drawRound(w, options, result);
    result.byeCandidates = w.byeCandidates;
    // Copies the unused entry 0 and the toPair entries after it. After a failure they may be
    // incomplete, and closestToSwiss() does not read them.
    result.trace.drawList.assign(w.drawList.begin(), w.drawList.begin() + w.toPair + 1);
    result.iterated = w.iterated;
    result.iterationLevel = w.iterationLevel;
    if (!result.ok()) {
        RoundProgram(t, w.round)
            .clear();  // no match program and no bye for a round that was not drawn
        // The trace keeps its bye, from which closestToSwiss() gives the same player the bye
        // again.
        result.byePlayer = 0;
    }
    return result;
}

PairingResult closestToSwiss(const Tournament& t, const PairingResult& failed) {
    PairingResult result;
    result.method = DrawMethod::ClosestPairing;
    result.trace.points = failed.trace.points;
    result.trace.rankOf = failed.trace.rankOf;
    result.byePlayer = result.trace.bye = failed.trace.bye;
    std::vector<int> order;
    for (int p = 1; p < static_cast<int>(failed.trace.rankOf.size()); ++p) {
        if (failed.trace.rankOf[p] > 0 && t.player(p).active() && p != failed.trace.bye) {
            order.push_back(p);
        }
    }
    std::sort(order.begin(), order.end(),
              [&failed](int a, int b) { return failed.trace.rankOf[a] < failed.trace.rankOf[b]; });
    // Only a draw that ended as NotPossible is worth another search. Any other outcome leaves
    // pairs empty, and the result is then reported as NotPossible.
    const auto pairs =
        failed.failure == DrawFailure::NotPossible
            ? closestPairing(order, failed.trace.points, MetTable(t, t.roundsCompleted))
            : std::nullopt;
    if (!pairs) {
        result.failure = DrawFailure::NotPossible;
        return result;
    }
    // The filler at index 0 puts the first pair at 1 and 2, the layout assignTables() reads.
    result.trace.drawList.assign(1, 0);
    for (const auto& [a, b] : *pairs) {
        result.trace.drawList.push_back(a);
        result.trace.drawList.push_back(b);
    }
    return result;
}

// Expects a successful result of closestToSwiss() and has to run before currentRound moves on,
// since the round written is currentRound + 1.
void writeClosestPairing(Tournament& t, Host& host, PairingResult& result,
                         const DrawOptions& options) {
    DrawWork w{t, host, {}, t.currentRound + 1, 0, std::vector<int>(t.playerCount() + 1, 0)};
    w.trace = &result.trace;
    // Entry 0 is not a player: a list of 9 entries means 8 players to pair.
    w.toPair = static_cast<int>(result.trace.drawList.size()) - 1;
    std::copy(result.trace.drawList.begin(), result.trace.drawList.end(), w.drawList.begin());
    // Clearing comes first because it would also remove the bye stored next.
    RoundProgram(t, w.round).clear();
    if (result.byePlayer) {
        RoundProgram(t, w.round).bye(result.byePlayer);
    }
    assignTables(w, options.randomTables);
    result.randomTables = options.randomTables;
}

}  // namespace swissdraw
