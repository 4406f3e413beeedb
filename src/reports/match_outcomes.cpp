/*
 * Collects played matches as lists of round, winner, loser and drawn flag, for the Swiss rounds
 * and for the playoff. Tables and bracket places without a counted result are left out, so a list
 * can be shorter than the pairings.
 */
#include "reports/match_outcomes.h"

#include "core/playoff_files.h"
#include "model/round_lookup.h"

namespace swissdraw {

std::vector<MatchOutcome> roundOutcomes(const Tournament& t, int round) {
    std::vector<MatchOutcome> out;
    // Rounds count from 1, so a match program of size 6 holds rounds 1 to 5; other numbers give an
    // empty list.
    if (round < 1 || round >= static_cast<int>(t.matchProgram.size())) {
        return out;
    }
    const int lastTable = lastTableOfRound(t);
    for (int table = 1; table <= lastTable; ++table) {
        const TableEntry& e = t.table(round, table);
        // A score of 0-0 counts as played only when a duel was drawn.
        if (!e.inUse() || !(e.playerOneResult > 0 || e.playerTwoResult > 0 || e.duelsDrawn > 0)) {
            continue;
        }
        // At 1-2 player two comes first; a draw keeps player one first and sets the flag.
        const bool twoWins = e.playerOneResult < e.playerTwoResult;
        out.push_back({round, twoWins ? e.playerTwo : e.playerOne,
                       twoWins ? e.playerOne : e.playerTwo,
                       e.playerOneResult == e.playerTwoResult});
    }
    return out;
}

std::vector<MatchOutcome> swissOutcomes(const Tournament& t, int lastRound) {
    std::vector<MatchOutcome> out;
    for (int round = 1; round <= lastRound; ++round) {
        const auto results = roundOutcomes(t, round);
        out.insert(out.end(), results.begin(), results.end());
    }
    return out;
}

bool playoffMatchPlayed(int upperResult, int lowerResult) {
    // A 9 on either side rules the match out, whatever the other side has; so does 0-0.
    return (upperResult > 0 || lowerResult > 0) && upperResult != 9 && lowerResult != 9;
}

std::vector<MatchOutcome> playoffOutcomes(const PlayoffBracket& b, int round) {
    std::vector<MatchOutcome> out;
    for (int r = 1; r <= b.rounds(); ++r) {
        const int rows = rowsInRound(b, r);
        // Rows 1 and 2 meet, then 3 and 4; an odd last row has no opponent and is left out.
        for (int row = 1; row + 1 <= rows; row += 2) {
            const int upper = b.at(row, playerColumn(r));
            const int lower = b.at(row + 1, playerColumn(r));
            const int upperResult = b.at(row, resultColumn(r));
            const int lowerResult = b.at(row + 1, resultColumn(r));
            if (upper <= 0 || lower <= 0 || !playoffMatchPlayed(upperResult, lowerResult)) {
                continue;
            }
            const bool upperWins = upperResult > lowerResult;
            // The round stored is the number the caller gave for the whole playoff, not the
            // bracket round r.
            out.push_back({round, upperWins ? upper : lower, upperWins ? lower : upper, false});
        }
    }
    return out;
}

std::optional<PlayoffBracket> readPlayoffForReports(const Tournament& t, Host& host) {
    PlayoffFile file = readPlayoffFile(t, host);
    if (file.status != PlayoffRead::Ok) {
        return std::nullopt;
    }
    return file.bracket;
}

}  // namespace swissdraw
