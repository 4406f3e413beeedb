/*
 * Recounts the drawn and completed rounds from the round tables, recalculates the standings where
 * needed and marks the files to save. bookRounds does this in memory; the two update functions
 * persist afterwards.
 */
#include <optional>

#include "core/tournament_files.h"
#include "model/round_tables.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

// A draw in progress takes rows out of the standings (PlayerNo 0); the totals file needs them all.
bool standingsConsumed(const Tournament& t) {
    // Positions start at 1, so 8 players need 9 entries; a shorter table counts as consumed.
    if (static_cast<int>(t.standings.size()) <= t.playerCount()) {
        return true;
    }
    for (int pos = 1; pos <= t.playerCount(); ++pos) {
        if (t.standings[pos].playerNo == 0) {
            return true;
        }
    }
    return false;
}

// With rounds 1 to 3 drawn and 1 and 2 complete, this gives currentRound 3 and roundsCompleted 2.
// The first undrawn round ends the count.
void recountRounds(Tournament& t) {
    t.currentRound = 0;
    t.roundsCompleted = 0;
    for (int r = 1; r <= t.setup.rounds; ++r) {
        if (!roundDrawn(t, r)) {
            break;
        }
        ++t.currentRound;
        if (roundComplete(t, r)) {
            ++t.roundsCompleted;
        }
    }
}

}  // namespace

void bookRounds(Tournament& t, Host& host) {
    std::optional<Hourglass> busy(std::in_place, host);
    const int previouslyCompleted = t.roundsCompleted;
    recountRounds(t);
    const bool roundCompleted = t.roundsCompleted > previouslyCompleted;

    // Once all rounds are complete the count no longer rises, so a corrected result needs the
    // second condition to reach the standings.
    if (roundCompleted || t.roundsCompleted == t.setup.rounds) {
        calculateStandings(t);
    }
    if (t.roundsCompleted > 0) {
        if (standingsConsumed(t)) {
            calculateStandings(t);
        }
        t.changed.mark(TournamentFile::Totals);
    }
    if (t.roundsCompleted == 1 && previouslyCompleted != 1) {
        // Enrolment is over: the tables keep room for the enrolled players only.
        trimRoundTablesToPlayers(t);
        t.players.shrink_to_fit();
        t.preRegistrations.shrink_to_fit();
    }
    if (t.setup.ratingAdjusting && roundCompleted && t.roundsCompleted == t.setup.rounds) {
        // The hourglass has to end before the message waits for the user.
        busy.reset();
        host.plain({"Please remember to make the file", "for the Ranking System"});
    }
    t.changed.markRoundTables();
}

SaveResult updateRounds(Tournament& t, Host& host) {
    bookRounds(t, host);
    return persist(t, host);
}

SaveResult updateRoundsNow(Tournament& t, Host& host) {
    bookRounds(t, host);
    return persistNow(t, host);
}

}  // namespace swissdraw
