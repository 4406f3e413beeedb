/*
 * Refuses the standings view, with a message, unless a tournament is loaded and has a completed
 * round.
 */
#include "reports/standings_guard.h"

#include "reports/standings_view.h"

namespace swissdraw {

bool openStandingsView(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded || t.roundsCompleted < 1) {
        host.plain({kNoStandingsToShow});
        return false;
    }
    return true;
}

}  // namespace swissdraw
