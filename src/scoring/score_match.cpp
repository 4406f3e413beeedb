/*
 * Turns one table's duel result into match points. scoreMatch stores the result at the table,
 * splits the points by the tournament's scoring system and hands each share to award, which writes
 * it into that player's schedule entry. The players are read from the table, so the pairing must
 * be there first.
 */
#include "scoring/scoring.h"

namespace swissdraw {
namespace {

// Replaces the entry's points instead of adding to them, so a table can be scored again. Numbers
// outside the schedule are skipped silently.
void award(Tournament& t, int round, int playerNo, int opponent, int points) {
    if (round < 1 || round >= static_cast<int>(t.schedule.size()) || playerNo < 1 ||
        playerNo > t.playerCapacity()) {
        return;
    }
    ScheduleEntry& entry = t.scheduleOf(round, playerNo);
    entry.opponent = opponent;
    entry.matchPointsAwarded = points;
}

}  // namespace

MatchPoints ukPoints(int a, int b, int drawn) {
    if (a == b) {
        return {5, 5};
    }
    const int winner = a > b ? a : b;
    const int loser = a > b ? b : a;
    MatchPoints split{7, 3};  // any other win: an incomplete victory
    if (winner == 2 && loser == 0 && drawn == 0) {
        split = {10, 0};
    } else if (winner == 2 && loser == 1) {
        split = {8, 2};
    } else if (winner == 2 && loser == 0 && drawn == 1) {
        split = {9, 1};
    }
    // The split is winner first, so a win for b is turned round: 1-2 picks {8, 2} and returns {2,
    // 8}.
    return a > b ? split : MatchPoints{split.second, split.first};
}

// With 3 per duel won, 1 per draw and 5 for the match, 2-0 with one draw gives 12 and 1.
MatchPoints conversionPoints(const TournamentSetup& s, int a, int b, int drawn) {
    MatchPoints p{a * s.duelWonPoints + drawn * s.duelDrawnPoints,
                  b * s.duelWonPoints + drawn * s.duelDrawnPoints};
    if (a > b) {
        p.first += s.matchWonPoints;
    } else if (b > a) {
        p.second += s.matchWonPoints;
    } else {
        p.first += s.matchDrawnPoints;
        p.second += s.matchDrawnPoints;
    }
    return p;
}

void scoreMatch(Tournament& t, int round, int table, int a, int b, int drawn) {
    if (round < 1 || round >= static_cast<int>(t.matchProgram.size()) || table < 1 ||
        table > t.tableCapacity()) {
        return;
    }
    TableEntry& entry = t.table(round, table);
    // A 0-0 is stored as 99-99 so that it differs from a table without a result.
    const bool zeroZero = a == 0 && b == 0;
    entry.playerOneResult = zeroZero ? kZeroZeroMarker : a;
    entry.playerTwoResult = zeroZero ? kZeroZeroMarker : b;

    // Taken from a and b, not from the stored markers, so a 0-0 under Points awards 0 and not 99.
    MatchPoints points{a, b};
    switch (scoringSystem(t.setup)) {
        case ScoringSystem::Points:
            break;
        case ScoringSystem::PointConversion:
            entry.duelsDrawn = drawn;
            points = conversionPoints(t.setup, a, b, drawn);
            break;
        case ScoringSystem::Uk:
            entry.duelsDrawn = drawn;
            points = ukPoints(a, b, drawn);
            break;
    }
    award(t, round, entry.playerOne, entry.playerTwo, points.first);
    award(t, round, entry.playerTwo, entry.playerOne, points.second);
}

}  // namespace swissdraw
