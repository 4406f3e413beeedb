/*
 * Checks for a loaded tournament and then for enrolled players, showing a message at the first
 * test that fails.
 */
#include "reports/view_guard.h"

#include "core/lifecycle.h"

namespace swissdraw {

bool loadedWithPlayers(const Tournament& t, Host& host, const char* noPlayers) {
    if (!t.tournamentLoaded) {
        host.plain({kNoActiveTournament});
        return false;
    }
    if (t.playerCount() == 0) {
        host.plain({noPlayers});
        return false;
    }
    return true;
}

}  // namespace swissdraw
